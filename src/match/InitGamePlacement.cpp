/*
 * Attaches an InitGame to the host object and fills in its sound, half setting, dialogs and result
 * texts from the arguments.
 */
#include "match/InitGamePlacement.h"

#include "match/InitGame.h"
#include "match/MatchDialogs.h"
#include "platform/core/GameObject.h"

namespace game {

InitGame& placeInitGame(platform::GameObject& host, const MatchDialogs& dialogs,
                        std::shared_ptr<const platform::AudioClip> timeOverSound, bool quickHalf) {
    auto& initGame = host.addComponent<InitGame>();
    // The shared pointer was taken by value, so moving it hands over this function's share without
    // another reference count change.
    initGame.timeOverSound = std::move(timeOverSound);
    initGame.quickHalf = quickHalf;
    initGame.halfTimeDialog = dialogs.halfTimeDialog;
    initGame.matchEndDialog = dialogs.matchEndDialog;
    initGame.MatchWinText = dialogs.MatchWinText;
    initGame.MatchFailedText = dialogs.MatchFailedText;
    initGame.MatchDrawText = dialogs.MatchDrawText;
    return initGame;
}

}  // namespace game
