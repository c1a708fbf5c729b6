#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Font;
class Texture;
}  // namespace platform

namespace content {

// Paints a team's name as a menu and scoreboard picture: white letters with a dark outline
// and a soft drop shadow on a transparent background, as wide as the name's ink and as
// high as the font's line, so names of one size line up on their baselines.
class NamePainter {
public:
    explicit NamePainter(platform::Font& font, int pixelSize = 40);

    int pictureHeight() const;
    std::shared_ptr<platform::Texture> paint(std::string_view utf8, std::string name) const;

private:
    struct Ink {
        float left = 0, right = 0;  // from the pen's start
    };
    Ink inkOf(std::string_view utf8) const;
    int margin() const;

    platform::Font& font_;
    int pixelSize_;
    float outline_;
    float shadow_;
};

}  // namespace content
