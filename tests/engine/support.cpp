#include "support.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace flipdom::test {

std::vector<std::vector<std::string>> readCases(std::string_view fileName) {
    std::ifstream in(std::string(ENGINE_TEST_DATA) + "/" + std::string(fileName));
    if (!in) throw std::runtime_error("cannot read test data " + std::string(fileName));
    std::vector<std::vector<std::string>> cases;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;) fields.push_back(word);
        if (!fields.empty() && fields[0][0] != '#') cases.push_back(fields);
    }
    return cases;
}

Board swappedColours(const Board& board) {
    Board swapped;
    for (size_t i = 0; i < swapped.cells.size(); ++i)
        swapped.cells[i] = discOfNumber(-signOf(board.cells[i]));
    return swapped;
}

Board transformed(const Board& board, int symmetry) {
    Board t;
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            int r = (symmetry & 1) ? col : row, c = (symmetry & 1) ? row : col;
            if (symmetry & 2) r = 9 - r;
            if (symmetry & 4) c = 9 - c;
            t.at(r, c) = board.at(row, col);
        }
    }
    return t;
}

} // namespace flipdom::test
