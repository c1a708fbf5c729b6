/*
 * Checks that the shirt colour read back from an engine is the primary colour in the team table,
 * and that there is none before any kit is dressed.
 */
#include "app/ShirtColors.h"
#include "content/scenes/KitDressing.h"
#include "content/teams/TeamTable.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using content::KitSide;

TEST(ShirtColors, EachSideShowsTheShirtOfTheTeamItWears) {
    platform::Engine engine;
    EXPECT_FALSE(app::ShirtColors::of(engine, KitSide::Player)) << "bare kits";

    const content::TeamTable& teams = content::TeamTable::standard();
    // The second pair dresses the same engine again, so a colour kept from the first would fail.
    for (auto [human, computer] : {std::pair{0, 4}, std::pair{17, 3}}) {
        content::KitDressing::dress(engine, human, computer);
        EXPECT_EQ(app::ShirtColors::of(engine, KitSide::Player), teams.team(human).kit.shirt.primary);
        EXPECT_EQ(app::ShirtColors::of(engine, KitSide::Computer), teams.team(computer).kit.shirt.primary);
    }
}
