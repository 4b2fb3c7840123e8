// flipdom.js: the game on the emulated PC in a browser page.

#include <string>
#include <vector>

#include "game/run_game.h"
#include "platform/web/web_machine.h"

int main(int argc, char** argv) {
    return platform::runWebMachine(std::vector<std::string>(argv + 1, argv + argc),
                                   flipdom::runGame);
}
