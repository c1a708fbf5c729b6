/*
 * Checks which touch buttons are drawn for the human's player, where, and in which of their two
 * pictures. A test sets up the ball, the match flags, the fingers and the time of the last tackle,
 * steps a frame and reads the GUI's draw list. Since each picture carries the name of its button,
 * the comparisons cover both the choice of buttons and their drawing order. The time of the last
 * tackle matters throughout, as the tackle button is hidden for three seconds after an attempt.
 */
#include "HumanTeamFixture.h"

#include "platform/render/Texture.h"

#include <memory>

using game::Player;

// One player, dressed in pictures named after its buttons, and a team-mate that only stands:
// what the GUI shows is read back from the repaint's draw list by picture name.
class ButtonDrawingTest : public HumanTeamFixture {
protected:
    ButtonDrawingTest() {
        dress(player);
        startScene();
    }

    static std::shared_ptr<const platform::Texture> picture(const std::string& name) {
        return std::make_shared<const platform::Texture>(name, 4, 4);
    }

    // Each button gets a plain and a pressed picture with different names, so a test can tell from
    // the name alone how the button looked.
    static void dress(Player& p) {
        p.sprintButton = picture("sprint");
        p.passButton = picture("pass");
        p.shootButton = picture("shoot");
        p.tackleButton = picture("tackle");
        p.sprintButtonPressedPicture = picture("sprint pressed");
        p.passButtonPressedPicture = picture("pass pressed");
        p.shootButtonPressedPicture = picture("shoot pressed");
        p.tackleButtonPressedPicture = picture("tackle pressed");
    }

    // The pictures of the last frame, in drawing order.
    std::vector<platform::DrawCommand> pictures() const {
        // Keeps image commands that have a texture; other kinds of drawing would have no name to
        // compare.
        std::vector<platform::DrawCommand> shown;
        for (const platform::DrawCommand& command : gui.drawList().commands())
            if (command.kind == platform::DrawKind::Image && command.texture) shown.push_back(command);
        return shown;
    }

    std::vector<std::string> drawn() const {
        std::vector<std::string> names;
        for (const platform::DrawCommand& command : pictures()) names.push_back(command.texture->name());
        return names;
    }

    // Long enough ago that the tackle button shows.
    void restFromTackling() { player.lastTackleTime = engine.clock().time() - 10; }

    Player& player = addPlayer({0, 0, 0});
    // Far enough off to leave the player nearest to most balls, yet near enough to be chosen when
    // the ball is put at 28.
    platform::GameObject& mate = addStatue({30, 0, 0});
};

using Pictures = std::vector<std::string>;

TEST_F(ButtonDrawingTest, TheHolderSeesSprintPassAndShootTheControlledPlayerSprintAndTackle) {
    // With the ball at 5 the player is 5 away and the mate 25, so the player is controlled but
    // still too far off to pick it up. At 28 the mate is 2 away and the player is not controlled,
    // so nothing is drawn.
    enum class Ball { Held, LooseNearPlayer, LooseNearMate };
    struct Case {
        const char* name;
        Ball ball;
        bool paused, halfOver, matchOver, live;
        Pictures drawn;
    };
    const Case cases[] = {
        {"holding the ball", Ball::Held, false, false, false, true, {"sprint", "pass", "shoot"}},
        {"controlled, without the ball", Ball::LooseNearPlayer, false, false, false, true, {"sprint", "tackle"}},
        {"a team-mate is nearer the ball", Ball::LooseNearMate, false, false, false, true, {}},
        {"paused, holding", Ball::Held, true, false, false, true, {}},
        {"paused, controlled", Ball::LooseNearPlayer, true, false, false, true, {}},
        {"the half is over", Ball::Held, false, true, false, true, {}},
        {"the match is over", Ball::LooseNearPlayer, false, false, true, true, {}},
        {"before kick-off", Ball::Held, false, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back for each case, since the player may have run towards a loose ball in the case
        // before.
        player.transform().setPosition({0, 0, 0});
        restFromTackling();
        switch (c.ball) {
            case Ball::Held: giveBall(player.gameObject()); break;
            case Ball::LooseNearPlayer: putBall({5, 0, 0}); break;
            case Ball::LooseNearMate: putBall({28, 0, 0}); break;
        }
        // These flags outlive a case, so each case writes all four and leaves nothing over from
        // the last one.
        game::PauseController::isPaused = c.paused;
        game::MatchClock::secondHalfOver = c.halfOver;
        game::MatchClock::firstHalfOver = c.matchOver;
        match().playIsLive = c.live;
        step();
        EXPECT_EQ(drawn(), c.drawn);
    }
}

TEST_F(ButtonDrawingTest, EachPictureFillsItsButtonsRectangle) {
    giveBall(player.gameObject());
    step();
    const std::vector<platform::DrawCommand> withBall = pictures();
    // Stops the test here if a picture is missing, since the indexes below would run past the end
    // of the list.
    ASSERT_EQ(withBall.size(), 3u);
    EXPECT_EQ(withBall[0].rect, player.sprintButtonRect);
    EXPECT_EQ(withBall[1].rect, player.passButtonRect);
    EXPECT_EQ(withBall[2].rect, player.shootButtonRect);

    // Without this the tackle button could still be hidden, as the scene has only just started.
    restFromTackling();
    putBall({5, 0, 0});
    step();
    const std::vector<platform::DrawCommand> withoutBall = pictures();
    ASSERT_EQ(withoutBall.size(), 2u);
    EXPECT_EQ(withoutBall[0].rect, player.sprintButtonRect);
    EXPECT_EQ(withoutBall[1].rect, player.tackleButtonRect);
}

TEST_F(ButtonDrawingTest, AButtonLooksPressedFromTheFrameItsFingerTouchesToTheFrameItLifts) {
    giveBall(player.gameObject());
    struct Press {
        const char* button;
        platform::Rect rect;
        Pictures whileHeld;
    };
    const Press presses[] = {
        {"sprint", player.sprintButtonRect, {"sprint pressed", "pass", "shoot"}},
        {"pass", player.passButtonRect, {"sprint", "pass pressed", "shoot"}},
        {"shoot", player.shootButtonRect, {"sprint", "pass", "shoot pressed"}},
    };
    // Each button goes through the same round: down for one frame, held for five more, then
    // lifted. The plain pictures must be back in the first frame after the lift.
    for (const Press& p : presses) {
        SCOPED_TRACE(p.button);
        press(1, p.rect);
        step();
        EXPECT_EQ(drawn(), p.whileHeld) << "the finger went down";
        step(5);
        EXPECT_EQ(drawn(), p.whileHeld) << "the finger stays";
        input.releaseTouch(1);
        step();
        EXPECT_EQ(drawn(), (Pictures{"sprint", "pass", "shoot"})) << "the finger lifted";
        // A shot keeps the ball for its first 0.3 seconds; let it go and hand the ball back.
        step(30);
        giveBall(player.gameObject());
    }

    // The tackle button needs a player without the ball, so it is tried apart from the other
    // three.
    restFromTackling();
    putBall({5, 0, 0});
    press(1, player.tackleButtonRect);
    step();
    EXPECT_EQ(drawn(), (Pictures{"sprint", "tackle pressed"}));
    input.releaseTouch(1);
    step();
    EXPECT_EQ(drawn(), (Pictures{"sprint", "tackle"})) << "a tackle with nobody to tackle leaves it rested";
}

TEST_F(ButtonDrawingTest, TheTackleButtonShowsOnlyThreeSecondsAfterTheLastAttempt) {
    // Far enough that the player does not reach it while the test runs at it.
    putBall({-20, 0, 0});
    // The ball is 20 from the player and 50 from the mate. At 3.25 units a second the player
    // covers little more than 2 units in this test, so he stays controlled and never gets the
    // ball.
    step();
    EXPECT_EQ(drawn(), Pictures{"sprint"}) << "2.5 seconds after the scene started the player";
    // 35 frames are about 0.58 seconds, which carries the wait from 2.5 past the limit of 3.
    step(35);
    EXPECT_EQ(drawn(), (Pictures{"sprint", "tackle"})) << "3.1 seconds after";

    struct Case {
        float secondsAgo;
        bool shown;
    };
    // The frame about to be stepped adds its 1/60 of a second.
    for (const Case c : {Case{2.9f, false}, Case{2.97f, false}, Case{3.1f, true}}) {
        SCOPED_TRACE(testing::Message() << c.secondsAgo << " seconds after an attempt");
        // With the coming frame, 2.97 seconds become about 2.99, just short of the limit, while
        // 3.1 is past it.
        player.lastTackleTime = engine.clock().time() - c.secondsAgo;
        step();
        EXPECT_EQ(drawn(), c.shown ? (Pictures{"sprint", "tackle"}) : Pictures{"sprint"});
    }
}
