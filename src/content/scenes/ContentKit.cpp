#include "content/scenes/ContentKit.h"

#include <cstdio>
#include <cstdlib>

namespace content {

namespace {

// The team names and the advertising boards are lettered with the system font; the game
// has nothing to show without it, so it stops with the font's own message, which names
// the package to install.
std::unique_ptr<platform::Font> loadFontOrStop() {
    std::string error;
    auto font = platform::Font::loadSystemDefault(error);
    if (!font) {
        std::fprintf(stderr, "touchline: %s\n", error.c_str());
        std::exit(1);
    }
    return font;
}

}  // namespace

const ContentKit& ContentKit::shared() {
    static const ContentKit kit;
    return kit;
}

ContentKit::ContentKit()
    : font_(loadFontOrStop()), teamPictures_(std::make_unique<TeamPictures>(teams().teams(), *font_)) {}

}  // namespace content
