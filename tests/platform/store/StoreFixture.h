/*
 * Small helpers for the store tests that read and write whole files byte for byte and list a
 * folder.
 */
#pragma once

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// A file that cannot be opened gives an empty string, not an error.
inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    // Replaces whatever the file held; binary mode keeps line ends as given.
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The names in a folder, sorted, to see that nothing was left behind or taken away.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory iterator has no fixed order, so sorting is what lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}
