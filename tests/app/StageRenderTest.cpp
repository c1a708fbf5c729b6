/*
 * Renders the real scenes into an offscreen 320 by 180 surface and judges them by their pixels.
 * The fixture sets up the context, game systems and renderer in that order; show() then loads a
 * scene, runs ten frames and copies the picture into pixels, which the sampling helpers read. The
 * tests compare colours with tolerances instead of a stored picture, and the score bar test also
 * consults the GUI's draw list to learn where to look.
 */
#include "app/GameSystems.h"
#include "hud_audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/MatchClock.h"
#include "match/SceneTags.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/gles/EglOffscreenContext.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/gui/Gui.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace platform;

namespace {

constexpr int width = 320, height = 180;

// The mean colour of the middle of a picture (a fifth in from each edge), read pixel by
// pixel through at(x, y), y up.
template <class Sample>
Color averageOverMiddle(Sample at, int across, int up) {
    // For 320 by 180 this covers x 64 to 255 and y 36 to 143. Leaving out the edges keeps blending
    // with the surroundings out of the mean.
    Color sum{0, 0, 0, 0};
    int count = 0;
    for (int y = up / 5; y < up - up / 5; ++y)
        for (int x = across / 5; x < across - across / 5; ++x, ++count) {
            const Color c = at(x, y);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
        }
    // An empty picture gives black here instead of a division by zero.
    const float n = static_cast<float>(std::max(count, 1));
    return {sum.r / n, sum.g / n, sum.b / n};
}

Color averageOf(const Texture& picture) {
    return averageOverMiddle([&](int x, int y) { return picture.pixel(x, y); }, picture.width(), picture.height());
}

// The real scenes rendered offscreen, the way --screenshot does.
class StageRender : public ::testing::Test {
protected:
    void SetUp() override {
        game::GameManager::resetToStartOfRun();
        game::MatchClock::resetToStartOfRun();
        game::AudioManager::resetToStartOfRun();
        std::string error;
        // The context has to exist before the renderer is created, and its framebuffer is what the
        // renderer draws into.
        context = EglOffscreenContext::create(width, height, error);
        ASSERT_TRUE(context) << error;
        app::AppOptions options;
        options.dataDir = folder.path().string();
        options.width = width;
        options.height = height;
        ASSERT_TRUE(app::installGameSystems(engine, options, std::make_unique<SilentAudioBackend>(), error)) << error;
        auto made = GlesRenderer::create(engine, error);
        ASSERT_TRUE(made) << error;
        renderer = &engine.adoptSystem(std::move(made));
        renderer->setSurface(width, height, context->framebuffer());
    }
    void TearDown() override { game::AudioManager::resetToStartOfRun(); }

    void show(const char* scene) {
        engine.loadScene(scene);
        for (int i = 0; i < 10; ++i) engine.step(1.0f / 60);
        pixels = renderer->readPixels();
    }
    // Needs show() first, and a point that projects inside the frame, since the index is used as
    // it comes. Rows run from the bottom with four bytes a pixel: screen point (10, 2) starts at
    // byte (2 * 320 + 10) * 4 = 2600.
    Color at(Vec3 world) {
        Vec3 p = engine.find(game::ObjectNames::mainCamera)->getComponent<Camera>()->worldToScreenPoint(world, {width, height});
        std::size_t i = (static_cast<std::size_t>(p.y) * width + static_cast<std::size_t>(p.x)) * 4;
        return Color::fromBytes(pixels[i], pixels[i + 1], pixels[i + 2]);
    }
    // The mean colour of the middle of a GUI rectangle (origin top-left) in the frame.
    Color averageOnScreen(Rect rect) const {
        const int left = static_cast<int>(rect.x), top = static_cast<int>(rect.y);
        return averageOverMiddle(
            [&](int x, int y) {
                // Turns the rectangle's top-left origin into rows counted from the bottom. With
                // top 10 and height 20, y 0 is row 150, the rectangle's lowest, and y 19 is row
                // 169, its highest.
                const std::size_t row = static_cast<std::size_t>(height - top - static_cast<int>(rect.height) + y);
                const std::size_t i = (row * width + static_cast<std::size_t>(left + x)) * 4;
                return Color::fromBytes(pixels[i], pixels[i + 1], pixels[i + 2]);
            },
            static_cast<int>(rect.width), static_cast<int>(rect.height));
    }
    Vec3 torsoOf(const char* model) { return engine.find(model)->transform().findDeep("Torso")->position(); }

    TempFolder folder;
    // Declared before the engine, so it outlives the engine and the renderer the engine owns.
    std::unique_ptr<EglOffscreenContext> context;
    Engine engine;
    GlesRenderer* renderer = nullptr;
    std::vector<std::uint8_t> pixels;
};

// The sum of the differences in red, green and blue, leaving alpha out: 0 for equal colours, 3
// between black and white.
float distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

}  // namespace

TEST_F(StageRender, TheMatchStageIsNotBlank) {
    show("MatchScene");
    std::set<std::uint32_t> colours;
    // Packs each pixel's three colour bytes into one number, so 1, 2, 3 becomes 0x010203, and the
    // set counts distinct colours.
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
    EXPECT_GT(colours.size(), 200u);
    // The grass fills the middle of the picture.
    Color middle = at({14, 0, 4});
    EXPECT_GT(middle.g, middle.r + 0.1f);
    EXPECT_GT(middle.g, middle.b + 0.1f);
}

TEST_F(StageRender, TheTwoKitsDiffer) {
    show("KickOffScene");
    // Samples a single pixel slightly above each torso's origin, so both models must be in view
    // and unobstructed there.
    Color human = at(torsoOf("HumanPlayer") + Vec3{0, 0.1f, 0});
    Color computer = at(torsoOf(game::ObjectNames::computerPlayer) + Vec3{0, 0.1f, 0});
    EXPECT_GT(distance(human, computer), 0.5f);
}

// The score bar of the real match scene, read back from the frame: both flags drawn where
// the draw list puts them, and the score at kick-off.
TEST_F(StageRender, TheScoreBarShowsBothFlagsAndTheScore) {
    show("MatchScene");
    const game::GameManager& match = game::GameManager::shared();
    const DrawList& drawn = engine.system<Gui>()->drawList();
    int scoresShown = 0;
    for (const DrawCommand& command : drawn.commands())
        if (command.kind == DrawKind::Text && drawn.textOf(command) == "0 - 0") ++scoresShown;
    EXPECT_EQ(scoresShown, 1);
    for (const Texture* flag : {match.playerTeamFlag.get(), match.opponentTeamFlag.get()}) {
        ASSERT_NE(flag, nullptr);
        SCOPED_TRACE(flag->name());
        // Finds the flag by the identity of its texture, so the draw list must refer to the very
        // object the match holds.
        const auto command = std::find_if(drawn.commands().begin(), drawn.commands().end(),
                                          [&](const DrawCommand& c) { return c.texture == flag; });
        ASSERT_NE(command, drawn.commands().end());
        // Along the top of the screen, in the flag's own colours.
        EXPECT_LT(command->rect.yMax(), height * 0.25f);
        // Compares the flag as drawn with its own texture, both averaged over their middles, so
        // scaling makes little difference.
        EXPECT_LT(distance(averageOnScreen(command->rect), averageOf(*flag)), 0.2f);
    }
}
