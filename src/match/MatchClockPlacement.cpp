/*
 * Attaches a match clock to the given object and copies into it the sound, the speed choice and
 * the pointers to dialogs and captions, so the dialogs must have been placed before this is
 * called.
 */
#include "match/MatchClockPlacement.h"

#include "match/MatchClock.h"
#include "match/MatchDialogs.h"
#include "platform/core/GameObject.h"

namespace game {

MatchClock& placeMatchClock(platform::GameObject& host, const MatchDialogs& dialogs,
                        std::shared_ptr<const platform::AudioClip> timeOverSound, bool quickHalf) {
    auto& initGame = host.addComponent<MatchClock>();
    initGame.timeOverSound = std::move(timeOverSound);
    initGame.quickHalf = quickHalf;
    initGame.halfTimeDialog = dialogs.halfTimeDialog;
    initGame.matchEndDialog = dialogs.matchEndDialog;
    initGame.winCaption = dialogs.winCaption;
    initGame.lossCaption = dialogs.lossCaption;
    initGame.drawCaption = dialogs.drawCaption;
    return initGame;
}

}  // namespace game
