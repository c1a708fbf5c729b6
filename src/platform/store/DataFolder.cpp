/*
 * Tries each source of a settings folder in turn and returns the first that is set, building the
 * path without creating the folder.
 */
#include "platform/store/DataFolder.h"

#include <cstdlib>
#include <string>

namespace platform {

namespace {
// getenv needs a terminated string, which a string_view does not promise, so the name is copied
// first.
std::optional<std::filesystem::path> environmentPath(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}
}  // namespace

std::optional<std::filesystem::path> DataFolder::resolve(std::string_view explicitFolder) {
    // This folder and the one from environmentVariable are used as given, without folderName
    // added.
    if (!explicitFolder.empty()) return std::filesystem::path(explicitFolder);
    if (auto fromEnvironment = environmentPath(environmentVariable)) return fromEnvironment;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = environmentPath("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / folderName;
    if (auto home = environmentPath("HOME")) return *home / ".local" / "share" / folderName;
    return std::nullopt;
}

}  // namespace platform
