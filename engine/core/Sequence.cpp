/*
 * Runs C++20 coroutines as timed sequences, with one shared SequenceState per started root. An
 * awaiter writes what it waits for into the state's wait and suspends; the runner's two ticks test
 * that wait and resume leaf, the innermost coroutine of the chain. Awaiting a child moves leaf
 * down and finishing it moves leaf back up, so a nested chain has one wait at a time. Coroutine
 * frames are destroyed in finish(), while the states leave the list later, in compact().
 */
#include "engine/core/Sequence.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"

namespace engine {

SequenceRunner& sequences() {
    static SequenceRunner r;
    return r;
}

// --- coroutine plumbing ---

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    // A finished child hands control straight to its parent and makes it the leaf again. A
    // finished root only marks the state done; it stays suspended here, so finish() can destroy
    // its frame once resume() gets control back.
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.state) p.state->leaf = p.parent;
        return p.parent;
    }
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type for the log line; the program then aborts, so no
        // exception reaches resume().
        throw;
    } catch (const std::exception& e) {
        logLine(std::string("a timed sequence failed: ") + e.what());
    } catch (...) {
        logLine("a timed sequence failed");
    }
    std::abort();
}

std::coroutine_handle<> Sequence::ChildAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().parent = parent;
    child.promise().state = parent.promise().state;
    if (child.promise().state) child.promise().state->leaf = child;
    return child;
}

bool SequenceHandle::running() const {
    auto s = s_.lock();
    return s && !s->done && !s->stopped;
}

void SequenceHandle::stop() {
    if (auto s = s_.lock()) sequences().stop(*s);
}

bool SequenceHandle::Awaiter::await_ready() const noexcept {
    auto s = other.lock();
    return !s || s->done || s->stopped;
}

void SequenceHandle::Awaiter::await_suspend(Sequence::Handle h) noexcept {
    if (auto* st = h.promise().state) {
        st->wait = {};
        st->wait.kind = WaitSpec::Kind::Other;
        st->wait.other = other;
        st->wait.frame = time().frame();
    }
}

void WaitAwaiter::await_suspend(Sequence::Handle h) noexcept {
    if (auto* st = h.promise().state) {
        st->wait = spec;
        st->wait.frame = time().frame();
        // wait(0.5) begun at game time 10.0 turns the duration 0.5 into the deadline 10.5.
        if (spec.kind == WaitSpec::Kind::Seconds) st->wait.until = time().now() + spec.until;
    }
}

WaitAwaiter wait(double seconds) {
    WaitAwaiter a;
    a.spec.kind = WaitSpec::Kind::Seconds;
    a.spec.until = seconds;  // made absolute when the wait begins
    return a;
}
WaitAwaiter nextFrame() {
    WaitAwaiter a;
    a.spec.kind = WaitSpec::Kind::Frame;
    return a;
}
WaitAwaiter endOfFrame() {
    WaitAwaiter a;
    a.spec.kind = WaitSpec::Kind::EndOfFrame;
    return a;
}
WaitAwaiter untilCondition(std::function<bool()> condition) {
    WaitAwaiter a;
    a.spec.kind = WaitSpec::Kind::Condition;
    // Tested before the move below empties condition; true means co_await does not suspend at all.
    a.ready = condition && condition();
    a.spec.condition = std::move(condition);
    return a;
}

// --- the runner ---

std::shared_ptr<SequenceState> SequenceRunner::add(Sequence::Handle root, Component* owner) {
    auto st = std::make_shared<SequenceState>();
    st->root = root;
    st->leaf = root;
    st->owner = owner;
    root.promise().state = st.get();
    states_.push_back(st);
    return st;
}

void SequenceRunner::resume(const std::shared_ptr<SequenceState>& keep) {
    SequenceState& s = *keep;
    if (s.done || s.stopped || !s.leaf) return;
    s.wait = {};
    s.running = true;
    ++depth_;
    s.leaf.resume();
    --depth_;
    s.running = false;
    // A stop() made during the run could not destroy the frame, so it is done here.
    if (s.done || s.stopped) finish(s);
}

void SequenceRunner::finish(SequenceState& s) {
    if (s.running) return;  // stopped from inside itself: ends at its wait
    s.leaf = {};
    if (s.root) {
        auto r = s.root;
        // Cleared before destroy(), since destructors of the frame's locals may call stop() again
        // and must find no root.
        s.root = {};
        r.destroy();
    }
}

void SequenceRunner::stop(SequenceState& s) {
    if (s.done && !s.root) return;
    s.stopped = true;
    finish(s);
}

void SequenceRunner::stopOwnedBy(const Component* owner) {
    for (size_t i = 0; i < states_.size(); ++i) {
        auto st = states_[i];
        if (st->owner == owner && !st->stopped && !(st->done && !st->root)) stop(*st);
    }
}

void SequenceRunner::tickFrame() {
    const uint64_t frame = time().frame();
    const double now = time().now();
    // Sequences added during this tick lie past n and wait for the next one; the copied pointer
    // keeps a state alive if the list changes meanwhile.
    const size_t n = states_.size();
    for (size_t i = 0; i < n && i < states_.size(); ++i) {
        auto st = states_[i];
        if (st->done || st->stopped || st->running || !st->leaf) continue;
        const WaitSpec& w = st->wait;
        bool due = false;
        switch (w.kind) {
            case WaitSpec::Kind::None: due = true; break;
            // The frame test makes even wait(0) last until a later frame; the 1e-7 absorbs
            // rounding in the summed game time.
            case WaitSpec::Kind::Seconds: due = frame > w.frame && now + 1e-7 >= w.until; break;
            case WaitSpec::Kind::Frame: due = frame > w.frame; break;
            case WaitSpec::Kind::Condition: due = frame > w.frame && (!w.condition || w.condition()); break;
            case WaitSpec::Kind::Other: {
                auto o = w.other.lock();
                // No frame test: if the other sequence ended earlier in this same tick, the waiter
                // goes on now.
                due = !o || o->done || o->stopped;
                break;
            }
            case WaitSpec::Kind::EndOfFrame: break;
        }
        if (due) resume(st);
    }
    if (depth_ == 0) compact();
}

void SequenceRunner::tickEndOfFrame() {
    const size_t n = states_.size();
    for (size_t i = 0; i < n && i < states_.size(); ++i) {
        auto st = states_[i];
        if (st->done || st->stopped || st->running || !st->leaf) continue;
        if (st->wait.kind == WaitSpec::Kind::EndOfFrame) resume(st);
    }
    // Compacting inside a resume would shift the indices an outer tick is using.
    if (depth_ == 0) compact();
}

void SequenceRunner::compact() {
    std::erase_if(states_, [](const std::shared_ptr<SequenceState>& s) { return !s->root && !s->running; });
}

void SequenceRunner::clear() {
    for (auto& s : states_) {
        s->stopped = true;
        s->running = false;
        finish(*s);
    }
    states_.clear();
}

size_t SequenceRunner::count() const {
    size_t n = 0;
    for (auto& s : states_)
        if (s->root && !s->done && !s->stopped) ++n;
    return n;
}

}  // namespace engine
