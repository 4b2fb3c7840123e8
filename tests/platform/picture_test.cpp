// The picture loader: a good file, and each way a file can be wrong.

#include "platform/picture.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::Disk;
using platform::ImageBuffer;
using platform::PlatformFailure;

// A picture file: marker, two ignored words, the announced length, then the data bytes.
std::string pictureFile(const std::string& data, int announced, uint8_t marker = 0xFD) {
    // Braces with char elements pick the initializer-list constructor, so the zero bytes stay in
    // the string. The length goes low byte first: 405 is 0x195, stored as 0x95 then 0x01.
    std::string file = {static_cast<char>(marker),
                        '\x00',
                        '\xA0',
                        '\x00',
                        '\x00',
                        static_cast<char>(announced & 0xFF),
                        static_cast<char>(announced >> 8)};
    return file + data;
}

TEST(LoadPicture, CopiesTheDataBytesToTheStartOfTheBuffer) {
    flipdom::test::TempDir dir;
    // Width and height are the first two little-endian words of the data, 46 and 35; 1, 2, 3 then
    // land at buffer bytes 4 to 6.
    const std::string data = {46, 0, 35, 0, 1, 2, 3};
    // The extra byte after the 7 announced ones must not be copied; the 0x77 put at index 7 below
    // would reveal it.
    dir.write("flipdom.ega", pictureFile(data, 7) + "\x1a");
    ImageBuffer image(1200);
    image.bytes()[7] = 0x77;
    platform::loadPicture(Disk(dir.path()), "flipdom.ega", image);
    EXPECT_EQ(image.width(), 46);
    EXPECT_EQ(image.height(), 35);
    EXPECT_EQ(image.bytes()[6], 3);
    EXPECT_EQ(image.bytes()[7], 0x77) << "bytes past the data keep their value";
}

TEST(LoadPicture, EachFaultIsAFailureNamingFileAndReason) {
    struct Case {
        const char* what;
        std::string content; // empty: no file at all
        std::size_t capacity;
        const char* reasonPart;
    };
    // Capacity 404 against 405 bytes tests the limit by a single byte. The short header needs an
    // explicit length of 3, since its zero bytes would otherwise end the string.
    const Case cases[] = {
        {"missing file", "", 1200, "No such file"},
        {"wrong marker", pictureFile("abcd", 4, 0xFE), 1200, "0xFE"},
        {"shorter than announced", pictureFile("abc", 4), 1200, "announces 4 data bytes"},
        {"more than the buffer holds", pictureFile(std::string(405, 'x'), 405), 404,
         "do not fit in a buffer of 404"},
        {"shorter than the header", std::string("\xFD\x00\x00", 3), 1200, "7-byte header"}};
    for (const Case& c : cases) {
        flipdom::test::TempDir dir;
        if (!c.content.empty()) dir.write("chk.ega", c.content);
        ImageBuffer image(c.capacity);
        try {
            platform::loadPicture(Disk(dir.path()), "chk.ega", image);
            // ADD_FAILURE records the error without leaving the loop, so the remaining cases still
            // run.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const PlatformFailure& failure) {
            EXPECT_EQ(failure.operation(), "load picture") << c.what;
            EXPECT_EQ(failure.subject(), "chk.ega") << c.what;
            EXPECT_NE(failure.reason().find(c.reasonPart), std::string::npos)
                << c.what << ": " << failure.what();
        }
    }
}

} // namespace
