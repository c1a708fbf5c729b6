/*
 * Builds the people models in a real engine and checks them the way a renderer would see them:
 * size, parts, materials, texture coordinates, drawing cost and movement. Helpers walk a model's
 * transform tree to gather its renderers, from which heights, triangles and batches are worked
 * out, while part looks up a single renderer by node name. Where movement matters, a test plays a
 * clip on the model's ClipPlayer and steps the engine frame by frame. The fixture gives each test
 * its own engine, with model posing switched on before anything is built.
 */
#include "content/clips/CelebrationClips.h"
#include "content/clips/CrowdClips.h"
#include "content/clips/GoalkeeperClips.h"
#include "content/clips/OutfieldClips.h"
#include "content/models/CelebrationModel.h"
#include "content/models/GoalkeeperModel.h"
#include "content/models/KitMaterial.h"
#include "content/models/PlayerModel.h"
#include "content/models/SpectatorModel.h"
#include "content/pictures/KitLayout.h"
#include "match/SceneTags.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ModelPosing.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace content;
using platform::GameObject;
using platform::MeshRenderer;
using platform::Transform;
using platform::Vec3;

namespace {

// The length of one engine step in seconds; the frame counts in the tests below assume it.
constexpr float frame = 1.0f / 60.0f;

// Visits the node and then its children, depth first. The same vector is handed through the whole
// tree, so getComponents has to add to it and not replace what is there.
void collectRenderers(const Transform& node, std::vector<MeshRenderer*>& out) {
    node.gameObject().getComponents(out);
    for (const Transform* child : node.children()) collectRenderers(*child, out);
}

std::vector<MeshRenderer*> renderersOf(GameObject& model) {
    std::vector<MeshRenderer*> out;
    collectRenderers(model.transform(), out);
    return out;
}

// Starts inside out, with the lowest above the highest, so the first vertex sets both. A model
// without vertices keeps these values and fails the height checks.
struct Extent {
    float lowest = 1e9f, highest = -1e9f;
};

// Vertices are taken through their renderer's transform, so the result is in world space and
// equals the model's height only while its root stands at 0. Looking at vertices is enough, since
// a flat triangle has its extremes at its corners.
Extent heightOf(GameObject& model) {
    Extent e;
    for (MeshRenderer* r : renderersOf(model))
        for (Vec3 v : r->mesh()->vertices()) {
            const float y = r->transform().transformPoint(v).y;
            e.lowest = std::min(e.lowest, y);
            e.highest = std::max(e.highest, y);
        }
    return e;
}

// A mesh shared by several renderers counts once for each of them, as it is drawn that often.
std::size_t trianglesOf(GameObject& model) {
    std::size_t total = 0;
    for (MeshRenderer* r : renderersOf(model)) total += r->mesh()->triangleCount();
    return total;
}

// Null can mean either that there is no node of this name or that the node has no renderer. Tests
// that dereference the result straight away rely on the part being there.
MeshRenderer* part(GameObject& model, const char* name) {
    Transform* node = model.transform().findDeep(name);
    return node ? node->gameObject().getComponent<MeshRenderer>() : nullptr;
}

struct ModelCase {
    const char* what;
    // Takes the engine as an argument, because the list of cases outlives the engine of any single
    // test.
    std::function<GameObject&(platform::Engine&)> build;
    const ClipSet& clips;
};

// Built once and shared by the tests that go over all models. The lambdas spell out their return
// type because a deduced one would drop the reference and no longer hand back the object the
// engine owns.
const std::vector<ModelCase>& models() {
    static const std::vector<ModelCase> cases{
        {"outfield player",
         [](platform::Engine& e) -> GameObject& { return PlayerModel::build(e, nullptr, KitSide::Player); },
         OutfieldClips::get()},
        {"goalkeeper",
         [](platform::Engine& e) -> GameObject& { return GoalkeeperModel::build(e, nullptr, KitSide::Computer); },
         GoalkeeperClips::get()},
        {"celebrating player",
         [](platform::Engine& e) -> GameObject& { return CelebrationModel::build(e, nullptr, KitSide::Player); },
         CelebrationClips::get()},
        {"spectator", [](platform::Engine& e) -> GameObject& { return SpectatorModel::build(e, nullptr, 3); },
         CrowdClips::get()},
    };
    return cases;
}

// The tests look at how the models move, as the renderer would.
class PeopleModels : public ::testing::Test {
protected:
    PeopleModels() { platform::ModelPosing::enable(engine); }

    platform::Engine engine;
};

}  // namespace

TEST_F(PeopleModels, EveryPartAClipMovesIsOnTheModel) {
    for (const ModelCase& c : models()) {
        SCOPED_TRACE(c.what);
        GameObject& model = c.build(engine);
        auto* player = model.getComponent<platform::ClipPlayer>();
        ASSERT_TRUE(player);
        for (const auto& entry : c.clips.entries()) {
            EXPECT_TRUE(player->hasClip(entry.name)) << entry.name;
            // Clips find their nodes by name, so a renamed node would simply stop moving. Looking
            // up each track's node in the built model catches that.
            for (const auto& track : entry.clip->tracks())
                EXPECT_TRUE(model.transform().findDeep(track.nodeName()))
                    << entry.name << " moves " << track.nodeName();
        }
    }
}

TEST_F(PeopleModels, FootballersStandAbout1Point8TallOnTheirFeet) {
    for (const ModelCase& c : models()) {
        SCOPED_TRACE(c.what);
        GameObject& model = c.build(engine);
        // Measured before the engine has stepped, so this is the pose the model is built in.
        const Extent e = heightOf(model);
        EXPECT_NEAR(e.lowest, 0, 0.01f);
        // Wrapping one side in a std::string compares the text; two plain char pointers would be
        // compared by address.
        if (c.what == std::string("spectator")) {
            EXPECT_GT(e.highest, 1.5f);
            EXPECT_LT(e.highest, 1.75f);
        } else {
            EXPECT_NEAR(e.highest, 1.8f, 0.05f);
        }
    }
}

TEST_F(PeopleModels, PlacedModelsStandWhereTheirRootIs) {
    GameObject& team = engine.createObject("Team");
    team.transform().setPosition({10, 0, -4});
    GameObject& player = PlayerModel::build(engine, &team.transform(), KitSide::Computer, game::ObjectNames::computerPlayer);
    EXPECT_EQ(player.name(), game::ObjectNames::computerPlayer);
    EXPECT_EQ(player.transform().parent(), &team.transform());
    // The team stands at x 10 and the left shoe about 0.1 to the left of the middle, so 9.9 is
    // expected. A model that ignored its parent would come out near -0.1.
    EXPECT_NEAR(part(player, "LeftShoe")->transform().position().x, 10 - 0.1f, 0.02f);
    EXPECT_LT(part(player, "LeftShoe")->transform().position().z, -3.8f);
}

TEST_F(PeopleModels, KeepersAndThrowersHoldTheBallOnATaggedHand) {
    // The engine owns the built models, so keeping plain pointers to them in the list is fine for
    // the length of the test.
    for (GameObject* model : {&GoalkeeperModel::build(engine, nullptr, KitSide::Player),
                              &PlayerModel::build(engine, nullptr, KitSide::Player)}) {
        SCOPED_TRACE(model->name());
        Transform* hand = model->transform().find("Hand");
        ASSERT_TRUE(hand);
        EXPECT_EQ(hand->gameObject().tag(), "Hand");
        // In front of the chest, between the hands, before any clip has posed the model.
        const Vec3 at = hand->localPosition();
        EXPECT_NEAR(at.x, 0, 1e-4f);
        EXPECT_GT(at.y, 0.8f);
        EXPECT_LT(at.y, 1.5f);
        EXPECT_GT(at.z, 0.2f);
    }
    // Spectators hold nothing, so nothing on them may be found under this name, however deep.
    EXPECT_FALSE(SpectatorModel::build(engine, nullptr).transform().findDeep("Hand"));
}

TEST_F(PeopleModels, KeepersCaughtBallEndsUpAtTheChest) {
    GameObject& keeper = GoalkeeperModel::build(engine, nullptr, KitSide::Computer);
    // Moved away from the origin, so that the check on x shows the hand travelling with the keeper
    // and not staying in model space.
    keeper.transform().setPosition({50, 0, 0});
    auto* clips = keeper.getComponent<platform::ClipPlayer>();
    engine.step(frame);
    clips->play(GoalkeeperClips::lift);
    // 90 frames make 1.5 seconds, by which time the clip must have finished. The hand is read
    // after that, so the final pose has to stay when playing stops; otherwise a held ball would
    // drop from the chest.
    for (int k = 0; k < 90; ++k) engine.step(frame);
    EXPECT_FALSE(clips->isPlaying(GoalkeeperClips::lift));
    const Vec3 hand = keeper.transform().find("Hand")->position();
    EXPECT_NEAR(hand.x, 50, 0.01f);
    EXPECT_GT(hand.y, 1.0f);
    EXPECT_GT(hand.z, 0.1f);
}

TEST_F(PeopleModels, KitPartsWearTheLibraryMaterialOfTheirSide) {
    struct KitCase {
        const char* what;
        // The lambdas capture the fixture's engine by reference, which works because the cases
        // live only as long as this test.
        std::function<GameObject&()> build;
        KitSide side;
        KitWearer wearer;
        std::vector<const char*> kitParts;
        std::vector<const char*> skinParts;
    };
    const KitCase cases[] = {
        {"outfield",
         [&]() -> GameObject& { return PlayerModel::build(engine, nullptr, KitSide::Player); },
         KitSide::Player,
         KitWearer::Outfield,
         {"Shirt", "Shorts", "LeftShortsLeg", "RightSleeve", "LeftSock", "RightShoe"},
         {"Face", "LeftForearmSkin", "RightFist", "LeftThighSkin"}},
        {"keeper",
         [&]() -> GameObject& { return GoalkeeperModel::build(engine, nullptr, KitSide::Computer); },
         KitSide::Computer,
         KitWearer::Goalkeeper,
         {"Shirt", "LeftForearmSleeve", "RightGlove", "LeftSock"},
         {"Face"}},
        {"celebration",
         [&]() -> GameObject& { return CelebrationModel::build(engine, nullptr, KitSide::Computer); },
         KitSide::Computer,
         KitWearer::Closeup,
         {"Shirt", "RightShortsLeg"},
         {"Neck"}},
    };
    for (const KitCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& model = c.build();
        // Asking again for the same side and wearer has to give the same material, so the parts
        // can be compared with it by pointer. A copy with equal colours would not pass.
        const auto kit = KitMaterial::of(engine, c.side, c.wearer);
        for (const char* name : c.kitParts) {
            ASSERT_TRUE(part(model, name)) << name;
            EXPECT_EQ(part(model, name)->material(), kit) << name;
        }
        for (const char* name : c.skinParts) {
            ASSERT_TRUE(part(model, name)) << name;
            // Skin must not use the kit's material, or dressing the kit would paint faces and arms
            // too.
            EXPECT_NE(part(model, name)->material(), kit) << name;
        }
        // Dressing the library's material dresses the model.
        auto texture = std::make_shared<platform::Texture>("kit", 8, 8);
        // The texture is set through the library and read through the model. This is why parts
        // have to share the material: a kit can be changed without visiting each player.
        KitMaterial::of(engine, c.side, c.wearer)->setMainTexture(texture);
        EXPECT_EQ(part(model, "Shirt")->material()->mainTexture(), texture);
    }
    EXPECT_NE(KitMaterial::of(engine, KitSide::Player, KitWearer::Outfield),
              KitMaterial::of(engine, KitSide::Computer, KitWearer::Outfield));
    // The side comes first and the keeper adds a suffix, while the outfield kit has none.
    EXPECT_EQ(KitMaterial::name(KitSide::Computer, KitWearer::Goalkeeper), "kit.computer.keeper");
    EXPECT_EQ(KitMaterial::name(KitSide::Player, KitWearer::Outfield), "kit.player");
}

TEST_F(PeopleModels, KitUvsStayInsideTheirGarmentOnTheKitTexture) {
    using L = KitLayout;
    struct UvCase {
        const char* part;
        // A garment with a front and a back may use either area; each coordinate has to fall
        // wholly inside one of them.
        std::vector<platform::Rect> regions;
    };
    const UvCase cases[] = {
        {"Shirt", {L::shirtFront, L::shirtBack}},
        {"Shorts", {L::shortsFront, L::shortsBack}},
        {"LeftShortsLeg", {L::shortsFront, L::shortsBack}},
        {"RightShortsLeg", {L::shortsFront, L::shortsBack}},
        {"LeftSleeve", {L::sleeve}},
        {"RightForearmSleeve", {L::sleeve}},
        {"LeftSock", {L::sock}},
        {"RightShoe", {L::boot}},
        {"LeftGlove", {L::gloves}},
    };
    GameObject& keeper = GoalkeeperModel::build(engine, nullptr, KitSide::Player);
    GameObject& player = PlayerModel::build(engine, nullptr, KitSide::Player);
    // 1/256 is half a texel on a texture 128 wide. Keeping that far from a region's edge stops
    // linear filtering from mixing in the neighbouring garment's colour. The small amount taken
    // off leaves room for rounding.
    constexpr float halfTexel = 1.0f / 256.0f - 1e-6f;
    for (const UvCase& c : cases) {
        SCOPED_TRACE(c.part);
        // Looks on the keeper first and falls back to the outfield player, so parts that only one
        // of them wears can stand in the same table.
        MeshRenderer* r = part(keeper, c.part) ? part(keeper, c.part) : part(player, c.part);
        ASSERT_TRUE(r);
        // Without this a mesh lacking coordinates would pass, as the loop below would have nothing
        // to check.
        ASSERT_EQ(r->mesh()->uvs().size(), r->mesh()->vertexCount());
        for (platform::Vec2 uv : r->mesh()->uvs()) {
            const bool inside = std::any_of(c.regions.begin(), c.regions.end(), [&](const platform::Rect& g) {
                return uv.x >= g.x + halfTexel && uv.x <= g.xMax() - halfTexel && uv.y >= g.y + halfTexel &&
                       uv.y <= g.yMax() - halfTexel;
            });
            ASSERT_TRUE(inside) << uv.x << ", " << uv.y;
        }
    }
}

// The counts are sums over all renderers of a model. A spectator gets far less than a player
// because the stands hold so many of them.
TEST_F(PeopleModels, TriangleBudgets) {
    EXPECT_LT(trianglesOf(PlayerModel::build(engine, nullptr, KitSide::Player)), 1500u);
    EXPECT_LT(trianglesOf(GoalkeeperModel::build(engine, nullptr, KitSide::Player)), 1500u);
    EXPECT_LT(trianglesOf(SpectatorModel::build(engine, nullptr)), 200u);
}

TEST_F(PeopleModels, AThousandSpectatorsDrawInAHandfulOfBatches) {
    // Renderers that share both mesh and material can be drawn together, so the number of distinct
    // pairs stands for the number of batches. Comparing addresses is valid because the engine
    // keeps all the fans alive until the end.
    std::set<std::pair<const platform::Mesh*, const platform::Material*>> batches;
    std::set<const platform::Mesh*> meshes;
    std::set<const platform::Material*> shirts;
    for (int look = 0; look < 300; ++look) {
        GameObject& fan = SpectatorModel::build(engine, nullptr, look);
        for (MeshRenderer* r : renderersOf(fan)) {
            batches.insert({r->mesh().get(), r->material().get()});
            meshes.insert(r->mesh().get());
        }
        // The body's first renderer is the shirt, the second the trousers.
        shirts.insert(part(fan, "Body")->material().get());
    }
    // The limits hold for 300 different looks together: at most 4 meshes and 24 pairs. A model
    // that made its own mesh or material would add new addresses with each fan and soon go past
    // them.
    EXPECT_LE(meshes.size(), 4u);
    EXPECT_LE(batches.size(), 24u);
    EXPECT_GE(shirts.size(), 5u) << "the stands are colourful";
}

TEST_F(PeopleModels, PlayersShareMeshesAndVaryInLooks) {
    GameObject& a = PlayerModel::build(engine, nullptr, KitSide::Player, "A", 0);
    GameObject& b = PlayerModel::build(engine, nullptr, KitSide::Player, "B", 0);
    // The last argument picks the look: a and b share look 0 and so the same face material, while
    // look 1 must bring another. Names have no influence on either.
    GameObject& c = PlayerModel::build(engine, nullptr, KitSide::Player, "C", 1);
    EXPECT_EQ(part(a, "Shirt")->mesh(), part(b, "Shirt")->mesh());
    EXPECT_EQ(part(a, "Face")->material(), part(b, "Face")->material());
    EXPECT_NE(part(a, "Face")->material(), part(c, "Face")->material());
}

TEST_F(PeopleModels, RunningSwingsTheLegs) {
    GameObject& player = PlayerModel::build(engine, nullptr, KitSide::Player);
    auto* clips = player.getComponent<platform::ClipPlayer>();
    // The shoe hangs on the boot joint, and it is the joint that the clip turns, so the parent's
    // position is followed.
    Transform& leftBoot = *part(player, "LeftShoe")->transform().parent();
    Transform& rightBoot = *part(player, "RightShoe")->transform().parent();
    engine.step(frame);
    clips->play(OutfieldClips::run);
    float leftFurthestAhead = -1, rightFurthestAhead = -1;
    // 60 frames are one second, longer than the run cycle of about 0.7, so both feet get their
    // turn in front.
    for (int k = 0; k < 60; ++k) {
        engine.step(frame);
        const float left = leftBoot.position().z, right = rightBoot.position().z;
        // Keeps the largest lead of each foot over the other. A leg that merely trails would leave
        // its own value small or negative and fail the check on it.
        leftFurthestAhead = std::max(leftFurthestAhead, left - right);
        rightFurthestAhead = std::max(rightFurthestAhead, right - left);
    }
    EXPECT_TRUE(clips->isPlaying(OutfieldClips::run));
    // Each foot in turn strides out in front of the other.
    EXPECT_GT(leftFurthestAhead, 0.3f);
    EXPECT_GT(rightFurthestAhead, 0.3f);
}
