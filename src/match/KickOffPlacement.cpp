/*
 * Builds the kick-off parts of a scene in code: it adds each behaviour to a given or newly created
 * object, then wires its fields and returns it. The kick-off spots become small objects of their
 * own, because the behaviours refer to places through transforms rather than plain coordinates.
 */
#include "match/KickOffPlacement.h"

#include "match/ComputerKickOff.h"
#include "match/PauseController.h"
#include "match/HumanKickOff.h"
#include "platform/core/Engine.h"
#include "platform/gui/GuiStyle.h"

#include <string>

namespace game {

namespace {

// Returns the transform of a new object that serves just as a position marker. Callers keep its
// address, so the object must stay alive as long as the behaviour that points to it.
platform::Transform& placeNode(platform::Engine& engine, std::string name, platform::Vec3 position) {
    platform::GameObject& node = engine.createObject(std::move(name));
    node.transform().setPosition(position);
    return node.transform();
}

}  // namespace

HumanKickOff& placeHumanKickOff(platform::GameObject& taker, platform::Vec3 besideTheBall,
                                    platform::Vec3 awayFromTheBall, platform::Transform& receiver,
                                    const platform::GuiStyle& passButtonStyle) {
    platform::Engine& engine = taker.engine();
    taker.transform().setPosition(besideTheBall);
    auto& kickOff = taker.addComponent<HumanKickOff>();
    kickOff.passButtonStyle = passButtonStyle;
    // The marker is separate from the taker, so it keeps the spot when the taker walks away.
    kickOff.kickOffPlace = &placeNode(engine, "PlayerKickOffPlace", besideTheBall);
    kickOff.waitingPlace = &placeNode(engine, "PlayerWaitingPlace", awayFromTheBall);
    kickOff.receiver = &receiver;
    return kickOff;
}

ComputerKickOff& placeComputerKickOff(platform::GameObject& striker, platform::Vec3 kickOffSpot) {
    auto& kickOff = striker.addComponent<ComputerKickOff>();
    // The striker's own transform is stored, so the behaviour follows him as he moves, unlike the
    // fixed spot below.
    kickOff.strikerNode = &striker.transform();
    kickOff.kickOffSpotNode = &placeNode(striker.engine(), "ComputerKickOffSpot", kickOffSpot);
    return kickOff;
}

// The kits arrive by value and are moved on, but the materials stay the same shared objects, so
// texture changes reach everyone who wears them.
KitDresser& placeKitDresser(platform::Engine& engine, KickOffKits kits) {
    auto& dresser = engine.createObject("KitDresser").addComponent<KitDresser>();
    dresser.playerOutfieldMaterial = std::move(kits.playerOutfield);
    dresser.computerOutfieldMaterial = std::move(kits.computerOutfield);
    dresser.playerCloseUpMaterial = std::move(kits.playerCloseup);
    dresser.computerCloseUpMaterial = std::move(kits.computerCloseup);
    dresser.playerKeeperMaterial = std::move(kits.playerKeeper);
    dresser.computerKeeperMaterial = std::move(kits.computerKeeper);
    dresser.keeperKitOf = std::move(kits.keeperKitOf);
    return dresser;
}

PauseController& placePauseController(platform::Engine& engine) {
    return engine.createObject("PauseController").addComponent<PauseController>();
}

}  // namespace game
