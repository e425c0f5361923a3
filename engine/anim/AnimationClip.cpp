/*
 * Turns animation text into a Controller and samples its tracks at a given time. loadController
 * finds and caches a file's text, and parseController hands the text to a Parser. The Parser first
 * reads line by line, keeping the open state and track between lines, so a key or transition
 * depends on the statement that opened its block. A second pass turns target names into indices
 * and fills in missing lengths, which needs the complete state list. The samplers rely on what a
 * successful parse ensures: at least one key per track and strictly rising key times.
 */
#include "engine/core/CharConv.h"
#include "engine/anim/AnimationClip.h"
#include "engine/platform/Asset.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine::anim {

// The parser uses this to pick a default interpolation and to refuse blending, the animator to
// choose between the two samplers. A sprite path or an on/off value has nothing halfway between
// two keys.
bool isNumeric(Property p) { return p != Property::Sprite && p != Property::Active; }

const char* propertyName(Property p) {
    switch (p) {
        case Property::X: return "x";
        case Property::Y: return "y";
        case Property::Rotation: return "rotation";
        case Property::ScaleX: return "scale.x";
        case Property::ScaleY: return "scale.y";
        case Property::Opacity: return "opacity";
        case Property::Sprite: return "sprite";
        case Property::Active: return "active";
    }
    // Reached only when p holds a value outside the enumerators, since each of them returns above.
    return "?";
}

int Controller::findState(const std::string& name) const {
    // The parser refuses a second state of the same name, so the first match is the only one. It
    // reads -1 as "not declared yet" while reading and as "missing target" afterwards.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}
bool Controller::hasTrigger(const std::string& name) const {
    for (auto& t : triggers)
        if (t == name) return true;
    return false;
}
bool Controller::hasFlag(const std::string& name) const {
    for (auto& f : flags)
        if (f.name == name) return true;
    return false;
}

namespace {

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool parseFloat(const std::string& s, float& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    // Steps over a leading '+' so that "+10" reads as 10, which suits offsets.
    if (b != e && *b == '+') ++b;
    auto r = engine::fromChars(b, e, out);
    // The whole word has to be used up: "1.5s" stops short of e and fails. Infinity and NaN are
    // refused so that they never become a key time, a length or a value.
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

bool parseOnOff(const std::string& s, bool& out) {
    if (s == "on" || s == "true" || s == "1") { out = true; return true; }
    if (s == "off" || s == "false" || s == "0") { out = false; return true; }
    return false;
}

struct Parser {
    std::string source;
    std::string error;
    // fail() puts this in front of the message. After reading, it is set back to the line of the
    // transition or 'default' being checked.
    int line = 0;
    Controller c;
    // Points into c.states, whose storage may move when a state is added, so the 'state' statement
    // aims it anew right after its push_back. Null means that no state block is open.
    State* state = nullptr;
    Track* track = nullptr;
    std::string defaultName;
    int defaultLine = 0;
    // The tracks that the following keys go into ("track . scale" fills two).
    std::vector<size_t> keyTracks;
    // Targets are resolved once every state is known (a transition may point forward).
    std::vector<std::tuple<int, int, std::string>> stateTargets;  // state index (-1 = any), transition index, name

    // Keeps the first message and returns false, so callers can report and leave in one statement.
    bool fail(const std::string& what) {
        if (error.empty()) error = source + ":" + std::to_string(line) + ": " + what;
        return false;
    }

    // "on T -> S", "when F [v] -> S", "end -> S" starting at words[i]
    bool transition(const std::vector<std::string>& w, size_t i, int owner) {
        Transition t;
        // Kept because the target and the trigger or flag name are checked after reading, when the
        // parser's own line has moved on.
        t.line = line;
        size_t arrow = 0;
        for (size_t k = i; k < w.size(); ++k)
            if (w[k] == "->") { arrow = k; break; }
        // The arrow must be the last word but one: in "when F true -> S" it is word 3 of 5, and 3
        // + 2 == 5. Zero can stand for "no arrow" because word 0 is the head of the statement.
        if (arrow == 0 || arrow + 2 != w.size()) return fail("expected '-> <state>' at the end of the transition");
        const std::string& kind = w[i];
        if (kind == "on") {
            if (arrow != i + 2) return fail("expected 'on <trigger> -> <state>'");
            t.kind = Transition::Kind::Trigger;
            t.name = w[i + 1];
        } else if (kind == "when") {
            // The arrow sits two words after 'when' without a value and three with one. Without a
            // value, flagValue keeps its default of true.
            if (arrow != i + 2 && arrow != i + 3) return fail("expected 'when <flag> [true|false] -> <state>'");
            t.kind = Transition::Kind::Flag;
            t.name = w[i + 1];
            if (arrow == i + 3 && !parseOnOff(w[i + 2], t.flagValue)) return fail("flag value must be true or false, not '" + w[i + 2] + "'");
        } else if (kind == "end") {
            if (owner < 0) return fail("'end' transitions belong to a state, not to 'any'");
            if (arrow != i + 1) return fail("expected 'end -> <state>'");
            t.kind = Transition::Kind::End;
        } else {
            return fail("unknown transition '" + kind + "'");
        }
        auto& list = owner < 0 ? c.anyState : c.states[owner].transitions;
        list.push_back(t);
        // Indices are stored instead of pointers because the state and transition lists can still
        // grow and move their elements.
        stateTargets.emplace_back(owner, int(list.size()) - 1, w[arrow + 1]);
        return true;
    }

    bool statement(const std::vector<std::string>& w) {
        const std::string& head = w[0];
        if (head == "trigger") {
            if (w.size() != 2) return fail("expected 'trigger <name>'");
            // Triggers and flags share one set of names, so neither can reuse a name of the other.
            if (c.hasTrigger(w[1]) || c.hasFlag(w[1])) return fail("'" + w[1] + "' is declared twice");
            c.triggers.push_back(w[1]);
            // Closes the open block, so a track or key that follows is an error instead of joining
            // the previous state.
            state = nullptr; track = nullptr;
            return true;
        }
        if (head == "bool") {
            if (w.size() != 2 && w.size() != 3) return fail("expected 'bool <name> [true|false]'");
            if (c.hasTrigger(w[1]) || c.hasFlag(w[1])) return fail("'" + w[1] + "' is declared twice");
            FlagDecl f{w[1], false};
            if (w.size() == 3 && !parseOnOff(w[2], f.initial)) return fail("flag value must be true or false, not '" + w[2] + "'");
            c.flags.push_back(f);
            state = nullptr; track = nullptr;
            return true;
        }
        if (head == "default") {
            if (w.size() != 2) return fail("expected 'default <state>'");
            if (!defaultName.empty()) return fail("a second 'default'");
            // Unlike the other declarations this leaves the open state and track alone, so
            // 'default' may stand inside a state block. The name may also refer to a state
            // declared further down.
            defaultName = w[1];
            defaultLine = line;
            return true;
        }
        if (head == "any") {
            if (w.size() < 2) return fail("expected 'any on|when ...'");
            track = nullptr;
            state = nullptr;
            return transition(w, 1, -1);
        }
        if (head == "state") {
            if (w.size() < 2) return fail("expected 'state <name>'");
            if (c.findState(w[1]) >= 0) return fail("state '" + w[1] + "' is declared twice");
            State s;
            s.name = w[1];
            // Marks the length as not given; run() replaces it with the last key time. An authored
            // length must be above zero, so the two cannot be confused.
            s.length = -1;
            for (size_t i = 2; i < w.size(); ++i) {
                if (w[i] == "loop") s.loop = true;
                else if (w[i] == "length" && i + 1 < w.size()) {
                    if (!parseFloat(w[i + 1], s.length) || s.length <= 0) return fail("length must be a positive number of seconds");
                    ++i;
                } else return fail("unknown state option '" + w[i] + "'");
            }
            c.states.push_back(std::move(s));
            state = &c.states.back();
            track = nullptr;
            return true;
        }
        if (head == "on" || head == "when" || head == "end") {
            if (!state) return fail("a transition outside a state (use 'any' for every state)");
            track = nullptr;
            // The states lie next to each other in the vector, so the pointer difference is the
            // index of the open state.
            return transition(w, 0, int(state - c.states.data()));
        }
        if (head == "track") {
            if (!state) return fail("a track outside a state");
            if (w.size() != 3 && w.size() != 4) return fail("expected 'track <path> <property> [interpolation]'");
            Track t;
            // The empty path is the form that Animator::resolve takes as the animated object
            // itself.
            t.path = w[1] == "." ? "" : w[1];
            std::vector<Property> props;
            const std::string& p = w[2];
            if (p == "x") props = {Property::X};
            else if (p == "y") props = {Property::Y};
            else if (p == "rotation") props = {Property::Rotation};
            else if (p == "scale.x") props = {Property::ScaleX};
            else if (p == "scale.y") props = {Property::ScaleY};
            else if (p == "scale") props = {Property::ScaleX, Property::ScaleY};
            else if (p == "opacity") props = {Property::Opacity};
            else if (p == "sprite") props = {Property::Sprite};
            else if (p == "active") props = {Property::Active};
            else return fail("unknown property '" + p + "'");
            t.property = props[0];
            if (t.property == Property::Active && t.path.empty())
                return fail("an object cannot hide itself (its animator would stop); hide a child instead");
            // Sprite and active start as Step because the check below accepts nothing else for
            // them; writing "step" out is allowed.
            t.interp = isNumeric(t.property) ? Interp::Linear : Interp::Step;
            if (w.size() == 4) {
                const std::string& m = w[3];
                if (m == "linear") t.interp = Interp::Linear;
                else if (m == "ease") t.interp = Interp::Ease;
                else if (m == "easein") t.interp = Interp::EaseIn;
                else if (m == "easeout") t.interp = Interp::EaseOut;
                else if (m == "step") t.interp = Interp::Step;
                else return fail("unknown interpolation '" + m + "'");
                if (!isNumeric(t.property) && t.interp != Interp::Step) return fail(p + " changes in steps; it has no '" + m + "'");
            }
            // Compares the expanded properties, so "scale" after "scale.x" on the same path is
            // refused as well.
            for (auto& s : state->tracks)
                for (Property q : props)
                    if (s.path == t.path && s.property == q) return fail("a second track for " + w[1] + " " + propertyName(q));
            keyTracks.clear();
            for (Property q : props) {
                t.property = q;
                state->tracks.push_back(t);
                keyTracks.push_back(state->tracks.size() - 1);
            }
            // Taken after the last push_back, which may move the tracks. For "scale" it points at
            // the scale.y half, which is enough because both halves read their keys the same way.
            track = &state->tracks.back();
            return true;
        }
        // otherwise a key: <time> <value>
        float time;
        // Whatever is not a keyword lands here, so a misspelt keyword is reported as an unknown
        // statement and not as a bad key.
        if (!parseFloat(head, time)) return fail("unknown statement '" + head + "'");
        if (!track) return fail("a key outside a track");
        if (w.size() != 2) return fail("expected '<time> <value>'");
        if (time < 0) return fail("key time below 0");
        Key k;
        k.time = time;
        // The order of these branches decides what "~" means: a sprite track takes it as plain
        // path text, an active track refuses it, and a numeric track reads it as the starting
        // value.
        if (track->property == Property::Sprite) {
            k.text = w[1];
        } else if (track->property == Property::Active) {
            bool on;
            if (!parseOnOff(w[1], on)) return fail("active takes on or off, not '" + w[1] + "'");
            k.value = on ? 1.f : 0.f;
        } else if (w[1] == "~") {
            k.fromCurrent = true;
        } else if (!parseFloat(w[1], k.value)) {
            return fail("'" + w[1] + "' is not a number");
        }
        for (size_t i : keyTracks) {
            auto& keys = state->tracks[i].keys;
            // Equal times are refused too, because sampleNumeric divides by the gap between
            // neighbouring keys.
            if (!keys.empty() && time <= keys.back().time) return fail("key times must rise");
            keys.push_back(k);
        }
        return true;
    }

    ControllerPtr run(const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        while (std::getline(in, raw)) {
            ++line;
            // The cut is made wherever '#' stands, even inside a word, so a sprite path cannot
            // contain one.
            if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
            auto w = splitWords(raw);
            if (w.empty()) continue;
            if (!statement(w)) return nullptr;
        }
        if (c.states.empty()) { line = 1; fail("no states"); return nullptr; }
        for (auto& [owner, idx, name] : stateTargets) {
            auto& t = owner < 0 ? c.anyState[idx] : c.states[owner].transitions[idx];
            line = t.line;
            t.target = c.findState(name);
            if (t.target < 0) { fail("no state named '" + name + "'"); return nullptr; }
            if (t.kind == Transition::Kind::Trigger && !c.hasTrigger(t.name)) { fail("trigger '" + t.name + "' is not declared"); return nullptr; }
            if (t.kind == Transition::Kind::Flag && !c.hasFlag(t.name)) { fail("flag '" + t.name + "' is not declared"); return nullptr; }
        }
        for (auto& s : c.states) {
            float last = 0;
            for (auto& t : s.tracks) {
                if (t.keys.empty()) { fail("state '" + s.name + "': the " + std::string(propertyName(t.property)) + " track has no keys"); return nullptr; }
                last = std::max(last, t.keys.back().time);
            }
            // Without a given length, tracks ending at 0.3 and 0.5 make the state 0.5 long, and a
            // single key at 0 makes it 0. A given length stands even when keys lie beyond it.
            if (s.length < 0) s.length = last;
        }
        if (defaultName.empty()) {
            c.defaultState = 0;
        } else {
            line = defaultLine;
            c.defaultState = c.findState(defaultName);
            if (c.defaultState < 0) { fail("no state named '" + defaultName + "'"); return nullptr; }
        }
        c.source = source;
        // Moves the controller out, so a Parser serves for one run.
        return std::make_shared<Controller>(std::move(c));
    }
};

// Turns the fraction of the way between two keys into a blend weight. At u = 0.5, ease gives 0.5,
// easein 0.25 and easeout 0.75; step gives 0, which holds the earlier key across the segment.
float shape(Interp m, float u) {
    switch (m) {
        case Interp::Linear: return u;
        case Interp::Ease: return u * u * (3.f - 2.f * u);
        case Interp::EaseIn: return u * u;
        case Interp::EaseOut: return 1.f - (1.f - u) * (1.f - u);
        case Interp::Step: return 0.f;
    }
    return u;
}

std::map<std::string, ControllerPtr>& cache() {
    static std::map<std::string, ControllerPtr> c;
    return c;
}

}  // namespace

ControllerPtr parseController(const std::string& text, const std::string& source, std::string* error) {
    Parser p;
    p.source = source;
    auto c = p.run(text);
    if (!c && error) *error = p.error;
    return c;
}

ControllerPtr loadController(const std::string& nameOrPath) {
    auto& cc = cache();
    if (auto it = cc.find(nameOrPath); it != cc.end()) return it->second;
    std::string rel = nameOrPath;
    // "door" becomes "anim/door.anim", while "ui/door.anim" is used as it stands. The size test
    // comes first so that size() - 5 cannot wrap below zero.
    if (rel.size() < 5 || rel.compare(rel.size() - 5, 5, ".anim") != 0) rel = "anim/" + rel + ".anim";
    ControllerPtr result;
    std::optional<std::string> text;
    if (rel.front() == '/') {   // a file of its own (tests)
        std::ifstream f(rel, std::ios::binary);
        if (f) text = std::string(std::istreambuf_iterator<char>(f), {});
    } else {
        text = asset::readAll(rel);
    }
    if (!text) {
        logLine(rel + ": animation file not found");
    } else {
        std::string err;
        result = parseController(*text, rel, &err);
        if (!result) logLine(err);
    }
    // A null result is stored too, so a missing or malformed file is not tried again until the
    // cache is cleared. The key is the name as given: "door" and "anim/door.anim" have separate
    // entries.
    cc[nameOrPath] = result;
    return result;
}

// Drops the cache's share only; a controller that an animator still holds lives on, and the next
// load reads the file afresh.
void clearControllerCache() { cache().clear(); }

float sampleNumeric(const Track& track, float t, float fromCurrent) {
    const auto& k = track.keys;
    auto val = [&](const Key& key) { return key.fromCurrent ? fromCurrent : key.value; };
    // These two returns hold the end values outside the keys. They also leave t strictly between
    // the first and last key, so the walk below stops at a key that has a predecessor.
    if (t <= k.front().time) return val(k.front());
    if (t >= k.back().time) return val(k.back());
    size_t i = 1;
    while (i < k.size() && k[i].time < t) ++i;
    const Key& a = k[i - 1];
    const Key& b = k[i];
    // With ease and keys 0 at 0 s and 10 at 1 s, t = 0.25 gives u = 0.25, a weight of 0.15625 and
    // a result of 1.5625.
    float u = (t - a.time) / (b.time - a.time);
    return lerp(val(a), val(b), shape(track.interp, u));
}

const Key& sampleDiscrete(const Track& track, float t) {
    const auto& k = track.keys;
    // With keys at 0, 0.2 and 0.4, t = 0.2 already gives the second key, and t = 0.39 still does.
    size_t i = 0;
    while (i + 1 < k.size() && k[i + 1].time <= t) ++i;
    return k[i];
}

}  // namespace engine::anim
