/*
 * Stores scene builders by name and looks them up; adding a name again replaces its builder.
 */
#include "platform/core/SceneRegistry.h"

namespace platform {

void SceneRegistry::add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneRegistry::has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

// Null for an unknown name; otherwise points into the map, and stays valid as other names are
// added.
const SceneRegistry::Builder* SceneRegistry::find(std::string_view name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, builder] : builders_) out.push_back(name);
    return out;
}

}  // namespace platform
