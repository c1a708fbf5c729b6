/*
 * Answers and records in one step, so asking about a name uses up its only true.
 */
#include "platform/animation/UnknownNameLog.h"

#include <algorithm>

namespace platform {

bool UnknownNameLog::firstReport(std::string_view name) {
    if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return false;
    reported_.emplace_back(name);
    return true;
}

}  // namespace platform
