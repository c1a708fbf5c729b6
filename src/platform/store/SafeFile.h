#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and all-or-nothing replaces, for files a crash must never leave half
// written. Failures come back with the reason the system gave.
class SafeFile {
public:
    enum class ReadOutcome { Read, Missing, Failed };

    // Missing when there is no such file (nor, for that matter, such a folder).
    static ReadOutcome read(const std::filesystem::path& file, std::string& contents, std::string& failure);

    // Writes the contents to a temporary file beside `file`, flushes it to the disk and then
    // renames it over `file`, so a reader sees either the old file whole or the new one
    // whole. Creates the folder (with its parents) when missing. On failure the temporary
    // file is removed and `file` is as it was.
    static bool replace(const std::filesystem::path& file, std::string_view contents, std::string& failure);
};

}  // namespace platform
