#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

// What a behaviour can leave behind as its object ends.
enum class Leftover { Call, RepeatingCall, Sequence };

// When it leaves it: in a lateUpdate after its destroy was requested, in onDestroy, or only
// when the test (or a contact call, a GUI pass) asks.
enum class LeftWhen { LateUpdateAfterDestroy, OnDestroy, WhenAsked };

inline const char* nameOf(Leftover what) {
    switch (what) {
        case Leftover::Call: return "a timed call";
        case Leftover::RepeatingCall: return "a repeating call";
        case Leftover::Sequence: return "a sequence";
    }
    return "?";
}

inline const char* nameOf(LeftWhen when) {
    switch (when) {
        case LeftWhen::LateUpdateAfterDestroy: return "in lateUpdate after its destroy";
        case LeftWhen::OnDestroy: return "in onDestroy";
        case LeftWhen::WhenAsked: return "when asked";
    }
    return "?";
}

// Arms work as its object ends and counts how much of it ever runs. None of it should: it
// would run on a freed behaviour, which the address sanitizer reports as a crash.
class Lingerer : public platform::Behaviour {
public:
    Lingerer(int& ran, Leftover what, LeftWhen when) : ran_(&ran), what_(what), when_(when) {
        registerCall("Echo", [this] { ++*ran_; });
    }

    void lateUpdate() override {
        if (when_ == LeftWhen::LateUpdateAfterDestroy && gameObject().isDestroyed()) leave();
    }
    void onDestroy() override {
        if (when_ == LeftWhen::OnDestroy) leave();
    }

    void leave() {
        switch (what_) {
            case Leftover::Call: invoke("Echo", 0.1f); break;
            case Leftover::RepeatingCall: invokeRepeating("Echo", 0, 0.1f); break;
            case Leftover::Sequence: startSequence(echoLater()); break;
        }
    }

private:
    platform::Sequence echoLater() {
        co_await platform::waitSeconds(0.1f);
        ++*ran_;
    }

    int* ran_;
    Leftover what_;
    LeftWhen when_;
};
