#include "AiTeamFixture.h"

using platform::Vec3;

namespace {

class ActivePlayerTest : public AiTeamFixture {};

// Two strikers at these distances from a loose ball: the later one in the role's list wins
// unless it is a whole unit or more further away. Both must come to the same answer.
struct Distances {
    float first;
    float later;
    bool laterIsActive;
};

TEST_F(ActivePlayerTest, LaterStrikerWinsUnlessAWholeUnitFurther) {
    game::ComputerStriker& first = addStriker({0, 0, 40});
    game::ComputerStriker& later = addStriker({0, 0, -40});
    step();
    ASSERT_EQ(first.strikers.size(), 2u);
    ASSERT_EQ(first.strikers[1], &later.transform());

    const Distances cases[] = {
        {2.0f, 2.6f, true}, {2.0f, 3.0f, false}, {2.6f, 2.0f, true}, {3.0f, 2.0f, true}, {2.0f, 2.0f, true},
    };
    for (const Distances& c : cases) {
        SCOPED_TRACE("first " + std::to_string(c.first) + ", later " + std::to_string(c.later));
        // Level with the players, so the distances are exactly these.
        ball.transform().setPosition({-20, 0, 0});
        first.transform().setPosition({-20, 0, c.first});
        later.transform().setPosition({-20, 0, -c.later});
        platform::Transform* expected = c.laterIsActive ? &later.transform() : &first.transform();
        EXPECT_EQ(first.controllablePlayer(), expected);
        EXPECT_EQ(later.controllablePlayer(), expected);
    }
}

TEST_F(ActivePlayerTest, HolderIsItsOwnActivePlayerWhoeverIsNearer) {
    game::ComputerStriker& holder = addStriker({-20, 0, 0});
    game::ComputerStriker& other = addStriker({-30, 0, 0});
    step();
    giveBall(holder);
    // Right on the ball, with the holder a long way off.
    ball.transform().setPosition(other.transform().position());
    EXPECT_EQ(holder.controllablePlayer(), &holder.transform());
}

}  // namespace
