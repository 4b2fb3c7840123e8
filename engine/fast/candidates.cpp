/*
 * Turns the 1-based list of empty squares into bit indices in the same order, and collects them in
 * a mask.
 */
#include "engine/fast/candidates.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

Candidates candidatesOf(const EmptySquares& empties) {
    Candidates c;
    c.count = empties.count;
    for (int k = 1; k <= empties.count; ++k) {
        c.square[k] = static_cast<int8_t>(indexOf(empties.row[k], empties.col[k]));
        c.mask |= bitAt(c.square[k]);
    }
    return c;
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
