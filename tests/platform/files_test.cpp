// The disk: record files, integer files, and names that must stay in the game directory.

#include "platform/files.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/failure.h"
#include "platform/file_io.h"
#include "tests/support/temp_dir.h"

namespace {

using flipdom::test::TempDir;
using platform::Disk;
using platform::PlatformFailure;

TEST(RecordFile, MissingFileIsCreatedEmptyAndReadsLeaveTheBuffer) {
    TempDir dir;
    Disk disk(dir.path());
    platform::RecordFile file = disk.openRecords("open.pos", 18);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "open.pos"));
    std::array<uint8_t, 2> count = {7, 9};
    file.read(1, count);
    EXPECT_EQ(count, (std::array<uint8_t, 2>{7, 9}));
}

TEST(RecordFile, ReadsRecordsAndOnlyTheBytesThatExist) {
    TempDir dir;
    std::string content(18, 'a');
    content += std::string(18, 'b') + "cc";
    dir.write("open.pos", content);
    Disk disk(dir.path());
    platform::RecordFile file = disk.openRecords("open.pos", 18);
    std::array<uint8_t, 18> record;
    record.fill('-');
    file.read(2, record);
    EXPECT_EQ(std::string(record.begin(), record.end()), std::string(18, 'b'));
    record.fill('-');
    file.read(3, record);
    EXPECT_EQ(std::string(record.begin(), record.end()), "cc" + std::string(16, '-'));
    std::array<uint8_t, 2> head = {0, 0};
    file.read(1, head);
    EXPECT_EQ(head[0], 'a');
}

TEST(RecordFile, ReadOnlyFileStillOpens) {
    TempDir dir;
    dir.write("open.pos", "xy");
    std::filesystem::permissions(dir.path() / "open.pos", std::filesystem::perms::owner_read);
    platform::RecordFile file = Disk(dir.path()).openRecords("open.pos", 18);
    std::array<uint8_t, 2> head = {};
    file.read(1, head);
    EXPECT_EQ(head[1], 'y');
}

TEST(IntegerFile, WritesTheNumberFormatOnOneLineEndedByCrLf) {
    TempDir dir;
    const std::array<int16_t, 15> values = {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    Disk(dir.path()).writeIntegers("fdm.par", values);
    const std::string written = dir.read("fdm.par");
    EXPECT_EQ(written, " 1  0  0  1  0  1  0  1  0  0  0  0  0  0  0 \r\n");
    EXPECT_EQ(written.size(), 45u + 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file is left behind";
}

TEST(IntegerFile, ReadsBackWhatWasWritten) {
    TempDir dir;
    Disk disk(dir.path());
    const std::array<int16_t, 4> values = {-32768, 32767, 0, -5};
    disk.writeIntegers("fdm.par", values);
    disk.writeIntegers("fdm.par", values); // replacing an existing file
    EXPECT_EQ(disk.readIntegers("fdm.par", 4), std::vector<int16_t>(values.begin(), values.end()));
}

// The new file takes the old one's permissions, whatever the umask: a file the player made
// private stays private.
TEST(IntegerFile, ASaveKeepsTheFilesPermissions) {
    namespace fs = std::filesystem;
    TempDir dir;
    const Disk disk(dir.path());
    const std::array<int16_t, 1> values = {1};
    for (const fs::perms kept :
         {fs::perms::owner_read | fs::perms::owner_write,
          fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read |
              fs::perms::owner_write | fs::perms::group_write}) {
        disk.writeIntegers("fdm.par", values);
        fs::permissions(dir.path() / "fdm.par", kept);
        disk.writeIntegers("fdm.par", values);
        EXPECT_EQ(fs::status(dir.path() / "fdm.par").permissions(), kept);
    }
}

TEST(IntegerFile, ANameHeldByADirectoryIsLeftAlone) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "fdm.par" / "in-use");
    const std::array<int16_t, 2> values = {3, 4};
    try {
        Disk(dir.path()).writeIntegers("fdm.par", values);
        ADD_FAILURE() << "a directory was written over";
    } catch (const PlatformFailure& failure) {
        EXPECT_NE(failure.reason().find("a directory, not a regular file"), std::string::npos)
            << failure.what();
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "fdm.par" / "in-use"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file is left behind";
}

TEST(IntegerFile, AcceptsCommasBlanksAndSeveralLines) {
    const char* forms[] = {" 1  0  2 \r\n", "1,0,2", "1\n0\n2\n", "  1 , 0,\r\n\r\n 2\x1a junk",
                           "\t1\t0 +2"};
    for (const char* form : forms) {
        TempDir dir;
        dir.write("fdm.par", form);
        EXPECT_EQ(Disk(dir.path()).readIntegers("fdm.par", 3), (std::vector<int16_t>{1, 0, 2}))
            << form;
    }
}

TEST(IntegerFile, BadFilesAreFailuresNamingFileAndReason) {
    struct Case {
        const char* content; // nullptr: no file
        const char* reasonPart;
    };
    const Case cases[] = {{nullptr, "No such file"},
                          {" 1  0 \r\n", "ends after 2 of 3 numbers"},
                          {"", "ends after 0 of 3"},
                          {"1 x 2", "\"x\" is not an integer"},
                          {"1 2.5 2", "\"2.5\" is not an integer"},
                          {"1 40000 2", "not in -32768..32767"},
                          {"1 -32769 2", "not in -32768..32767"},
                          {"1,,2", "number 2 is missing"},
                          {"1 - 2", "\"-\" is not an integer"}};
    for (const Case& c : cases) {
        TempDir dir;
        if (c.content) dir.write("fdm.par", c.content);
        try {
            Disk(dir.path()).readIntegers("fdm.par", 3);
            ADD_FAILURE() << "accepted: " << (c.content ? c.content : "(no file)");
        } catch (const PlatformFailure& failure) {
            EXPECT_EQ(failure.subject(), "fdm.par");
            EXPECT_NE(failure.reason().find(c.reasonPart), std::string::npos) << failure.what();
        }
    }
}

TEST(GameDirectory, NamesCannotLeaveIt) {
    TempDir dir;
    Disk disk(dir.path() / "game");
    std::filesystem::create_directories(disk.directory());
    const std::array<int16_t, 1> one = {1};
    for (const char* name : {"../fdm.par", "sub/fdm.par", "..", "", "a\\b", "/etc/passwd"}) {
        EXPECT_THROW(disk.writeIntegers(name, one), PlatformFailure) << name;
        EXPECT_THROW(disk.readBytes(name, 100), PlatformFailure) << name;
        EXPECT_THROW(disk.openRecords(name, 18), PlatformFailure) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "fdm.par"));
}

} // namespace

// The leftovers of killed writes are swept by their names: only the exact shape of a new
// file's name for that file counts, so that no file of the player's is ever taken for one.
TEST(TemporaryNames, OnlyTheShapeOfANewFilesNameCounts) {
    struct Case {
        const char* candidate;
        bool temporary;
    };
    const Case cases[] = {
        {".fdm.par.0123abcd.tmp", true},
        {".fdm.par.ffffffff.tmp", true},
        {"fdm.par.0123abcd.tmp", false},   // not hidden
        {"xfdm.par.0123abcd.tmp", false},  // hidden by another letter
        {".fdm.par.0123abcdX.tmp", false}, // a longer tag
        {".fdm.par.0123abc.tmp", false},   // a shorter one
        {".fdm.par.0123ABCD.tmp", false},  // capital digits: never made
        {".fdm.par.0123abcg.tmp", false},  // not hexadecimal
        {".fdm.par.0123abcd.tmpx", false}, // another ending
        {".fdm.parx0123abcd.tmp", false},  // no dot after the name
        {".open.pos.0123abcd.tmp", false}, // another file's
        {".fdm.pa.0123abcde.tmp", false},  // the same length, another name
        {".", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::isTemporaryNameFor(c.candidate, "fdm.par"), c.temporary) << c.candidate;
}
