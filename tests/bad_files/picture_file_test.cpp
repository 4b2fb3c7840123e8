// The five picture files, each missing, with a wrong marker, with fewer data bytes than its
// header announces, or with more than its buffer holds. On the EGA path any of them sends the
// game to the CGA path; the CGA path has nowhere left to go, so a bad "flipdom.cga" there ends
// the program with one line naming the file and the reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <tuple>

#include "outcomes.h"

namespace {

using flipdom::test::GameRun;

using flipdom::test::CgaAnswers;
using flipdom::test::Outcome;

enum class Damage { Missing, WrongMarker, FewerBytesThanAnnounced, MoreThanItsBuffer };

// The shipped picture, damaged; nothing for a missing file.
std::optional<std::string> damaged(const std::string& name, std::size_t capacity, Damage damage) {
    std::string bytes = flipdom::test::shippedFile(name);
    switch (damage) {
    case Damage::Missing: return std::nullopt;
    case Damage::WrongMarker: bytes[0] = '\xFE'; break;
    case Damage::FewerBytesThanAnnounced: bytes.pop_back(); break;
    case Damage::MoreThanItsBuffer: {
        const std::size_t n = capacity + 1;
        bytes.resize(7 + n, '\0');
        bytes[5] = static_cast<char>(n & 0xFF);
        bytes[6] = static_cast<char>(n >> 8);
        break;
    }
    }
    return bytes;
}

// Which pictures are damaged, on which adapter, and what the game then does.
struct PictureUse {
    const char* name;
    std::vector<std::pair<std::string, std::size_t>> files; // name and buffer capacity
    const char* options;
    std::string keys;
    Outcome outcome;
};

const std::vector<PictureUse> Uses{
    {"SquareOnEga", {{"flipdom.ega", 1200}}, "", "<Enter>", Outcome::CgaPath},
    {"LabelOnEga", {{"fdmlab.ega", 8004}}, "", "<Enter>", Outcome::CgaPath},
    {"SettingsPictureOnEga", {{"scrn.ega", 64004}}, "", "", Outcome::CgaPath},
    {"MarkOnEga", {{"chk.ega", 404}}, "", "", Outcome::CgaPath},
    {"CgaSquareOnEga", {{"flipdom.cga", 1200}}, "", "<Enter>", Outcome::EgaGame},
    {"CgaSquareOnCga", {{"flipdom.cga", 1200}}, "--adapter cga", CgaAnswers, Outcome::OneLine},
    {"BothSquaresOnEga",
     {{"flipdom.ega", 1200}, {"flipdom.cga", 1200}},
     "",
     "<Enter> " + CgaAnswers,
     Outcome::OneLine},
};

using PictureCase = std::tuple<PictureUse, Damage>;

class PictureFileTest : public testing::TestWithParam<PictureCase> {};

// The name of a case: where the pictures are used and how they are damaged.
void PrintTo(const PictureCase& c, std::ostream* os) {
    constexpr const char* damages[] = {"Missing", "WrongMarker", "FewerBytesThanAnnounced",
                                       "MoreThanItsBuffer"};
    *os << std::get<0>(c).name << "_" << damages[static_cast<int>(std::get<1>(c))];
}

} // namespace

TEST_P(PictureFileTest, EndsOnTheCgaPathOrWithOneLine) {
    const auto& [use, damage] = GetParam();
    GameRun game;
    for (const auto& [file, capacity] : use.files) {
        const std::optional<std::string> bytes = damaged(file, capacity, damage);
        if (bytes)
            game.write(file, *bytes);
        else
            std::filesystem::remove(game.gameDir() / file);
    }
    flipdom::test::expectOutcome(game.run(use.keys, use.options), use.outcome, "flipdom.cga");
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFileTest,
                         testing::Combine(testing::ValuesIn(Uses),
                                          testing::Values(Damage::Missing, Damage::WrongMarker,
                                                          Damage::FewerBytesThanAnnounced,
                                                          Damage::MoreThanItsBuffer)));
