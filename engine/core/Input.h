#pragma once
// Touch, pointer, back key and app focus. The desktop mouse's left button is the first finger.
// Positions are screen pixels from the top-left corner.
#include <deque>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The keys the desktop uses in place of held buttons.
enum class Key { Left, Right, Up, Down, Space, Count };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

class Input {
public:
    int touchCount() const { return int(touches_.size()); }
    Touch touch(int i) const { return touches_.at(i); }
    bool touching() const { return !touches_.empty(); }
    bool touchBegan() const { return !touches_.empty() && touches_[0].phase == TouchPhase::Began; }
    bool touchEnded() const {
        return !touches_.empty() && (touches_[0].phase == TouchPhase::Ended || touches_[0].phase == TouchPhase::Canceled);
    }
    Vec2 pointerPosition() const { return pointer_; }
    bool backPressed() const { return back_; }      // went down this frame
    bool hasFocus() const { return focus_; }
    bool keyHeld(Key k) const { return keys_[size_t(k)]; }
    bool keyPressed(Key k) const { return keys_[size_t(k)] && !keysBefore_[size_t(k)]; }    // this frame
    bool keyReleased(Key k) const { return !keys_[size_t(k)] && keysBefore_[size_t(k)]; }   // this frame

    bool multiTouch() const { return multiTouch_; }
    void setMultiTouch(bool on) { multiTouch_ = on; }

    // --- event side (platform pump, scripts and tests) ---
    void pointerDown(Vec2 pos, int id = 0);
    void pointerMove(Vec2 pos, int id = 0);
    void pointerUp(int id = 0);
    void pointerCancel(int id = 0);
    void backKey();
    void setFocus(bool on);
    void key(Key k, bool down);

    // engine side: applies the queued events; returns focus changes to deliver (true = gained)
    std::vector<bool> beginFrame();

private:
    struct Event { enum Kind { Down, Move, Up, Cancel, Back, Focus, KeyEvent } kind; Vec2 pos; int id; bool on; };
    std::deque<Event> queue_;
    std::vector<Touch> touches_;
    Vec2 pointer_;
    bool back_ = false, focus_ = true, multiTouch_ = true;
    bool keys_[size_t(Key::Count)] = {}, keysBefore_[size_t(Key::Count)] = {};
};

Input& input();

}  // namespace engine
