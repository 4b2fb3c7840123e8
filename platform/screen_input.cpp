// Clicks and gamepad buttons turned into the keys of the moment.

#include "platform/screen_input.h"

#include <algorithm>
#include <cassert>
#include <deque>

#include "platform/scan_codes.h"

namespace platform {

namespace {

constexpr Key EnterKey = Key::ofCharacter('\r');
constexpr Key EscapeKey = Key::escapeKey();
constexpr Key BackspaceKey = Key::ofCharacter('\b');
constexpr std::array<Key, 4> ArrowKeys{Key::ofScan(ScanCode::Up), Key::ofScan(ScanCode::Down),
                                       Key::ofScan(ScanCode::Left), Key::ofScan(ScanCode::Right)};
const std::array<const char*, 4> ArrowLabels{"Up", "Down", "Left", "Right"};

// The cell of a regular grid that a coordinate falls in: floor((at - origin) / step), so that
// clicks left of or above the grid give cell 0 or less.
int cellOf(int at, int origin, int step) {
    const int offset = at - origin;
    return offset >= 0 ? offset / step : -1;
}

// Steps along one wrapping axis of eight squares from `from` to `to`: forward when that is no
// longer than backward.
void appendWrappingSteps(std::vector<Key>& keys, int from, int to, const Key& backward,
                         const Key& forward) {
    const int ahead = (to - from + 8) % 8;
    if (ahead <= 4)
        keys.insert(keys.end(), ahead, forward);
    else
        keys.insert(keys.end(), 8 - ahead, backward);
}

std::vector<Key> boardKeys(const BoardCursor& board, int x, int y) {
    assert(board.stepX > 0 && board.stepY > 0);
    const int col = cellOf(x, board.originX, board.stepX);
    const int row = cellOf(y, board.originY, board.stepY);
    if (row < 1 || row > 8 || col < 1 || col > 8) return {};
    std::vector<Key> keys;
    appendWrappingSteps(keys, board.row, row, ArrowKeys[MenuBar::Up], ArrowKeys[MenuBar::Down]);
    appendWrappingSteps(keys, board.col, col, ArrowKeys[MenuBar::Left], ArrowKeys[MenuBar::Right]);
    switch (board.use) {
    case BoardCursor::Use::ChooseSquare: keys.push_back(EnterKey); break;
    case BoardCursor::Use::MoveOnly: break;
    case BoardCursor::Use::SetUp: {
        const char next = board.nextContent[static_cast<std::size_t>((row - 1) * 8 + col - 1)];
        if (next != 0) keys.push_back(Key::ofCharacter(next));
        break;
    }
    }
    return keys;
}

// The item whose rectangle holds the point, 0 for none.
int itemAt(const MenuBar& menu, int x, int y) {
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const MenuBar::Item& item = menu.items[i];
        if (x >= item.x1 && x <= item.x2 && y >= item.y1 && y <= item.y2)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// The shortest run of arrows that takes the bar from `from` to `to` (a breadth-first walk over
// the bar's moves, the arrows tried in the order Up, Down, Left, Right); nothing when none does.
std::optional<std::vector<Key>> barPath(const MenuBar& menu, int from, int to) {
    const int count = static_cast<int>(menu.items.size());
    std::vector<int> cameFrom(count + 1, -1), arrowTaken(count + 1, -1);
    std::deque<int> waiting{from};
    cameFrom[from] = from;
    while (!waiting.empty() && cameFrom[to] < 0) {
        const int item = waiting.front();
        waiting.pop_front();
        for (int arrow = 0; arrow < 4; ++arrow) {
            const int next = menu.items[item - 1].next[arrow];
            if (next < 1 || next > count || cameFrom[next] >= 0) continue;
            cameFrom[next] = item;
            arrowTaken[next] = arrow;
            waiting.push_back(next);
        }
    }
    if (cameFrom[to] < 0) return std::nullopt;
    std::vector<Key> keys;
    for (int item = to; item != from; item = cameFrom[item])
        keys.insert(keys.begin(), ArrowKeys[arrowTaken[item]]);
    return keys;
}

std::vector<Key> menuKeys(const MenuBar& menu, int x, int y) {
    const int target = itemAt(menu, x, y);
    if (target == 0 || menu.current < 1 || menu.current > static_cast<int>(menu.items.size()))
        return {};
    std::optional<std::vector<Key>> keys = barPath(menu, menu.current, target);
    if (!keys) return {};
    keys->push_back(EnterKey);
    return *keys;
}

std::vector<Key> shapeClickKeys(const ScreenShape& shape, int x, int y) {
    if (const auto* board = std::get_if<BoardCursor>(&shape)) return boardKeys(*board, x, y);
    if (const auto* menu = std::get_if<MenuBar>(&shape)) return menuKeys(*menu, x, y);
    if (std::holds_alternative<KeyWait>(shape)) return {EnterKey};
    return {};
}

KeyChoice plainKey(std::string label, Key key, KeyChoice::Role role = KeyChoice::Role::Other) {
    return {std::move(label), {key}, role, std::nullopt, false};
}

void appendArrowsAndEnter(std::vector<KeyChoice>& keys) {
    for (std::size_t arrow = 0; arrow < 4; ++arrow)
        keys.push_back(plainKey(ArrowLabels[arrow], ArrowKeys[arrow]));
    keys.push_back(plainKey("Enter", EnterKey));
}

std::vector<KeyChoice> shapeKeys(const ScreenShape& shape) {
    std::vector<KeyChoice> keys;
    if (std::holds_alternative<BoardCursor>(shape) || std::holds_alternative<MenuBar>(shape))
        appendArrowsAndEnter(keys);
    else if (const auto* wait = std::get_if<KeyWait>(&shape))
        keys.push_back(plainKey(*wait == KeyWait::Enter ? "Enter" : "Any key", EnterKey));
    return keys;
}

// The keys of the first choice in the role, nothing when the screen has none.
std::vector<Key> roleKeys(const ScreenAccepts& accepts, KeyChoice::Role role) {
    auto found = std::find_if(accepts.choices.begin(), accepts.choices.end(),
                              [&](const KeyChoice& c) { return c.role == role; });
    return found == accepts.choices.end() ? std::vector<Key>{} : found->keys;
}

} // namespace

PixelRect textCells(int row, int firstCol, int lastCol, int cellHeight) {
    assert(row >= 1 && firstCol >= 1 && firstCol <= lastCol && cellHeight > 0);
    return {(firstCol - 1) * 8, (row - 1) * cellHeight, lastCol * 8 - 1, row * cellHeight - 1};
}

KeyChoice typedChoice(std::string label, const std::string& typed, KeyChoice::Role role,
                      std::optional<PixelRect> area) {
    std::vector<Key> keys(ClearedCharacters, BackspaceKey);
    for (char c : typed) keys.push_back(Key::ofCharacter(c));
    keys.push_back(EnterKey);
    assert(keys.size() <= 15);
    return {std::move(label), std::move(keys), role, area, false};
}

std::vector<Key> clickKeys(const ScreenAccepts& accepts, int x, int y) {
    for (const KeyChoice& choice : accepts.choices)
        if (choice.area && choice.area->contains(x, y)) return choice.keys;
    return shapeClickKeys(accepts.shape, x, y);
}

std::vector<KeyChoice> acceptedKeys(const ScreenAccepts& accepts) {
    std::vector<KeyChoice> keys = shapeKeys(accepts.shape);
    keys.insert(keys.end(), accepts.choices.begin(), accepts.choices.end());
    return keys;
}

std::vector<Key> padKeys(const ScreenAccepts& accepts, PadButton button) {
    switch (button) {
    case PadButton::Up: return {ArrowKeys[MenuBar::Up]};
    case PadButton::Down: return {ArrowKeys[MenuBar::Down]};
    case PadButton::Left: return {ArrowKeys[MenuBar::Left]};
    case PadButton::Right: return {ArrowKeys[MenuBar::Right]};
    case PadButton::A: return {EnterKey};
    case PadButton::B: return {EscapeKey};
    case PadButton::X: {
        // In set-up, where nothing asks yes or no, X cycles the square under the cursor.
        const auto* board = std::get_if<BoardCursor>(&accepts.shape);
        if (board && board->use == BoardCursor::Use::SetUp)
            return boardKeys(*board, board->originX + board->stepX * board->col,
                             board->originY + board->stepY * board->row);
        return roleKeys(accepts, KeyChoice::Role::Yes);
    }
    case PadButton::Y: return roleKeys(accepts, KeyChoice::Role::No);
    }
    return {};
}

} // namespace platform
