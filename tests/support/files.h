#pragma once
// Whole files as the tests read them, and the files the project ships.

#include <filesystem>
#include <string>
#include <vector>

namespace flipdom::test {

// The whole file; empty when it is missing.
std::string fileText(const std::filesystem::path& file);

// The text split at its line ends (which are left out).
std::vector<std::string> textLines(const std::string& text);

// The names in a directory, hidden ones included, sorted: what a run left there.
std::vector<std::string> namesIn(const std::filesystem::path& directory);

// data/, the run-time files the game ships with, and one of them as bytes.
std::filesystem::path shippedDataDir();
std::string shippedFile(const std::string& name);

// A file of tests/e2e/: a key script or a screen.
std::string e2eFile(const std::string& name);

} // namespace flipdom::test
