/*
 * Checks clock texts, padded with blanks instead of zeros; seconds are rounded before the split,
 * so 59.6 gives one minute, not sixty seconds.
 */
#include <gtest/gtest.h>

#include "game/clocks.h"

using namespace flipdom;

TEST(ClockText, SignPositionsAndLastDigits) {
    const std::pair<float, const char*> cases[] = {
        {0, " 0: 0"},      {59, " 0:59"},     {60, " 1: 0"},    {75, " 1:15"},
        {605, " 10: 5"},   {6000, "100: 0"},  {59.4f, " 0:59"}, {59.6f, " 1: 0"},
        {60000, "000: 0"}, {61234, "020:34"}, // from 1000 minutes on, the last three digits
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(ClockText(seconds), text) << seconds;
}
