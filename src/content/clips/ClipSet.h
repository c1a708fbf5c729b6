#pragma once

#include "platform/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ClipPlayer;
}

namespace content {

// The clips of one kind of model under the names the game plays, built once and shared by
// every model of that kind.
class ClipSet {
public:
    struct Entry {
        std::string name;
        std::shared_ptr<const platform::AnimationClip> clip;
    };

    // A second clip under a name already taken replaces the first (logged).
    void add(std::string name, std::shared_ptr<const platform::AnimationClip> clip);
    // nullptr for a name the set lacks.
    std::shared_ptr<const platform::AnimationClip> find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

    void addTo(platform::ClipPlayer& player) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace content
