#include "settings/settings_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/failure.h"
#include "platform/picture.h"
#include "settings/settings_choices.h"
#include "settings/settings_drawing.h"
#include "settings/settings_menu.h"

namespace flipdom {
namespace {

struct PaletteEntry {
    int attribute;
    int colour;
};

// Set in this order. Attributes 10 and 14 differ from the game screen's.
constexpr std::array<PaletteEntry, 10> SettingsPalette{{
    {2, 63},
    {4, 27},
    {5, 7},
    {9, 36},
    {8, 53},
    {13, 47},
    {15, 39},
    {1, 56},
    {10, 47},
    {14, 36},
}};

constexpr int TextAttribute = 4;
constexpr int BackgroundColour = 1;

constexpr std::string_view WelcomeLine =
    "        W E L C O M E   T O   T H E   W O R L D   O F   O T H E L L O !";

// Foreground attribute 4 on EGA colour 1, set before and after the palette.
void setTextColours(platform::Text& text) {
    text.setForeground(TextAttribute);
    text.setBackground(BackgroundColour);
}

// The screen up to the picture and the unmarked look taken from it.
void showPicture(platform::Machine& machine, SettingsImages& images) {
    platform::Video& video = machine.video;
    video.setMode(platform::VideoMode::Ega16Colour, 0, 0);
    setTextColours(machine.text);
    machine.text.setWholeWindow();
    for (const PaletteEntry& entry : SettingsPalette)
        video.setPalette(entry.attribute, entry.colour);
    setTextColours(machine.text);
    machine.text.locate(1, 1);
    machine.text.print(WelcomeLine, true);
    platform::loadPicture(machine.disk, "chk.ega", images.CheckMarkImage);
    platform::loadPicture(machine.disk, "scrn.ega", images.MenuPicture);
    const ItemRect& box = PictureBox;
    video.box(box.x1, box.y1, box.x2, box.y2, PictureBoxAttribute, true);
    video.putImage(box.x1, box.y1, images.MenuPicture, platform::RasterOp::Xor);
    const ItemRect& patch = BlankMarkPatch;
    video.getImage(patch.x1, patch.y1, patch.x2, patch.y2, images.BlankMarkImage);
}

// The key loop: arrows move the bar, Enter chooses; it returns when the start item is chosen,
// with the bar removed.
void chooseUntilStart(platform::Machine& machine, SettingsImages& images, SettingsValues& values) {
    platform::Video& video = machine.video;
    int highlightItem = StartItem;
    platform::Accepting accepting(machine.screenInput);
    for (;;) {
        accepting.update(menuBar(highlightItem, values));
        const MenuInput input = menuInput(machine.keyboard.poll());
        if (input.key == MenuKey::Arrow) {
            const std::optional<int> target = barTarget(highlightItem, input.arrow, values);
            if (!target) continue;
            removeHighlight(video, images, highlightItem);
            highlightItem = *target;
            highlight(video, images, highlightItem);
        } else if (input.key == MenuKey::Choose) {
            removeHighlight(video, images, highlightItem);
            if (highlightItem == StartItem) return;
            chooseItem(highlightItem, values);
            drawMarks(video, images, values);
            highlight(video, images, highlightItem);
        }
    }
}

// The marks written back. Whatever keeps them from being saved is told to the player, naming
// the file and the reason; a failure then goes on to the game's failure trap as ever.
void saveSettings(const platform::Machine& machine, const SettingsValues& values) {
    std::string notSaved;
    try {
        notSaved = writeSettingsFile(machine.disk, values);
    } catch (const platform::PlatformFailure& failure) {
        machine.notices.tell("fdm.par not saved in " + machine.disk.directory().string() + ": " +
                             failure.reason());
        throw;
    }
    if (!notSaved.empty()) machine.notices.tell(notSaved);
}

} // namespace

// Opens the screen in its order (picture, bar on the start item, file, marks), runs the key
// loop, then clears the screen, derives the settings and writes the file back.
void runSettingsScreen(platform::Machine& machine, GameSettings& settings) {
    SettingsImages images;
    showPicture(machine, images);
    highlight(machine.video, images, StartItem);
    SettingsValues values = readSettingsFile(machine.disk);
    drawMarks(machine.video, images, values);
    chooseUntilStart(machine, images, values);
    machine.text.clearScreen();
    deriveGameSettings(values, settings);
    saveSettings(machine, values);
}

} // namespace flipdom
