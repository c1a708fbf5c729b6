/*
 * Takes an id from nextAssetId() for each new material; RenderWorld sorts renderers by it.
 */
#include "platform/render/Material.h"

#include "platform/render/AssetId.h"

namespace platform {

Material::Material(std::string name, Color color, std::shared_ptr<Texture> mainTexture)
    : id_(nextAssetId()), name_(std::move(name)), color_(color), mainTexture_(std::move(mainTexture)) {}

}  // namespace platform
