#include "settings/settings_screen.h"

#include "platform/picture.h"

namespace flipdom {

constexpr std::size_t CheckMarkCapacity = 404;
constexpr std::size_t MenuPictureCapacity = 64004;

// Opens the screen as far as its pictures; `settings` is left as it was.
void runSettingsScreen(platform::Machine& machine, GameSettings& /*settings*/) {
    machine.video.setMode(platform::VideoMode::Ega16Colour, 0, 0);
    platform::ImageBuffer checkMarkImage(CheckMarkCapacity);
    platform::ImageBuffer menuPicture(MenuPictureCapacity);
    platform::loadPicture(machine.disk, "chk.ega", checkMarkImage);
    platform::loadPicture(machine.disk, "scrn.ega", menuPicture);
}

} // namespace flipdom
