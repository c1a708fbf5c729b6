#pragma once

#include <memory>

namespace platform {
class Texture;
}

namespace content {

// Every picture of one team. The kits are laid out as KitLayout says.
struct TeamPictureSet {
    std::shared_ptr<platform::Texture> flag;
    std::shared_ptr<platform::Texture> name;
    std::shared_ptr<platform::Texture> kit;
    std::shared_ptr<platform::Texture> kitHighDetail;
    std::shared_ptr<platform::Texture> keeperKit;
    std::shared_ptr<platform::Texture> keeperKitHighDetail;
};

}  // namespace content
