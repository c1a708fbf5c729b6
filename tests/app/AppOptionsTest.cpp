#include "app/AppOptions.h"

#include <gtest/gtest.h>

using app::AppOptions;

TEST(AppOptions, ReadsEveryOption) {
    std::string error;
    auto o = AppOptions::parse({"--headless", "--seed", "7", "--frames", "30", "--data-dir", "/tmp/x", "--scene",
                                "MatchScene", "--quick-half", "--width", "800"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->scene, "MatchScene");
    EXPECT_TRUE(o->quickHalf);
    EXPECT_EQ(o->width, 800);
    EXPECT_FALSE(o->cup);
    auto cup = AppOptions::parse({"--headless", "--demo", "--cup"}, error);
    ASSERT_TRUE(cup) << error;
    EXPECT_TRUE(cup->cup);
}

TEST(AppOptions, RefusesBadInputWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    } cases[] = {
        {{"--seed"}, "--seed needs"},
        {{"--seed", "12abc"}, "12abc"},
        {{"--frames", "-3"}, "-3"},
        {{"--fullscren"}, "unknown option '--fullscren'"},
        {{"--height", "20"}, "64 to 8192"},
        {{"--headless", "--cup"}, "needs --demo"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AppOptions::parse(c.args, error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}
