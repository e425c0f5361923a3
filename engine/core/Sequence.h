#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   engine::Sequence Blink() {
//       co_await engine::wait(0.5);          // game time: stands still at time scale 0
//       co_await engine::nextFrame();        // resumes in the next frame, after the frame calls
//       co_await engine::endOfFrame();       // resumes after this frame has been drawn
//       co_await engine::until([&] { return !voice.isPlaying(); });  // checked now, then once a frame
//       co_await OtherSequence();            // runs it inline and waits for it
//       co_await someHandle;                 // waits until another running sequence ends
//   }
//   handle = component.start(Blink());
//
// A sequence started with start() runs at once up to its first wait. Stopping a sequence from
// inside itself takes effect at its next wait. All sequences of a component end when the
// component goes away, its object is removed or deactivated, or its scene is unloaded.
#include "engine/core/Coroutine.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
struct SequenceState;

struct WaitSpec {
    enum class Kind { None, Seconds, Frame, EndOfFrame, Condition, Other };
    Kind kind = Kind::None;
    double until = 0;           // Seconds: game time to reach
    uint64_t frame = 0;         // the frame in which the wait began
    std::function<bool()> condition;
    std::weak_ptr<SequenceState> other;
};

class Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;
        std::coroutine_handle<> parent;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return bool(h_); }

    // co_await on a Sequence runs it as a child of the awaiting one.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };
    ChildAwaiter operator co_await() & { return {h_}; }
    ChildAwaiter operator co_await() && { return {h_}; }

private:
    void reset() { if (h_) { h_.destroy(); h_ = {}; } }
    Handle h_;
};

// Refers to a started sequence; cheap to copy; stale handles are harmless.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> s) : s_(std::move(s)) {}
    bool running() const;
    void stop();
    explicit operator bool() const { return running(); }

    struct Awaiter {
        std::weak_ptr<SequenceState> other;
        bool await_ready() const noexcept;
        void await_suspend(Sequence::Handle h) noexcept;
        void await_resume() noexcept {}
    };
    Awaiter operator co_await() const { return {s_}; }

private:
    std::weak_ptr<SequenceState> s_;
};

// --- the waits ---
struct WaitAwaiter {
    WaitSpec spec;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Sequence::Handle h) noexcept;
    void await_resume() noexcept {}
};
WaitAwaiter wait(double seconds);      // game time
WaitAwaiter nextFrame();
WaitAwaiter endOfFrame();
WaitAwaiter untilCondition(std::function<bool()> condition);

// GCC 12 destroys a lambda written inside a co_await expression twice, so a capture with a
// destructor (a shared_ptr, a string) would be released twice. Conditions therefore capture
// only plain values, pointers and references (`[this]`, `[op = ptr.get()]`); this refuses the rest.
template <class F>
WaitAwaiter until(F&& condition) {
    using Fn = std::remove_cvref_t<F>;
    static_assert(std::is_same_v<Fn, std::function<bool()>> || std::is_trivially_destructible_v<Fn>,
                  "until(): capture only pointers, references and plain values (see the note above)");
    return untilCondition(std::function<bool()>(std::forward<F>(condition)));
}

// One running root sequence (engine side).
struct SequenceState {
    Sequence::Handle root;
    std::coroutine_handle<> leaf;
    WaitSpec wait;
    Component* owner = nullptr;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

}  // namespace engine
