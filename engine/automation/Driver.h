#pragma once
// Plays the game without a person: the verbs of the automation scripts, usable from C++ tests
// (the same harness that `--script` drives).
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace engine::automation {

struct Result {
    enum Code { Ok = 0, Failed = 1, ScriptError = 2 };
    Code code = Ok;
    std::string message;
    bool ok() const { return code == Ok; }
    static Result fail(std::string m) { return {Failed, std::move(m)}; }
    static Result error(std::string m) { return {ScriptError, std::move(m)}; }
};

// What only the game knows; the game fills these in when its shell starts.
struct GameHooks {
    std::function<std::string()> screenState;               // the screen-state key's value
    std::function<bool(const std::string&)> setPlanet;      // the entered planet
    std::function<bool(const std::string&)> loadScene;      // through the game's scene loader
    std::vector<std::string> planets;                       // what setPlanet accepts (random play picks from them)
};
GameHooks& gameHooks();

class Driver {
public:
    // Stepwise, a verb that needs frames only lays its steps out and returns at once (its
    // failure, if any, comes from takeSteps()); the owner of the loop then calls takeSteps()
    // before each frame. Otherwise (the default) every verb has run its frames when it returns.
    void setStepwise(bool on) { stepwise_ = on; }
    bool idle() const { return plan_.empty(); }
    // Runs the laid-out steps up to the next one that needs a frame: Frame (run one frame, then
    // call again), Done (nothing left) or Failed (the plan is dropped).
    struct StepOutcome {
        enum State { Frame, Done, Failed };
        State state = Done;
        Result result;
    };
    StepOutcome takeSteps() { return advance(); }

    // Time
    void frames(int n);
    void wait(double seconds);                 // as many frames as fill that much game time
    Result waitScene(const std::string& name, double timeout);
    Result waitPref(const std::string& key, const std::string& value, double timeout);
    Result waitActive(const std::string& name, double timeout);
    Result waitUntil(const std::function<bool()>& cond, double timeout, const std::string& what);

    // Touch: TARGET is an object name, "screen:X,Y" (0-1 from the top-left) or "world:X,Y".
    Result tap(const std::string& target);
    Result touchDown(const std::string& target);
    Result touchMove(const std::string& target);
    Result touchUp();
    Result drag(const std::string& from, const std::string& to, double seconds);
    Result press(const std::string& name);
    Result release(const std::string& name);
    Result click(const std::string& name);
    void back();
    void focusLost();
    void focusGained();

    // Preferences and checks
    Result setPref(const std::string& key, const std::string& type, const std::string& value);
    Result delPref(const std::string& key);
    Result expectPref(const std::string& key, const std::string& value);   // "absent" for a missing key
    Result expectState(const std::string& value);
    Result expectScene(const std::string& name);
    Result expectActive(const std::string& name);
    Result expectInactive(const std::string& name);
    Result expectText(const std::string& name, const std::string& text);

    // Game and simulated services
    Result setPlanet(const std::string& name);
    Result loadScene(const std::string& name);
    Result permission(const std::string& name, const std::string& answer);
    // A simulated camera; `broken` ones are listed but cannot be opened.
    Result camera(const std::string& name, const std::string& facing, bool broken = false);
    Result removeCamera(const std::string& name);   // unplugged: gone from the list, and a live view of it ends
    Result network(const std::string& onOff);

    // Output
    Result screenshot(const std::string& file);
    Result dumpScene(const std::string& file);
    Result dumpPrefs(const std::string& file);

    // Where a target lands on the screen (pixels from the top-left).
    std::optional<Vec2> resolve(const std::string& target, std::string* why = nullptr) const;
    std::string textOf(const Object& o) const;
    std::string sceneJson() const;
    std::string prefsJson() const;

private:
    // One piece of a verb's work, called before each frame until it is no longer Frame.
    using Step = std::function<StepOutcome()>;
    Result schedule(Step step);
    Result runPlan();
    StepOutcome advance();
    static Step act(std::function<void()> fn);
    static Step frameSteps(int n);

    std::deque<Step> plan_;
    bool stepwise_ = false;
};

}  // namespace engine::automation
