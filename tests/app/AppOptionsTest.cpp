/*
 * Checks how command lines become AppOptions and how a run that cannot write its screenshot ends.
 * The parsing tests hand a list of arguments and a fixed list of scene names to AppOptions::parse,
 * which gives a result that tests true on success and otherwise explains itself in the error
 * string. Tables of argument lists cover what is accepted and what is refused. The last test skips
 * the parser, fills in the options by hand and runs ScreenshotRunner on paths in a temporary
 * folder.
 */
#include "app/AppOptions.h"
#include "app/ScreenshotRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using app::AppOptions;

namespace {
// The refusal and help texts list the scenes in this order, so reordering these names changes the
// expected messages below.
const std::vector<std::string> scenes{"KickOffScene", "MatchScene"};
}

TEST(AppOptions, ReadsEveryOption) {
    std::string error;
    auto o = AppOptions::parse({"--headless", "--seed", "7", "--frames", "30", "--data-dir", "/tmp/x", "--scene",
                                "MatchScene", "--quick-half", "--eager-keeper", "--width", "800"},
                               scenes, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->scene, "MatchScene");
    EXPECT_TRUE(o->quickHalf);
    EXPECT_TRUE(o->eagerKeeper);
    EXPECT_EQ(o->width, 800);
    EXPECT_FALSE(o->cup);
    auto cup = AppOptions::parse({"--headless", "--demo", "--cup"}, scenes, error);
    ASSERT_TRUE(cup) << error;
    EXPECT_TRUE(cup->cup);
}

TEST(AppOptions, HonoursEveryCombinationThatMakesSense) {
    // Some rows sit close to a refused one: the picture's extension also passes in capitals, and
    // --help lets --demo stand beside --frames, a pair that is refused without it.
    const std::vector<std::vector<std::string>> fine = {
        {"--demo", "--seed", "3", "--quick-half", "--data-dir", "/tmp/x"},
        {"--screenshot", "shot.PNG", "--scene", "KickOffScene", "--frames", "90"},
        {"--screenshot", "shot.png", "--headless"},
        {"--fullscreen", "--scene", "MatchScene"},
        {"--help", "--demo", "--frames", "3"},
    };
    for (const auto& args : fine) {
        std::string error;
        EXPECT_TRUE(AppOptions::parse(args, scenes, error)) << args.front() << ": " << error;
    }
}

TEST(AppOptions, RefusesBadInputWithAClearMessage) {
    // The second field is searched for inside the message, so the wording around it may change
    // freely. An option name where a value belongs is refused as such, while "-3" after --frames
    // is reported as a bad value.
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    } cases[] = {
        {{"--seed"}, "--seed needs"},
        {{"--seed", "12abc"}, "12abc"},
        {{"--frames", "-3"}, "-3"},
        {{"--fullscren"}, "unknown option '--fullscren'"},
        {{"--height", "20"}, "64 to 8192"},
        {{"--screenshot", "--headless"}, "not the option '--headless'"},
        {{"--scene", "--headless"}, "not the option '--headless'"},
        {{"--data-dir", "-h"}, "not the option '-h'"},
        {{"--screenshot", ""}, "--screenshot needs a file name, not an empty one"},
        {{"--scene", ""}, "--scene needs a scene name, not an empty one"},
        {{"--screenshot", "shot.jpg"}, "must end in .png, not 'shot.jpg'"},
        {{"--screenshot", "png"}, "must end in .png"},
        {{"--scene", "Nowhere"}, "no scene named 'Nowhere'; the scenes are KickOffScene, MatchScene"},
        {{"--demo", "--scene", "MatchScene"}, "--demo always plays the match scene"},
        {{"--demo", "--frames", "10"}, "--demo plays a whole match"},
        {{"--demo", "--screenshot", "a.png"}, "takes no --screenshot"},
        {{"--headless", "--fullscreen"}, "--fullscreen needs a window"},
        {{"--fullscreen", "--screenshot", "a.png"}, "--fullscreen needs a window"},
        {{"--headless", "--cup"}, "needs --demo"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so that a message left by an earlier row cannot satisfy
        // this one.
        std::string error;
        EXPECT_FALSE(AppOptions::parse(c.args, scenes, error)) << c.mentions;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(AppOptions, TheHelpListsTheScenes) {
    // The run of spaces is part of the check, so realigning the help's columns breaks it.
    EXPECT_NE(AppOptions::usage(scenes).find("--scene NAME       start in the scene NAME: KickOffScene, MatchScene"),
              std::string::npos);
}

// Refused at once, with the system's reason, and with no offscreen context made for it.
TEST(ScreenshotRunner, APathThatCannotBeWrittenIsRefusedBeforeRendering) {
    TempFolder folder;
    // A directory with a proper .png name, so that only its being a directory can get it refused.
    const std::filesystem::path aFolder = folder.path() / "taken.png";
    std::filesystem::create_directory(aFolder);
    struct Case {
        std::filesystem::path path;
        std::string reason;
    } cases[] = {
        {folder.path() / "missing" / "shot.png", "No such file or directory"},
        {aFolder, "Is a directory"},
    };
    for (const Case& c : cases) {
        AppOptions options;
        options.screenshot = c.path.string();
        options.dataDir = folder.path().string();
        testing::internal::CaptureStderr();
        EXPECT_EQ(app::ScreenshotRunner(options).run(), 2);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("cannot write the screenshot to " + c.path.string() + ": " + c.reason), std::string::npos)
            << said;
    }
}
