#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

Input& input() {
    static Input in;
    return in;
}

void Input::pointerDown(Vec2 pos, int id) { queue_.push_back({Event::Down, pos, id, false}); }
void Input::pointerMove(Vec2 pos, int id) { queue_.push_back({Event::Move, pos, id, false}); }
void Input::pointerUp(int id) { queue_.push_back({Event::Up, {}, id, false}); }
void Input::pointerCancel(int id) { queue_.push_back({Event::Cancel, {}, id, false}); }
void Input::backKey() { queue_.push_back({Event::Back, {}, 0, false}); }
void Input::setFocus(bool on) { queue_.push_back({Event::Focus, {}, 0, on}); }
void Input::key(Key k, bool down) { queue_.push_back({Event::KeyEvent, {}, int(k), down}); }

std::vector<bool> Input::beginFrame() {
    std::vector<bool> focusChanges;
    back_ = false;
    std::copy(std::begin(keys_), std::end(keys_), std::begin(keysBefore_));
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;

    auto findTouch = [&](int id) -> Touch* {
        for (auto& t : touches_)
            if (t.id == id) return &t;
        return nullptr;
    };
    while (!queue_.empty()) {
        Event e = queue_.front();
        if (e.kind == Event::Down) {
            if (!multiTouch_ && !touches_.empty() && touches_[0].id != e.id) { queue_.pop_front(); continue; }
            if (Touch* t = findTouch(e.id)) {
                // Already down: a lost "up" (window lost the mouse); treat as a move.
                t->position = e.pos;
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            } else {
                touches_.push_back({e.id, TouchPhase::Began, e.pos});
            }
            pointer_ = e.pos;
        } else if (e.kind == Event::Move) {
            if (Touch* t = findTouch(e.id)) {
                t->position = e.pos;
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            }
            pointer_ = e.pos;
        } else if (e.kind == Event::Up || e.kind == Event::Cancel) {
            Touch* t = findTouch(e.id);
            // A touch that began this frame ends in the next one, so every press is seen once.
            if (t && t->phase == TouchPhase::Began) break;
            if (t) t->phase = e.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        } else if (e.kind == Event::Back) {
            back_ = true;
        } else if (e.kind == Event::KeyEvent) {
            // A key pressed and let go between two frames is still seen down for one frame.
            if (!e.on && keys_[size_t(e.id)] && !keysBefore_[size_t(e.id)]) break;
            keys_[size_t(e.id)] = e.on;
        } else if (e.kind == Event::Focus) {
            if (e.on != focus_) {
                focus_ = e.on;
                // Keys held when the window went away never come up: let them go.
                if (!focus_) std::fill(std::begin(keys_), std::end(keys_), false);
                focusChanges.push_back(e.on);
            }
        }
        queue_.pop_front();
    }
    return focusChanges;
}

}  // namespace engine
