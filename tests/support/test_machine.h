#pragma once
// A whole emulated PC for unit tests, with no window and no audio: the keys come from the test
// (see test_keys.h), the clock stands still, and the game directory is data/ unless told
// otherwise.

#include <filesystem>

#include "platform/pc_parts.h"
#include "tests/support/files.h"
#include "tests/support/test_keys.h"

namespace flipdom::test {

struct StoppedClock : platform::TimeSource {
    double secondsSinceMidnight() const override { return 12 * 3600.0; }
};

struct SilentSpeaker : platform::BeepSink {
    void beep() override {}
};

// What a test machine's parts draw on, built before them.
struct TestSources {
    TestKeys keys;
    StoppedClock time;
    SilentSpeaker beeps;
};

struct TestMachine : TestSources, platform::PcParts {
    explicit TestMachine(const std::filesystem::path& gameDirectory = shippedDataDir(),
                         platform::Adapter adapter = platform::Adapter::Ega)
        : PcParts(keys, time, beeps, adapter, gameDirectory) {
        archive.setEnabled(false); // the game directory may be data/ itself
    }
};

} // namespace flipdom::test
