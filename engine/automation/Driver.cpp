/*
 * Turns named actions into work for a running game: a verb resolves its target, queues small steps
 * in plan_, and those steps feed the input system and ask for frames. By default schedule() drains
 * the queue before returning; in stepwise mode the steps stay queued and the loop's owner pulls
 * them through takeSteps(). Checks, preference edits and dumps skip the queue and act on the
 * current state at once, so in stepwise mode they belong after the queue has run empty. Game
 * callbacks and simulated services sit in two process-wide objects shared by all drivers.
 */
#include "engine/automation/Driver.h"
#include "engine/automation/Json.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/automation/Simulated.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Graphic.h"
#include "engine/render/TextLabel.h"
#include "engine/automation/Describe.h"
#include "engine/automation/ScriptRunner.h"

namespace engine::automation {

// Built on first use and returned by reference, so whatever the game stores here is seen by every
// driver. The function members start empty and must be tested before a call.
GameHooks& gameHooks() {
    static GameHooks h;
    return h;
}
// Also one instance per process: cameras and permission answers added through one Driver remain
// after that Driver is gone.
SimulatedServices& simulated() {
    static SimulatedServices s;
    return s;
}

namespace {
// Six significant digits keep float noise out of messages and dumps: 0.1f widened to double prints
// as 0.1. Large values lose digits in exchange, so 1234567 prints as 1.23457e+06.
std::string fmtFloat(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}
// On false, a may already have been overwritten, so callers must use neither output.
bool parsePair(const std::string& s, float& a, float& b) {
    auto comma = s.find(',');
    if (comma == std::string::npos) return false;
    try {
        size_t i1 = 0, i2 = 0;
        a = std::stof(s.substr(0, comma), &i1);
        b = std::stof(s.substr(comma + 1), &i2);
        // Both numbers must use up their whole side of the comma. For "0.5,0.25" the comma is at
        // 3, i1 is 3 and i2 is 4, which equals 8 - 3 - 1. "0.5x,1" stops at 3 with the comma at 4
        // and is refused, as is a third number. Text with no number at all makes stof throw, which
        // also ends as false.
        return i1 == comma && i2 == s.size() - comma - 1;
    } catch (...) {
        return false;
    }
}
bool writeFile(const std::string& path, const std::string& text) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // The error code is deliberately not looked at: if the folder could not be made, opening the
    // file below fails and reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    f << text;
    // A full disk refuses the bytes only when they leave the stream's buffer.
    f.flush();
    f.close();
    // close() sets the fail bit when it cannot finish, so this one test covers the write, the
    // flush and the close.
    return !f.fail();
}
// A whole PNG of that size: its signature, the size in its first chunk, and its closing chunk
// at the very end (a write cut short by a full disk has no end).
bool readsBackAs(const std::string& png, int w, int h) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(png, ec)) return false;   // a device never reads back
    std::ifstream f(png, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), {});
    static const char kHead[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    static const char kEnd[] = "\0\0\0\0IEND\xae\x42\x60\x82";
    // The lengths are passed explicitly because both patterns contain zero bytes, where a C-string
    // comparison would stop. The size test comes first so that the 24 leading bytes and the 12
    // closing ones exist and do not overlap, which also keeps the reads at 16 to 23 in range.
    if (bytes.size() < 24 + 12 || bytes.compare(0, 16, kHead, 16) != 0 ||
        bytes.compare(bytes.size() - 12, 12, kEnd, 12) != 0)
        return false;
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        // PNG stores numbers with the highest byte first: 0, 0, 4, 56 gives 4 * 256 + 56 = 1080.
        // The cast to uint8_t keeps bytes above 127 from being sign-extended where char is signed.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | uint8_t(bytes[at + i]);
        return v;
    };
    return be32(16) == uint32_t(w) && be32(20) == uint32_t(h);
}
}  // namespace

// --- time ---

// Headless, a frame is exactly cfg.dt, so waits count frames (and runs repeat to the frame).
// In a window frames take real time: they are paced to 60 a second so a person can watch, and
// waits count the clock instead.
//
// Every verb that needs frames lays its work out as steps, each called once before a frame
// until it is done. Called from C++ the verb runs its steps at once, a frame at a time; a
// script runner that owns the loop (the browser's animation frame) takes them one frame at a
// time instead (takeSteps()), so nothing here ever blocks a loop it does not own.
static void oneFrame() { App::get().step(); }

// How many frames of dt make `seconds`; none for a negative or undefined time, and never more
// than an int holds (a script's values are checked before this; calls from C++ are not).
static int framesFor(double seconds, double dt) {
    // Written as negated comparisons so that NaN, which compares false with everything, also lands
    // here.
    if (!(seconds > 0) || !(dt > 0)) return 0;
    // A part of a frame counts as a whole one, so 2.5 becomes 3. The small subtraction absorbs
    // division error: 5.0000000001 stays 5 instead of costing a sixth frame.
    const double n = std::ceil(seconds / dt - 1e-9);
    // The comparison is made in double, before the cast, because converting an out-of-range double
    // to int is undefined. Stopping one below INT_MAX leaves room for the + 1 in waitUntil().
    return n >= double(INT_MAX - 1) ? INT_MAX - 1 : int(n);
}

// In stepwise mode the returned Ok only means the step was queued. A verb must therefore capture
// by value everything its steps need, since its arguments may be gone when they run.
Result Driver::schedule(Step step) {
    plan_.push_back(std::move(step));
    if (stepwise_) return {};
    return runPlan();
}

// The steps that ask for frames here also check that the app is still running, which is what ends
// this loop when the game quits in the middle of a wait.
Result Driver::runPlan() {
    for (;;) {
        StepOutcome o = advance();
        if (o.state == StepOutcome::Frame) oneFrame();
        else return o.result;
    }
}

// Finished steps are run through without a frame between them, so an input event and the frame
// request queued after it take effect before the same frame. A step that wants a frame stays at
// the front and is called again next time, keeping its own counters.
Driver::StepOutcome Driver::advance() {
    while (!plan_.empty()) {
        StepOutcome o = plan_.front()();
        if (o.state == StepOutcome::Frame) return o;
        plan_.pop_front();
        if (o.state == StepOutcome::Failed) {
            // Later steps were laid out on the assumption that this one succeeds, so they are
            // dropped with it.
            plan_.clear();
            return o;
        }
    }
    return {StepOutcome::Done, {}};
}

// Wraps an action that takes no frame and cannot fail. Queue a frame step after it if the game has
// to react before the next action.
Driver::Step Driver::act(std::function<void()> fn) {
    return [fn = std::move(fn)]() -> StepOutcome {
        fn();
        return {StepOutcome::Done, {}};
    };
}

// For n = 2 the calls return Frame, Frame, Done: the frame is run by the caller after each Frame.
// Zero or negative counts finish at once.
Driver::Step Driver::frameSteps(int n) {
    return [left = n]() mutable -> StepOutcome {
        if (left <= 0 || !App::get().running()) return {StepOutcome::Done, {}};
        --left;
        return {StepOutcome::Frame, {}};
    };
}

void Driver::frames(int n) { schedule(frameSteps(n)); }

void Driver::wait(double seconds) {
    if (!App::get().headless()) {
        // The clock starts when the wait does, not when it was asked for.
        schedule([seconds, until = -1.0]() mutable -> StepOutcome {
            // The negative value marks a deadline not yet set; the first call replaces it.
            if (until < 0) until = time().unscaledNow() + seconds;
            if (!App::get().running() || time().unscaledNow() >= until) return {StepOutcome::Done, {}};
            return {StepOutcome::Frame, {}};
        });
        return;
    }
    double dt = App::get().config().dt;
    frames(framesFor(seconds, dt));
}

// The condition is tested before each frame, so one that already holds costs no frames. If the app
// stops running, the wait ends with the same failure as a timeout.
Result Driver::waitUntil(const std::function<bool()>& cond, double timeout, const std::string& what) {
    const bool headless = App::get().headless();
    const double dt = App::get().config().dt;
    const int limit = framesFor(timeout, dt) + 1;
    // The copy capture takes cond and what themselves, not the references, so the step can outlive
    // this call.
    return schedule([=, i = 0, until = -1.0]() mutable -> StepOutcome {
        if (until < 0) until = time().unscaledNow() + timeout;
        if (cond()) return {StepOutcome::Done, {}};
        // Headless, the limit is a frame count with a little slack: a timeout of 1 s at dt 0.02
        // gives limit 51, and i running from 0 to 51 allows 52 frames. In a window only the clock
        // decides.
        const bool timeLeft = headless ? i <= limit : time().unscaledNow() <= until;
        if (App::get().running() && timeLeft) {
            ++i;
            return {StepOutcome::Frame, {}};
        }
        if (cond()) return {StepOutcome::Done, {}};
        return {StepOutcome::Failed, Result::fail("timed out after " + fmtFloat(timeout) + " s waiting for " + what)};
    });
}

Result Driver::waitScene(const std::string& name, double timeout) {
    return waitUntil([name] { return scenes().active() && scenes().active()->name() == name; }, timeout,
                     "scene " + name + " (active: " + (scenes().active() ? scenes().active()->name() : "none") + ")");
}

Result Driver::waitPref(const std::string& key, const std::string& value, double timeout) {
    // Uses the same matching as expectPref(), including "absent" and the float tolerance. The step
    // holds this, so the Driver must stay alive and in place while the wait is queued.
    return waitUntil([this, key, value] { return expectPref(key, value).ok(); }, timeout,
                     "preference " + key + " = " + value);
}

Result Driver::waitActive(const std::string& name, double timeout) {
    return waitUntil([name] { return World::find(name) != nullptr; }, timeout, "active object " + name);
}

// --- targets and touches ---

std::optional<Vec2> Driver::resolve(const std::string& target, std::string* why) const {
    // The prefixes are tested before any name lookup, so an object whose name begins with
    // "screen:" or "world:" cannot be reached by name. The result is a snapshot: later steps do
    // not follow a target that moves.
    Vec2 screen = engine::screenSize();
    float a = 0, b = 0;
    if (target.rfind("screen:", 0) == 0) {
        if (!parsePair(target.substr(7), a, b)) { if (why) *why = "bad screen point " + target; return std::nullopt; }
        // Fractions scale to pixels: "screen:0.5,0.25" on a 1920 by 1080 screen becomes (960,
        // 270).
        return Vec2{a * screen.x, b * screen.y};
    }
    if (target.rfind("world:", 0) == 0) {
        if (!parsePair(target.substr(6), a, b)) { if (why) *why = "bad world point " + target; return std::nullopt; }
        Camera* cam = Camera::main();
        if (!cam) { if (why) *why = "no camera to place " + target; return std::nullopt; }
        return cam->worldToScreen({a, b});
    }
    Object* o = World::find(target);
    if (!o) { if (why) *why = "no active object named " + target; return std::nullopt; }
    if (auto p = screenCenterOf(*o)) return p;
    if (why) *why = "object " + target + " has no place on the screen";
    return std::nullopt;
}

// Declares why_ and the result in the caller's own scope and may return from it, so it can be used
// only once per function. drag() has two targets and does the same by hand.
#define RESOLVE_OR_FAIL(var, target)                              \
    std::string why_;                                             \
    auto var = resolve(target, &why_);                            \
    if (!var) return Result::fail(why_);

// The press and the release each get a frame of their own, so the game sees the finger down for
// one whole frame before it lifts. All touch verbs share pointer 0.
Result Driver::tap(const std::string& target) {
    RESOLVE_OR_FAIL(p, target);
    Vec2 at = *p;
    schedule(act([at] { input().pointerDown(at, 0); }));
    frames(1);
    schedule(act([] { input().pointerUp(0); }));
    frames(1);
    return {};
}

// The finger stays down after this returns, until touchUp(), release() or another verb that lifts
// pointer 0.
Result Driver::touchDown(const std::string& target) {
    RESOLVE_OR_FAIL(p, target);
    Vec2 at = *p;
    schedule(act([at] { input().pointerDown(at, 0); }));
    frames(1);
    return {};
}

Result Driver::touchMove(const std::string& target) {
    RESOLVE_OR_FAIL(p, target);
    Vec2 at = *p;
    schedule(act([at] { input().pointerMove(at, 0); }));
    frames(1);
    return {};
}

Result Driver::touchUp() {
    schedule(act([] { input().pointerUp(0); }));
    frames(1);
    return {};
}

Result Driver::drag(const std::string& from, const std::string& to, double seconds) {
    std::string why;
    // Both ends are resolved before the finger goes down, so a bad destination leaves no touch
    // hanging.
    auto a = resolve(from, &why);
    if (!a) return Result::fail(why);
    auto b = resolve(to, &why);
    if (!b) return Result::fail(why);
    double dt = App::get().config().dt;
    const double n = seconds > 0 ? std::round(seconds / dt) : 0;
    // At least one move is made, even for a zero or very short drag; 0.5 s at dt 0.02 gives 25.
    // The range is checked while n is still a double, before the cast.
    int steps = n >= 1 ? (n < double(INT_MAX - 1) ? int(n) : INT_MAX - 1) : 1;
    const Vec2 pa = *a, pb = *b;
    schedule(act([pa] { input().pointerDown(pa, 0); }));
    frames(1);
    // One step moves the finger and asks for a frame, as many times as the drag has frames.
    schedule([pa, pb, steps, i = 0]() mutable -> StepOutcome {
        if (!App::get().running() || i >= steps) return {StepOutcome::Done, {}};
        ++i;
        // i is raised first, so t runs from 1/steps to exactly 1 and the last move reaches the
        // destination. With 4 steps from x = 100 to 300 the finger visits 150, 200, 250 and 300.
        float t = float(i) / float(steps);
        input().pointerMove({pa.x + (pb.x - pa.x) * t, pa.y + (pb.y - pa.y) * t}, 0);
        return {StepOutcome::Frame, {}};
    });
    schedule(act([] { input().pointerUp(0); }));
    frames(1);
    return {};
}

Result Driver::press(const std::string& name) { return touchDown(name); }
Result Driver::release(const std::string& name) {
    RESOLVE_OR_FAIL(p, name);
    Vec2 at = *p;
    // The move and the lift share one step, so no frame runs between them and the finger comes up
    // at the named object.
    schedule(act([at] {
        input().pointerMove(at, 0);
        input().pointerUp(0);
    }));
    frames(1);
    return {};
}
Result Driver::click(const std::string& name) { return tap(name); }

void Driver::back() {
    schedule(act([] { input().backKey(); }));
    frames(1);
}
// Focus stays off after the frame, until focusGained() or other code sets it back.
void Driver::focusLost() {
    schedule(act([] { input().setFocus(false); }));
    frames(1);
}
void Driver::focusGained() {
    schedule(act([] { input().setFocus(true); }));
    frames(1);
}

// --- preferences ---

Result Driver::setPref(const std::string& key, const std::string& type, const std::string& value) {
    // Values are parsed before the store is touched, so a refused value leaves the old preference
    // as it was. Bad input is a ScriptError, kept apart from the Failed code that an unmet
    // expectation gives.
    int i = 0;
    float f = 0;
    if (type == "int") {
        if (!parsePrefInt(value, i)) return Result::error("set-pref: not an int: " + value);
        prefs().setInt(key, i);
    } else if (type == "float") {
        if (!parsePrefFloat(value, f)) return Result::error("set-pref: not a finite float: " + value);
        prefs().setFloat(key, f);
    } else if (type == "string") {
        prefs().setString(key, value);
    } else {
        return Result::error("set-pref type must be int, float or string, not " + type);
    }
    return {};
}

Result Driver::delPref(const std::string& key) {
    prefs().remove(key);
    return {};
}

// Names the stored type because a type mismatch is a common reason for a failed check: 3 (int) and
// 3 (float) would otherwise look alike. Strings are quoted, which tells a stored "absent" from a
// missing key.
static std::string prefText(const std::string& key) {
    switch (prefs().typeOf(key)) {
        case Prefs::Type::None: return "absent";
        case Prefs::Type::Int: return std::to_string(prefs().getInt(key)) + " (int)";
        case Prefs::Type::Float: return fmtFloat(prefs().getFloat(key)) + " (float)";
        case Prefs::Type::String: return jsonString(prefs().getString(key)) + " (string)";
    }
    return "?";
}

Result Driver::expectPref(const std::string& key, const std::string& value) {
    Prefs::Type t = prefs().typeOf(key);
    bool ok = false;
    // The word is taken as a request for a missing key before the type is considered, so a stored
    // string "absent" does not satisfy it.
    if (value == "absent") ok = t == Prefs::Type::None;
    else if (t == Prefs::Type::String) ok = prefs().getString(key) == value;
    else if (t == Prefs::Type::Int) {
        // The stored type decides how the expected text is read. The whole text must be a number:
        // "12x" stops at 2 of 3 characters and does not match. A throw from stoi leaves ok false
        // and becomes an ordinary mismatch.
        try { size_t i = 0; int v = std::stoi(value, &i); ok = i == value.size() && v == prefs().getInt(key); } catch (...) {}
    } else if (t == Prefs::Type::Float) {
        // The tolerance lets a script write a rounded decimal: 0.3333 matches a stored third,
        // which is about 0.00003 away.
        try { size_t i = 0; float v = std::stof(value, &i); ok = i == value.size() && std::fabs(v - prefs().getFloat(key)) <= 1e-4f; } catch (...) {}
    }
    if (ok) return {};
    return Result::fail("preference " + key + ": expected " + value + ", found " + prefText(key));
}

Result Driver::expectState(const std::string& value) {
    std::string state = gameHooks().screenState ? gameHooks().screenState() : "";
    if (state == value) return {};
    return Result::fail("screen state: expected " + value + ", found \"" + state + "\"");
}

Result Driver::expectScene(const std::string& name) {
    Scene* s = scenes().active();
    std::string found = s ? s->name() : "none";
    if (found == name) return {};
    return Result::fail("active scene: expected " + name + ", found " + found);
}

Result Driver::expectActive(const std::string& name) {
    if (World::find(name)) return {};
    return Result::fail("expected an active object named " + name +
                        (World::findIncludingInactive(name) ? " (it exists but is hidden)" : " (there is none)"));
}

Result Driver::expectInactive(const std::string& name) {
    // A name that no object carries passes too, so this does not prove that the object exists.
    if (!World::find(name)) return {};
    return Result::fail("expected " + name + " to be hidden, but it is active");
}

// A missing label and an empty one both come back as empty text; expectText() asks labelTextOf()
// directly to tell them apart.
std::string Driver::textOf(const Object& o) const { return labelTextOf(o).value_or(""); }

Result Driver::expectText(const std::string& name, const std::string& text) {
    Object* o = World::find(name);
    // Hidden objects are searched only when no active one has the name, so a label can be checked
    // before it is shown.
    if (!o) o = World::findIncludingInactive(name);
    if (!o) return Result::fail("no object named " + name);
    auto t = labelTextOf(*o);
    if (!t) return Result::fail(name + " has no text label");
    if (*t == text) return {};
    return Result::fail("text of " + name + ": expected \"" + text + "\", found \"" + *t + "\"");
}

// --- game and services ---

Result Driver::setPlanet(const std::string& name) {
    if (!gameHooks().setPlanet || !gameHooks().setPlanet(name)) return Result::fail("cannot set the entered planet (no game manager yet?)");
    return {};
}

Result Driver::loadScene(const std::string& name) {
    if (!SceneManager::exists(name)) return Result::fail("unknown scene " + name);
    // A hook that returns true has taken over the load, and this returns without waiting for the
    // scene; follow it with waitScene(). A missing hook, or one that returns false, falls through
    // to the direct replacement.
    if (gameHooks().loadScene && gameHooks().loadScene(name)) return {};
    // No game loader: replace the active scene directly.
    Scene* old = scenes().active();
    auto op = scenes().loadBeside(name);
    frames(1);
    if (op->scene) {
        scenes().setActive(op->scene);
        if (old && old != op->scene) scenes().unload(old);
    }
    return {};
}

Result Driver::permission(const std::string& name, const std::string& answer) {
    if (answer != "granted" && answer != "denied" && answer != "ask-again")
        return Result::error("permission answer must be granted, denied or ask-again");
    // Answers are appended, so several calls for one name line up in the order given instead of
    // replacing each other.
    simulated().permissionAnswers[name].push_back(answer);
    return {};
}

Result Driver::camera(const std::string& name, const std::string& facing, bool broken) {
    if (facing != "front" && facing != "rear") return Result::error("camera facing must be front or rear");
    simulated().cameras.push_back({name, facing == "front", broken});
    return {};
}

Result Driver::removeCamera(const std::string& name) {
    auto& list = simulated().cameras;
    // Names are not kept unique when cameras are added; only the first match is removed.
    auto it = std::find_if(list.begin(), list.end(), [&](const SimulatedCamera& c) { return c.name == name; });
    if (it == list.end()) return Result::error("no camera " + name + " to remove");
    list.erase(it);
    return {};
}

// "on": reachable, online videos play; "off": no network; "no-answer": a network, but no video
// server answers; "video-missing": the server answers that the video is not there.
Result Driver::network(const std::string& onOff) {
    if (onOff == "on" || onOff == "off") {
        // Every accepted word sets both the network and the stream, so nothing lingers from an
        // earlier call: "on" after "no-answer" makes videos play again.
        device().setSimulatedNetwork(onOff == "on");
        device().setSimulatedStream(SimulatedStream::Plays);
    } else if (onOff == "no-answer" || onOff == "video-missing") {
        device().setSimulatedNetwork(true);
        device().setSimulatedStream(onOff == "no-answer" ? SimulatedStream::NoAnswer : SimulatedStream::Missing);
    } else {
        return Result::error("network takes on, off, no-answer or video-missing");
    }
    return {};
}

// --- output ---

Result Driver::screenshot(const std::string& file) {
    // The PNG writer does not notice every refused write (a full disk), so the file must read
    // back as a picture of the screen's size.
    const Vec2 size = engine::screenSize();
    if (!saveScreenshot(file) || !readsBackAs(file, int(size.x), int(size.y)))
        return Result::error("cannot write the screenshot " + file);
    return {};
}

std::string Driver::sceneJson() const {
    std::ostringstream js;
    js << "[\n";
    bool first = true;
    for (Scene* s : scenes().loaded()) {
        // The walk covers the whole world once per loaded scene and filters, which groups the
        // output by scene. Objects that belong to none of the loaded scenes are left out.
        World::forEachObject([&](Object& o) {
            if (o.scene() != s) return;
            if (!first) js << ",\n";
            first = false;
            Vec3 p = o.position();
            Vec3 sc = o.lossyScale();
            js << "  {\"name\": " << jsonString(o.name) << ", \"scene\": " << jsonString(s->name())
               << ", \"active\": " << (o.activeInHierarchy() ? "true" : "false") << ", \"tag\": " << jsonString(o.tag)
               << ", \"position\": [" << fmtFloat(p.x) << ", " << fmtFloat(p.y) << ", " << fmtFloat(p.z)
               << "], \"rotation\": " << fmtFloat(o.rotation()) << ", \"scale\": [" << fmtFloat(sc.x) << ", "
               << fmtFloat(sc.y) << ", " << fmtFloat(sc.z) << "], \"components\": [";
            for (size_t i = 0; i < o.components().size(); ++i)
                js << (i ? ", " : "") << jsonString(o.components()[i]->kind());
            js << "]";
            // The values from describe() are already JSON, so only the key is quoted here; quoting
            // the value would turn numbers and lists into strings.
            for (auto& [k, v] : describe(o)) js << ", " << jsonString(k) << ": " << v;
            js << "}";
        });
    }
    js << "\n]\n";
    return js.str();
}

Result Driver::dumpScene(const std::string& file) {
    if (!writeFile(file, sceneJson())) return Result::error("cannot write " + file);
    return {};
}

std::string Driver::prefsJson() const {
    std::ostringstream js;
    js << "{\n";
    auto keys = prefs().keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string& k = keys[i];
        js << "  " << jsonString(k) << ": ";
        switch (prefs().typeOf(k)) {
            case Prefs::Type::Int: js << prefs().getInt(k); break;
            // The type is not written: a float 2.0 comes out as 2, just like an int.
            case Prefs::Type::Float: js << fmtFloat(prefs().getFloat(k)); break;
            default: js << jsonString(prefs().getString(k)); break;
        }
        js << (i + 1 < keys.size() ? ",\n" : "\n");
    }
    js << "}\n";
    return js.str();
}

Result Driver::dumpPrefs(const std::string& file) {
    if (!writeFile(file, prefsJson())) return Result::error("cannot write " + file);
    return {};
}

}  // namespace engine::automation
