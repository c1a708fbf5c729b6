/*
 * Checks that the consent answer is asked for, saved, reported to the splash network and changed
 * later from the menu. A test loads a scene that places the dialog, answers by a tap or a direct
 * call, and then compares the dialog, the saved settings and the consent the splash network holds.
 * The scene builders run during a load and write the shared dialog pointer, so a scene must be
 * loaded before the dialog is touched. The settings folder outlives a restart, which is how a
 * second start finds the earlier answer.
 */
#include "AdsFixture.h"

#include "ads/AdvertConsent.h"
#include "ads/ConsentDialog.h"
#include "ads/ConsentDialogPlacement.h"

using game::AdvertConsent;
using game::ConsentDialog;
using game::ConsentDialogUse;

namespace {

// A start-up screen with the manager and the consent question, and a main menu with the
// button that opens it again.
class Consent : public AdsFixture {
protected:
    // Worked from a dialog of 760 x 420 in the middle of a 1280 x 720 screen. The x is 640 - 152 =
    // 488, a fifth of the dialog's width left of the middle. The y is the dialog's top edge at 150
    // plus 83% of its height, 150 + 348.6 = 498.6.
    static constexpr platform::Vec2 acceptButton{640 - 0.2f * 760, 360 - 210 + 0.83f * 420};
    static constexpr platform::Vec2 declineButton{640 + 0.2f * 760, 360 - 210 + 0.83f * 420};
    static constexpr platform::Vec2 adChoicesButton{1280 * 0.88f, 720 * 0.92f};

    Consent() { addScenes(); }
    void addScenes() {
        engine->scenes().add("StartUp", [this](platform::Engine& e) {
            placeManager(e);
            dialog = &game::placeConsentDialog(e, ConsentDialogUse::AskOnFirstStart);
        });
        engine->scenes().add("MainMenu", [this](platform::Engine& e) {
            dialog = &game::placeConsentDialog(e, ConsentDialogUse::ChangeFromMenu);
        });
    }
    // The scenes are added again because they have to be registered with the new run's engine.
    // Files in the folder stay unless a test removes them.
    void restart() {
        startRun();
        addScenes();
    }
    void load(const char* scene) {
        engine->loadScene(scene);
        step(2);
    }
    // What a new settings store reads from the folder: what was saved.
    std::optional<game::ConsentAnswer> saved() const {
        platform::SettingsStore reread(folder.path());
        return AdvertConsent::stored(reread);
    }

    // Written by whichever scene builder ran last and owned by that scene. After a restart it
    // still points at the earlier run's dialog until a scene is loaded.
    ConsentDialog* dialog = nullptr;
};

TEST_F(Consent, IsAskedOnTheFirstStartOnlyAndEitherAnswerIsKeptAndReported) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        // Without this the second pass would find the first pass's answer on disk and the question
        // would not come up.
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(file);
        restart();
        load("StartUp");
        ASSERT_TRUE(dialog->isOpen());
        EXPECT_EQ(engine->clock().timeScale(), 0);
        EXPECT_FALSE(screen().coversTheGame());  // no advert over the question

        // The saved time must lie between two readings taken around the tap, so the test needs no
        // fixed clock.
        const std::int64_t before = AdvertConsent::nowInMilliseconds();
        tap(accept ? acceptButton : declineButton);
        const std::int64_t after = AdvertConsent::nowInMilliseconds();
        EXPECT_FALSE(dialog->isOpen());
        std::optional<game::ConsentAnswer> answer = saved();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->accepted, accept);
        EXPECT_GE(answer->answeredAtMilliseconds, before);
        EXPECT_LE(answer->answeredAtMilliseconds, after);
        ASSERT_TRUE(splash().consent());
        EXPECT_EQ(splash().consent()->accepted, accept);
        EXPECT_EQ(splash().consent()->answeredAtMilliseconds, answer->answeredAtMilliseconds);
        EXPECT_TRUE(screen().coversTheGame());  // the splash advert, now
        closeAdvert();
        EXPECT_EQ(engine->clock().timeScale(), 1);

        // The files are left in place this time, so this start has to read the saved answer and
        // report it with its first time, not a new one.
        restart();
        load("StartUp");
        EXPECT_FALSE(dialog->isOpen());
        ASSERT_TRUE(splash().consent());
        EXPECT_EQ(splash().consent()->accepted, accept);
        EXPECT_EQ(splash().consent()->answeredAtMilliseconds, answer->answeredAtMilliseconds);
    }
}

TEST_F(Consent, TheMainMenuChangesTheAnswer) {
    // An old time of 1000 lets the later check show that the change wrote a new time as well as a
    // new answer.
    answerConsentBeforehand(true, 1000);
    load("StartUp");
    closeAdvert();
    load("MainMenu");
    EXPECT_FALSE(dialog->isOpen());
    tap(adChoicesButton);
    ASSERT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->lastAnswer->text(), "Your answer now: Accept");
    tap(declineButton);
    EXPECT_FALSE(dialog->isOpen());
    ASSERT_TRUE(saved());
    EXPECT_FALSE(saved()->accepted);
    EXPECT_GT(saved()->answeredAtMilliseconds, 1000);
    EXPECT_FALSE(splash().consent()->accepted);
    EXPECT_FALSE(screen().coversTheGame());  // the splash advert came at start-up, once
}

TEST_F(Consent, ADamagedAnswerIsReportedAndAskedAgain) {
    struct Case {
        int accepted;
        const char* time;
    };
    // The second case spoils the flag with 7. The others keep the flag at 0 or 1 and spoil the
    // time, for instance with letters after the digits or a minus sign.
    for (const Case& c : {Case{1, "12ab"}, Case{7, "1000"}, Case{1, ""}, Case{0, "-5"}}) {
        SCOPED_TRACE(c.time);
        store->setInt(AdvertConsent::acceptedKey, c.accepted);
        store->setString(AdvertConsent::answeredAtKey, c.time);
        LogCapture log(platform::LogLevel::Warning);
        EXPECT_FALSE(AdvertConsent::stored(*store));
        EXPECT_TRUE(log.said("advert consent is damaged"));
    }
    // The store still holds the pair from the last case, 0 and "-5", so the scene has to treat a
    // damaged answer as no answer.
    load("StartUp");
    EXPECT_TRUE(dialog->isOpen());
}

TEST_F(Consent, WithoutAManagerTheAnswerIsStillKept) {
    load("MainMenu");
    // This scene places no manager, so the answer has nobody to be reported to and must reach the
    // store through the dialog alone.
    dialog->open();
    dialog->answer(true);
    ASSERT_TRUE(saved());
    EXPECT_TRUE(saved()->accepted);
}

}  // namespace
