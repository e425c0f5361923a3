#include "engine/automation/RandomInput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/automation/Describe.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/Session.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace engine::automation {

namespace {

// More scenes than a change and a load-on-top hold at once means some change left one behind.
constexpr size_t kMostScenesLoaded = 3;

// A word as the script reader takes it back: quoted, with quotes and backslashes escaped.
std::string scriptWord(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

std::string point(Random& r) {
    char b[48];
    std::snprintf(b, sizeof b, "screen:%.3f,%.3f", r.range(0.f, 1.f), r.range(0.f, 1.f));
    return b;
}

// Names of the active objects that satisfy `keep`, in the engine's order (so a seed replays).
template <class F>
std::vector<std::string> names(F keep) {
    std::vector<std::string> out;
    World::forEachObject([&](Object& o) {
        if (o.activeInHierarchy() && !o.name.empty() && keep(o)) out.push_back(o.name);
    });
    return out;
}

class Player {
public:
    Player(const AppConfig& cfg, uint64_t seed, const std::string& logPath) : cfg_(cfg), logPath_(logPath) {
        rng_.seed(seed ^ 0x5EEDF00Dull);
        if (!logPath.empty()) {
            log_ = std::make_unique<std::ofstream>(logPath, std::ios::binary);
            if (!*log_) report_.logProblem = "cannot write the log " + logPath;
        }
        scenes_ = SceneManager::registeredNames();
    }


    RandomInputReport run(uint64_t frames) {
        budget_ = frames;
        stepStart_ = time().frame();
        while (spent() < budget_ && report_.problem.empty()) {
            step();
            report_.frames += time().frame() - stepStart_;
            if (!App::get().running()) restart();   // a new session counts from 0
            stepStart_ = time().frame();
            checkBounds();
        }
        if (held_ && App::get().running()) say({"touch-up"});   // the frame kept for it
        report_.frames += time().frame() - stepStart_;
        if (log_) {
            log_->flush();
            if (!*log_) report_.logProblem = "cannot write the log " + logPath_;
        }
        return report_;
    }

private:
    AppConfig cfg_;
    std::string logPath_;
    uint64_t budget_ = 0;       // frames to play, exactly
    uint64_t stepStart_ = 0;    // the frame counter when this step began
    Random rng_;
    std::unique_ptr<std::ofstream> log_;
    std::vector<std::string> scenes_;
    ScriptRunner runner_;
    RandomInputReport report_;
    bool held_ = false;

    int pick(int n) { return rng_.range(0, n); }
    bool chance(float p) { return rng_.range(0.f, 1.f) < p; }

    uint64_t spent() const { return report_.frames + (time().frame() - stepStart_); }

    // The most frames a command can take, so that the run ends on exactly the frames asked for
    // (a drag of 0.4 s is 400 frames at a millisecond a frame).
    uint64_t costOf(const std::vector<std::string>& w) const {
        const std::string& c = w[0];
        if (c == "frames") return std::stoull(w[1]);
        if (c == "tap" || c == "click") return 2;
        if (c == "drag") return uint64_t(std::max(1.0, std::round(std::stod(w[3]) / cfg_.dt))) + 2;
        if (c == "set-planet" || c == "permission" || c == "network") return 0;
        return 1;   // a touch, the back key, a focus change, a scene load
    }

    void say(const std::vector<std::string>& words) {
        // A held finger keeps one frame for its last lift; what does not fit fills the rest.
        const bool lifts = words[0] == "touch-up", puts = words[0] == "touch-down";
        const uint64_t kept = (held_ && !lifts) || puts ? 1 : 0;
        const uint64_t left = budget_ > spent() ? budget_ - spent() : 0;
        if (costOf(words) + kept > left) {
            const uint64_t keep = held_ ? 1 : 0;
            const uint64_t rest = left > keep ? left - keep : 0;
            if (words[0] != "frames" && rest > 0) say({"frames", std::to_string(rest)});
            else if (words[0] == "frames" && rest > 0) sayNow({"frames", std::to_string(rest)});
            return;
        }
        sayNow(words);
        if (lifts) held_ = false;
        if (puts) held_ = true;
    }

    void sayNow(const std::vector<std::string>& words) {
        if (log_) {
            for (size_t i = 0; i < words.size(); ++i) *log_ << (i ? " " : "") << words[i];
            *log_ << "\n";
        }
        // The words go through the script's own reader, so the log replays exactly.
        std::string line;
        for (size_t i = 0; i < words.size(); ++i) line += (i ? " " : "") + words[i];
        auto parsed = splitWords(line);
        bool quit = false;
        Result r = runner_.runCommand(parsed, quit);
        if (r.code == Result::ScriptError) report_.problem = "the tool made a bad command: " + line + ": " + r.message;
        ++report_.actions;
    }

    void frames(int n) { say({"frames", std::to_string(n)}); }

    void step() {
        const int kind = pick(100);
        if (kind < 22) {                                   // a tap anywhere
            say({"tap", point(rng_)});
        } else if (kind < 34) {                            // a drag
            const std::string from = point(rng_);
            say({"touch-down", from});
            for (int i = 0, n = 1 + pick(12); i < n; ++i) {
                say({"touch-move", point(rng_)});
                if (chance(0.3f)) frames(1 + pick(6));
            }
            if (chance(0.8f)) say({"touch-up"});
        } else if (kind < 40) {                            // a finger lifted or put down and left
            if (held_) say({"touch-up"});
            else say({"touch-down", point(rng_)});
        } else if (kind < 58) {                            // a named button
            auto buttons = names([](Object& o) { return o.get<ui::Button>() != nullptr; });
            if (!buttons.empty()) say({"click", scriptWord(buttons[size_t(pick(int(buttons.size())))])});
        } else if (kind < 68) {                            // whatever is shown, by name
            auto shown = names([](Object& o) { return screenCenterOf(o).has_value(); });
            if (!shown.empty()) {
                const std::string target = scriptWord(shown[size_t(pick(int(shown.size())))]);
                if (chance(0.5f)) say({"tap", target});
                else say({"drag", target, point(rng_), "0.4"});
            }
        } else if (kind < 75) {                            // the back key, now and then twice
            say({"back"});
            if (chance(0.2f)) say({"back"});
        } else if (kind < 79) {                            // the app loses focus
            say({"focus-lost"});
            if (chance(0.8f)) {
                frames(1 + pick(30));
                say({"focus-gained"});
            }
        } else if (kind < 85) {                            // a scene load, at any moment
            if (!scenes_.empty()) {
                if (chance(0.4f)) {
                    const auto& planets = gameHooks().planets;
                    if (!planets.empty()) say({"set-planet", scriptWord(planets[size_t(pick(int(planets.size())))])});
                }
                say({"load-scene", scriptWord(scenes_[size_t(pick(int(scenes_.size())))])});
                ++report_.sceneLoads;
                frames(pick(90));                          // often in the middle of the change
            }
        } else if (kind < 88) {                            // the device's answers change
            static const char* answers[] = {"granted", "denied", "ask-again"};
            static const char* perms[] = {"android.permission.CAMERA", "android.permission.WRITE_EXTERNAL_STORAGE"};
            if (chance(0.5f)) say({"permission", perms[pick(2)], answers[pick(3)]});
            else say({"network", chance(0.5f) ? "on" : "off"});
        } else {                                           // let things play out
            frames(chance(0.7f) ? 1 + pick(60) : 60 + pick(600));
        }
        if (chance(0.5f)) frames(1 + pick(20));
    }

    // The menu's exit button quits the game; a child would start it again.
    void restart() {
        if (log_) *log_ << "# the game quit here; a new run starts on the same data\n";
        endSession();
        if (!startSession(cfg_)) {
            report_.problem = "the game could not start again";
            return;
        }
        held_ = false;
        ++report_.restarts;
    }

    void checkBounds() {
        size_t loaded = 0;
        for (Scene* s : scenes().loaded()) loaded += !s->persistent();
        if (loaded > kMostScenesLoaded) report_.problem = std::to_string(loaded) + " scenes loaded at once";
    }
};

}  // namespace

RandomInputReport runRandomInput(const AppConfig& cfg, uint64_t frames, uint64_t seed, const std::string& logPath) {
    Player p(cfg, seed, logPath);
    return p.run(frames);
}

}  // namespace engine::automation
