#include "records/ggf_reader.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "board/notation.h"
#include "board/tables.h"
#include "records/replay.h"

namespace flipdom::records {
namespace {

// A finite real that is the whole of the text. (strtod rather than from_chars: the browser
// build's C++ library has no from_chars for reals.)
std::optional<double> wholeReal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

struct Field {
    std::string name;
    std::string value;
};

// A problem of the record's content: thrown inside the reading of one record, caught there.
struct RecordProblem {
    std::string what;
};

// What one record's fields make, read one field at a time as the scanner finds them, so that
// a record costs no more memory than its own text: the game so far, or the first problem of
// its content, or what damages its text.
struct RawRecord {
    GameRecord game;
    std::string problem;
    std::string damage;
};

void readField(Field& field, RawRecord& record);

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// A character for a message: itself when printable, else its code.
std::string shown(char c) {
    if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
    return "character " + std::to_string(static_cast<unsigned char>(c));
}

// A value for a message: on one line and not too long.
std::string quotedValue(std::string_view value) {
    std::string text;
    for (char c : value.substr(0, 40))
        text += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return value.size() > 40 ? text + "..." : text;
}

// Walks the fields of one record from just after its "(;". Returns where the text goes on: after
// the record's end, or at a new record that begins inside a damaged one.
class RecordScanner {
  public:
    RecordScanner(std::string_view text, size_t at) : text_(text), at_(at) {}

    size_t scan(RawRecord& record) {
        for (;;) {
            while (at_ < text_.size() && isBlank(text_[at_])) ++at_;
            if (at_ == text_.size()) return damaged(record, "it ends before its closing ;)");
            if (startsHere(";)")) return at_ + 2;
            if (text_[at_] == ')') return at_ + 1;
            if (text_[at_] == ';') { // the node marks of the older formats
                ++at_;
                continue;
            }
            if (startsHere("(;")) return damaged(record, "a new record begins before its ;)");
            if (!isNameCharacter(text_[at_]))
                return damaged(record, shown(text_[at_]) + " where a field should begin");
            if (!scanField(record)) return at_;
        }
    }

  private:
    bool startsHere(std::string_view mark) const { return text_.substr(at_, mark.size()) == mark; }

    size_t damaged(RawRecord& record, const std::string& why) {
        record.damage = why;
        return at_;
    }

    // NAME[value], a backslash escaping the character after it. False when it breaks off.
    bool scanField(RawRecord& record) {
        const size_t nameStart = at_;
        while (at_ < text_.size() && isNameCharacter(text_[at_])) ++at_;
        Field field;
        field.name = quotedValue(text_.substr(nameStart, at_ - nameStart));
        if (at_ == text_.size() || text_[at_] != '[') {
            damaged(record, "the field " + field.name + " has no [value]");
            return false;
        }
        ++at_;
        const size_t valueStart = at_;
        if (!findValueEnd(record, field.name)) return false;
        // The value copied once, at its size, its escapes undone.
        field.value.reserve(at_ - valueStart);
        for (size_t i = valueStart; i + 1 < at_; ++i) {
            if (text_[i] == '\\' && i + 2 < at_) ++i;
            field.value += text_[i];
        }
        if (record.problem.empty()) {
            try {
                readField(field, record);
            } catch (const RecordProblem& problem) {
                record.problem = problem.what;
            }
        }
        return true;
    }

    // Moves just past the ] that closes the value, a backslash escaping the character after
    // it. False, the record damaged, when the value breaks off.
    bool findValueEnd(RawRecord& record, const std::string& name) {
        for (;;) {
            if (at_ == text_.size()) {
                damaged(record, "the value of " + name + " has no closing ]");
                return false;
            }
            if (startsHere("(;")) {
                damaged(record, "a new record begins inside the value of " + name);
                return false;
            }
            const char c = text_[at_++];
            if (c == ']') return true;
            if (c == '\\' && at_ < text_.size()) ++at_;
        }
    }

    std::string_view text_;
    size_t at_;
};

std::string lowered(std::string_view text) {
    std::string low;
    for (char c : text) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return low;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// BO[8 <64 squares> <side>]: '*' 'X' 'x' Black, 'O' 'o' White, '-' '.' empty; blanks anywhere.
void readBoard(std::string_view value, GameRecord& game) {
    std::string squares;
    for (char c : value)
        if (!isBlank(c)) squares += c;
    if (squares.size() != 66 || squares[0] != '8')
        throw RecordProblem{"the board BO[" + quotedValue(value) +
                            "] is not 8, 64 squares and the side to move"};
    for (int i = 0; i < 65; ++i) {
        const char c = squares[static_cast<size_t>(i) + 1];
        Disc cell;
        if (c == '*' || c == 'X' || c == 'x')
            cell = Disc::Black;
        else if (c == 'O' || c == 'o')
            cell = Disc::White;
        else if ((c == '-' || c == '.') && i < 64)
            cell = Disc::Empty;
        else
            throw RecordProblem{"the board BO[" + quotedValue(value) + "] holds " + shown(c)};
        if (i < 64)
            game.start.cells[static_cast<size_t>(i)] = cell;
        else
            game.startSide = sideOfDisc(cell);
    }
}

// B[f5], W[F5/1.25/3.5], B[PA]: the move, an evaluation (not kept) and the time in seconds.
RecordedMove readMove(const Field& field, size_t number) {
    RecordedMove move;
    move.side = field.name == "B" ? Side::Black : Side::White;
    const std::string_view value = field.value;
    const size_t slash = value.find('/');
    const std::string token = lowered(trimmed(value.substr(0, slash)).substr(0, 5));
    if (token == "pa" || token == "pass") {
        move.square = {};
    } else if (auto square = parseSquare(token)) {
        move.square = *square;
    } else {
        throw RecordProblem{"move " + std::to_string(number) + " " + field.name + "[" +
                            quotedValue(value) + "]: not a square or PA"};
    }
    const size_t second = slash == std::string_view::npos ? slash : value.find('/', slash + 1);
    if (second != std::string_view::npos) {
        const std::string_view time = trimmed(value.substr(second + 1));
        if (const std::optional<double> seconds = wholeReal(time)) move.seconds = *seconds;
    }
    return move;
}

// RE[+12.000], RE[-3.00:r], RE[+8.500:t], RE[?]: Black's margin, when it is a number, and the
// flag of a game that ended otherwise than on the board. Anything else is an unknown result.
std::optional<GameResult> readResult(std::string_view value) {
    value = trimmed(value);
    GameResult result;
    const size_t colon = value.find(':');
    if (colon != std::string_view::npos) {
        const std::string flag = lowered(trimmed(value.substr(colon + 1)));
        if (flag == "r")
            result.ending = Ending::Resigned;
        else if (flag == "t")
            result.ending = Ending::TimedOut;
        else if (flag == "s")
            result.ending = Ending::Agreed;
        else
            return std::nullopt;
        value = trimmed(value.substr(0, colon));
    }
    if (!value.empty() && value[0] == '+') value.remove_prefix(1);
    const std::optional<double> margin = wholeReal(value);
    if (!margin || std::fabs(*margin) > 64) return std::nullopt;
    // In hundredths, as the servers write it (a komi's halves); and no -0.
    const double hundredths = std::round(*margin * 100) / 100;
    result.margin = hundredths == 0 ? 0 : hundredths;
    return result;
}

// TY[8], TY[s8r18], TY[8kr]: the servers' game types. An optional s (a synchro game, each of
// whose two boards is recorded as a game of its own), the board's size, then letters for the
// variants: r a random start (given in BO, with the count of its discs), k a komi (in the
// result), a anti-Othello. Any 8x8 game is a normal game from its BO position, except
// anti-Othello, whose winner is the one with fewer discs.
void checkType(std::string_view value) {
    value = trimmed(value);
    std::string_view rest = value;
    if (!rest.empty() && (rest[0] == 's' || rest[0] == 'S')) rest.remove_prefix(1);
    size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
    if (rest.substr(0, digits) != "8")
        throw RecordProblem{"TY[" + quotedValue(value) + "] is not a game on the 8x8 board"};
    for (char c : rest.substr(digits))
        if (c == 'a' || c == 'A')
            throw RecordProblem{"TY[" + quotedValue(value) + "] is anti-Othello"};
}

// A game holds at most 60 moves and a pass after each: more is no game.
constexpr size_t MostMoves = 120;

// One field into the record, its value taken; fields it does not know are skipped.
void readField(Field& field, RawRecord& record) {
    GameRecord& game = record.game;
    const std::string& name = field.name;
    if (name == "GM" && lowered(trimmed(field.value)) != "othello")
        throw RecordProblem{"it is a game of " + quotedValue(field.value) + ", not Othello"};
    if (name == "TY") checkType(field.value);
    if (name == "BO") readBoard(field.value, game);
    if (name == "PC") game.place = std::move(field.value);
    if (name == "DT") game.date = std::move(field.value);
    if (name == "PB") game.black = std::move(field.value);
    if (name == "PW") game.white = std::move(field.value);
    if (name == "RE") game.result = readResult(field.value);
    if (name == "B" || name == "W") {
        if (game.moves.size() == MostMoves)
            throw RecordProblem{"it has more than " + std::to_string(MostMoves) + " moves"};
        game.moves.push_back(readMove(field, game.moves.size() + 1));
    }
}

ReadRecord readRecord(RawRecord& raw, size_t number) {
    const std::string where = "record " + std::to_string(number) + ": ";
    if (!raw.damage.empty()) return {std::nullopt, where + "damaged: " + raw.damage};
    if (!raw.problem.empty()) return {std::nullopt, where + raw.problem};
    auto replay = replayGame(raw.game);
    if (auto* problem = std::get_if<std::string>(&replay)) return {std::nullopt, where + *problem};
    return {std::move(raw.game), ""};
}

// A fresh record: the starting position until a BO says otherwise.
RawRecord freshRecord() {
    RawRecord raw;
    raw.game.place.clear();
    static const Board initial = loadBuiltInTables().initialPosition;
    raw.game.start = initial;
    return raw;
}

} // namespace

size_t forEachGgfRecord(std::string_view text, const std::function<bool(ReadRecord)>& take) {
    size_t count = 0;
    size_t at = text.find("(;");
    while (at != std::string_view::npos) {
        RawRecord raw = freshRecord();
        const size_t next = RecordScanner(text, at + 2).scan(raw);
        ++count;
        if (!take(readRecord(raw, count))) break;
        at = text.find("(;", next);
    }
    return count;
}

std::vector<ReadRecord> readGgf(std::string_view text) {
    std::vector<ReadRecord> records;
    forEachGgfRecord(text, [&](ReadRecord record) {
        records.push_back(std::move(record));
        return true;
    });
    return records;
}

} // namespace flipdom::records
