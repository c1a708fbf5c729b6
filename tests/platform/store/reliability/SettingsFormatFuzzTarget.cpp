#include "platform/store/SettingsFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// One input for the settings file's reader: whatever the bytes, it reads them or names the
// damage, and whatever it reads, the writer writes back so that it reads the same again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto settings = platform::SettingsFormat::read(text, problem);
    if (!settings) {
        if (problem.empty()) std::abort();  // damage must be named
        return 0;
    }
    std::string again;
    const auto reread = platform::SettingsFormat::read(platform::SettingsFormat::write(*settings), again);
    if (!reread || *reread != *settings) std::abort();
    return 0;
}
