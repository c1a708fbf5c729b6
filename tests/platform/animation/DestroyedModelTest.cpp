// A clip player is a behaviour like any other: it poses nothing after the frame its model is
// destroyed in, not even when a scene load destroys the model as it is built.

#include "AnimationFixture.h"

using namespace platform;

namespace {
// Notes the pose its part was left in when the part goes.
class PoseAtEnd : public Behaviour {
public:
    explicit PoseAtEnd(Quat& seen) : seen_(&seen) {}
    void onDestroy() override { *seen_ = transform().localRotation(); }

private:
    Quat* seen_;
};

// A second copy of a model that should exist once, as a scene builds it: it goes in awake.
class GoesInAwake : public Behaviour {
public:
    void awake() override { engine().destroy(gameObject()); }
};
}  // namespace

using DestroyedModelTest = AnimationFixture;

TEST_F(DestroyedModelTest, AModelDestroyedAsItsSceneLoadsIsNeverPosed) {
    Quat legAtItsEnd = Quat::euler(1, 2, 3);
    engine.scenes().add("Stand", [&](Engine& e) {
        GameObject& copy = e.createObject("StrikerCopy");
        auto& copyPlayer = copy.addComponent<ClipPlayer>();
        copyPlayer.addClip("loop", swing(WrapMode::Loop));
        copyPlayer.play("loop");
        e.createObject("LeftLeg", &copy.transform()).addComponent<PoseAtEnd>(legAtItsEnd);
        copy.addComponent<GoesInAwake>();
    });
    engine.loadScene("Stand");
    runFor(0.2f);
    EXPECT_EQ(engine.find("StrikerCopy"), nullptr);
    EXPECT_LT(degreesApart(legAtItsEnd, Quat::identity()), 1e-3f) << "the clip posed the leg of a destroyed model";
}
