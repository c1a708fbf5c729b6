#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::AppOptions::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "touchline: %s\n%s", error.c_str(), app::AppOptions::usage());
        return 2;
    }
    if (options->showHelp) {
        std::fputs(app::AppOptions::usage(), stdout);
        return 0;
    }
    if (!options->headless)
        std::fputs("touchline: this build has no window yet; running headless.\n", stderr);
    return app::HeadlessRunner(*options).run();
}
