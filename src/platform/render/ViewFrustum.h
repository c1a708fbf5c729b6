#pragma once

#include "platform/core/Mat4.h"
#include "platform/core/Vec3.h"
#include "platform/render/Bounds.h"

#include <array>

namespace platform {

// The six planes of what a view-projection matrix shows (OpenGL clip space), for skipping
// whatever lies wholly outside before it costs any drawing.
class ViewFrustum {
public:
    explicit ViewFrustum(const Mat4& viewProjection);

    // False only when the box certainly lies outside; a box near a corner may be kept.
    bool mayContain(const Bounds& worldBox) const;

    // The box a mesh's box takes in the world when placed by the world matrix m (it holds
    // the turned box whole).
    static Bounds worldBox(const Bounds& local, const Mat4& m);

private:
    struct Plane {
        Vec3 normal;
        float offset;
    };
    std::array<Plane, 6> planes_{};
};

}  // namespace platform
