/*
 * Checks that kits chosen before a match reach the players through materials shared by two scenes.
 * The kick-off scene's dresser puts the chosen textures on six named materials, and the match
 * scene then builds one object for each name with the same material. Nothing is handed over
 * directly between the scenes: the link is the material's name in the engine's library. The match
 * state holds the four outfield and close-up kits, while the keepers' kits are looked up from the
 * outfield ones.
 */
#include "MatchFixture.h"

#include "match/KitDresser.h"
#include "match/KickOffPlacement.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"

#include <array>
#include <map>
#include <string>

using platform::Material;
using platform::Texture;

namespace {

std::shared_ptr<Texture> picture(const std::string& name) { return std::make_shared<Texture>(name, 2, 2); }

}  // namespace

// Two scenes that share the kit materials of the engine's library: the kick-off scene with its
// kit dresser, and a match scene whose players wear the kits.
class KitDressingTest : public MatchFixture {
protected:
    static constexpr std::array<const char*, 6> kitNames{"kit.player",      "kit.computer",       "kit.player.hd",
                                                         "kit.computer.hd", "kit.player.keeper", "kit.computer.keeper"};

    KitDressingTest() {
        // The scene builders use the members through this, which is why they may be registered
        // before any test runs: they are called only when a scene is loaded.
        engine.scenes().add("KickOffScene", [this](platform::Engine& e) {
            game::placeKitDresser(e, {kit(e, "kit.player"), kit(e, "kit.computer"), kit(e, "kit.player.hd"),
                                             kit(e, "kit.computer.hd"), kit(e, "kit.player.keeper"),
                                             kit(e, "kit.computer.keeper"), keeperKits()});
        });
        engine.scenes().add("MatchScene", [this](platform::Engine& e) {
            // Each object is named after its kit, which is how wornInTheMatch finds it again.
            for (const char* name : kitNames)
                e.createObject(name).addComponent<platform::MeshRenderer>(platform::MeshFactory::capsule(),
                                                                          kit(e, name));
        });
    }

    // Makes the material on the first request for a name and returns the same one from then on. If
    // each scene made its own, the textures set by the dresser would never reach the match.
    static std::shared_ptr<Material> kit(platform::Engine& e, const std::string& name) {
        return platform::RenderWorld::of(e).materials().getOrMake(name,
                                                                  [&] { return std::make_shared<Material>(name); });
    }

    // Every team's keeper kit, by its outfield kit.
    game::KitDresser::KeeperKitLookup keeperKits() const {
        // Teams are told apart by the address of the texture, not by its name, and an unknown kit
        // gives null. The returned function keeps a pointer to this fixture, so it must not
        // outlive it.
        return [this](const Texture& outfield) {
            auto it = keeperKitOfTeam.find(&outfield);
            return it == keeperKitOfTeam.end() ? nullptr : it->second;
        };
    }

    // What the match scene's player in that kit wears, after the kick-off scene.
    std::shared_ptr<Texture> wornInTheMatch(const char* kitName) const {
        return engine.find(kitName)->getComponent<platform::MeshRenderer>()->material()->mainTexture();
    }

    // The step after the first load gives the dresser its frame to work in before the match scene
    // takes over.
    void playKickOffSceneThenMatchScene() {
        engine.loadScene("KickOffScene");
        step();
        engine.loadScene("MatchScene");
        step();
    }

    std::shared_ptr<Texture> homeKit = picture("home"), awayKit = picture("away");
    std::shared_ptr<Texture> homeHD = picture("home HD"), awayHD = picture("away HD");
    std::shared_ptr<Texture> homeKeeper = picture("home keeper"), awayKeeper = picture("away keeper");
    // Must stay below the textures: members are built in the order they are declared, and the keys
    // are taken from homeKit and awayKit.
    std::map<const Texture*, std::shared_ptr<Texture>> keeperKitOfTeam{{homeKit.get(), homeKeeper},
                                                                       {awayKit.get(), awayKeeper}};
};

TEST_F(KitDressingTest, TheMatchWearsTheKitsChosenInTheMenus) {
    match().playerKit = homeKit;
    match().opponentKit = awayKit;
    match().playerCloseUpKit = homeHD;
    match().opponentCloseUpKit = awayHD;
    playKickOffSceneThenMatchScene();
    EXPECT_EQ(wornInTheMatch("kit.player"), homeKit);
    EXPECT_EQ(wornInTheMatch("kit.computer"), awayKit);
    EXPECT_EQ(wornInTheMatch("kit.player.hd"), homeHD);
    EXPECT_EQ(wornInTheMatch("kit.computer.hd"), awayHD);
    // Nobody chose a keeper's kit: homeKeeper is here because the lookup was given homeKit.
    EXPECT_EQ(wornInTheMatch("kit.player.keeper"), homeKeeper);
    EXPECT_EQ(wornInTheMatch("kit.computer.keeper"), awayKeeper);
}

TEST_F(KitDressingTest, AKitNobodyChoseLeavesItsMaterialAsItWas) {
    const auto earlier = picture("earlier");
    // Every material first gets a known picture, so that one left alone can be told from one
    // cleared to null.
    for (const char* name : kitNames) kit(engine, name)->setMainTexture(earlier);
    // This is the only kit chosen, and it has no entry in the lookup. So kit.computer changes,
    // while its keeper and the four others keep the earlier picture.
    match().opponentKit = picture("a kit of no known team");
    playKickOffSceneThenMatchScene();
    for (const char* name : {"kit.player", "kit.player.hd", "kit.computer.hd", "kit.player.keeper",
                             "kit.computer.keeper"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(wornInTheMatch(name), earlier);
    }
    EXPECT_EQ(wornInTheMatch("kit.computer"), match().opponentKit);
}
