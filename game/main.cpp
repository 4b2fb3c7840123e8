// flipdom: the game on the emulated PC, in a window or headless.

#include "game/run_game.h"
#include "platform/main/run_machine.h"
#include "platform/window/window_run.h"

int main(int argc, char** argv) {
    return platform::runMachine(argc, argv, flipdom::runGame, platform::runInWindow);
}
