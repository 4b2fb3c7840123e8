#pragma once
// Keys as the keyboard delivers them: extended keys are the character 0 followed by the scan code.

#include <string>

namespace flipdom {

inline const std::string UpKey{'\0', 72};
inline const std::string DownKey{'\0', 80};
inline const std::string LeftKey{'\0', 75};
inline const std::string RightKey{'\0', 77};
inline const std::string KeypadEnterKey{'\0', 28};
inline const std::string EscapeScanKey{'\0', 1};

} // namespace flipdom
