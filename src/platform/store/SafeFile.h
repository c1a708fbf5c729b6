#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and all-or-nothing replaces, for files a crash must never leave half
// written. Failures come back with the reason the system gave.
class SafeFile {
public:
    // Missing: there is no such file (nor, for that matter, such a folder). Unreachable: the
    // path itself cannot name a file (it is too long), so there is nothing there to mend.
    // Failed: something is there but it is not a whole regular file of at most maxBytes.
    enum class ReadOutcome { Read, Missing, Unreachable, Failed };

    // Reads only a regular file, never through a symbolic link, and never waits: a FIFO or a
    // device in the file's place fails at once instead of hanging or reading without end.
    static ReadOutcome read(const std::filesystem::path& file, std::size_t maxBytes, std::string& contents,
                            std::string& failure);

    // Writes the contents to a temporary file beside `file`, flushes it to the disk and then
    // renames it over `file`, so a reader sees either the old file whole or the new one
    // whole. Creates the folder (with its parents) when missing. On failure the temporary
    // file is removed and `file` is as it was.
    static bool replace(const std::filesystem::path& file, std::string_view contents, std::string& failure);
    // Whether `candidate` is a temporary file that replace() makes beside `file`.
    static bool isTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& file);
};

}  // namespace platform
