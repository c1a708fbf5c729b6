#include "match/KickOffPlacement.h"

#include "match/OpponentPosition.h"
#include "match/PauseController.h"
#include "match/PlayerPosition.h"
#include "platform/core/Engine.h"
#include "platform/gui/GuiStyle.h"

#include <string>

namespace game {

namespace {

platform::Transform& placeNode(platform::Engine& engine, std::string name, platform::Vec3 position) {
    platform::GameObject& node = engine.createObject(std::move(name));
    node.transform().setPosition(position);
    return node.transform();
}

}  // namespace

PlayerPosition& placePlayerPosition(platform::GameObject& taker, platform::Vec3 besideTheBall,
                                    platform::Vec3 awayFromTheBall, platform::Transform& receiver,
                                    const platform::GuiStyle& passButtonStyle) {
    platform::Engine& engine = taker.engine();
    taker.transform().setPosition(besideTheBall);
    auto& kickOff = taker.addComponent<PlayerPosition>();
    kickOff.passButtonStyle = passButtonStyle;
    kickOff.InitialPositonTransform = &placeNode(engine, "PlayerKickOffPlace", besideTheBall);
    kickOff.SecondaryPositonTransform = &placeNode(engine, "PlayerWaitingPlace", awayFromTheBall);
    kickOff.passingPlayer = &receiver;
    return kickOff;
}

OpponentPosition& placeOpponentPosition(platform::GameObject& striker, platform::Vec3 kickOffSpot) {
    auto& kickOff = striker.addComponent<OpponentPosition>();
    kickOff.InitialPositonTransform = &striker.transform();
    kickOff.SecondaryPositonTransform = &placeNode(striker.engine(), "ComputerKickOffSpot", kickOffSpot);
    return kickOff;
}

KickOffController& placeKickOffController(platform::Engine& engine, KickOffKits kits) {
    auto& dresser = engine.createObject("KickOffController").addComponent<KickOffController>();
    dresser.Team1Material = std::move(kits.playerOutfield);
    dresser.Team2Material = std::move(kits.computerOutfield);
    dresser.Team1HDMaterial = std::move(kits.playerCloseup);
    dresser.Team2HDMaterial = std::move(kits.computerCloseup);
    dresser.Team1KeeperMaterial = std::move(kits.playerKeeper);
    dresser.Team2KeeperMaterial = std::move(kits.computerKeeper);
    dresser.keeperKitOf = std::move(kits.keeperKitOf);
    return dresser;
}

PauseController& placePauseController(platform::Engine& engine) {
    return engine.createObject("PauseController").addComponent<PauseController>();
}

}  // namespace game
