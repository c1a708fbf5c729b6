// A GUI pass still reaches a behaviour whose object is being destroyed that frame (a panel
// that closes itself); what it arms there must go with it. Worth running under the
// sanitizer build.

#include "platform/core/Lingerer.h"
#include "platform/gui/GuiFixture.h"

using namespace platform;

class DyingGuiPassTest : public GuiFixture {};

TEST_F(DyingGuiPassTest, WorkArmedInThePassThatClosesThePanelNeverRuns) {
    struct Pass {
        GuiEventType type;
        const char* name;
    };
    const Pass passes[] = {
        {GuiEventType::Layout, "layout"}, {GuiEventType::TouchDown, "touch"}, {GuiEventType::Repaint, "repaint"}};
    for (const Pass& closing : passes)
        for (Leftover what : {Leftover::Call, Leftover::RepeatingCall, Leftover::Sequence}) {
            SCOPED_TRACE(std::string("closed in the ") + closing.name + " pass, leaving " + nameOf(what));
            int ran = 0;
            GameObject& panel = engine.createObject("PausePanel");
            Lingerer& lingerer = panel.addComponent<Lingerer>(ran, what, LeftWhen::WhenAsked);
            panel.addComponent<GuiProbe>().drawn = [&](Gui& g) {
                if (g.currentEventType() != closing.type) return;
                engine.destroy(panel);
                lingerer.leave();
            };
            step();  // the panel starts
            input.pressTouch(0, {10, 10});
            step();
            input.releaseTouch(0);
            for (int i = 0; i < 30; ++i) {
                if (i == 5) engine.clock().setTimeScale(0);
                if (i == 10) engine.clock().setTimeScale(1);
                engine.destroy(engine.createObject("bystander"));
                step();
            }
            EXPECT_EQ(engine.find("PausePanel"), nullptr);
            EXPECT_EQ(ran, 0);
        }
}
