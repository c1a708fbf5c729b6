#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Where the player's saved settings live. The first of these that is set wins:
//  1. the folder given on the command line (--data-dir);
//  2. the environment variable TOUCHLINE_DATA_DIR (how tests and scripts keep runs apart);
//  3. $XDG_DATA_HOME/touchline-cup, when XDG_DATA_HOME is an absolute path;
//  4. $HOME/.local/share/touchline-cup.
// An empty value counts as not set. With none of them there is nowhere to keep settings,
// and the caller has to say so.
class DataFolder {
public:
    static constexpr std::string_view environmentVariable = "TOUCHLINE_DATA_DIR";
    static constexpr std::string_view folderName = "touchline-cup";

    static std::optional<std::filesystem::path> resolve(std::string_view explicitFolder = {});
};

}  // namespace platform
