// Data files that are no files: a FIFO, a device, a directory in place of one, or a file far
// larger than it can be. None of them hangs the game or is read past what the file can hold;
// each is a damaged file, with what a damaged file does: on the EGA path the game falls back to
// the CGA path, and where nothing is left to fall back to, the program ends with one line
// naming the file and the reason in words. A file that merely goes on past what the game reads
// (a picture past its data, a book past its entries) is read as far as it holds anything.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "outcomes.h"

namespace {

using flipdom::test::GameRun;
using flipdom::test::Outcome;
namespace fs = std::filesystem;

enum class Kind { Fifo, ZeroDevice, RandomDevice, Directory, Sparse8GiB };

constexpr std::uintmax_t EightGiB = std::uintmax_t{8} << 30;

// Puts the kind of thing in place of the data file.
void replaceWith(const GameRun& game, const std::string& name, Kind kind) {
    const fs::path file = game.gameDir() / name;
    switch (kind) {
    case Kind::Fifo:
        fs::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        break;
    case Kind::ZeroDevice:
        fs::remove(file);
        fs::create_symlink("/dev/zero", file);
        break;
    case Kind::RandomDevice:
        fs::remove(file);
        fs::create_symlink("/dev/urandom", file);
        break;
    case Kind::Directory:
        fs::remove(file);
        fs::create_directory(file);
        break;
    case Kind::Sparse8GiB: // the shipped file, then holes up to 8 GiB
        fs::resize_file(file, EightGiB);
        break;
    }
}

struct SpecialFile {
    const char* name;
    std::string file;
    Kind kind;
    Outcome outcome;
    const char* reason = ""; // in the one line
    const char* options = "";
};

void PrintTo(const SpecialFile& c, std::ostream* os) {
    *os << c.name;
}

class SpecialFileTest : public testing::TestWithParam<SpecialFile> {};

} // namespace

TEST_P(SpecialFileTest, IsADamagedFileThatNeitherHangsNorFloodsTheGame) {
    const SpecialFile& c = GetParam();
    GameRun game;
    replaceWith(game, c.file, c.kind);
    const bool cga = std::string(c.options).find("cga") != std::string::npos;
    const flipdom::test::GameRunResult r =
        game.run(cga ? flipdom::test::CgaAnswers : "<Enter>", c.options);
    flipdom::test::expectOutcome(r, c.outcome, c.file, c.reason);
    EXPECT_EQ(fs::symlink_status(game.gameDir() / c.file).type() == fs::file_type::regular,
              c.kind == Kind::Sparse8GiB)
        << "the game leaves what it cannot read as it found it";
}

const char* const Fifo = "a FIFO (named pipe), not a regular file";
const char* const Device = "a character device, not a regular file";
const char* const Directory = "a directory, not a regular file";

INSTANTIATE_TEST_SUITE_P(
    Fifos, SpecialFileTest,
    testing::Values(SpecialFile{"SettingsPicture", "scrn.ega", Kind::Fifo, Outcome::CgaPath},
                    SpecialFile{"Square", "flipdom.ega", Kind::Fifo, Outcome::CgaPath},
                    SpecialFile{"Settings", "fdm.par", Kind::Fifo, Outcome::CgaPath},
                    SpecialFile{"Book", "open.pos", Kind::Fifo, Outcome::OneLine, Fifo},
                    SpecialFile{"CgaSquare", "flipdom.cga", Kind::Fifo, Outcome::OneLine, Fifo,
                                "--adapter cga"}));

INSTANTIATE_TEST_SUITE_P(
    Devices, SpecialFileTest,
    testing::Values(
        SpecialFile{"ZeroAsSettingsPicture", "scrn.ega", Kind::ZeroDevice, Outcome::CgaPath},
        SpecialFile{"RandomAsSettingsPicture", "scrn.ega", Kind::RandomDevice, Outcome::CgaPath},
        SpecialFile{"ZeroAsSettings", "fdm.par", Kind::ZeroDevice, Outcome::CgaPath},
        SpecialFile{"RandomAsSettings", "fdm.par", Kind::RandomDevice, Outcome::CgaPath},
        SpecialFile{"ZeroAsBook", "open.pos", Kind::ZeroDevice, Outcome::OneLine, Device},
        SpecialFile{"ZeroAsCgaSquare", "flipdom.cga", Kind::ZeroDevice, Outcome::OneLine, Device,
                    "--adapter cga"}));

INSTANTIATE_TEST_SUITE_P(
    Directories, SpecialFileTest,
    testing::Values(SpecialFile{"Settings", "fdm.par", Kind::Directory, Outcome::CgaPath},
                    SpecialFile{"SettingsPicture", "scrn.ega", Kind::Directory, Outcome::CgaPath},
                    SpecialFile{"Label", "fdmlab.ega", Kind::Directory, Outcome::CgaPath},
                    SpecialFile{"Book", "open.pos", Kind::Directory, Outcome::OneLine, Directory},
                    SpecialFile{"CgaSquare", "flipdom.cga", Kind::Directory, Outcome::OneLine,
                                Directory, "--adapter cga"}));

INSTANTIATE_TEST_SUITE_P(
    Oversize, SpecialFileTest,
    testing::Values(SpecialFile{"Settings", "fdm.par", Kind::Sparse8GiB, Outcome::CgaPath},
                    SpecialFile{"SettingsPicture", "scrn.ega", Kind::Sparse8GiB, Outcome::EgaGame},
                    SpecialFile{"Book", "open.pos", Kind::Sparse8GiB, Outcome::EgaGame},
                    SpecialFile{"CgaSquare", "flipdom.cga", Kind::Sparse8GiB, Outcome::CgaGame, "",
                                "--adapter cga"}));
