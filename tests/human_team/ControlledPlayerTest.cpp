/*
 * Checks which member of the human's team is the controlled player and what that player then does.
 * The holder is controlled if he is on the team, otherwise whoever is nearest to the ball, with a
 * tie going to the one who asks. Later tests cover what depends on the choice and on the state of
 * the match: chasing, picking up, the marker, walking home, pauses and set pieces. Tests add their
 * players, start the scene and only then place the ball and raise flags. Those that loop over
 * cases reset the run and clear the pitch between passes where players are made anew.
 */
#include "HumanTeamFixture.h"
#include "match/ClipNames.h"

using game::Player;
using platform::Vec3;

using ControlledPlayerTest = HumanTeamFixture;

TEST_F(ControlledPlayerTest, TheNearestToTheBallIsControlledAndTheAskerKeepsATie) {
    Player& a = addPlayer({-10, 0, 0});
    Player& b = addPlayer({10, 0, 0});
    Player& c = addPlayer({0, 0, 30});
    startScene();
    putBall({0, 0, 0});

    EXPECT_EQ(a.controllablePlayer(), &a.transform()) << "a keeps itself on the tie";
    EXPECT_EQ(b.controllablePlayer(), &b.transform()) << "b keeps itself on the tie";
    EXPECT_EQ(c.controllablePlayer(), &a.transform()) << "the earlier of the tied pair";

    // Now b is 9 away and a 11, so with the tie gone all three give the same answer.
    putBall({1, 0, 0});
    for (Player* asker : {&a, &b, &c}) EXPECT_EQ(asker->controllablePlayer(), &b.transform());
}

// Whether a player is controlled is asked many times a frame and answered by a scan of its own,
// which stops at the first team-mate nearer the ball; it must always agree with who is controlled,
// ties, holders and moves included.
TEST_F(ControlledPlayerTest, EveryPlayerKnowsWhetherHeIsTheControlledOne) {
    Player& a = addPlayer({-10, 0, 0});
    Player& b = addPlayer({10, 0, 0});
    Player& c = addPlayer({0, 0, 30});
    platform::GameObject& statue = addStatue({0, 0, -20});
    platform::GameObject& opponent = addOpponent({0, 0, 5});
    startScene();
    struct Case {
        const char* name;
        Vec3 ball;
        platform::GameObject* holder;
        // As a sees it: he keeps a tie.
        platform::GameObject* controlled;
    };
    // The cases run on the same players, so an answer kept from one case would show up as wrong in
    // the next. An opponent with the ball does not count as a holder: with the ball at 9, b is
    // only 1 away and stays controlled.
    const Case cases[] = {
        {"a tie of a and b", {0, 0, 0}, nullptr, &a.gameObject()},
        {"b nearest", {1, 0, 0}, nullptr, &b.gameObject()},
        {"c nearest, last in the list", {0, 0, 29}, nullptr, &c.gameObject()},
        {"the statue nearest", {0, 0, -19}, nullptr, &statue},
        {"a holds it", {0, 0, 29}, &a.gameObject(), &a.gameObject()},
        {"the statue holds it", {0, 0, 0}, &statue, &statue},
        {"the other side holds it", {9, 0, 0}, &opponent, &b.gameObject()},
        {"the statue has it again", {9, 0, 0}, &statue, &statue},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        putBall(k.ball);
        // Handed over after it is placed, so that the holder stands when the question is asked.
        if (k.holder) giveBall(*k.holder);
        EXPECT_EQ(a.controllablePlayer(), &k.controlled->transform());
        // Compared with the asker's own answer and not with the table, because in the tie a and b
        // each take themselves for the controlled one.
        for (Player* asker : {&a, &b, &c})
            EXPECT_EQ(asker->isControlled(), asker->controllablePlayer() == &asker->transform());
    }

    putBall({9, 0, 0});
    ASSERT_TRUE(b.isControlled());
    // No frame is stepped in between, so the answer may not be kept for the frame: a is now 0.5
    // from the ball and b still 1.
    a.transform().setPosition({8.5f, 0, 0});
    EXPECT_FALSE(b.isControlled()) << "asked again once a team-mate has run nearer";
    EXPECT_TRUE(a.isControlled());

    // The mate found nearer the last time is measured first, then the rest of the team,
    // wherever he stands in it.
    a.transform().setPosition({-100, 0, 0});
    // With the ball at -4, c is 34 away and the statue 16. Once the statue leaves, a comes to 24
    // and is still nearer than c; at 104 he no longer is.
    b.transform().setPosition({100, 0, 0});
    putBall({0, 0, -4});
    ASSERT_FALSE(c.isControlled()) << "the statue is nearer";
    statue.transform().setPosition({0, 0, -100});
    a.transform().setPosition({0, 0, 20});
    EXPECT_FALSE(c.isControlled()) << "the statue has gone, but a is nearer now";
    a.transform().setPosition({0, 0, 100});
    EXPECT_TRUE(c.isControlled()) << "nobody is nearer any more";
}

// Were the nearer mate to take himself for the controlled player too, he would run at a ball
// he cannot take while the holder, with the stick left to the other, stood still.
TEST_F(ControlledPlayerTest, TheHolderIsControlledForEveryoneEvenWithATeamMateCloserToTheBall) {
    Player& holder = addPlayer({0, 0, 0});
    Player& mate = addPlayer({0.6f, 0, 0});
    platform::GameObject& statue = addStatue({0.55f, 0, 0.1f});
    startScene();
    giveBall(holder.gameObject());
    // Moved directly, so it stays with its holder while lying 0.5 from him and only 0.1 from the
    // mate.
    ball.transform().setPosition({0.5f, 0, 0});

    EXPECT_EQ(holder.controllablePlayer(), &holder.transform());
    EXPECT_EQ(mate.controllablePlayer(), &holder.transform()) << "the mate is nearer but does not hold it";
    giveBall(statue);
    EXPECT_EQ(holder.controllablePlayer(), &statue.transform()) << "any team-mate with the ball";
    EXPECT_EQ(mate.controllablePlayer(), &statue.transform());

    // Taken before the frames run, to be compared exactly: even a small step towards the ball
    // would fail the test.
    const Vec3 mateAt = mate.transform().position();
    giveBall(holder.gameObject());
    step(30);
    EXPECT_EQ(mate.transform().position(), mateAt) << "the mate does not chase his holder's ball";
}

TEST_F(ControlledPlayerTest, ABallWithTheOtherSideLeavesTheNearestControlled) {
    Player& near = addPlayer({2, 0, 0});
    Player& far = addPlayer({-10, 0, 0});
    platform::GameObject& opponent = addOpponent({0, 0, 0});
    startScene();
    giveBall(opponent);
    // The ball is 1.5 from the near player and 10.5 from the far one, so distance decides although
    // the opponent holds it.
    ball.transform().setPosition({0.5f, 0, 0});
    EXPECT_EQ(near.controllablePlayer(), &near.transform());
    EXPECT_EQ(far.controllablePlayer(), &near.transform());
}

TEST_F(ControlledPlayerTest, ALooseBallIsPickedUpFromCloserThanThree) {
    struct Case {
        float distance;
        bool pickedUp;
    };
    // The limit itself is excluded: 2.9 is close enough and exactly 3 is not.
    for (const Case c : {Case{2.9f, true}, Case{3.0f, false}}) {
        SCOPED_TRACE(c.distance);
        resetRun();
        // Nearer to the ball but asleep: the other one is not the controlled player.
        Player& nearer = addPlayer({1, 0, 0});
        // A disabled player still counts when the nearest is sought, but does nothing himself.
        // That leaves the ball to the mate, who is not controlled and so shows that picking up
        // does not depend on it.
        nearer.setEnabled(false);
        Player& mate = addPlayer({0, 0, c.distance});
        startScene();
        putBall({0, 0, 0});
        ASSERT_NE(mate.controllablePlayer(), &mate.transform());

        step();
        EXPECT_EQ(holds(mate), c.pickedUp);
        // Picking up the ball makes the mate its holder and therefore the controlled player, so
        // both checks turn on the same condition.
        EXPECT_EQ(mate.controllablePlayer() == &mate.transform(), c.pickedUp);
        // Taken off so that this pass's players are not counted as team-mates in the next.
        removeFromPitch(nearer.gameObject());
        removeFromPitch(mate.gameObject());
        step();
    }
}

TEST_F(ControlledPlayerTest, NoBallIsPickedUpBeforePlayIsLive) {
    // Only 1 from the ball, well within reach, so nothing but the stopped play keeps him from
    // taking it.
    Player& player = addPlayer({0, 0, 1});
    startScene();
    putBall({0, 0, 0});
    match().playIsLive = false;
    step(5);
    EXPECT_FALSE(holds(player));
}

TEST_F(ControlledPlayerTest, TheControlledPlayerChasesTheBallAndCarriesTheMarker) {
    Player& chaser = addPlayer({-10, 0, 0});
    // 40 from the ball against the chaser's 20, so the chaser remains the controlled one
    // throughout.
    addPlayer({-30, 0, 0});
    startScene();
    putBall({10, 0, 0});
    step();
    // Measured after one frame, so the distance below covers exactly 60 frames of running. The
    // 3.25 units leave the ball well out of reach.
    const Vec3 before = chaser.transform().position();
    step(60);
    const Vec3 after = chaser.transform().position();

    EXPECT_NEAR(after.x - before.x, 3.25f, 1e-3f) << "5 × 0.65 units a second, straight at the ball";
    EXPECT_NEAR(after.z, 0.0f, 1e-4f);
    EXPECT_TRUE(chaser.isMoving);
    EXPECT_TRUE(clipsOf(chaser.gameObject()).isPlaying(game::OutfieldClipNames::run));
    // The marker takes the player's place before he moves in the same frame, so it trails him by
    // one frame's run, 3.25 / 60 or about 0.054 units.
    EXPECT_NEAR(highlight.transform().position().x, after.x - 3.25f / 60, 1e-3f) << "placed before the run";
    EXPECT_FLOAT_EQ(highlight.transform().position().y, 0.01f);
}

TEST_F(ControlledPlayerTest, HomeIsWherePlayersStandWhenTheSceneStartsUnlessTheMatchIsOver) {
    Player& early = addPlayer({-20, 0, 5});
    step();
    EXPECT_EQ(early.initialPosition, Vec3(-20, 0, 5));
    EXPECT_EQ(early.targetPosition, Vec3(-20, 0, 5));

    // Raised after the first player has had his first frame and before the second is added, so
    // only the second starts with the match over. His home is then the fixed one and his target
    // the origin, wherever he stands.
    game::MatchClock::secondHalfOver = true;
    Player& late = addPlayer({-30, 0, 5});
    step();
    EXPECT_EQ(late.initialPosition, Player::homeAfterTheMatch);
    EXPECT_EQ(late.targetPosition, Vec3());
}

TEST_F(ControlledPlayerTest, WithoutControlsEveryPlayerOnlyIdles) {
    Player& player = addPlayer({0, 0, 0});
    startScene();
    giveBall(player.gameObject());
    // Shared by all players. This one holds the ball with the stick pushed over, which would
    // otherwise steer him.
    Player::noControls = true;
    deflect({1, 0});
    step(30);

    EXPECT_EQ(player.transform().position(), Vec3(0, 0, 0));
    EXPECT_TRUE(clipsOf(player.gameObject()).isPlaying(game::OutfieldClipNames::idle));
}

// Stands for the throw-in or corner handler of the same object.
class SetPieceHandler : public platform::Behaviour {};

TEST_F(ControlledPlayerTest, APendingSetPieceHandsEveryPlayerToItsHandler) {
    struct Flag {
        const char* name;
        // A pointer to the member, so that one loop can raise each of the four flags in turn.
        bool game::GameManager::*flag;
        bool corner;
    };
    const Flag flags[] = {
        {"humanThrowIn", &game::GameManager::humanThrowIn, false},
        {"computerThrowIn", &game::GameManager::computerThrowIn, false},
        {"humanCorner", &game::GameManager::humanCorner, true},
        {"computerCorner", &game::GameManager::computerCorner, true},
    };
    for (const Flag& f : flags) {
        SCOPED_TRACE(f.name);
        resetRun();
        Player& player = addPlayer({0, 0, 0});
        auto& throwIn = player.gameObject().addComponent<SetPieceHandler>();
        auto& corner = player.gameObject().addComponent<SetPieceHandler>();
        // Both handlers start switched off, so one that is on after the frame was switched on by
        // the player.
        throwIn.setEnabled(false);
        corner.setEnabled(false);
        player.foulHandler = &throwIn;
        player.cornerKickHandler = &corner;
        startScene();
        // Raised after the scene has started, so the player meets the flag while already playing.
        // He must switch himself off as well as wake the handler, or both would act on the same
        // object.
        match().*f.flag = true;
        step();

        EXPECT_FALSE(player.enabled());
        EXPECT_EQ(throwIn.enabled(), !f.corner);
        EXPECT_EQ(corner.enabled(), f.corner);
        removeFromPitch(player.gameObject());
        step();
    }
}

TEST_F(ControlledPlayerTest, WithoutAHandlerAPendingSetPieceLeavesThePlayerPlaying) {
    Player& player = addPlayer({-10, 0, 0});
    startScene();
    putBall({10, 0, 0});
    // No handler was given to this player. Switching himself off would leave nobody to act for the
    // object, so he stays on and keeps running at the ball.
    match().humanThrowIn = true;
    step(10);
    EXPECT_TRUE(player.enabled());
    EXPECT_GT(player.transform().position().x, -10.0f);
}

TEST_F(ControlledPlayerTest, BeforeKickOffTheControlledPlayerWalksHomeOnlyOnItsTeamsTurn) {
    for (const bool ourTurn : {true, false}) {
        SCOPED_TRACE(ourTurn ? "the human's kick-off" : "the computer's kick-off");
        resetRun();
        Player& player = addPlayer({-10, 0, 0});
        startScene();
        // Set after the start, because starting the scene records the player's standing place as
        // his home and would overwrite it.
        player.initialPosition = {-20, 0, 0};
        putBall({0, 0, 0});
        match().playIsLive = false;
        game::HumanKickOff::humanKicksOff = ourTurn;
        step(60);

        // Positive means towards home at -20. A second's walk is 3.25 units on the team's own turn
        // and nothing on the other's.
        const float walked = -10.0f - player.transform().position().x;
        EXPECT_NEAR(walked, ourTurn ? 3.25f : 0.0f, 1e-3f);
        EXPECT_EQ(player.isMoving, ourTurn);
        removeFromPitch(player.gameObject());
        step();
    }
}

// The kick-off taker waits on its own home beside the ball: a target right underfoot is no
// direction to turn to, so it keeps facing the way it stands.
TEST_F(ControlledPlayerTest, StandingOnItsTargetThePlayerKeepsItsFacing) {
    Player& player = addPlayer({-0.8f, 0, 0});
    // A quarter turn faces him along +x, away from the default direction, so a turn back to the
    // default would be noticed.
    player.transform().setEulerAngles({0, 90, 0});
    startScene();
    putBall({0, 0, 0});
    match().playIsLive = false;
    step(30);

    EXPECT_EQ(player.transform().position(), Vec3(-0.8f, 0, 0));
    // A dot product above 0.9999 allows a turn of less than one degree.
    EXPECT_GT(Vec3::dot(player.transform().forward(), {1, 0, 0}), 0.9999f);
}

TEST_F(ControlledPlayerTest, WhilePausedTheControlledPlayerTakesNoInput) {
    Player& player = addPlayer({0, 0, 0});
    startScene();
    giveBall(player.gameObject());
    game::PauseController::isPaused = true;
    deflect({1, 0});
    // The finger goes down during the pause and is not lifted before the end of the test.
    press(1, player.passButtonRect);
    step(30);

    EXPECT_EQ(player.transform().position(), Vec3(0, 0, 0)) << "no steering";
    EXPECT_FALSE(player.passButtonPressed) << "no touch scan";
    EXPECT_EQ(highlight.transform().position(), Vec3()) << "the marker is not placed";

    game::PauseController::isPaused = false;
    // One frame after the pause is enough: the finger still down is now found, and the marker is
    // placed.
    step();
    EXPECT_TRUE(player.passButtonPressed);
    EXPECT_FLOAT_EQ(highlight.transform().position().y, 0.01f);
}
