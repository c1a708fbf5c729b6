#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using SettingValue = std::variant<int, std::string>;
using Settings = std::map<std::string, SettingValue, std::less<>>;

// The settings file as text a person can read and mend by hand:
//
//     touchline-settings 1
//     i "isMusicOn" 1
//     s "message" "Sorry!\nYou loose the International Cup."
//
// A header line, then one entry per line: its type (i integer, s string), its key in quotes
// and its value, every line ending in a newline. Inside quotes a backslash starts \" \\ \n
// \r \t or \xHH; every other control byte is written as \xHH, so any bytes a key or string
// holds come back exactly, and UTF-8 text stays as it is. Reading is strict: whatever the
// writer would not have written means the file is damaged.
class SettingsFormat {
public:
    static constexpr std::string_view header = "touchline-settings 1";

    static std::string write(const Settings& settings);
    // The settings the text holds, or nothing with `problem` saying where the text is damaged.
    static std::optional<Settings> read(std::string_view text, std::string& problem);
};

}  // namespace platform
