#pragma once

#include "hud_audio/SoundFixture.h"
#include "match/GameManager.h"
#include "match/MatchClock.h"
#include "match/MatchClockPlacement.h"
#include "match/MatchDialogs.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

// A match scene reduced to what the half's controller touches: the sound manager, the
// dialogs with their captions and the controller on an object of its own. Every test starts
// a new run, so the match state is made afresh with its defaults.
class MatchFixture : public SoundFixture {
protected:
    MatchFixture() {
        resetRun();
        placeManager();
    }
    ~MatchFixture() override { resetRun(); }

    static void resetRun() {
        game::GameManager::resetToStartOfRun();
        game::MatchClock::resetToStartOfRun();
    }

    static game::GameManager& match() { return game::GameManager::shared(); }

    // The controller and its dialogs, as the match scene places them. Nothing has awoken yet.
    game::MatchClock& placeHalf(bool quickHalf = true) {
        dialogs = game::placeMatchDialogs(engine);
        platform::GameObject& host = engine.createObject("MatchCamera");
        return game::placeMatchClock(host, dialogs, timeOver, quickHalf);
    }

    // Scene start, then play made live, as a kick-off would.
    game::MatchClock& startLiveHalf(bool quickHalf = true) {
        game::MatchClock& half = placeHalf(quickHalf);
        step();
        match().playIsLive = true;
        return half;
    }

    // The half is on its last game second: the next tick ends it.
    void runToFullTime() {
        match().gameTime = game::MatchClock::halfLength;
        match().playIsLive = true;
        step();
    }

    // The scene is left: the controller and its dialogs go.
    void removeHalf(game::MatchClock& half) {
        engine.destroy(half.gameObject());
        engine.destroy(dialogs.halfTimeDialog->transform().root().gameObject());
        step();
    }

    int timesTimeOverPlayed() const {
        int n = 0;
        for (const auto& e : silent->history()) n += e.clipName == "timeOver" && e.kind == platform::PlayKind::AtPoint;
        return n;
    }

    platform::Input& input = engine.addSystem<platform::Input>();
    platform::Gui& gui = engine.addSystem<platform::Gui>(engine, input);
    std::shared_ptr<const platform::AudioClip> timeOver = clip("timeOver", 1.5f);
    game::MatchDialogs dialogs;
};
