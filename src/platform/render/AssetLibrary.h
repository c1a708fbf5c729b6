#pragma once

#include "platform/core/Log.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Assets by name that live as long as the engine, so every scene that asks for a name gets
// the very same object: the kick-off scene dresses the kit materials that the players of
// the match scene wear.
template <class T>
class AssetLibrary {
public:
    // nullptr if nothing has that name.
    std::shared_ptr<T> find(std::string_view name) const {
        auto it = assets_.find(name);
        return it == assets_.end() ? nullptr : it->second;
    }
    // The asset of that name; make() builds it, as a std::shared_ptr<T>, the first time.
    template <class Make>
    std::shared_ptr<T> getOrMake(std::string_view name, Make&& make) {
        if (auto it = assets_.find(name); it != assets_.end()) return it->second;
        std::shared_ptr<T> made = make();
        if (!made) {
            Log::error("nothing was made for the asset '" + std::string(name) + "'; it is asked for again next time");
            return nullptr;
        }
        assets_.emplace(std::string(name), made);
        return made;
    }
    std::size_t size() const { return assets_.size(); }

private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> assets_;
};

}  // namespace platform
