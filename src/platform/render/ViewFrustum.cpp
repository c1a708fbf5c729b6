#include "platform/render/ViewFrustum.h"

#include <cmath>

namespace platform {

// Each plane is the clip matrix's last row plus or minus one of the others (x, y or z
// within [-w, w]); points with a non-negative distance are on the inner side.
ViewFrustum::ViewFrustum(const Mat4& viewProjection) {
    auto row = [&](int r) {
        return std::array<float, 4>{viewProjection.at(r, 0), viewProjection.at(r, 1), viewProjection.at(r, 2),
                                    viewProjection.at(r, 3)};
    };
    const std::array<float, 4> w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        const std::array<float, 4> a = row(axis);
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            planes_[static_cast<std::size_t>(axis * 2 + side)] = {
                {w[0] + sign * a[0], w[1] + sign * a[1], w[2] + sign * a[2]}, w[3] + sign * a[3]};
        }
    }
}

bool ViewFrustum::mayContain(const Bounds& worldBox) const {
    const Vec3 centre = worldBox.center();
    const Vec3 extents = worldBox.extents();
    for (const Plane& p : planes_) {
        const float reach = std::fabs(p.normal.x) * extents.x + std::fabs(p.normal.y) * extents.y +
                            std::fabs(p.normal.z) * extents.z;
        if (Vec3::dot(p.normal, centre) + p.offset + reach < 0) return false;
    }
    return true;
}

Bounds ViewFrustum::worldBox(const Bounds& local, const Mat4& m) {
    const Vec3 centre = m.transformPoint(local.center());
    const Vec3 e = local.extents();
    Vec3 reach;
    float* reachAt[3] = {&reach.x, &reach.y, &reach.z};
    for (int row = 0; row < 3; ++row)
        *reachAt[row] = std::fabs(m.at(row, 0)) * e.x + std::fabs(m.at(row, 1)) * e.y + std::fabs(m.at(row, 2)) * e.z;
    return {centre - reach, centre + reach};
}

}  // namespace platform
