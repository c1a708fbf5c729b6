/*
 * Turns the named buttons of the menus and match panels, and the back key, into scene changes,
 * game state, sound and adverts. perform looks a name up in the action table and calls the
 * matching method. What the next scene needs is handed on through state that outlives a scene,
 * such as GameManager, TeamSelection and the static flags, while the engine loads that scene and
 * the loading panel covers the wait. The input, store, audio and advert services may be missing,
 * and then their steps are skipped.
 */
#include "menus/ButtonAction.h"

#include "hud_audio/AudioManager.h"
#include "match/AdvertService.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "match/SceneNames.h"
#include "match/SceneTags.h"
#include "menus/CupFixtures.h"
#include "menus/PictureFit.h"
#include "menus/StoreAddresses.h"
#include "menus/TeamSelection.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiText.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "platform/system/NetworkStatus.h"
#include "platform/system/UrlOpener.h"

#include <array>
#include <utility>

namespace game {

namespace {

using Action = ButtonAction::Action;

// The controls' names of the actions, in the action table's order.
constexpr std::array<std::pair<std::string_view, Action>, ButtonAction::actionCount> actionTable{{
    {"Pause", Action::Pause},
    {"Play", Action::Play},
    {"MoreGames", Action::MoreGames},
    {"RateUs", Action::RateUs},
    {"Share", Action::Share},
    {"QuickMatch", Action::QuickMatch},
    {"InternationalCup", Action::InternationalCup},
    {"OnGoingCup", Action::OnGoingCup},
    {"Back", Action::Back},
    {"Next", Action::Next},
    {"PrevTeam", Action::PrevTeam},
    {"NextTeam", Action::NextTeam},
    {"KickOff", Action::KickOff},
    {"MainMenu", Action::MainMenu},
    {"PlaySecondHalf", Action::PlaySecondHalf},
    {"Replay", Action::Replay},
    {"YES_QUIT", Action::YesQuit},
    {"NO_QUIT", Action::NoQuit},
    {"Resume", Action::Resume},
}};

// From the seventh match on, the cup goes on from the main menu.
constexpr int lastMatchBackToFixtures = 6;
constexpr int cupWonMatchNumber = 8;

// An empty reference or a destroyed object is passed over, so a scene that lacks a panel can run
// the same actions.
void setShown(const SceneObjectRef& ref, bool shown) {
    if (platform::GameObject* object = ref.get()) object->setActive(shown);
}

bool isShown(const SceneObjectRef& ref) {
    platform::GameObject* object = ref.get();
    return object && object->activeInHierarchy();
}

template <class Advert>
void advert(Advert&& call) {
    if (AdvertService* adverts = AdvertService::current()) call(*adverts);
}

void showVideoOrInterstitial() {
    advert([](AdvertService& a) { a.showVideoOrInterstitial(); });
}
void showBannerAtTop() {
    advert([](AdvertService& a) { a.showBannerAtTopCenter(); });
}
void hideBanner() {
    advert([](AdvertService& a) { a.hideBanner(); });
}

void showPicture(const std::vector<platform::UiImage*>& images, const std::vector<platform::Sprite>& pictures,
                 std::int32_t team) {
    // previousTeam and nextTeam do not wrap the index, so it can stand outside the list; the
    // pictures then stay as they were. With 32 pictures, 0 to 31 pass, while -1 and 32 return
    // here.
    if (team < 0 || team >= static_cast<std::int32_t>(pictures.size())) return;
    for (platform::UiImage* image : images)
        if (image) showFitted(*image, pictures[static_cast<std::size_t>(team)]);
}

void showGoals(const std::vector<platform::UiText*>& texts, std::int32_t goals) {
    const std::string shown = std::to_string(goals);
    for (platform::UiText* text : texts)
        if (text) text->setText(shown);
}

}  // namespace

std::optional<Action> ButtonAction::actionNamed(std::string_view name) {
    // The comparison is exact, case included: "YES_QUIT" is found, "YesQuit" is not. A new action
    // needs a row in the table and a case in perform.
    for (const auto& [actionName, action] : actionTable)
        if (actionName == name) return action;
    return std::nullopt;
}

void ButtonAction::start() {
    // A speed of 0 left by a pause in the scene before must not hold in this one.
    setGameSpeed(1);
    // Whatever the music switch says: a pause that was left for another scene has the master
    // volume down, and the sound effects must come back with the next scene.
    setMasterVolume(1);
    if (inScene(SceneNames::match)) refreshTeamsAndScore();
}

// Under a full-screen advert the back key is the advert's: it closes the advert and must
// not also go back or pause.
void ButtonAction::update() {
    auto* input = engine().system<platform::Input>();
    if (!input || !input->backKeyDown() || AdvertService::gameIsCovered()) return;
    // backDestination has no way back from the match scene, so there the key pauses instead.
    if (inScene(SceneNames::match))
        perform("Pause");
    else
        goBack();
}

void ButtonAction::perform(std::string_view actionName) {
    const std::optional<Action> action = actionNamed(actionName);
    if (!action) return;
    switch (*action) {
        case Action::Pause: pause(); break;
        case Action::Play: play(); break;
        case Action::MoreGames: openStorePage(StoreAddresses::moreGames()); break;
        case Action::RateUs: openStorePage(StoreAddresses::rateUs()); break;
        case Action::Share: AudioManager::playButtonClickSound(); break;
        case Action::QuickMatch: quickMatch(); break;
        case Action::InternationalCup: internationalCup(); break;
        case Action::OnGoingCup: onGoingCup(); break;
        case Action::Back: back(); break;
        case Action::Next: next(); break;
        case Action::PrevTeam: previousTeam(); break;
        case Action::NextTeam: nextTeam(); break;
        case Action::KickOff: kickOff(); break;
        case Action::MainMenu: mainMenu(); break;
        case Action::PlaySecondHalf: playSecondHalf(); break;
        case Action::Replay: replay(); break;
        case Action::YesQuit: yesQuit(); break;
        case Action::NoQuit: noQuit(); break;
        case Action::Resume: resume(); break;
    }
}

void ButtonAction::pause() {
    AudioManager::playButtonClickSound();
    setShown(pausePanel, true);
    // The score may have changed since the panel was last up, so its pictures and goals are
    // written again.
    refreshTeamsAndScore();
    setMasterVolume(0);
    // Speed 0 stops game time; the flag below is for code that asks directly, such as the kick-off
    // button, which is drawn outside the timed steps.
    setGameSpeed(0);
    PauseController::isPaused = true;
    showVideoOrInterstitial();
    showBannerAtTop();
}

void ButtonAction::play() {
    AudioManager::playButtonClickSound();
    setGameSpeed(1);
    load(SceneNames::gameSelection);
    // The code goes on using this scene after load, here and in other actions, so it counts on the
    // change of scene coming later.
    showLoading();
}

void ButtonAction::openStorePage(std::string_view address) {
    AudioManager::playButtonClickSound();
    if (!platform::UrlOpener::of(engine()).open(address))
        platform::Log::warning("the store page could not be opened: " + std::string(address));
}

// Common start of a quick match and a cup: a first half with the human kicking off. The flag has
// to be right before the next screen comes up, since next and backDestination branch on it.
void ButtonAction::startMatchKind(bool quickMatch) {
    AudioManager::playButtonClickSound();
    GameManager& match = GameManager::shared();
    match.isQuickMatch = quickMatch;
    match.isFirstHalf = true;
    HumanKickOff::humanKicksOff = true;
    setGameSpeed(1);
}

void ButtonAction::quickMatch() {
    startMatchKind(true);
    load(SceneNames::firstTeamSelection);
    showLoading();
    showVideoOrInterstitial();
}

// Any unfinished cup is given up: a new one is drawn on the fixture screen.
void ButtonAction::internationalCup() {
    startMatchKind(false);
    if (auto* store = engine().system<platform::SettingsStore>()) store->setInt("HasPendingCup", 0);
    load(SceneNames::firstTeamSelection);
    showLoading();
    showVideoOrInterstitial();
}

void ButtonAction::onGoingCup() {
    startMatchKind(false);
    load(cupIsPending() ? SceneNames::matches : SceneNames::firstTeamSelection);
    showLoading();
    showVideoOrInterstitial();
}

void ButtonAction::back() {
    AudioManager::playButtonClickSound();
    setGameSpeed(1);
    goBack();
}

void ButtonAction::goBack() {
    setGameSpeed(1);
    AudioManager::playButtonClickSound();
    const std::optional<std::string> destination = backDestination();
    if (inScene(SceneNames::mainMenu)) {
        setShown(quitPanel, true);
        platform::Log::info("quit panel");
    }
    if (destination) load(*destination);
    // On the main menu the quit panel was just shown and there is no destination, so the loading
    // overlay is kept off it.
    if (isShown(quitPanel)) {
        setShown(loadingPanel, false);
    } else if (destination) {
        // A scene that back leaves alone shows no loading overlay: it would stay up over the
        // screen's own controls with nothing loading.
        showLoading();
        showVideoOrInterstitial();
    }
}

// An empty result means back stays put. From the kick-off screen a quick match returns to the
// second team selection, and a cup to its fixtures, or to the first team selection when no cup is
// pending.
std::optional<std::string> ButtonAction::backDestination() const {
    const bool quick = GameManager::shared().isQuickMatch;
    if (inScene(SceneNames::gameSelection)) return SceneNames::mainMenu;
    if (inScene(SceneNames::firstTeamSelection)) return SceneNames::gameSelection;
    if (inScene(SceneNames::secondTeamSelection)) return SceneNames::firstTeamSelection;
    if (inScene(SceneNames::matches) && cupIsPending()) return SceneNames::gameSelection;
    if (inScene(SceneNames::kickOff)) {
        if (quick) return SceneNames::secondTeamSelection;
        return cupIsPending() ? SceneNames::matches : SceneNames::firstTeamSelection;
    }
    if (inScene(SceneNames::groups) && !quick) return SceneNames::firstTeamSelection;
    return std::nullopt;
}

void ButtonAction::next() {
    AudioManager::playButtonClickSound();
    // A quick match goes from first to second team selection and then to kick-off; a cup goes from
    // first team selection through groups and matches to kick-off.
    const bool quick = GameManager::shared().isQuickMatch;
    if (inScene(SceneNames::firstTeamSelection))
        load(quick ? SceneNames::secondTeamSelection : SceneNames::groups);
    else if (inScene(SceneNames::groups) && !quick)
        load(SceneNames::matches);
    else if (inScene(SceneNames::matches) && !quick)
        load(SceneNames::kickOff);
    else if (inScene(SceneNames::secondTeamSelection))
        load(SceneNames::kickOff);
    showLoading();
}

// The screens wrap the index on their next physics step; stepping down onto the human's own
// team steps past it here, stepping up is moved past it by the screen.
void ButtonAction::previousTeam() {
    AudioManager::playButtonClickSound();
    if (inScene(SceneNames::firstTeamSelection)) {
        TeamSelection::humanTeamIndex -= 1;
    } else if (inScene(SceneNames::secondTeamSelection)) {
        // With the human on 4 and the opponent on 5, the step is 2 and lands on 3. With the
        // opponent on 7 it is 1 and lands on 6.
        const bool humanBelow = TeamSelection::opponentTeamIndex == TeamSelection::humanTeamIndex + 1;
        TeamSelection::opponentTeamIndex -= humanBelow ? 2 : 1;
    }
}

void ButtonAction::nextTeam() {
    AudioManager::playButtonClickSound();
    if (inScene(SceneNames::firstTeamSelection))
        TeamSelection::humanTeamIndex += 1;
    else if (inScene(SceneNames::secondTeamSelection))
        TeamSelection::opponentTeamIndex += 1;
}

void ButtonAction::kickOff() {
    AudioManager::playButtonClickSound();
    saveSettings();
    load(SceneNames::match);
    showLoading();
    showVideoOrInterstitial();
    // The match runs without a banner; pause brings it up and resume takes it off again.
    hideBanner();
}

void ButtonAction::mainMenu() {
    AudioManager::playButtonClickSound();
    // These static flags outlive the scene, so without clearing them the next match would begin
    // with a half marked as over.
    MatchClock::firstHalfOver = false;
    MatchClock::secondHalfOver = false;
    PauseController::isPaused = false;
    setGameSpeed(1);
    // playSecondHalf sets this flag to false, so unless it has changed since, the flip gives the
    // human the next kick-off.
    HumanKickOff::humanKicksOff = !HumanKickOff::humanKicksOff;
    load(mainMenuDestination());
    showLoading();
    showVideoOrInterstitial();
    showBannerAtTop();
}

// Besides choosing the scene this can clear the pending cup and stop sounds, so call it once, and
// only when the scene is really being left.
std::string ButtonAction::mainMenuDestination() {
    if (inScene(SceneNames::finalCelebration)) return SceneNames::mainMenu;
    const bool quick = GameManager::shared().isQuickMatch;
    const int matchNumber = storedMatchNumber();
    // Outside a quick match, a stored number of 8 ends the cup and goes to the celebration, 7 goes
    // to the main menu and 6 goes back to the fixtures.
    if (!quick && matchNumber >= cupWonMatchNumber) {
        if (auto* store = engine().system<platform::SettingsStore>()) store->setInt("HasPendingCup", 0);
        return SceneNames::finalCelebration;
    }
    if (quick || matchNumber > lastMatchBackToFixtures) {
        AudioManager::stopGoalRoar();
        return SceneNames::mainMenu;
    }
    AudioManager::stopCrowdSound();
    AudioManager::stopGoalRoar();
    return SceneNames::matches;
}

void ButtonAction::playSecondHalf() {
    AudioManager::playButtonClickSound();
    MatchClock::secondHalfOver = false;
    HumanKickOff::humanKicksOff = false;
    GameManager& match = GameManager::shared();
    // Time starts again from 0 while the goals are left alone, so the first half's score carries
    // over.
    match.gameTime = 0;
    match.isFirstHalf = false;
    match.playIsLive = true;
    showLoading();
    // A quick match goes straight into play. A cup passes the kick-off screen again, where the
    // banner stays until kickOff hides it.
    load(match.isQuickMatch ? SceneNames::match : SceneNames::kickOff);
    showVideoOrInterstitial();
    if (match.isQuickMatch)
        hideBanner();
    else
        showBannerAtTop();
}

void ButtonAction::replay() {
    AudioManager::playButtonClickSound();
    setGameSpeed(1);
    PauseController::isPaused = false;
    GameManager& match = GameManager::shared();
    // GameManager outlives the scene, so the half, the dialog flags and the goals of the old match
    // must be set back by hand before the scene loads again.
    match.isFirstHalf = true;
    match.playIsLive = true;
    match.showHalfTimeDialog = false;
    match.showMatchEndDialog = false;
    match.playerTeamGoals = 0;
    match.opponentTeamGoals = 0;
    showLoading();
    load(SceneNames::match);
    showVideoOrInterstitial();
    hideBanner();
}

// With no way out to a network no exit advert could load, and without the advert service
// there is none to show: the game quits at once.
void ButtonAction::yesQuit() {
    AudioManager::playButtonClickSound();
    AdvertService* adverts = AdvertService::current();
    if (adverts && platform::NetworkStatus::of(engine()).isReachable())
        adverts->showExitAdvertAndQuit();
    else
        engine().requestQuit();
}

// The pause, or a scene left from it, may have turned the master volume down; the music
// stays off through its own switch, so the volume comes back whatever that switch says.
void ButtonAction::noQuit() {
    AudioManager::playButtonClickSound();
    setMasterVolume(1);
    if (platform::GameObject* panel = engine().find(ObjectNames::quitPanel)) panel->setActive(false);
    showVideoOrInterstitial();
}

// Takes back what pause did: volume, panel, speed, flag and banner. A new effect added to pause
// needs its counterpart here.
void ButtonAction::resume() {
    AudioManager::playButtonClickSound();
    setMasterVolume(1);
    setShown(pausePanel, false);
    setGameSpeed(1);
    PauseController::isPaused = false;
    hideBanner();
}

// Writes to each listed picture and text, those on hidden panels too, so a dialog need not be
// visible to be brought up to date.
void ButtonAction::refreshTeamsAndScore() {
    const GameManager& match = GameManager::shared();
    showPicture(yourTeamFlagImages, yourTeamFlag, TeamSelection::humanTeamIndex);
    showPicture(opponentFlagImages, opponentFlag, TeamSelection::opponentTeamIndex);
    showGoals(yourTeamGoalsTexts, match.playerTeamGoals);
    showGoals(opponentTeamGoalsTexts, match.opponentTeamGoals);
    showPicture(yourTeamNameImages, yourTeamName, TeamSelection::humanTeamIndex);
    showPicture(opponentTeamNameImages, opponentTeamName, TeamSelection::opponentTeamIndex);
}

bool ButtonAction::inScene(const char* name) const { return engine().currentSceneName() == name; }

bool ButtonAction::cupIsPending() const {
    auto* store = engine().system<platform::SettingsStore>();
    return store && CupFixtures::hasPendingCup(*store);
}

int ButtonAction::storedMatchNumber() const {
    auto* store = engine().system<platform::SettingsStore>();
    // Without a store or a saved number this is 0, which mainMenuDestination treats as a cup with
    // matches still to play.
    return store ? store->getInt("matchNumber", 0) : 0;
}

void ButtonAction::load(const std::string& scene) { engine().loadScene(scene); }

void ButtonAction::showLoading() { setShown(loadingPanel, true); }

void ButtonAction::setGameSpeed(float speed) { engine().clock().setTimeScale(speed); }

void ButtonAction::setMasterVolume(float volume) {
    if (auto* audio = engine().system<platform::AudioSystem>()) audio->setMasterVolume(volume);
}

void ButtonAction::saveSettings() {
    if (auto* store = engine().system<platform::SettingsStore>()) store->save();
}

}  // namespace game
