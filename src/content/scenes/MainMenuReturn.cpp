#include "content/scenes/MainMenuReturn.h"

#include "match/AdvertService.h"
#include "match/SceneNames.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace content {

void MainMenuReturn::goBack() { engine().loadScene(game::SceneNames::mainMenu); }

void MainMenuReturn::start() { input_ = engine().system<platform::Input>(); }

// Under a full-screen advert the back key closes the advert only.
void MainMenuReturn::update() {
    if (input_ && input_->backKeyDown() && !game::AdvertService::gameIsCovered()) goBack();
}

}  // namespace content
