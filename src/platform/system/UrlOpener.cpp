/*
 * Checks a web address against a strict set of rules and, if it passes, hands it to an opener
 * program as a single argument. open() asks refusal() for a reason first; a reason is logged with
 * the address in escaped form and nothing is started. Otherwise launch_, which is ProcessLauncher
 * unless the constructor was given another, runs the program.
 */
#include "platform/system/UrlOpener.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/system/ProcessLauncher.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace platform {

namespace {

constexpr std::string_view allowedMarks = "-._~:/?#[]@!&+,=%";

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

// The cast matters because isalnum is undefined for negative char values; the 0x80 bound keeps out
// bytes that a locale might count as letters.
bool isUrlCharacter(char c) {
    auto u = static_cast<unsigned char>(c);
    return u < 0x80 && (std::isalnum(u) || allowedMarks.find(c) != std::string_view::npos);
}

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Both digits must lie inside the address: "%4" at the very end is refused, while "a%20" passes.
// In "%%41" the first % fails, as another % follows it.
bool percentSignsAreEscapes(std::string_view address) {
    for (std::size_t i = address.find('%'); i != std::string_view::npos; i = address.find('%', i + 1))
        if (i + 2 >= address.size() || !isHexDigit(address[i + 1]) || !isHexDigit(address[i + 2])) return false;
    return true;
}

std::size_t schemeLength(std::string_view address) {
    if (startsWithIgnoringCase(address, "https://")) return 8;
    if (startsWithIgnoringCase(address, "http://")) return 7;
    return 0;
}

// Why the address may not be opened, or empty if it may.
std::string_view refusal(std::string_view address) {
    if (address.size() > UrlOpener::maxLength) return "it is too long";
    std::size_t scheme = schemeLength(address);
    if (scheme == 0) return "only http:// and https:// addresses are opened";
    if (!std::all_of(address.begin(), address.end(), isUrlCharacter))
        return "it holds a character that is not written plainly in an address (percent-encode it)";
    if (!percentSignsAreEscapes(address)) return "a % is not followed by two hex digits";
    if (scheme == address.size() || std::string_view("/?#").find(address[scheme]) != std::string_view::npos)
        return "it names no host";
    return {};
}

// The address as it may safely stand in a log line: no control characters, not endless.
std::string printable(std::string_view address) {
    constexpr std::size_t shown = 200;
    std::string out;
    for (char c : address.substr(0, shown)) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f) {
            out += c;
        } else {
            // Room for a backslash, an x, two hex digits and the closing null; a newline becomes
            // \x0a.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
            out += escaped;
        }
    }
    if (address.size() > shown) out += "...";
    return out;
}

}  // namespace

std::string UrlOpener::defaultProgram() {
#ifdef __APPLE__
    return "open";
#else
    return "xdg-open";
#endif
}

UrlOpener::UrlOpener(std::string program, Launch launch)
    : program_(std::move(program)), launch_(launch ? std::move(launch) : Launch(ProcessLauncher::launchDetached)) {}

UrlOpener& UrlOpener::of(Engine& engine) {
    return engine.systemOrAdd<UrlOpener>();
}

bool UrlOpener::open(std::string_view address) const {
    if (std::string_view why = refusal(address); !why.empty()) {
        Log::warning("not opening the address '" + printable(address) + "': " + std::string(why));
        return false;
    }
    // The address is an element of its own and by now surely begins with http, so the opener
    // cannot take it for an option.
    if (!launch_({program_, std::string(address)})) {
        Log::error("could not open the address '" + std::string(address) + "' with " + program_);
        return false;
    }
    return true;
}

}  // namespace platform
