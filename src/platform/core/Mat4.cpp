/*
 * Builds and applies transforms to column vectors, so in a * b the right-hand matrix acts first.
 */
#include "platform/core/Mat4.h"

namespace platform {

// Each of the first three columns is a scaled axis after rotation; the fourth is the translation.
// With no rotation, s = (2, 3, 4) and t = (5, 6, 7), the point (1, 1, 1) goes to (7, 9, 11).
Mat4 Mat4::trs(Vec3 t, Quat r, Vec3 s) {
    Mat4 out;
    Vec3 cx = r * Vec3{s.x, 0, 0};
    Vec3 cy = r * Vec3{0, s.y, 0};
    Vec3 cz = r * Vec3{0, 0, s.z};
    out.m[0] = cx.x; out.m[1] = cx.y; out.m[2] = cx.z; out.m[3] = 0;
    out.m[4] = cy.x; out.m[5] = cy.y; out.m[6] = cy.z; out.m[7] = 0;
    out.m[8] = cz.x; out.m[9] = cz.y; out.m[10] = cz.z; out.m[11] = 0;
    out.m[12] = t.x; out.m[13] = t.y; out.m[14] = t.z; out.m[15] = 1;
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += at(r, k) * o.at(k, c);
            out.at(r, c) = sum;
        }
    return out;
}

// Takes w as 1 and ignores the bottom row, with no divide, so it suits affine matrices only.
Vec3 Mat4::transformPoint(Vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Leaves out the translation but keeps scale: the trs example gives (2, 3, 4).
Vec3 Mat4::transformVector(Vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

}  // namespace platform
