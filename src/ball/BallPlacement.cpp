#include "ball/BallPlacement.h"

#include "ball/MatchBall.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace game {

namespace {

// The size of the kit's ball model; resting on the grass its centre is one radius up.
constexpr float ballRadius = 0.15773f;
constexpr platform::Vec3 centreSpot{0, ballRadius, 0};

// The kicks are impulses (speed = impulse / mass) and the ball never goes faster than 20, so
// the mass sets which kicks the cap decides. At 50 a computer pass of 1200 leaves at 24 and is
// held to a firm 20, a ground pass to a team-mate 10 away (95 per unit, 950) at 19, a short
// pass of 300 at 6 and the computer's tap shot of 150 at 3, while every hard shot, corner and
// goal kick (2000 to 4000) flies at the cap.
constexpr float ballMass = 50;
// Light air drag: a falling ball could reach g / 0.25, about 39, so nothing in the air looks
// braked. A shot at the cap is 20 away after about 1.25 seconds, a goal kick (2000, 30 degrees
// up) comes down about 26 away and a corner (2200, 20 degrees up) about 21.
constexpr float ballDrag = 0.25f;
// The grass: a rolling ball turns with its speed, so damping its spin slows its roll. A short,
// well-watered pitch: a firm ground pass at 20 is about 15 away after a second and stops near
// 40, a throw-in at 15 stops near 29; passes to nearer team-mates run on past them, and they
// trap it as it goes by, and a ball that gets past everyone runs on to the lines.
constexpr float ballAngularDrag = 0.8f;
// Half of it counts against a dead pitch: a dropped ball bounces a little and settles.
constexpr float ballBounciness = 0.6f;

platform::GameObject& makeBareBall(platform::Engine& engine) { return engine.createObject(ObjectNames::ball); }

void givePhysics(platform::GameObject& ball) {
    auto& body = ball.addComponent<platform::Rigidbody>();
    body.setMass(ballMass);
    body.setDrag(ballDrag);
    body.setAngularDrag(ballAngularDrag);
    auto& sphere = ball.addComponent<platform::SphereCollider>();
    sphere.setRadius(ballRadius);
    sphere.setBounciness(ballBounciness);
}

}  // namespace

MatchBall& placeBall(platform::Engine& engine, const BallObjectMaker& makeBallObject) {
    if (!engine.system<platform::PhysicsWorld>())
        platform::Log::error("placeBall: the engine has no physics world, so the ball will neither fly nor roll");
    platform::GameObject& ball = makeBallObject ? makeBallObject(engine) : makeBareBall(engine);
    ball.setTag(SceneTags::matchBall);
    ball.transform().setPosition(centreSpot);
    givePhysics(ball);
    return ball.addComponent<MatchBall>();
}

}  // namespace game
