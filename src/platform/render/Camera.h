#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Mat4.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace platform {

enum class CameraClear { SolidColor, DepthOnly, Nothing };

// A perspective view from its object's node, looking along the node's forward (+z) with the
// node's up; the node's scale is ignored. Cameras draw in depth order, lower first, each
// into its viewport: a rectangle of the screen in fractions, from the bottom-left corner.
//
// Matrices for the renderer, both column-major as Mat4 stores them:
//  - viewMatrix() takes world points into the camera's own left-handed frame: +x right,
//    +y up, +z straight ahead (a point in view has positive z, its distance in front).
//  - projectionMatrix(aspect) takes that frame to OpenGL clip space: x and y in [-w, w],
//    w = view z, and z in [-w, w] with the near plane at -1 and the far plane at +1 after
//    the divide (OpenGL's default depth range; depth test LESS).
// Neither matrix mirrors anything, so a front face that winds clockwise in the world still
// winds clockwise on screen: the renderer sets glFrontFace(GL_CW) and culls GL_BACK.
//
// Viewport points are (0, 0) at the bottom-left of the camera's viewport and (1, 1) at its
// top-right; screen points are pixels from the bottom-left of the screen, like touches. In
// both, z is the distance in front of the camera (negative behind it).
class Camera : public Component {
public:
    // Vertical, in degrees, in (0, 180).
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    // 0 < near < far.
    void setClipPlanes(float nearDistance, float farDistance);
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    CameraClear clearFlags() const { return clear_; }
    void setClearFlags(CameraClear clear) { clear_ = clear; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    Rect viewport() const { return viewport_; }
    // Inside (0, 0, 1, 1), with a positive width and height.
    void setViewport(Rect normalized);

    // The viewport in pixels, from the bottom-left of a screen of that size.
    Rect pixelRect(Vec2 screenSize) const;
    // Width over height of the viewport on that screen; 1 on a screen with no area.
    float aspect(Vec2 screenSize) const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;

    Vec3 worldToViewportPoint(Vec3 world, Vec2 screenSize) const;
    Vec3 worldToScreenPoint(Vec3 world, Vec2 screenSize) const;
    // z of the argument is the distance in front of the camera.
    Vec3 viewportToWorldPoint(Vec3 viewport, Vec2 screenSize) const;
    Vec3 screenToWorldPoint(Vec3 screen, Vec2 screenSize) const;

protected:
    void onAttach() override;
    void onDetach() override;

private:
    float focalLength() const;
    Vec3 viewportToScreen(Vec3 viewport, Vec2 screenSize) const;

    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    float depth_ = 0;
    CameraClear clear_ = CameraClear::SolidColor;
    Color background_{0.36f, 0.55f, 0.78f};
    Rect viewport_{0, 0, 1, 1};
};

}  // namespace platform
