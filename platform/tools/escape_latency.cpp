// Measures, in the SDL window, the time from an Escape key press to the Escape trap firing
// while the program is busy the way the computer player is: computing, with an escape check
// every few thousand steps and the screen changing now and then. The key press is put into
// SDL's event queue from a second thread, as the window system's event would arrive.
// Also reports what the escape checks cost the busy loop.
//
// Run under a display, e.g.: xvfb-run -a build/platform-escape-latency

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "platform/window/sdl_backend.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int StepsPerCheck = 2000;

// One step of made-up work, about as heavy as a node of the search.
uint64_t step(uint64_t x) {
    for (int i = 0; i < 8; ++i) x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    return x;
}

void pressEscape() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&event);
}

// Busy work with escape checks until the trap fires; returns the time it fired.
Clock::time_point busyUntilEscape(platform::Machine& pc, uint64_t& x) {
    try {
        for (long n = 0;; ++n) {
            x = step(x);
            if (n % StepsPerCheck == 0) pc.keyboard.checkEscape();
            if (n % 200000 == 0) {
                pc.text.locate(12, 3);
                pc.text.printNumber(static_cast<int>(x % 1000));
            }
        }
    } catch (const platform::EscapeTrap&) {
        return Clock::now();
    }
}

double stepsPerSecond(platform::Machine& pc, bool check, uint64_t& x) {
    const auto start = Clock::now();
    const long steps = 20000000;
    for (long n = 0; n < steps; ++n) {
        x = step(x);
        if (check && n % StepsPerCheck == 0) pc.keyboard.checkEscape();
    }
    return steps / std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main() {
    platform::Options options;
    options.scale = 1;
    try {
        platform::SdlMachine sdl(options);
        platform::Machine& pc = sdl.machine();
        pc.video.setMode(platform::VideoMode::Ega16Colour);
        pc.keyboard.setEscapeTrapEnabled(true);
        std::mt19937 random(1);
        std::vector<double> latencies;
        uint64_t x = 88172645463325252ULL;
        for (int trial = 0; trial < 40; ++trial) {
            Clock::time_point pressed;
            std::thread presser([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 100));
                pressed = Clock::now();
                pressEscape();
            });
            const Clock::time_point fired = busyUntilEscape(pc, x);
            presser.join();
            latencies.push_back(std::chrono::duration<double, std::milli>(fired - pressed).count());
        }
        std::sort(latencies.begin(), latencies.end());
        std::printf("Escape press to trap, %zu presses: min %.2f ms, median %.2f ms, "
                    "95th percentile %.2f ms, max %.2f ms\n",
                    latencies.size(), latencies.front(), latencies[latencies.size() / 2],
                    latencies[latencies.size() * 95 / 100], latencies.back());
        double without = 0, with = 0;
        for (int round = 0; round < 3; ++round) {
            without = std::max(without, stepsPerSecond(pc, false, x));
            with = std::max(with, stepsPerSecond(pc, true, x));
        }
        std::printf("Busy loop: %.1f million steps/s without escape checks, %.1f with one every "
                    "%d steps (best of 3 rounds each; %.1f%% slower)\n",
                    without / 1e6, with / 1e6, StepsPerCheck, 100 * (1 - with / without));
        return x == 0; // keeps the work from being optimised away
    } catch (const platform::NoDisplay& error) {
        std::fprintf(stderr, "platform-escape-latency: %s\n", error.what());
        return 1;
    }
}
