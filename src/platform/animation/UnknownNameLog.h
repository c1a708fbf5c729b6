#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Remembers which bad names have been reported, so that a per-frame call with a clip or
// part name the model lacks says so once instead of sixty times a second.
class UnknownNameLog {
public:
    // True the first time a name is seen; the caller then writes its message.
    bool firstReport(std::string_view name);

private:
    std::vector<std::string> reported_;
};

}  // namespace platform
