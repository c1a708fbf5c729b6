#pragma once

#include "devtools/DeveloperOverlay.h"
#include "match/SceneTags.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace devtools {

// A small map of the pitch in the top-right corner, clear of the score in the middle, the
// joystick at the bottom left and the buttons at the bottom right: a dot in its side's shirt
// colour for every player and a larger one for the ball. The pitch frame keeps the human's team
// attacking +x in both halves, so the radar shows the human attacking to the right, with
// +z up. Anything off the pitch (a ball in the net, a thrower behind the line) sits on the
// nearest edge. Toggled by R.
class RadarOverlay : public DeveloperOverlay {
public:
    static constexpr float halfLength = 55.0f;  // goal lines at x = ±55
    static constexpr float halfWidth = 37.5f;   // touch lines at z = ±37.5

    // Editor values. Each side is every active object with one of its tags, plus the
    // objects named in its keeper list: the keepers carry no side tag of their own, so the
    // scene names them. A keeper that does carry a tag of its own can join the tag list.
    std::vector<std::string> humanTags{game::SceneTags::humanPlayer};
    std::vector<std::string> computerTags{game::SceneTags::computerStriker, game::SceneTags::computerMidfielder,
                                          game::SceneTags::computerDefender};
    std::vector<std::string> humanKeeperNames;
    std::vector<std::string> computerKeeperNames;
    std::string ballTag = game::SceneTags::matchBall;
    platform::Color pitchColor{0.12f, 0.45f, 0.18f, 0.85f};
    platform::Color lineColor = platform::Color::white();
    // Each side's shirt colour, asked every frame, since the kits change from match to match.
    // The fixed colours below stand in while a source is empty or has no colour to give.
    std::function<std::optional<platform::Color>()> humanShirtColor, computerShirtColor;
    platform::Color humanColor{0.3f, 0.6f, 1.0f};
    platform::Color computerColor{1.0f, 0.3f, 0.25f};
    // Rings every player's dot, so that a shirt the colour of the grass or of the lines shows.
    platform::Color dotRimColor{0.05f, 0.05f, 0.05f, 0.9f};
    platform::Color ballColor = platform::Color::white();

    RadarOverlay();

private:
    struct Side {
        const std::vector<std::string>& tags;
        const std::vector<std::string>& keeperNames;
        platform::Color color;
    };

    void draw(platform::Gui& gui) override;
    void drawPitch(platform::Gui& gui, platform::Rect pitch, float lineWidth) const;
    void drawSide(platform::Gui& gui, platform::Rect pitch, const Side& side, float dotSize);
    void drawTagged(platform::Gui& gui, platform::Rect pitch, const std::string& tag, platform::Color color,
                    float dotSize, float rimWidth);
    void drawDot(platform::Gui& gui, platform::Rect pitch, const platform::GameObject& object, platform::Color color,
                 float size, float rimWidth) const;
    static platform::Rect pitchRect(const platform::Gui& gui);

    // Reused by every find, so a frame allocates nothing once it has seen a full pitch.
    std::vector<platform::GameObject*> found_;
};

}  // namespace devtools
