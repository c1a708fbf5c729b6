/*
 * Turns the command line into options and hands them to one runner, whose result becomes the exit
 * code. Options that do not parse print the reason and the usage to stderr and exit with 2.
 */
#include "app/AppOptions.h"
#include "app/CupDemoRunner.h"
#include "app/DemoRunner.h"
#include "app/GameSystems.h"
#include "app/HeadlessRunner.h"
#include "app/ScreenshotRunner.h"
#include "app/WindowedApp.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::vector<std::string> scenes = app::sceneNames();
    std::string error;
    auto options = app::AppOptions::parse(args, scenes, error);
    if (!options) {
        std::fprintf(stderr, "touchline: %s\n%s", error.c_str(), app::AppOptions::usage(scenes).c_str());
        return 2;
    }
    if (options->showHelp) {
        std::fputs(app::AppOptions::usage(scenes).c_str(), stdout);
        return 0;
    }
    // The order settles combined options: a screenshot comes before everything else, and demo with
    // cup has to be tested before demo alone. Cup without demo goes on to the headless or windowed
    // game.
    if (!options->screenshot.empty()) return app::ScreenshotRunner(*options).run();
    if (options->demo && options->cup) return app::CupDemoRunner(*options).run();
    if (options->demo) return app::DemoRunner(*options).run();
    if (options->headless) return app::HeadlessRunner(*options).run();
    return app::WindowedApp(*options).run();
}
