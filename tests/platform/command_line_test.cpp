// The `flipdom` command line.

#include "platform/main/command_line.h"

#include <gtest/gtest.h>

namespace {

using platform::Options;
using platform::parseCommandLine;
using platform::UsageError;

TEST(CommandLine, WindowAndHeadlessForms) {
    const Options window = parseCommandLine(
        {"--dir", "games", "--adapter", "cga", "--scale", "3", "--fullscreen", "--no-record"});
    EXPECT_FALSE(window.headless);
    EXPECT_EQ(window.directory, "games");
    EXPECT_EQ(window.adapter, platform::Adapter::Cga);
    EXPECT_EQ(window.scale, 3);
    EXPECT_TRUE(window.fullscreen);
    EXPECT_FALSE(window.record);

    const Options headless = parseCommandLine({"--headless", "--keys=-", "--clock", "23:59:30",
                                               "--screenshot", "a.png", "--screen-text", "a.txt"});
    EXPECT_TRUE(headless.headless);
    EXPECT_EQ(headless.keys, "-");
    EXPECT_EQ(headless.clockSeconds, 23 * 3600 + 59 * 60 + 30);
    EXPECT_EQ(*headless.screenshot, "a.png");
    EXPECT_EQ(*headless.screenText, "a.txt");

    const Options plain = parseCommandLine({});
    EXPECT_EQ(plain.directory, ""); // the player's game directory
    EXPECT_EQ(plain.data, "");      // the data directory beside the program
    EXPECT_EQ(parseCommandLine({"--data", "/opt/flipdom"}).data, "/opt/flipdom");
    EXPECT_EQ(plain.adapter, platform::Adapter::Ega);
    EXPECT_EQ(plain.clockSeconds, 12 * 3600);
    EXPECT_TRUE(plain.record);
    EXPECT_EQ(plain.scaling, std::nullopt);
    EXPECT_TRUE(plain.mouse);
    EXPECT_FALSE(plain.mute || plain.windowed);

    const Options modern =
        parseCommandLine({"--scaling", "pixel", "--mute", "--no-mouse", "--windowed"});
    EXPECT_EQ(modern.scaling, platform::Scaling::Pixel);
    EXPECT_TRUE(modern.mute);
    EXPECT_FALSE(modern.mouse);
    EXPECT_TRUE(modern.windowed);
    EXPECT_EQ(parseCommandLine({"--scaling=nearest"}).scaling, platform::Scaling::Nearest);
    EXPECT_TRUE(parseCommandLine({"--help"}).help);
    EXPECT_TRUE(parseCommandLine({"--version", "--headless"}).version);
}

TEST(CommandLine, BadUsageNamesTheWord) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--colour"}, "unknown option --colour"},
        {{"game.dir"}, "unexpected argument game.dir"},
        {{"--dir"}, "--dir needs a value"},
        {{"--adapter", "vga"}, "--adapter vga"},
        {{"--scale", "0"}, "--scale 0"},
        {{"--scale", "12"}, "--scale 12"},
        {{"--headless"}, "--headless needs --keys"},
        {{"--headless", "--keys", "k", "--clock", "24:00:00"}, "--clock 24:00:00"},
        {{"--headless", "--keys", "k", "--clock", "7:00:00"}, "--clock 7:00:00"},
        {{"--headless", "--keys", "k", "--scale", "2"}, "--scale needs a window"},
        {{"--keys", "k"}, "--keys works only with --headless"},
        {{"--screenshot", "a.png"}, "--screenshot works only with --headless"},
        {{"--dir", "a", "--dir", "b"}, "--dir is given twice"},
        {{"--scaling", "smooth"}, "--scaling smooth: the scaling is sharp, pixel or nearest"},
        // a control character in a word would work on the terminal the message goes to
        {{"--scaling", "sm\x1b[2Jooth"}, "--scaling sm?[2Jooth: the scaling"},
        {{"--colour\a"}, "unknown option --colour?"},
        {{"--scale", std::string(100, '9')}, "--scale " + std::string(80, '9') + "...:"},
        {{"--fullscreen", "--windowed"}, "--fullscreen and --windowed exclude each other"},
        {{"--headless", "--keys", "k", "--mute"}, "--mute needs a window"},
        {{"--headless", "--keys", "k", "--no-mouse"}, "--no-mouse needs a window"},

        {{"--dir", "a", "--data", "b"}, "--data works only without --dir"}};
    for (const auto& [arguments, message] : cases) {
        try {
            parseCommandLine(arguments);
            ADD_FAILURE() << "accepted: " << message;
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

} // namespace
