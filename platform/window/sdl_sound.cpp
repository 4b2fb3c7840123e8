// The beep: a square wave queued on the audio device.

#include "platform/window/sdl_sound.h"

#include <SDL.h>
#include <dlfcn.h>

#include <vector>

namespace platform {

namespace {

constexpr int AudioRate = 22050;

// The ALSA library prints its errors on stderr (eight lines on a machine without a sound
// card) unless it is given a handler of its own. It is the same library instance that SDL
// loads later, so the handler set here silences SDL's use of it too; the library stays loaded
// for as long as the handler may be called.
void quietHandler(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(quietHandler);
}

} // namespace

// A square wave needs no more than a queue of samples; without a sound device the PC is mute
// (the window says so on screen, not on stderr).
SdlSound::SdlSound(bool muted) : muted_(muted) {
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_) SDL_PauseAudioDevice(device_, 0);
}

SdlSound::~SdlSound() {
    if (device_) SDL_CloseAudioDevice(device_);
}

// About 800 Hz for a quarter second, like the PC speaker's beep; queued, so the game goes on
// at once. A beep while two are still queued is dropped rather than delayed further.
void SdlSound::beep() {
    if (muted_ || !device_) return;
    std::vector<int16_t> samples(AudioRate / 4);
    const Uint32 bytes = static_cast<Uint32>(samples.size() * sizeof(int16_t));
    if (SDL_GetQueuedAudioSize(device_) >= 2 * bytes) return;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i * 800 * 2 / AudioRate) % 2 ? 4000 : -4000;
    SDL_QueueAudio(device_, samples.data(), bytes);
}

} // namespace platform
