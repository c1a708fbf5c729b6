#include "platform/core/Engine.h"
#include "platform/gles/EglOffscreenContext.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StillShadowCasters.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr int width = 160, height = 120;

struct Pixel {
    int r, g, b;
};

// Draws a white label in the top-left corner on every GUI pass.
class Caption : public Behaviour {
public:
    void onGUI() override {
        GuiStyle style;
        style.fontSize = 40;
        style.textColor = Color::white();
        engine().system<Gui>()->label({4, 4, 150, 50}, "MMM", style);
    }
};

class OffscreenRender : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context = EglOffscreenContext::create(width, height, error);
        ASSERT_TRUE(context) << error;
        Input& input = engine.addSystem<Input>();
        input.setScreenSize(width, height);
        engine.addSystem<Gui>(engine, input);
        auto made = GlesRenderer::create(engine, error);
        ASSERT_TRUE(made) << error;
        renderer = &engine.adoptSystem(std::move(made));
        renderer->setSurface(width, height, context->framebuffer());

        GameObject& cam = engine.createObject("Main Camera");
        cam.transform().setPosition({0, 0, -5});
        Camera& camera = cam.addComponent<Camera>();
        camera.setBackgroundColor({0.5f, 0.5f, 0.5f});
    }

    Pixel at(const std::vector<std::uint8_t>& p, int x, int yFromTop) {
        std::size_t i = (static_cast<std::size_t>(height - 1 - yFromTop) * width + x) * 4;
        return {p[i], p[i + 1], p[i + 2]};
    }

    // A white floor 10 cm thick whose top is at y 0, 40 units across.
    void placeGround() {
        GameObject& ground = engine.createObject("ground");
        ground.transform().setLocalScale({40, 0.1f, 40});
        ground.transform().setPosition({0, -0.05f, 0});
        ground.addComponent<MeshRenderer>(MeshFactory::box(), white);
    }

    // A 1-unit box 2 up over the ground, with the sun high in +x: its shadow falls 2 units toward
    // -x of it.
    GameObject& placeBoxInSunlight() {
        placeGround();
        GameObject& box = engine.createObject("box");
        box.transform().setPosition({0, 2, 0});
        box.addComponent<MeshRenderer>(MeshFactory::box({1, 1, 1}), white);
        renderer->lighting().toSun = Vec3{1, 1, 0}.normalized();
        return box;
    }

    Camera& lookStraightDownFrom(float cameraHeight) {
        GameObject* cam = engine.find("Main Camera");
        cam->transform().setPosition({0, cameraHeight, 0});
        cam->transform().setEulerAngles({90, 0, 0});
        return *cam->getComponent<Camera>();
    }

    // The pixel where the camera sees a world point.
    Pixel pixelOf(const std::vector<std::uint8_t>& pixels, const Camera& camera, Vec3 world) {
        Vec3 p = camera.worldToScreenPoint(world, {width, height});
        return at(pixels, static_cast<int>(p.x), height - 1 - static_cast<int>(p.y));
    }

    std::shared_ptr<Material> white = std::make_shared<Material>("white", Color{1, 1, 1});

    std::unique_ptr<EglOffscreenContext> context;
    Engine engine;
    GlesRenderer* renderer = nullptr;
};

}  // namespace

TEST_F(OffscreenRender, RedBoxBeforeTheCameraOnGrey) {
    GameObject& box = engine.createObject("box");
    auto material = std::make_shared<Material>("red", Color{1, 0, 0});
    material->setUnlit(true);
    box.addComponent<MeshRenderer>(MeshFactory::box({2, 2, 2}), material);
    engine.step(1.0f / 60);
    auto pixels = renderer->readPixels();
    Pixel centre = at(pixels, width / 2, height / 2);
    EXPECT_GT(centre.r, 240);
    EXPECT_LT(centre.g, 15);
    Pixel corner = at(pixels, 2, height - 3);
    EXPECT_NEAR(corner.r, 128, 3);
    EXPECT_NEAR(corner.g, 128, 3);
    EXPECT_NEAR(corner.b, 128, 3);
}

TEST_F(OffscreenRender, LitFaceTowardTheSunIsBrighterThanTheShadedOne) {
    GameObject& box = engine.createObject("box");
    box.transform().setEulerAngles({0, 45, 0});
    box.addComponent<MeshRenderer>(MeshFactory::box({2, 2, 2}), white);
    renderer->lighting().toSun = Vec3{-1, 0.2f, -0.2f}.normalized();
    engine.step(1.0f / 60);
    auto pixels = renderer->readPixels();
    // The box turned 45 degrees shows two faces: the left one faces the sun.
    Pixel left = at(pixels, width / 2 - 12, height / 2);
    Pixel right = at(pixels, width / 2 + 12, height / 2);
    EXPECT_GT(left.r, right.r + 40);
}

TEST_F(OffscreenRender, ABoxCastsASoftShadowAwayFromTheSun) {
    placeBoxInSunlight();
    Camera& camera = lookStraightDownFrom(20);
    engine.step(1.0f / 60);
    auto pixels = renderer->readPixels();
    auto groundPixel = [&](Vec3 world) { return pixelOf(pixels, camera, world); };
    Pixel shadowed = groundPixel({-2, 0, 0});
    Pixel lit = groundPixel({3, 0, 3});
    EXPECT_LT(shadowed.r + 40, lit.r);
    // Soft: the edge of the shadow is between the two.
    Pixel edge = groundPixel({-2, 0, 0.5f});
    EXPECT_GE(edge.r, shadowed.r);
    EXPECT_LE(edge.r, lit.r);
}

TEST_F(OffscreenRender, ACasterOutOfViewStillShadowsTheGroundInView) {
    placeGround();
    // The sun at 45 degrees in +x: a box 8 up and 8 across throws its shadow onto the origin,
    // while the camera looks straight down at no more than 6 units around it.
    GameObject& box = engine.createObject("box");
    box.transform().setPosition({8, 8, 0});
    box.addComponent<MeshRenderer>(MeshFactory::box({2, 2, 2}), white);
    renderer->lighting().toSun = Vec3{1, 1, 0}.normalized();
    Camera& camera = lookStraightDownFrom(10);
    ASSERT_GT(camera.worldToScreenPoint({8, 8, 0}, {width, height}).x, width);
    engine.step(1.0f / 60);
    auto pixels = renderer->readPixels();
    EXPECT_LT(pixelOf(pixels, camera, {0, 0, 0}).r + 40, pixelOf(pixels, camera, {0, 0, 4}).r);
}

TEST_F(OffscreenRender, AStillCasterKeptInTheStagesShadowMapTakesItsShadowAlongWhenItMoves) {
    GameObject& box = placeBoxInSunlight();
    Camera& camera = lookStraightDownFrom(20);
    for (int frame = 0; frame <= StillShadowCasters::joinFrames + 1; ++frame) engine.step(1.0f / 60);
    // Kept in the stage's map, the box is no longer drawn into the shadow map each frame.
    EXPECT_EQ(renderer->drawCalls(), 2);
    auto pixels = renderer->readPixels();
    const int litGround = pixelOf(pixels, camera, {3, 0, 3}).r;
    EXPECT_LT(pixelOf(pixels, camera, {-2, 0, 0}).r + 40, litGround);

    box.transform().setPosition({0, 2, 4});
    engine.step(1.0f / 60);
    pixels = renderer->readPixels();
    EXPECT_LT(pixelOf(pixels, camera, {-2, 0, 4}).r + 40, litGround);
    EXPECT_NEAR(pixelOf(pixels, camera, {-2, 0, 0}).r, litGround, 3);
}

TEST_F(OffscreenRender, BoxesThatShareAMeshInMaterialsOfOtherColoursShareTheirDrawsAndKeepTheirColours) {
    placeGround();
    auto cube = MeshFactory::box({1, 1, 1});
    const float xs[] = {-3, 0, 3};
    const Color colors[] = {{1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        GameObject& box = engine.createObject("box");
        box.transform().setPosition({xs[i], 2, 0});
        box.addComponent<MeshRenderer>(cube, std::make_shared<Material>("paint", colors[i]));
    }
    // The sun high in +x: each shadow falls 2 units toward -x of its box.
    renderer->lighting().toSun = Vec3{1, 1, 0}.normalized();
    Camera& camera = lookStraightDownFrom(20);
    engine.step(1.0f / 60);
    auto pixels = renderer->readPixels();
    const int litGround = pixelOf(pixels, camera, {-1, 0, 3}).r;
    for (float x : xs) EXPECT_LT(pixelOf(pixels, camera, {x - 2, 0, 0}).r + 40, litGround) << "box at " << x;
    for (int i = 0; i < 3; ++i) {
        const Pixel top = pixelOf(pixels, camera, {xs[i], 2.5f, 0});
        EXPECT_EQ(top.r > 100, colors[i].r > 0) << "box at " << xs[i];
        EXPECT_EQ(top.g > 100, colors[i].g > 0) << "box at " << xs[i];
    }
    // One shadow call for the three boxes; the camera draws the ground, then the three boxes in
    // one call, each with its material's colour.
    EXPECT_EQ(renderer->drawCalls(), 1 + 1 + 1);
}

TEST_F(OffscreenRender, WhatNoCameraSeesAndCastsNoShadowInViewIsNotDrawn) {
    GameObject& ahead = engine.createObject("ahead");
    ahead.addComponent<MeshRenderer>(MeshFactory::box({1, 1, 1}), white);
    GameObject& behind = engine.createObject("behind");
    behind.transform().setPosition({0, 0, -20});
    behind.addComponent<MeshRenderer>(MeshFactory::sphere(), white);
    engine.step(1.0f / 60);
    // The box once into the shadow map and once for the camera; the sphere behind the eye,
    // with the sun high over both, neither.
    EXPECT_EQ(renderer->drawCalls(), 2);
    behind.transform().setPosition({3, 0, 0});
    engine.step(1.0f / 60);
    EXPECT_EQ(renderer->drawCalls(), 4);
}

TEST_F(OffscreenRender, GroundTooFlatToShadeAnythingStaysOutOfTheShadowMap) {
    placeGround();
    GameObject& kerb = engine.createObject("kerb");
    kerb.transform().setPosition({0, 0.25f, 2});
    kerb.addComponent<MeshRenderer>(MeshFactory::box({1, 0.5f, 1}), white);
    lookStraightDownFrom(10);
    engine.step(1.0f / 60);
    // The kerb into the shadow map; the ground, 10 cm thick on the lowest lit point, lies
    // within the shadow bias of all it could shade, so only the camera draws it.
    EXPECT_EQ(renderer->drawCalls(), 3);
}

TEST_F(OffscreenRender, EachKindOfMaterialShowsItsOwnColourInOneFrame) {
    // Each kind of material has its own program; in one frame they must each show the colour
    // they are given: a material's colour times its texture, lit by the sun or not.
    auto blueTexture = std::make_shared<Texture>("blue", 4, 4, Color{0, 0, 1});
    struct Kind {
        const char* name;
        Color color;
        bool textured, unlit;
        Pixel least, most;  // the pixel each channel lies between
    };
    const Kind kinds[] = {
        {"lit red", {1, 0, 0}, false, false, {60, 0, 0}, {255, 15, 15}},
        {"unlit green", {0, 1, 0}, false, true, {0, 240, 0}, {15, 255, 15}},
        {"lit textured", {1, 1, 1}, true, false, {0, 0, 60}, {15, 15, 255}},
        {"unlit textured", {1, 1, 0.5f}, true, true, {0, 0, 120}, {15, 15, 136}},
    };
    float x = -3;
    for (const Kind& kind : kinds) {
        auto material = std::make_shared<Material>(kind.name, kind.color, kind.textured ? blueTexture : nullptr);
        material->setUnlit(kind.unlit);
        GameObject& box = engine.createObject(kind.name);
        box.transform().setPosition({x, 0, 0});
        box.addComponent<MeshRenderer>(MeshFactory::box({1, 1, 1}), material);
        x += 2;
    }
    Camera& camera = *engine.find("Main Camera")->getComponent<Camera>();
    engine.step(1.0f / 60);
    auto pixels = renderer->readPixels();
    x = -3;
    for (const Kind& kind : kinds) {
        Pixel p = pixelOf(pixels, camera, {x, 0, -0.5f});
        EXPECT_TRUE(p.r >= kind.least.r && p.r <= kind.most.r && p.g >= kind.least.g && p.g <= kind.most.g &&
                    p.b >= kind.least.b && p.b <= kind.most.b)
            << kind.name << ": " << p.r << ", " << p.g << ", " << p.b;
        x += 2;
    }
}

TEST_F(OffscreenRender, GuiTextIsDrawnWhereItIsPlaced) {
    engine.createObject("caption").addComponent<Caption>();
    engine.step(1.0f / 60);
    engine.step(1.0f / 60);
    auto pixels = renderer->readPixels();
    int whiteInLabel = 0, whiteBelow = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool isWhite = at(pixels, x, y).r > 200 && at(pixels, x, y).b > 200;
            (y < 54 ? whiteInLabel : whiteBelow) += isWhite;
        }
    EXPECT_GT(whiteInLabel, 100);
    EXPECT_EQ(whiteBelow, 0);
}
