/*
 * Turns settings into a header line followed by one line per entry, and reads such text back,
 * refusing all of it at the first damaged line. An entry is a type tag, a quoted key and a value,
 * parted by single spaces. Quoting escapes newlines, so read() can split the text into lines
 * before anything is unquoted. The reason for a failure passes from LineParser through readEntry()
 * to read(), which puts the line number in front.
 */
#include "platform/store/SettingsFormat.h"

#include <charconv>
#include <cstdio>

namespace platform {

namespace {

constexpr char intTag = 'i';
constexpr char stringTag = 's';

// Bytes from 0x80 up do not count, so UTF-8 text is written as it is. The writer escapes these
// bytes and the parser refuses them raw, so both must keep to this one test.
bool isControlByte(unsigned char c) { return c < 0x20 || c == 0x7f; }

void appendQuoted(std::string& out, std::string_view bytes) {
    out += '"';
    for (unsigned char c : bytes) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (isControlByte(c)) {
                    // Room for the backslash, the x, two digits and the terminator: byte 1 becomes
                    // \x01.
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02x", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void appendValue(std::string& out, const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        out += std::to_string(*number);
    } else {
        appendQuoted(out, std::get<std::string>(value));
    }
}

// Walks one entry line; each take* consumes what it wants, or says why not and returns false.
class LineParser {
public:
    // rest_ only views the line, so the line's text must outlive the parser.
    explicit LineParser(std::string_view line) : rest_(line) {}

    const std::string& problem() const { return problem_; }

    // The && chain stops at the first step that fails, so problem() tells of that step. The key
    // may already be filled by then; use the results only on success.
    bool takeEntry(std::string& key, SettingValue& value) {
        char tag = 0;
        return takeTag(tag) && takeSpace() && takeQuoted(key) && takeSpace() && takeValue(tag, value) && takeEnd();
    }

private:
    bool takeTag(char& tag) {
        if (rest_.empty() || (rest_[0] != intTag && rest_[0] != stringTag)) return fail("unknown entry type");
        tag = rest_[0];
        rest_.remove_prefix(1);
        return true;
    }

    bool takeSpace() {
        if (rest_.empty() || rest_[0] != ' ') return fail("expected a single space");
        rest_.remove_prefix(1);
        return true;
    }

    // takeTag() lets through only the two known tags, so anything but intTag is a string here.
    bool takeValue(char tag, SettingValue& value) {
        if (tag == intTag) {
            int number = 0;
            if (!takeInt(number)) return false;
            value = number;
        } else {
            std::string text;
            if (!takeQuoted(text)) return false;
            value = std::move(text);
        }
        return true;
    }

    // Catches what takeInt() leaves behind: from 12abc it takes 12, and abc is refused here.
    bool takeEnd() { return rest_.empty() || fail("unexpected text after the value"); }

    bool takeQuoted(std::string& bytes) {
        if (rest_.empty() || rest_[0] != '"') return fail("expected a quoted text");
        rest_.remove_prefix(1);
        // Only an unescaped quote ends the loop, since takeEscapedByte() consumes the character
        // after a backslash. Bytes are appended, so the caller passes an empty string.
        while (!rest_.empty() && rest_[0] != '"') {
            unsigned char c = static_cast<unsigned char>(rest_[0]);
            if (isControlByte(c)) return fail("control byte inside quotes");
            rest_.remove_prefix(1);
            char byte = static_cast<char>(c);
            if (c == '\\' && !takeEscapedByte(byte)) return false;
            bytes += byte;
        }
        if (rest_.empty()) return fail("quoted text is not closed");
        rest_.remove_prefix(1);
        return true;
    }

    bool takeInt(int& value) {
        // from_chars takes a minus sign but no plus sign or leading space, and a number too large
        // for int is refused, not clipped.
        auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error == std::errc::result_out_of_range) return fail("number out of range");
        if (error != std::errc()) return fail("expected a number");
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return true;
    }

    bool takeEscapedByte(char& byte) {
        if (rest_.empty()) return fail("backslash at the end of the line");
        char c = rest_[0];
        rest_.remove_prefix(1);
        switch (c) {
            case '"': byte = '"'; return true;
            case '\\': byte = '\\'; return true;
            case 'n': byte = '\n'; return true;
            case 'r': byte = '\r'; return true;
            case 't': byte = '\t'; return true;
            case 'x': return takeHexByte(byte);
            default: return fail("unknown escape");
        }
    }

    bool takeHexByte(char& byte) {
        unsigned value = 0;
        auto digits = rest_.substr(0, 2);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        // The end is checked as well as the length: for 4g the conversion succeeds with 4 but
        // stops after one character. With 41 both hold and the byte is 'A'.
        if (digits.size() != 2 || error != std::errc() || end != digits.data() + 2)
            return fail("\\x needs two hex digits");
        rest_.remove_prefix(2);
        byte = static_cast<char>(value);
        return true;
    }

    bool fail(std::string_view why) {
        problem_ = why;
        return false;
    }

    std::string_view rest_;
    std::string problem_;
};

// Reads one entry line into settings; false with `problem` set when the line is damaged.
bool readEntry(std::string_view line, Settings& settings, std::string& problem) {
    LineParser parser(line);
    std::string key;
    SettingValue value;
    if (!parser.takeEntry(key, value)) {
        problem = parser.problem();
        return false;
    }
    // emplace does not overwrite, so a repeated key is reported as damage instead of one value
    // silently winning.
    if (!settings.emplace(std::move(key), std::move(value)).second) {
        problem = "key appears twice";
        return false;
    }
    return true;
}

}  // namespace

std::string SettingsFormat::write(const Settings& settings) {
    std::string text;
    // The 32 bytes per entry are only an estimate; longer entries make the string grow.
    text.reserve(header.size() + 1 + settings.size() * 32);
    text += header;
    text += '\n';
    for (const auto& [key, value] : settings) {
        text += std::holds_alternative<int>(value) ? intTag : stringTag;
        text += ' ';
        appendQuoted(text, key);
        text += ' ';
        appendValue(text, value);
        text += '\n';
    }
    return text;
}

std::optional<Settings> SettingsFormat::read(std::string_view text, std::string& problem) {
    Settings settings;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        auto newline = text.find('\n');
        // A last line without its newline is refused even when it would parse: a value of 10 cut
        // short to 1 would otherwise be read as a good number.
        if (newline == std::string_view::npos) {
            problem = "line " + std::to_string(lineNumber) + ": the line is cut off (no newline at its end)";
            return std::nullopt;
        }
        auto line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        if (lineNumber == 1) {
            // The header must match to the byte, so even a carriage return at its end is refused.
            if (line == header) continue;
            problem = "line 1: not a settings header (expected \"" + std::string(header) + "\")";
            return std::nullopt;
        }
        std::string lineProblem;
        if (!readEntry(line, settings, lineProblem)) {
            problem = "line " + std::to_string(lineNumber) + ": " + lineProblem;
            return std::nullopt;
        }
    }
    // Only a text with no bytes gets here with 0. A header alone is valid and gives empty
    // settings.
    if (lineNumber == 0) {
        problem = "the file is empty";
        return std::nullopt;
    }
    return settings;
}

}  // namespace platform
