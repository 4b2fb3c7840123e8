#pragma once
// Files written whole or not at all: the bytes go into a unique temporary file beside the
// target (created exclusively, so no link planted there is followed), are synced to the disk,
// and only then take the target's name. A crash or a full disk leaves the old file or the new
// one, never a part of one, and a link at the target's name is replaced, never written through.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

enum class ExistingFile {
    Replace, // the new file takes the name over
    Keep     // an existing name is left alone: the write fails with errc::file_exists
};

// Empty on success, else why the write failed; no temporary file is left behind.
std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                    ExistingFile existing);

} // namespace platform
