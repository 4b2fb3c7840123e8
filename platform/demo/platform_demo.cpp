// A small program on the emulated PC, to see and test the platform without the game: a board
// drawn with the drawing operations, a cursor moved with the arrow keys, and an exit page in
// text mode reached with Escape (the trap) or "q".
//
// Keys: arrows move the cursor, Enter beeps, "n" asks for a name, "q" or Escape leaves.

#include <string>

#include "platform/failure.h"
#include "platform/main/run_machine.h"
#include "platform/scan_codes.h"
#include "platform/window/window_run.h"

namespace {

using platform::Machine;
using platform::RasterOp;
using platform::ScanCode;
using platform::VideoMode;

// The board of the mode in force: an 8x8 grid of squares with four discs.
struct Board {
    int originX, originY, stepX, stepY;
    double aspect;

    int x(int col) const { return originX + stepX * col; }
    int y(int row) const { return originY + stepY * row; }
};

void drawBoard(Machine& pc, const Board& b, bool colour) {
    const int ink = colour ? 15 : 1;
    if (colour) pc.video.box(b.x(1), b.y(1), b.x(9), b.y(9), 2, true);
    for (int i = 1; i <= 9; ++i) {
        pc.video.line(b.x(i), b.y(1), b.x(i), b.y(9) - 1, ink);
        pc.video.line(b.x(1), b.y(i), b.x(9) - 1, b.y(i), ink);
    }
    const int discs[4][3] = {{4, 4, 1}, {5, 5, 1}, {4, 5, 0}, {5, 4, 0}};
    for (const auto& [row, col, white] : discs) {
        const int cx = b.x(col) + b.stepX / 2, cy = b.y(row) + b.stepY / 2;
        pc.video.ellipse(cx, cy, b.stepX / 2 - 5, colour ? 3 : 1, b.aspect);
        if (white || colour) pc.video.fill(cx, cy, colour ? (white ? 15 : 3) : 1, colour ? 3 : 1);
    }
}

// The cursor marker: a ring with a dotted inside, captured once and drawn with exclusive-or.
void captureCursor(Machine& pc, const Board& b, platform::ImageBuffer& cursor, bool colour) {
    const int cx = b.x(1) + b.stepX / 2, cy = b.y(1) + b.stepY / 2;
    pc.video.box(b.x(1), b.y(1), b.x(2) - 1, b.y(2) - 1, 0, true);
    pc.video.ellipse(cx, cy, 10, colour ? 4 : 1, b.aspect);
    const uint8_t dots[] = {0x55};
    pc.video.fillTile(cx, cy, dots, colour ? 4 : 1);
    pc.video.getImage(b.x(1), b.y(1), b.x(2) - 1, b.y(2) - 1, cursor);
    pc.video.box(b.x(1), b.y(1), b.x(2) - 1, b.y(2) - 1, 0, true);
}

void exitPage(Machine& pc) {
    pc.keyboard.setEscapeTrapEnabled(false);
    pc.video.setMode(VideoMode::Text);
    pc.text.print("Platform demo: the end.", true);
    const char block[] = {'\xDC', '\xDC', '\xDC', '\xDC', '\xDC', '\0'};
    for (int colour = 1; colour <= 15; ++colour) {
        pc.text.setForeground(colour);
        pc.text.print(block);
    }
    pc.text.print("", true);
    pc.text.setForeground(7);
    pc.text.print("              * Hit any Key *", true);
    while (!pc.keyboard.poll()) {
    }
}

void demo(Machine& pc) {
    bool colour = true;
    try {
        pc.video.setMode(VideoMode::Ega16Colour, 0, 1);
        pc.keyboard.setEscapeTrapEnabled(true);
    } catch (const platform::PlatformFailure&) {
        colour = false;
        pc.video.setMode(VideoMode::Cga2Colour);
    }
    const Board board = colour ? Board{80, -15, 46, 35, 0.8} : Board{80, -15, 46, 20, 0.45};
    if (colour) {
        pc.text.setBackground(1);
        pc.video.setPalette(2, 42);
        pc.video.setPalette(3, 0);
        pc.video.setPalette(4, 27);
    }
    platform::ImageBuffer cursor(1200);
    captureCursor(pc, board, cursor, colour);
    drawBoard(pc, board, colour);
    pc.text.locate(3, 67);
    pc.text.print("Demo " + pc.clock.timeOfDay());
    pc.random.reseed(pc.clock.secondsSinceMidnight());
    pc.text.locate(4, 67);
    pc.text.print("Random");
    pc.text.printNumber(static_cast<int>(pc.random.next() * 100));
    pc.text.setWindow(23, 25);
    pc.text.print("Arrows move, <ENTER> beeps, N name, Q or <ESC> leaves", true);
    if (colour) pc.video.setPages(0, 0);

    int row = 4, col = 4;
    pc.video.putImage(board.x(col), board.y(row), cursor, RasterOp::Xor);
    try {
        for (;;) {
            pc.keyboard.checkEscape();
            const std::optional<platform::KeyCode> key = pc.keyboard.poll();
            if (!key) continue;
            if (key->is('q') || key->is('\x1b')) break;
            if (key->is('\r')) pc.speaker.beep();
            if (key->is('n')) {
                pc.text.locate(24, 1);
                pc.text.print("Hello, " + pc.text.inputLine("Your name"), true);
            }
            if (key->extended()) {
                pc.video.putImage(board.x(col), board.y(row), cursor, RasterOp::Xor);
                if (key->is(ScanCode::Up)) row = row == 1 ? 8 : row - 1;
                if (key->is(ScanCode::Down)) row = row == 8 ? 1 : row + 1;
                if (key->is(ScanCode::Left)) col = col == 1 ? 8 : col - 1;
                if (key->is(ScanCode::Right)) col = col == 8 ? 1 : col + 1;
                pc.video.putImage(board.x(col), board.y(row), cursor, RasterOp::Xor);
                pc.text.locate(6, 67);
                pc.text.print("Square");
                pc.text.printNumber(row);
                pc.text.printNumber(col);
            }
        }
    } catch (const platform::EscapeTrap&) {
    }
    exitPage(pc);
}

} // namespace

int main(int argc, char** argv) {
    return platform::runMachine(argc, argv, demo, platform::runInWindow);
}
