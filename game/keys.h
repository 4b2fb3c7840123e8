#pragma once
// Keys as the keyboard delivers them: extended keys are the character 0 followed by the scan code.

#include <string>

#include "platform/scan_codes.h"

namespace flipdom {

inline const std::string UpKey = platform::extendedCode(platform::ScanCode::Up);
inline const std::string DownKey = platform::extendedCode(platform::ScanCode::Down);
inline const std::string LeftKey = platform::extendedCode(platform::ScanCode::Left);
inline const std::string RightKey = platform::extendedCode(platform::ScanCode::Right);
inline const std::string KeypadEnterKey = platform::extendedCode(platform::ScanCode::Enter);
inline const std::string EscapeScanKey = platform::extendedCode(platform::ScanCode::Escape);

} // namespace flipdom
