#pragma once
// The app loop. One frame, in this order:
//   1. input: queued touch, back-key and focus events are applied; focus changes reach
//      every component's Focus()
//   2. Started() of components that have not started yet
//   3. physics: for each 0.02 s step of accumulated game time: FixedUpdate() of every
//      component, then the physics world steps; the step's contact begin/end events reach the
//      components of both objects right after it (so before this frame's Update calls)
//   4. Update() of every active, enabled component
//   5. timed sequences: waits on game time, frames and conditions resume
//   6. systems' late work (animation, particles, trails, UI layout)
//   7. drawing (System::draw draws the frame but does not present it yet)
//   8. end-of-frame waits resume (a capture made now reads the finished frame); then
//      System::afterDraw presents
//   9. removed objects and unloaded scenes go; scene loads requested so far are built
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

class Object;
class Scene;

// Paces frames to absolute deadlines one display period apart: each frame's deadline is the last
// one plus the period, so a frame that takes longer or a wake-up that comes late does not push
// the ones after it (no drift), and a frame that misses a whole period starts a new row of
// deadlines from now instead of rushing to catch up. The wait before a deadline is slept except
// for a small margin, about as long as most wake-ups come late, which is passed yielding the
// core; so it neither spins nor wakes a period late on a core that another process keeps busy.
class FramePacer {
public:
    // Seconds from now until the next deadline after a frame that ended at `now`, and the
    // deadline moves on by `period`.
    double next(double now, double period);
    double deadline() const { return deadline_; }
    // The part of a wait that is slept (the rest is yielded): the wait less the margin.
    double sleepPart(double wait) const { return wait > margin_ ? wait - margin_ : 0.0; }
    // How late a sleep woke up (seconds past what was asked): the margin follows how late most
    // are, so the slept part ends just before the deadline.
    void sleptLate(double late);
    double margin() const { return margin_; }

private:
    double deadline_ = -1;
    double margin_ = 0.0002;
};

struct AppConfig {
    bool headless = false;
    std::string dataDir;           // preference store and saved files
    std::string cacheDir;          // rasterised pictures kept between runs; empty = none
    double dt = 1.0 / 60.0;        // headless frame time
    uint64_t seed = 1;
    std::string entryScene = "Menu";
    std::string startScene;        // --scene: loaded once the entry scene's persistent objects exist
    int width = 1280, height = 720;
    bool quietLog = false;
    bool fullscreen = false;       // --fullscreen: the window starts covering the screen
    bool fullRedraw = false;       // --full-redraw: every frame drawn in full, not only what changed
};

// A part of the engine with work in the frame (drawing, physics, sound, platform services).
class System {
public:
    virtual ~System() = default;
    virtual const char* name() const = 0;
    virtual void init(const AppConfig&) {}
    virtual void shutdown() {}
    virtual void beginFrame() {}                 // after input
    virtual void physicsStep(float /*dt*/) {}
    virtual void lateUpdate() {}                 // after sequences, before drawing
    virtual void draw() {}
    virtual void afterDraw() {}
    virtual void graphicsLost() {}               // the renderer's textures or targets were lost
    virtual void objectRemoved(Object&) {}       // just before an object is freed
    virtual void sceneUnloaded(Scene&) {}
};

using SystemFactory = std::function<std::unique_ptr<System>()>;
struct SystemRegistrar {
    SystemRegistrar(int order, SystemFactory f);   // lower order initialises first
};

class App {
public:
    static App& get();
    bool running() const { return running_; }
    const AppConfig& config() const { return cfg_; }
    bool headless() const { return cfg_.headless; }

    // Sets the engine up (systems, seed, data dir) and loads the entry scene.
    bool init(const AppConfig& cfg);
    void frame();                         // one frame (headless: exactly cfg.dt)
    // One turn of the run loop without waiting: a frame, or, while the window is hidden, only
    // its events (after the one frame that hands the focus loss out). True when a frame ran.
    // The browser's animation frame calls this; it paces itself and runs nothing in a hidden tab.
    bool turn();
    // The desktop's turn: turn(), then the rest of a 60th of a second slept; while the window is
    // hidden, a sleeping wait for its events and no frame. True when a frame was run.
    bool step();
    // Runs turns until quit (windowed: real time; headless: as fast as it can). Before each
    // frame `beforeFrame`, when given, may inject input; false from it ends the loop. `done`
    // runs once the loop has ended. The desktop loops here and returns after `done`; in the
    // browser the animation frame runs the turns, and this returns at once.
    void run(std::function<bool()> beforeFrame = {}, std::function<void()> done = {});
    void quit() { running_ = false; }
    void shutdown();

    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }

    // Called once per frame between frames (scripts, tests); may inject input.
    std::function<void()> beforeFrameHook;

    // One platform event into input, focus and quit (the windowed pump calls it for each).
    void handleEvent(const SDL_Event& e);
    // A minimised or hidden window (or an app in the background): after one frame that hands
    // out the focus loss, run() draws nothing and sleeps between event checks.
    bool hidden() const { return hidden_; }

private:
    void pumpEvents();
    void waitForNextFrame();       // windowed: until the next deadline of the display's period
    double displayPeriod();
    AppConfig cfg_;
    bool running_ = false;
    bool inited_ = false;
    bool startSceneLoaded_ = false;
    bool hidden_ = false;
    bool hiddenSettled_ = false;   // the frame that hands out the focus loss has run
    double lastTicks_ = 0;
    FramePacer pacer_;
    double period_ = 1.0 / 60.0;
    double periodCheckedAt_ = -1;
    std::vector<std::unique_ptr<System>> systems_;
};

// Asset lookup: generated content (build tree) first, then the authored content folder.
std::string assetPath(const std::string& relative);
bool assetExists(const std::string& relative);

}  // namespace engine
