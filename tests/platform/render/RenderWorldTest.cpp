/*
 * Checks what a RenderWorld hands out for drawing: the cameras in order, the visible mesh
 * renderers grouped into batches, and its stores of shared materials and textures. The tests build
 * objects through the engine, change or destroy them and ask the world again, so they show that
 * its answers keep up with the scene. Results are mostly compared as lists of object names, which
 * fixes both who is in and in what order. Tests that destroy an object step the engine before they
 * ask.
 */
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
constexpr float frame = 1.0f / 60.0f;

// Keeps the order given, so a failed comparison prints which objects came and in what sequence.
std::vector<std::string> namesOf(const std::vector<Camera*>& cameras) {
    std::vector<std::string> out;
    for (const Camera* c : cameras) out.push_back(c->gameObject().name());
    return out;
}

std::vector<std::string> namesOf(const RenderBatch& batch) {
    std::vector<std::string> out;
    for (const MeshRenderer* r : batch.renderers) out.push_back(r->gameObject().name());
    return out;
}
}  // namespace

class RenderWorldTest : public ::testing::Test {
protected:
    // The depth is set after the component has been added, so the world has to take up a depth
    // that changes later.
    Camera& camera(const char* name, float depth) {
        Camera& c = engine.createObject(name).addComponent<Camera>();
        c.setDepth(depth);
        return c;
    }
    MeshRenderer& renderer(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
        return engine.createObject(name).addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }

    Engine engine;
    // Declared after the engine it belongs to, and fetched here so that it is installed before a
    // test adds its first camera or renderer.
    RenderWorld& world = RenderWorld::of(engine);
};

TEST_F(RenderWorldTest, TheWorldIsInstalledOnceAndFoundAgain) {
    EXPECT_EQ(&RenderWorld::of(engine), &world);
    engine.createObject("cam").addComponent<Camera>();
    // Adding a camera must use the world already installed and not put another in its place.
    EXPECT_EQ(engine.system<RenderWorld>(), &world);
}

TEST_F(RenderWorldTest, CamerasDrawInDepthOrderSkippingSwitchedOffOnes) {
    // Depths are 2, 0, 1 (switched off), 1 and 0, then -1 below an inactive parent. The two
    // cameras at depth 0 keep the order in which they were made, Main Camera before Radar.
    camera("Goal Camera", 2);
    camera("Main Camera", 0);
    camera("Celebration Camera", 1).setEnabled(false);
    Camera& setPiece = camera("Set Piece Camera", 1);
    camera("Radar", 0);
    GameObject& holder = engine.createObject("holder");
    engine.createObject("Hidden Camera", &holder.transform()).addComponent<Camera>().setDepth(-1);
    // The camera below stays enabled itself; its inactive parent is what takes it out of the list.
    holder.setActive(false);
    EXPECT_EQ(namesOf(world.camerasInDrawOrder()),
              (std::vector<std::string>{"Main Camera", "Radar", "Set Piece Camera", "Goal Camera"}));

    // -5 now sorts ahead of the hidden camera's -1, and both changes must show at the next call,
    // with no engine step between.
    setPiece.setDepth(-5);
    holder.setActive(true);
    EXPECT_EQ(namesOf(world.camerasInDrawOrder()),
              (std::vector<std::string>{"Set Piece Camera", "Hidden Camera", "Main Camera", "Radar", "Goal Camera"}));
}

TEST_F(RenderWorldTest, ADestroyedCameraLeavesTheList) {
    Camera& gone = camera("Goal Camera", 1);
    camera("Main Camera", 0);
    engine.destroy(gone.gameObject());
    engine.step(frame);
    EXPECT_EQ(namesOf(world.camerasInDrawOrder()), (std::vector<std::string>{"Main Camera"}));
}

TEST_F(RenderWorldTest, VisibleRenderersComeGroupedByMaterialAndMeshOpaqueFirst) {
    auto body = MeshFactory::capsule();
    auto head = MeshFactory::sphere();
    auto kit = std::make_shared<Material>("kit");
    auto glass = std::make_shared<Material>("glass");
    glass->setTransparent(true);
    // Made first, so its place at the end must come from sorting and not from the order of
    // creation.
    renderer("glass pane", MeshFactory::box(), glass);
    renderer("p1 body", body, kit);
    renderer("p1 head", head, kit);
    renderer("p2 body", body, kit);
    // This one and the next three must not be drawn, except that "p3 body" after them must: they
    // are disabled, without a material, with an empty mesh and on an inactive object.
    renderer("benched", body, kit).setEnabled(false);
    renderer("no material", body, nullptr);
    renderer("empty mesh", std::make_shared<Mesh>(), kit);
    renderer("hidden", head, kit).gameObject().setActive(false);
    renderer("p3 body", body, kit);

    // The second pass asks again with nothing changed, so a result kept from the first must
    // neither grow nor lose entries.
    for (int pass = 0; pass < 2; ++pass) {
        const auto& batches = world.gatherBatches();
        ASSERT_EQ(batches.size(), 3u);
        EXPECT_EQ(batches[0].material, kit.get());
        EXPECT_EQ(batches[0].mesh, body.get());
        // The bodies share one batch although a head was made between them. Kit is worn with two
        // meshes, so it makes two batches, the bodies first.
        EXPECT_EQ(namesOf(batches[0]), (std::vector<std::string>{"p1 body", "p2 body", "p3 body"}));
        EXPECT_EQ(namesOf(batches[1]), (std::vector<std::string>{"p1 head"}));
        EXPECT_EQ(batches[2].material, glass.get()) << "transparent surfaces come last";
    }
}

TEST_F(RenderWorldTest, TheBatchesFollowRenderersThatChangeBetweenFrames) {
    auto body = MeshFactory::capsule();
    auto head = MeshFactory::sphere();
    auto kit = std::make_shared<Material>("kit");
    auto bib = std::make_shared<Material>("bib");
    MeshRenderer& p1 = renderer("p1 body", body, kit);
    renderer("p2 body", body, kit);
    renderer("p1 head", head, bib);
    ASSERT_EQ(world.gatherBatches().size(), 2u);

    // Bib is now on a body as well as a head, which gives three pairs of material and mesh: kit
    // with body, bib with body, bib with head.
    p1.setMaterial(bib);
    renderer("p3 body", body, kit);
    const auto& swapped = world.gatherBatches();
    ASSERT_EQ(swapped.size(), 3u);
    EXPECT_EQ(namesOf(swapped[0]), (std::vector<std::string>{"p2 body", "p3 body"}));
    EXPECT_EQ(swapped[1].material, bib.get());
    EXPECT_EQ(namesOf(swapped[1]), (std::vector<std::string>{"p1 body"}));
    EXPECT_EQ(namesOf(swapped[2]), (std::vector<std::string>{"p1 head"}));

    // The change is made on the material alone, with no call to its renderers, yet their batch has
    // to move behind bib's. With the head mesh, p1 joins the batch that already held "p1 head" and
    // comes first in it, as the older of the two.
    kit->setTransparent(true);
    p1.setMesh(head);
    const auto& turned = world.gatherBatches();
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_EQ(namesOf(turned[0]), (std::vector<std::string>{"p1 body", "p1 head"})) << "one bib batch of heads";
    EXPECT_EQ(namesOf(turned[1]), (std::vector<std::string>{"p2 body", "p3 body"})) << "transparent last";
}

// The renderers made after others left often take their memory: they must still be drawn.
TEST_F(RenderWorldTest, DestroyedRenderersLeaveTheBatchesAndLaterOnesJoin) {
    auto body = MeshFactory::capsule();
    auto kit = std::make_shared<Material>("kit");
    MeshRenderer& p1 = renderer("p1 body", body, kit);
    renderer("p2 body", body, kit);
    MeshRenderer& p3 = renderer("p3 body", body, kit);
    ASSERT_EQ(namesOf(world.gatherBatches().at(0)), (std::vector<std::string>{"p1 body", "p2 body", "p3 body"}));

    // Two renderers leave and two join before the batches are asked for again, so there are three
    // both times and the count alone would not show the change.
    engine.destroy(p1.gameObject());
    engine.destroy(p3.gameObject());
    engine.step(frame);
    renderer("p4 body", body, kit);
    renderer("p5 body", body, kit);
    EXPECT_EQ(namesOf(world.gatherBatches().at(0)), (std::vector<std::string>{"p2 body", "p4 body", "p5 body"}));
}

TEST_F(RenderWorldTest, AKitMaterialDressedInOneSceneIsWornInTheNext) {
    auto home = std::make_shared<Texture>("home kit", 4, 4, Color(0, 0, 1));
    // Both scenes ask for the material by this name: the first to ask has it made, and the second
    // is given the same one.
    auto kitMaterial = [](Engine& e) {
        return RenderWorld::of(e).materials().getOrMake("Team1Material",
                                                       [] { return std::make_shared<Material>("Team1Material"); });
    };
    // The scene functions hold references to home and kitMaterial, so they must not run once this
    // test has ended.
    engine.scenes().add("KickOffScene", [&](Engine& e) { kitMaterial(e)->setMainTexture(home); });
    engine.scenes().add("MatchScene", [&](Engine& e) {
        e.createObject("player").addComponent<MeshRenderer>(MeshFactory::capsule(), kitMaterial(e));
    });
    engine.loadScene("KickOffScene");
    // Stepping between the two loads makes sure the first scene has dressed the material before
    // the second is asked for.
    engine.step(frame);
    engine.loadScene("MatchScene");
    engine.step(frame);
    auto* player = engine.find("player")->getComponent<MeshRenderer>();
    EXPECT_EQ(player->material(), world.materials().find("Team1Material"));
    // Nothing in MatchScene sets a texture, so this one can only have come over with the stored
    // material.
    EXPECT_EQ(player->material()->mainTexture(), home);
}

TEST_F(RenderWorldTest, AnAssetThatCouldNotBeMadeIsNotKept) {
    LogCapture log;
    // A maker that returns null gives the caller null, is logged under its name and leaves no
    // entry, so the next call can try again with its own maker.
    EXPECT_EQ(world.textures().getOrMake("flag", [] { return std::shared_ptr<Texture>(); }), nullptr);
    EXPECT_TRUE(log.said("flag"));
    EXPECT_EQ(world.textures().size(), 0u);
    auto made = world.textures().getOrMake("flag", [] { return std::make_shared<Texture>("flag", 2, 2); });
    EXPECT_NE(made, nullptr);
    // The name is taken by now, so the stored texture comes back and not one from this maker.
    EXPECT_EQ(world.textures().getOrMake("flag", [] { return std::make_shared<Texture>("other", 2, 2); }), made);
}

TEST_F(RenderWorldTest, ARendererReshapesOnlyItsOwnCopyOfASharedMesh) {
    auto netMesh = MeshFactory::grid(7, 2, 15, 5);
    auto netMaterial = std::make_shared<Material>("net");
    MeshRenderer& leftNet = renderer("left net", netMesh, netMaterial);
    MeshRenderer& rightNet = renderer("right net", netMesh, netMaterial);
    // The first call clones the shared mesh and puts the clone in this renderer; later calls give
    // back the same clone.
    Mesh* own = leftNet.ownMesh();
    ASSERT_NE(own, netMesh.get());
    EXPECT_EQ(leftNet.ownMesh(), own) << "cloned once";
    std::vector<Vec3> bulged = own->vertices();
    // The grid has 15 vertices to a row, so index 20 is the sixth vertex of the second row.
    bulged[20].y = -0.7f;
    own->setVertices(bulged);
    EXPECT_EQ(rightNet.mesh(), netMesh);
    EXPECT_EQ(netMesh->vertices()[20].y, 0);
    // One material on one mesh would be a single batch, so a mesh of its own costs the left net a
    // batch of its own.
    EXPECT_EQ(world.gatherBatches().size(), 2u) << "the nets no longer share a mesh";
}
