#include "app/ControlBindings.h"

#include "human_team/HumanOutfieldPlayer.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/window/DesktopControls.h"

#include <optional>

namespace app {

using namespace platform;

namespace {

using ButtonRect = Rect game::HumanOutfieldPlayer::*;

// The middle of a button of the human's players, in touch pixels (from the bottom-left).
// Every player lays the buttons out the same way; none exists outside a match.
std::optional<Vec2> buttonCentre(Engine& engine, ButtonRect which) {
    GameObject* any = engine.findWithTag(game::SceneTags::humanPlayer);
    game::HumanOutfieldPlayer* player = any ? any->getComponent<game::HumanOutfieldPlayer>() : nullptr;
    Input* input = engine.system<Input>();
    if (!player || !input) return std::nullopt;
    Vec2 centre = (player->*which).center();
    return Vec2{centre.x, static_cast<float>(input->screenHeight()) - centre.y};
}

}  // namespace

void bindOnScreenButtons(DesktopControls& controls, Engine& engine) {
    const std::pair<Key, ButtonRect> bindings[] = {
        {Key::LeftShift, &game::HumanOutfieldPlayer::sprintButtonRect},
        {Key::J, &game::HumanOutfieldPlayer::passButtonRect},
        {Key::K, &game::HumanOutfieldPlayer::shootButtonRect},
        {Key::L, &game::HumanOutfieldPlayer::tackleButtonRect},
    };
    for (auto [key, rect] : bindings)
        controls.bindButton(key, [&engine, rect = rect] { return buttonCentre(engine, rect); });
}

}  // namespace app
