#include "match/MatchClock.h"

#include "hud_audio/AudioManager.h"
#include "match/CupResult.h"
#include "match/AdvertService.h"
#include "match/GameManager.h"
#include "match/MatchScoreDisplay.h"
#include "match/PlayerControls.h"
#include "match/SceneNames.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace game {

namespace {
// Where this object stands in the match scene; the second half turns it to face the other way.
constexpr platform::Vec3 placeInScene{-45.39893f, 4.642409f, 14.2863f};
constexpr float pitchDegrees = 25.6506f;
constexpr float firstHalfYaw = 0.0f;
constexpr float secondHalfYaw = 180.0f;

void hide(const SceneObjectRef& ref) {
    if (platform::GameObject* object = ref.get()) object->setActive(false);
}

void showOnly(const SceneObjectRef& shown, const SceneObjectRef& hidden1, const SceneObjectRef& hidden2) {
    hide(hidden1);
    hide(hidden2);
    if (platform::GameObject* object = shown.get()) object->setActive(true);
}
}  // namespace

bool MatchClock::secondHalfOver = false;
bool MatchClock::firstHalfOver = false;

void MatchClock::resetToStartOfRun() {
    secondHalfOver = false;
    firstHalfOver = false;
    PlayerControls::noControls = false;
}

void MatchClock::awake() {
    secondHalfOver = false;
    firstHalfOver = false;
    PlayerControls::noControls = false;
    AudioManager::playCrowdSound();
    hide(halfTimeDialog);
    hide(matchEndDialog);
    matchTimeStep = quickHalf ? quickTimeStep : normalTimeStep;

    GameManager& match = GameManager::shared();
    match.gameTime = 0;
    match.playIsLive = false;
    match.computerThrowIn = false;
    match.humanThrowIn = false;
    // The first half's score carries over into the second half's scene.
    if (match.isFirstHalf) {
        match.playerTeamGoals = 0;
        match.opponentTeamGoals = 0;
    }
    placeForHalf(match.isFirstHalf);

    startTime = lastTickTime = clock().timeAsDouble();
    AudioManager::stopBackgroundMusic();
}

void MatchClock::placeForHalf(bool firstHalf) {
    transform().setPosition(placeInScene);
    transform().setEulerAngles({pitchDegrees, firstHalf ? firstHalfYaw : secondHalfYaw, 0.0f});
}

void MatchClock::update() {
    GameManager& match = GameManager::shared();
    tickMatchClock(match);
    if (match.gameTime > halfLength) endHalf(match);
}

void MatchClock::tickMatchClock(GameManager& match) {
    // At most one game second a frame, and missed ones are never made up. lastTickTime stands still
    // while play is stopped, so the first live frame after a stop may tick at once. The game
    // clock stands still at game speed 0, and so does the match clock.
    const double now = clock().timeAsDouble();
    if (now - lastTickTime >= matchTimeStep && match.playIsLive) {
        ++match.gameTime;
        lastTickTime = now;
    }
}

// Runs on every frame of the half-over state: whatever restarts play meanwhile (a goal kick, a
// late goal's restart) is stopped again, and a late goal still reaches the caption and the cup.
void MatchClock::endHalf(GameManager& match) {
    PlayerControls::noControls = true;
    match.periodIsRunning = false;
    match.playIsLive = false;
    const bool firstFrame = !halfEndAnnounced_;
    halfEndAnnounced_ = true;
    if (firstFrame) AudioManager::playPauseWhistle();
    AudioManager::stopCrowdSound();
    AudioManager::stopGoalRoar();
    if (buttonActions) buttonActions->refreshTeamsAndScore();
    if (match.isFirstHalf)
        endFirstHalf(match, firstFrame);
    else
        endSecondHalf(match);
}

void MatchClock::endFirstHalf(GameManager& match, bool firstFrame) {
    if (firstFrame) clearCupLostMark();
    match.showHalfTimeDialog = true;
    if (platform::GameObject* dialog = matchEndDialog.get()) {
        dialog->setActive(false);
        firstHalfOver = true;
    }
    matchEndDialog.reset();
    if (platform::GameObject* dialog = halfTimeDialog.get()) showDialog(*dialog);
}

void MatchClock::clearCupLostMark() {
    auto* store = engine().system<platform::SettingsStore>();
    if (!store) {
        platform::Log::warning("no settings store: the cup's lost mark is not cleared at half time");
        return;
    }
    store->setInt("lost", 0);
    store->save();
}

void MatchClock::endSecondHalf(GameManager& match) {
    match.showMatchEndDialog = true;
    if (platform::GameObject* dialog = matchEndDialog.get()) {
        showDialog(*dialog);
        showResultCaption(match);
    }
    if (platform::GameObject* dialog = halfTimeDialog.get()) {
        dialog->setActive(false);
        secondHalfOver = true;
    }
    halfTimeDialog.reset();
    if (!match.isQuickMatch) recordCupResult(match);
}

void MatchClock::showDialog(platform::GameObject& dialog) {
    // Its own flag, not the hierarchy's: a dialog under a hidden panel would otherwise sound
    // again every frame.
    if (!dialog.activeSelf() && AudioManager::isSoundEffectsOn && timeOverSound) {
        if (auto* audio = engine().system<platform::AudioSystem>())
            audio->playClipAtPoint(timeOverSound, transform().position());
    }
    dialog.setActive(true);
    showEndOfHalfAdvert();
}

void MatchClock::showEndOfHalfAdvert() {
    if (endOfHalfAdvertShown_) return;
    endOfHalfAdvertShown_ = true;
    if (AdvertService* adverts = AdvertService::current()) {
        adverts->showVideoOrInterstitial();
        adverts->showBannerAtTopCenter();
    }
}

void MatchClock::showResultCaption(const GameManager& match) {
    if (match.playerTeamGoals > match.opponentTeamGoals)
        showOnly(winCaption, lossCaption, drawCaption);
    else if (match.playerTeamGoals < match.opponentTeamGoals)
        showOnly(lossCaption, winCaption, drawCaption);
    else
        showOnly(drawCaption, winCaption, lossCaption);
}

void MatchClock::recordCupResult(const GameManager& match) {
    if (match.playerTeamGoals == recordedPlayerGoals_ && match.opponentTeamGoals == recordedOpponentGoals_) return;
    recordedPlayerGoals_ = match.playerTeamGoals;
    recordedOpponentGoals_ = match.opponentTeamGoals;
    auto* store = engine().system<platform::SettingsStore>();
    if (!store) {
        platform::Log::error("no settings store: the result of this cup match is not recorded");
        return;
    }
    const CupResult::Outcome outcome =
        CupResult::record(*store, match.cupOpponentIndex, match.playerTeamGoals, match.opponentTeamGoals);
    if (outcome != CupResult::Outcome::CupGoesOn) engine().loadScene(SceneNames::finalCelebration);
}

void MatchClock::onDestroy() { AudioManager::stopCrowdSound(); }

}  // namespace game
