#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

// Maps each scene name to the builder that creates its objects.
class SceneRegistry {
public:
    using Builder = std::function<void(Engine&)>;

    void add(std::string name, Builder builder);
    bool has(std::string_view name) const;
    const Builder* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace platform
