#pragma once

#include "platform/input/TouchEvent.h"

#include <vector>

namespace platform {

class GameObject;

// Tells the pointer listeners of UI elements and viewport pictures what the fingers do to
// them: each finger belongs, from its press to its lift, to the object it went down on.
class PointerDispatcher {
public:
    PointerDispatcher();

    // The object that hears a touch landing on `hit`: the first one up the parent chain
    // with an enabled listener; none if there is none.
    static GameObject* listenerFor(GameObject* hit);

    // `under` is the listening object under the event's position now (listenerFor of what
    // the position hits), or none.
    void dispatch(const TouchEvent& event, GameObject* under);
    // The object is going away: its presses continue without it.
    void forget(const GameObject& object);

private:
    struct Press {
        int fingerId;
        GameObject* pressed;
        bool inside;
    };

    Press* find(int fingerId);
    void down(const TouchEvent& event, GameObject* under);
    void move(Press& press, GameObject* under);
    void lift(Press& press, const TouchEvent& event, GameObject* under);

    std::vector<Press> presses_;
};

}  // namespace platform
