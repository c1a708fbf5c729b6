#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace content {

// Objects of the stage as the scene editor would place them: a name, a parent, a local
// placement and, for the visible ones, a mesh renderer.
class StageObject {
public:
    static platform::GameObject& group(platform::Engine& engine, std::string name, platform::Transform* parent,
                                       platform::Vec3 localPosition = {},
                                       platform::Quat localRotation = platform::Quat::identity());
    static platform::MeshRenderer& visible(platform::Engine& engine, std::string name, platform::Transform* parent,
                                           std::shared_ptr<platform::Mesh> mesh,
                                           std::shared_ptr<platform::Material> material,
                                           platform::Vec3 localPosition = {},
                                           platform::Quat localRotation = platform::Quat::identity());

    // A mesh that every object of that shape wears, made once per engine.
    template <class Make>
    static std::shared_ptr<platform::Mesh> sharedMesh(platform::Engine& engine, std::string_view name, Make&& make) {
        return platform::RenderWorld::of(engine).meshes().getOrMake(name, std::forward<Make>(make));
    }
};

}  // namespace content
