#pragma once
// The one kind of run-time failure of the emulated PC: a refused display mode, a missing or
// malformed file, an image too large for its buffer. The game's failure trap catches it.

#include <stdexcept>
#include <string>

namespace platform {

class PlatformFailure : public std::runtime_error {
  public:
    // operation: what was attempted ("load picture"); subject: the file or mode; reason: why.
    PlatformFailure(const std::string& operation, const std::string& subject,
                    const std::string& reason)
        : std::runtime_error(operation + " " + subject + ": " + reason), operation_(operation),
          subject_(subject), reason_(reason) {}

    const std::string& operation() const { return operation_; }
    const std::string& subject() const { return subject_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string operation_;
    std::string subject_;
    std::string reason_;
};

} // namespace platform
