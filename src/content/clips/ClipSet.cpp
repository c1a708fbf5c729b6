/*
 * Keeps named clips in a plain list in the order they were added, searched from the front. add()
 * keeps names unique, so find() has at most one match and addTo() hands a player each name once.
 */
#include "content/clips/ClipSet.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace content {

void ClipSet::add(std::string name, std::shared_ptr<const platform::AnimationClip> clip) {
    auto same = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (same != entries_.end()) {
        platform::Log::warning("clip set: a second clip named '" + name + "' replaces the first");
        // The clip is swapped inside the existing entry, so the name keeps its place in the list.
        same->clip = std::move(clip);
        return;
    }
    entries_.push_back({std::move(name), std::move(clip)});
}

// The caller gets a share in the clip, which therefore outlives a later replacement in the set.
std::shared_ptr<const platform::AnimationClip> ClipSet::find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : it->clip;
}

void ClipSet::addTo(platform::ClipPlayer& player) const {
    for (const Entry& e : entries_) player.addClip(e.name, e.clip);
}

}  // namespace content
