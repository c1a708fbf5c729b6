#pragma once

#include "platform/core/Color.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// How a surface looks: a main texture tinted by a colour. Held by std::shared_ptr, so every
// renderer that wears a material sees a texture swap at once; materials that must outlive
// a scene (the kits dressed before a match) live in the RenderWorld's material library.
class Material {
public:
    explicit Material(std::string name, Color color = Color::white(), std::shared_ptr<Texture> mainTexture = {});
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }

    // May be empty: the surface is then its colour alone.
    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

    // Drawn without lighting (pictures on boards, the sky).
    bool unlit() const { return unlit_; }
    void setUnlit(bool on) { unlit_ = on; }
    // Blended by alpha and drawn after every opaque surface.
    bool transparent() const { return transparent_; }
    void setTransparent(bool on) { transparent_ = on; }
    // Both faces drawn (goal nets are seen from inside and outside).
    bool doubleSided() const { return doubleSided_; }
    void setDoubleSided(bool on) { doubleSided_ = on; }

private:
    std::uint64_t id_;
    std::string name_;
    Color color_;
    std::shared_ptr<Texture> mainTexture_;
    bool unlit_ = false;
    bool transparent_ = false;
    bool doubleSided_ = false;
};

}  // namespace platform
