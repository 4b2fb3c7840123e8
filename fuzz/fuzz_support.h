#pragma once
// What the fuzz targets share: a game directory of their own for the readers that take files,
// and a check that stops the run with a message, so that libFuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// The process's scratch game directory, made at the first call and removed at exit.
const std::filesystem::path& scratchDirectory();

// Replaces the file `name` of the scratch directory with the bytes given.
void writeScratchFile(std::string_view name, const uint8_t* data, std::size_t size);

// The bytes of the file `name` of the scratch directory.
std::string readScratchFile(std::string_view name);

// Aborts with `what` on standard error when `holds` is false: a broken property is a crash.
void require(bool holds, const std::string& what);

} // namespace fuzz
