/*
 * Assembles a goal under one root, in the measurements of GoalFrame, so that turning the root is
 * all that tells the two ends apart. The root comes first, because FrameMaker hangs the posts,
 * crossbar and net bars on its transform. The net panels follow, and pointers to the parts that
 * callers need are returned in GoalParts; the thin bars are not among them.
 */
#include "content/stadium/GoalBuilder.h"

#include "content/stadium/GoalFrame.h"
#include "content/stadium/GoalNetShape.h"
#include "content/stadium/PitchDimensions.h"
#include "content/stadium/StadiumMaterials.h"
#include "content/stadium/StageObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshFactory.h"

#include <cmath>
#include <string>

namespace content {

using platform::Quat;
using platform::Vec3;
using G = GoalFrame;

namespace {

constexpr int roundSegments = 16;
constexpr float barRadius = 0.03f;
constexpr const char* netNames[] = {"GoalNetBack", "GoalNetRoof", "GoalNetLeft", "GoalNetRight"};
constexpr NetPanel panels[] = {NetPanel::Back, NetPanel::Roof, NetPanel::Left, NetPanel::Right};

// Holds the engine, the goal's transform and one material for all the round parts. Engine and
// transform are references, so both must outlive it.
class FrameMaker {
public:
    FrameMaker(platform::Engine& engine, platform::Transform& goal)
        : engine_(engine), goal_(goal), material_(StadiumMaterials(engine).goalFrame()) {}

    // The post's centre lies one radius outside the mouth, at 3.66 + 0.06 = 3.72, which keeps the
    // full width free between the inner faces. Its height of 2.44 + 0.12 = 2.56 ends level with
    // the top of the crossbar.
    platform::GameObject& post(const char* name, float side) {
        const float height = G::mouthHeight + 2 * G::postRadius;
        auto mesh = StageObject::sharedMesh(engine_, "stadium/goal-post", [=] {
            return platform::MeshFactory::cylinder(G::postRadius, height, roundSegments);
        });
        return StageObject::visible(engine_, name, &goal_, mesh, material_,
                                    {side * (G::mouthHalfWidth + G::postRadius), height / 2, 0})
            .gameObject();
    }

    // Reaches the outer faces of both posts: 2 * (3.66 + 0.12) = 7.56 long. The cylinder is made
    // upright, so a quarter turn about z lays it along the goal line.
    platform::GameObject& crossbar() {
        const float length = 2 * (G::mouthHalfWidth + 2 * G::postRadius);
        auto mesh = StageObject::sharedMesh(engine_, "stadium/goal-crossbar", [=] {
            return platform::MeshFactory::cylinder(G::postRadius, length, roundSegments);
        });
        return StageObject::visible(engine_, "Crossbar", &goal_, mesh, material_,
                                    {0, G::mouthHeight + G::postRadius, 0}, Quat::euler(0, 0, 90))
            .gameObject();
    }

    // A thin bar from one point of the goal's frame to another.
    void bar(Vec3 from, Vec3 to) {
        const Vec3 along = to - from;
        const float length = along.magnitude();
        // Bars share a mesh when their lengths agree to the millimetre: a length of 1.2 gives the
        // name ending in 1200mm.
        const std::string name = "stadium/goal-bar-" + std::to_string(std::lround(length * 1000)) + "mm";
        auto mesh = StageObject::sharedMesh(engine_, name,
                                            [=] { return platform::MeshFactory::cylinder(barRadius, length, 8); });
        StageObject::visible(engine_, "NetSupport", &goal_, mesh, material_, (from + to) * 0.5f,
                             Quat::fromToRotation(Vec3::up(), along));
    }

private:
    platform::Engine& engine_;
    platform::Transform& goal_;
    std::shared_ptr<platform::Material> material_;
};

void netSupports(FrameMaker& frame) {
    const float x = G::netHalfWidth, y = G::netHeight, top = G::netDepthAtTop, ground = G::netDepthAtGround;
    // Each side gets a bar along the roof, one down the slope of the back and one along the
    // ground. They follow the edges of the net panels, so both must keep using the same GoalFrame
    // values.
    for (float side : {-x, x}) {
        frame.bar({side, y, 0}, {side, y, top});
        frame.bar({side, y, top}, {side, 0, ground});
        frame.bar({side, 0, 0}, {side, 0, ground});
    }
    frame.bar({-x, y, top}, {x, y, top});
    frame.bar({-x, 0, ground}, {x, 0, ground});
}

}  // namespace

GoalParts GoalBuilder::build(platform::Engine& engine, platform::Transform* parent, int end) {
    if (end != 1 && end != -1) {
        platform::Log::error("a goal stands at end +1 or -1, not " + std::to_string(end) + "; building it at +1");
        // Corrected before use, since end scales the goal's position as well as choosing its name
        // and turn.
        end = 1;
    }
    GoalParts goal;
    goal.root = &StageObject::group(engine, end > 0 ? "OpponentGoal" : "PlayerGoal", parent,
                                    {static_cast<float>(end) * PitchDimensions::halfLength, 0, 0},
                                    Quat::euler(0, end > 0 ? 90.0f : 270.0f, 0));
    FrameMaker frame(engine, goal.root->transform());
    goal.leftPost = &frame.post("LeftPost", -1);
    goal.rightPost = &frame.post("RightPost", 1);
    goal.crossbar = &frame.crossbar();
    netSupports(frame);
    auto netMaterial = StadiumMaterials(engine).net();
    // One index runs through netNames, panels and goal.nets, so all three must keep the same
    // order.
    for (std::size_t i = 0; i < goal.nets.size(); ++i) {
        platform::MeshRenderer& net = StageObject::visible(engine, netNames[i], &goal.root->transform(),
                                                           GoalNetShape::panel(panels[i]), netMaterial);
        net.setCastShadows(false);
        goal.nets[i] = &net.gameObject();
    }
    return goal;
}

}  // namespace content
