// The time of day and the random generator.

#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

// A time source the test sets by hand, so the expected texts do not depend on when it runs.
struct FixedTime : platform::TimeSource {
    double seconds = 0;
    double secondsSinceMidnight() const override { return seconds; }
};

TEST(Clock, TimeOfDayIsEightCharactersOfTheWholeSeconds) {
    // Fractions are cut off, not rounded: 59.999 stays at 59 seconds. 3661.5 is one hour, one
    // minute and one second.
    const std::pair<double, const char*> cases[] = {{0, "00:00:00"},
                                                    {59.999, "00:00:59"},
                                                    {3600 + 60 + 1.5, "01:01:01"},
                                                    {86399.9, "23:59:59"}};
    FixedTime time;
    // One clock serves all the cases, so it has to ask its source at each call instead of keeping
    // an earlier time.
    platform::Clock clock(time);
    for (const auto& [seconds, text] : cases) {
        time.seconds = seconds;
        EXPECT_EQ(clock.timeOfDay(), text);
        EXPECT_EQ(clock.secondsSinceMidnight(), seconds);
    }
}

TEST(Random, SameSeedSameSequenceInTheUnitInterval) {
    platform::Random a, b;
    a.reseed(43200.25);
    b.reseed(43200.25);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double u = a.next();
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
        EXPECT_EQ(u, b.next());
    }
    // Both generators have already drawn 1000 numbers, so both are reseeded to compare their
    // sequences from the first draw. One differing pair among the five is enough.
    b.reseed(43200.3);
    a.reseed(43200.25);
    for (int i = 0; i < 5; ++i) differs |= a.next() != b.next();
    EXPECT_TRUE(differs) << "seeds a fraction of a second apart give different draws";
}

} // namespace
