#pragma once
// The PC speaker's beep through the sound card, and the mute switch. Without a sound device
// the PC is silent and says nothing about it on stderr: the sound library's own complaints are
// routed away before it looks for one.

#include <cstdint>

namespace platform {

class SdlSound {
  public:
    explicit SdlSound(bool muted);
    ~SdlSound();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void beep();
    bool muted() const { return muted_; }
    bool hasDevice() const { return device_ != 0; }
    void setMuted(bool muted) { muted_ = muted; }

  private:
    uint32_t device_ = 0; // 0: no sound device
    bool muted_;
};

} // namespace platform
