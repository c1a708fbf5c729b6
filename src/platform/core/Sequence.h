#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace platform {

class SequenceScheduler;

// A routine that runs step by step across frames: a C++20 coroutine returning Sequence.
//
//   Sequence Kicker::pass() {
//       play("Pass");
//       co_await waitSeconds(0.3f);
//       releaseBall();
//   }
//   ...
//   startSequence(pass());
//
// It runs until its first wait as soon as it is started, then resumes in the sequence
// phase of the frame in which its wait has come due (never in the frame it waited in).
class Sequence {
public:
    struct promise_type {
        SequenceScheduler* scheduler = nullptr;
        double resumeAt = 0;          // game-clock time the current wait ends
        std::uint64_t waitedInFrame = 0;

        Sequence get_return_object() {
            return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Game logic throws nothing; an escaped exception is a bug worth stopping for.
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Hands the coroutine over to whoever runs it.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// co_await waitSeconds(s): waits s seconds of game clock (and at least one frame).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await nextFrame(): waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float s) { return WaitSeconds{s}; }
inline NextFrame nextFrame() { return NextFrame{}; }

}  // namespace platform
