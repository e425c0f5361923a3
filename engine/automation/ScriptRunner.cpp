/*
 * Checks automation scripts, one command to a line, and plays them on the running app through a
 * Driver, ending in an exit status. start() checks the whole text before keeping its lines; tick()
 * then splits and runs them until the driver needs a frame, and hands control back so that its
 * caller can step the app. runText() makes that loop itself, while startDrivingScript(),
 * driveScript() and finishDrivingScript() leave the frames to an outside loop and share one static
 * DrivingScript. runCommand() can also be called with words that went through no script.
 */
#include "engine/automation/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include "engine/platform/MainLoop.h"

namespace engine::automation {

// Quotes can open in the middle of a word: a"b c"d gives the one word ab cd. A backslash escapes
// the next character inside quotes and is an ordinary character outside them. A quote left open
// runs to the end of the line and still gives its word.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    // have tells an empty quoted word from no word: "" sets it while cur stays empty, so the empty
    // string is pushed, whereas a run of spaces pushes nothing.
    bool inQuote = false, have = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuote) {
            if (c == '"') inQuote = false;
            else if (c == '\\' && i + 1 < line.size()) cur += line[++i];
            else cur += c;
        } else if (c == '"') {
            inQuote = true;
            have = true;
        } else if (c == '#') {
            // An unquoted # ends the line even in the middle of a word: tap A#b gives tap and A.
            // Inside quotes it is an ordinary character.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // The carriage return counts as a space, so a script with Windows line ends gives the
            // same words.
            if (have) out.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (have) out.push_back(cur);
    return out;
}

namespace {

// Longest wait or timeout a script may ask for, and most frames: a day of game time. More is a
// typo (or "inf"), and would only hang the run.
constexpr double kMaxSeconds = 86400.0;
// 20736000, the figure in the usage text of frames. It fits an int, which runCommand() relies on
// when it casts the count.
constexpr double kMaxFrames = 86400.0 * 240.0;

// A finite decimal number, the whole word ("inf", "nan", "1e999" and "7abc" are not).
bool toNumber(const std::string& s, double& v) {
    // std::stod skips leading spaces, so a quoted " 5" has to be turned away here.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    try {
        size_t i = 0;
        v = std::stod(s, &i);
        // i is where std::stod stopped reading: 1 for "7abc", which is 4 long, so the word is
        // refused. v has been written by then, so callers must go by the return value.
        return i == s.size() && std::isfinite(v);
    } catch (...) {
        return false;
    }
}
bool toSeconds(const std::string& s, double& v) { return toNumber(s, v) && v >= 0 && v <= kMaxSeconds; }
bool toFrames(const std::string& s, double& v) {
    // The floor test refuses part frames: 2.5 is not equal to 2.
    return toNumber(s, v) && v >= 0 && v <= kMaxFrames && v == std::floor(v);
}
// A point target, "screen:X,Y" (0 to 1 across and down the screen) or "world:X,Y" (finite):
// anything else with those prefixes is a typo that would tap nowhere, or everywhere.
bool pointPair(const std::string& s, double& a, double& b) {
    // The split is at the first comma, so in "0.5,0.5,1" the second half is "0.5,1", which
    // toNumber() refuses for its trailing characters.
    const size_t comma = s.find(',');
    return comma != std::string::npos && toNumber(s.substr(0, comma), a) && toNumber(s.substr(comma + 1), b);
}
bool goodTarget(const std::string& t) {
    double a = 0, b = 0;
    // rfind with position 0 matches at the start alone, so a name that holds "screen:" further in
    // is still an object name. screen:0.5,1.2 is refused because 1.2 is off the screen.
    if (t.rfind("screen:", 0) == 0) return pointPair(t.substr(7), a, b) && a >= 0 && a <= 1 && b >= 0 && b <= 1;
    if (t.rfind("world:", 0) == 0) return pointPair(t.substr(6), a, b);
    return !t.empty();
}
// The last word may hold spaces when it was quoted; unquoted trailing words are joined.
std::string rest(const std::vector<std::string>& w, size_t from) {
    std::string s;
    for (size_t i = from; i < w.size(); ++i) s += (i > from ? " " : "") + w[i];
    return s;
}
}  // namespace

bool parsePrefInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over: "+5"
    // gives 5, and a bare "+" leaves nothing to read and fails.
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    // The whole word must be used up and fit an int: "12x" stops early and 2147483648 is out of
    // range. As out may already hold 12 for the first, it counts only when this returns true.
    return b < e && r.ec == std::errc() && r.ptr == e;
}

bool parsePrefFloat(const std::string& s, float& out) {
    double d = 0;
    if (!toNumber(s, d)) return false;
    // The range is tested before the cast, since converting a double beyond float's range is
    // undefined. 1e39 is finite as a double but is refused here.
    if (std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
    out = float(d);
    return true;
}

// Every command's words, checked before anything runs: a script with a bad line does nothing
// and says which line.
Result ScriptRunner::check(const std::vector<std::string>& w) {
    // The words must not be empty; callers skip blank lines first. n counts the words after the
    // command, so w[n] is the last one, and the tests of n below come before the reads of w that
    // they protect.
    const std::string& cmd = w[0];
    const size_t n = w.size() - 1;
    auto usage = [&](const char* u) { return Result::error(std::string("usage: ") + u); };
    double num = 0;
    // A key is never empty: the store would keep it, and no game could ever read it back.
    const bool keyCommand = cmd == "set-pref" || cmd == "del-pref" || cmd == "expect-pref" || cmd == "wait-pref";
    // An empty key can be written as "", which splitWords() keeps as a word, so counting words
    // would not catch it.
    if (keyCommand && n >= 1 && w[1].empty()) return Result::error(cmd + ": the key is empty");
    if (cmd == "wait") return n == 1 && toSeconds(w[1], num) ? Result{} : usage("wait SECONDS (0 to 86400)");
    if (cmd == "frames") return n == 1 && toFrames(w[1], num) ? Result{} : usage("frames N (a whole number, 0 to 20736000)");
    if (cmd == "wait-scene") return n == 2 && toSeconds(w[2], num) ? Result{} : usage("wait-scene NAME TIMEOUT");
    // The value may be several unquoted words, so the timeout is the last word wherever it falls:
    // wait-pref KEY a b 5 waits up to 5 seconds for "a b".
    if (cmd == "wait-pref") return n >= 3 && toSeconds(w.back(), num) ? Result{} : usage("wait-pref KEY VALUE TIMEOUT");
    if (cmd == "wait-active") return n == 2 && toSeconds(w[2], num) ? Result{} : usage("wait-active NAME TIMEOUT");
    const char* const targetUsage = " (an object name, screen:X,Y with X and Y from 0 to 1, or world:X,Y)";
    // Reads w[i] without a test of its own, so the word count has to be checked before it is
    // called.
    auto target = [&](size_t i, const char* u) {
        return goodTarget(w[i]) ? Result{} : Result::error(std::string("usage: ") + u + targetUsage);
    };
    if (cmd == "tap") return n == 1 ? target(1, "tap TARGET") : usage("tap TARGET");
    if (cmd == "touch-down") return n == 1 ? target(1, "touch-down TARGET") : usage("touch-down TARGET");
    if (cmd == "touch-move") return n == 1 ? target(1, "touch-move TARGET") : usage("touch-move TARGET");
    if (cmd == "touch-up") return n == 0 ? Result{} : usage("touch-up");
    if (cmd == "drag") {
        if (n != 3 || !toSeconds(w[3], num)) return usage("drag FROM TO SECONDS");
        if (Result r = target(1, "drag FROM TO SECONDS"); !r.ok()) return r;
        return target(2, "drag FROM TO SECONDS");
    }
    if (cmd == "press") return n == 1 ? target(1, "press NAME") : usage("press NAME");
    if (cmd == "release") return n == 1 ? target(1, "release NAME") : usage("release NAME");
    if (cmd == "click") return n == 1 ? target(1, "click NAME") : usage("click NAME");
    if (cmd == "back" || cmd == "focus-lost" || cmd == "focus-gained" || cmd == "quit")
        return n == 0 ? Result{} : Result::error(cmd + " takes no words after it");
    if (cmd == "set-pref") {
        // An empty string value has to be written as "", so that it still counts as the third
        // word. The numbers parsed below are dropped; the driver is later given the value as text.
        if (n < 3) return usage("set-pref KEY int|float|string VALUE");
        const std::string value = rest(w, 3);
        int i = 0;
        float f = 0;
        if (w[2] == "int") return parsePrefInt(value, i) ? Result{} : Result::error("set-pref: not an int: " + value);
        if (w[2] == "float") return parsePrefFloat(value, f) ? Result{} : Result::error("set-pref: not a finite float: " + value);
        if (w[2] == "string") return {};
        return Result::error("set-pref type must be int, float or string, not " + w[2]);
    }
    if (cmd == "del-pref") return n == 1 ? Result{} : usage("del-pref KEY");
    if (cmd == "expect-pref") return n >= 2 ? Result{} : usage("expect-pref KEY VALUE|absent");
    if (cmd == "expect-state") return n >= 1 ? Result{} : usage("expect-state VALUE");
    if (cmd == "expect-scene") return n == 1 ? Result{} : usage("expect-scene NAME");
    if (cmd == "expect-active") return n == 1 ? Result{} : usage("expect-active NAME");
    if (cmd == "expect-inactive") return n == 1 ? Result{} : usage("expect-inactive NAME");
    // With just a name, the expected text is the empty string, because rest() then has nothing to
    // join.
    if (cmd == "expect-text") return n >= 1 ? Result{} : usage("expect-text NAME TEXT");
    if (cmd == "set-planet") return n == 1 ? Result{} : usage("set-planet NAME");
    if (cmd == "load-scene") return n == 1 ? Result{} : usage("load-scene NAME");
    if (cmd == "permission") return n == 2 ? Result{} : usage("permission NAME granted|denied|ask-again");
    if (cmd == "camera")
        return (n == 2 && w[1] == "remove") || (n == 3 && w[1] == "add") || (n == 4 && w[1] == "add" && w[4] == "broken")
                   ? Result{}
                   : usage("camera add NAME front|rear [broken] | camera remove NAME");
    if (cmd == "network") return n == 1 ? Result{} : usage("network on|off|no-answer|video-missing");
    if (cmd == "screenshot") return n == 1 ? Result{} : usage("screenshot FILE.png");
    if (cmd == "dump-scene") return n == 1 ? Result{} : usage("dump-scene FILE.json");
    if (cmd == "dump-prefs") return n == 1 ? Result{} : usage("dump-prefs FILE.json");
    // A new command needs a branch here as well as in runCommand(); without this one, a script
    // that uses it is refused before it starts.
    return Result::error("unknown command \"" + cmd + "\"");
}

// Stops at the first bad line. Blank and comment lines are counted too, so the number matches the
// file as an editor shows it. Both out pointers may be null, and they are left alone when the
// script is good.
Result ScriptRunner::checkScript(const std::string& text, int* badLine, std::string* badText) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        auto words = splitWords(line);
        if (words.empty()) continue;
        Result r = check(words);
        if (!r.ok()) {
            if (badLine) *badLine = lineNo;
            if (badText) *badText = line;
            return r;
        }
    }
    return {};
}

// Gives 0 for a good script, otherwise the result's code, which start() keeps as the exit status.
int ScriptRunner::checkText(const std::string& text, const std::string& name) {
    int lineNo = 0;
    std::string line;
    Result r = checkScript(text, &lineNo, &line);
    if (r.ok()) return 0;
    std::fprintf(stderr, "%s:%d: %s\n", name.c_str(), lineNo, r.message.c_str());
    std::fprintf(stderr, "%s:%d: the line: %s\n", name.c_str(), lineNo, line.c_str());
    return int(r.code);
}

Result ScriptRunner::runCommand(const std::vector<std::string>& w, bool& quit) {
    // Repeated for script lines that start() has already checked, because random play calls this
    // directly. The indexing and ignored toNumber() results below depend on it.
    if (Result c = check(w); !c.ok()) return c;
    const std::string& cmd = w[0];
    const size_t n = w.size() - 1;
    double num = 0;
    Driver& d = driver_;

    if (cmd == "wait") {
        toNumber(w[1], num);
        d.wait(num);
        return {};
    }
    if (cmd == "frames") {
        toNumber(w[1], num);
        d.frames(int(num));
        return {};
    }
    if (cmd == "wait-scene") {
        toNumber(w[2], num);
        return d.waitScene(w[1], num);
    }
    if (cmd == "wait-pref") {
        toNumber(w.back(), num);
        // Drops the command and the key in front and the timeout behind: for wait-pref KEY a b 5,
        // mid holds a and b.
        std::vector<std::string> mid(w.begin() + 2, w.end() - 1);
        std::string value;
        for (size_t i = 0; i < mid.size(); ++i) value += (i ? " " : "") + mid[i];
        return d.waitPref(w[1], value, num);
    }
    if (cmd == "wait-active") {
        toNumber(w[2], num);
        return d.waitActive(w[1], num);
    }
    if (cmd == "tap") return d.tap(w[1]);
    if (cmd == "touch-down") return d.touchDown(w[1]);
    if (cmd == "touch-move") return d.touchMove(w[1]);
    if (cmd == "touch-up") return d.touchUp();
    if (cmd == "drag") {
        toNumber(w[3], num);
        return d.drag(w[1], w[2], num);
    }
    if (cmd == "press") return d.press(w[1]);
    if (cmd == "release") return d.release(w[1]);
    if (cmd == "click") return d.click(w[1]);
    if (cmd == "back") { d.back(); return {}; }
    if (cmd == "focus-lost") { d.focusLost(); return {}; }
    if (cmd == "focus-gained") { d.focusGained(); return {}; }
    if (cmd == "set-pref") return d.setPref(w[1], w[2], rest(w, 3));
    if (cmd == "del-pref") return d.delPref(w[1]);
    if (cmd == "expect-pref") return d.expectPref(w[1], rest(w, 2));
    if (cmd == "expect-state") return d.expectState(rest(w, 1));
    if (cmd == "expect-scene") return d.expectScene(w[1]);
    if (cmd == "expect-active") return d.expectActive(w[1]);
    if (cmd == "expect-inactive") return d.expectInactive(w[1]);
    if (cmd == "expect-text") return d.expectText(w[1], rest(w, 2));
    if (cmd == "set-planet") return d.setPlanet(w[1]);
    if (cmd == "load-scene") return d.loadScene(w[1]);
    if (cmd == "permission") return d.permission(w[1], w[2]);
    if (cmd == "camera") {
        if (w[1] == "remove") return d.removeCamera(w[2]);
        // check() lets a fourth word through only when it is "broken", so the count alone serves
        // as the flag.
        return d.camera(w[2], w[3], n == 4);
    }
    if (cmd == "network") return d.network(w[1]);
    if (cmd == "screenshot") return d.screenshot(w[1]);
    if (cmd == "dump-scene") return d.dumpScene(w[1]);
    if (cmd == "dump-prefs") return d.dumpPrefs(w[1]);
    // Just raises the flag; tick() ends the script on its next round, before it reads another
    // line.
    if (cmd == "quit") { quit = true; return {}; }
    (void)n;
    return Result::error("unknown command \"" + cmd + "\"");
}

// A script that fails its check returns its status without stepping the app at all.
int ScriptRunner::runText(const std::string& text, const std::string& name) {
    if (!start(text, name)) return exitStatus();
    while (tick() == Tick::Frame) App::get().step();
    return exitStatus();
}

// Resets what an earlier script left, so a runner can be used again. On false, the error has been
// printed and exitStatus() is set.
bool ScriptRunner::start(const std::string& text, const std::string& name) {
    name_ = name;
    lines_.clear();
    next_ = 0;
    current_ = 0;
    quit_ = false;
    status_ = checkText(text, name);
    // Marks a refused script as finished, so that tick() returns Finished at once if it is called
    // anyway.
    finished_ = status_ != 0;
    if (finished_) return false;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines_.push_back(line);
    // Comes after the check, so a refused script leaves the driver's mode alone; finish() turns it
    // off again.
    driver_.setStepwise(true);
    return true;
}

// The script's own loop, turned inside out: each call runs commands until one needs a frame.
ScriptRunner::Tick ScriptRunner::tick() {
    // The driver is asked first, so the steps of the last command are done before the next line is
    // read. After Frame the caller must run one app frame and then call again.
    while (!finished_) {
        Driver::StepOutcome o = driver_.takeSteps();
        if (o.state == Driver::StepOutcome::Frame) return Tick::Frame;
        if (o.state == Driver::StepOutcome::Failed) {
            // A failure met while waiting for frames arrives here, rounds after runCommand()
            // returned. current_ still names the line that caused it.
            finish(o.result);
            break;
        }
        // The command before has done all its frames.
        if (quit_ || (current_ > 0 && !App::get().running()) || next_ >= lines_.size()) {
            // Quitting, running out of lines and the app stopping all end the script as a success.
            // The app's state is ignored until one command has run, since current_ is 0 before
            // that.
            finish({});
            break;
        }
        const std::string& line = lines_[next_++];
        auto words = splitWords(line);
        if (words.empty()) continue;
        // next_ has already moved on, so it equals the line's number counted from 1. Blank lines
        // leave current_ at the last command.
        current_ = int(next_);
        Result r = runCommand(words, quit_);
        if (!r.ok()) finish(r);
    }
    return Tick::Finished;
}

void ScriptRunner::finish(const Result& r) {
    finished_ = true;
    driver_.setStepwise(false);
    status_ = int(r.code);
    if (r.ok()) return;
    std::fprintf(stderr, "%s:%d: %s\n", name_.c_str(), current_, r.message.c_str());
    if (r.code == Result::ScriptError)
        std::fprintf(stderr, "%s:%d: the line: %s\n", name_.c_str(), current_, lines_[size_t(current_ - 1)].c_str());
}

std::optional<std::string> readScriptFile(const std::string& path) {
    // A folder opens as a stream on Linux and reads as nothing: it would run an empty script.
    std::error_code ec;
    // With ec this does not throw; a path that does not exist goes on to the open below, which
    // reports it.
    if (std::filesystem::is_directory(path, ec)) {
        std::fprintf(stderr, "%s: is a folder, not a script\n", path.c_str());
        return std::nullopt;
    }
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    // For an empty file this sets the fail flag on ss, not on f, so the file reads as an empty
    // script and not as an error.
    if (f) ss << f.rdbuf();
    if (!f || f.bad()) {
        std::fprintf(stderr, "%s: cannot read the script\n", path.c_str());
        return std::nullopt;
    }
    return ss.str();
}

int ScriptRunner::runFile(const std::string& path) {
    std::optional<std::string> text = readScriptFile(path);
    // 2 is the exit status for a script that could not be read; readScriptFile() has already
    // printed why.
    return text ? runText(*text, path) : 2;
}

namespace {
// runner is set while a script is in progress and null otherwise. lastStatus is kept apart because
// the runner is destroyed when its script ends.
struct DrivingScript {
    std::unique_ptr<ScriptRunner> runner;
    bool quitWhenDone = false;
    int lastStatus = 0;
};
DrivingScript& driving() {
    static DrivingScript d;
    return d;
}
}  // namespace

// False means that no script was started. A script that fails its check still reports its end to
// the platform, while one refused because another is running leaves that one and lastStatus
// untouched.
bool startDrivingScript(const std::string& text, const std::string& name, bool quitWhenDone) {
    DrivingScript& d = driving();
    if (d.runner) {
        std::fprintf(stderr, "%s: another script is still running\n", name.c_str());
        return false;
    }
    auto runner = std::make_unique<ScriptRunner>();
    if (!runner->start(text, name)) {
        d.lastStatus = runner->exitStatus();
        platform::scriptEnded(d.lastStatus);
        return false;
    }
    d.runner = std::move(runner);
    d.quitWhenDone = quitWhenDone;
    return true;
}

// Call once per frame. False comes back on the one call that ends a script started with
// quitWhenDone; later calls find no runner and return true.
bool driveScript() {
    DrivingScript& d = driving();
    if (!d.runner) return true;
    if (d.runner->tick() == ScriptRunner::Tick::Frame) return true;
    // The status is copied before the runner is destroyed, and the runner is gone before the
    // platform hears of it, so startDrivingScript() would accept a new script from then on.
    d.lastStatus = d.runner->exitStatus();
    d.runner.reset();
    platform::scriptEnded(d.lastStatus);
    return !d.quitWhenDone;
}

// Ticks without stepping the app in between. The cap of a million ticks keeps a script that goes
// on asking for frames from hanging the exit.
void finishDrivingScript() {
    DrivingScript& d = driving();
    if (!d.runner) return;
    // The app has stopped: every step ends without a frame now (a wait that had time left
    // fails as timed out, as it would have had the app stopped within it).
    for (int i = 0; i < 1000000 && d.runner->tick() == ScriptRunner::Tick::Frame; ++i) {
    }
    d.lastStatus = d.runner->exitStatus();
    d.runner.reset();
    platform::scriptEnded(d.lastStatus);
}

// 0 until a script has ended or failed its check; while another one runs, it is still the status
// of the one before.
int lastScriptStatus() { return driving().lastStatus; }

}  // namespace engine::automation
