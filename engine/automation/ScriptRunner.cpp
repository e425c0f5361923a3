#include "engine/automation/ScriptRunner.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine::automation {

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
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
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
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
bool toNumber(const std::string& s, double& v) {
    try {
        size_t i = 0;
        v = std::stod(s, &i);
        return i == s.size();
    } catch (...) {
        return false;
    }
}
// The last word may hold spaces when it was quoted; unquoted trailing words are joined.
std::string rest(const std::vector<std::string>& w, size_t from) {
    std::string s;
    for (size_t i = from; i < w.size(); ++i) s += (i > from ? " " : "") + w[i];
    return s;
}
}  // namespace

Result ScriptRunner::runCommand(const std::vector<std::string>& w, bool& quit) {
    const std::string& cmd = w[0];
    const size_t n = w.size() - 1;
    auto need = [&](size_t min) { return n >= min; };
    auto usage = [&](const char* u) { return Result::error(std::string("usage: ") + u); };
    double num = 0, num2 = 0;
    Driver& d = driver_;

    if (cmd == "wait") {
        if (n != 1 || !toNumber(w[1], num) || num < 0) return usage("wait SECONDS");
        d.wait(num);
        return {};
    }
    if (cmd == "frames") {
        if (n != 1 || !toNumber(w[1], num) || num < 0) return usage("frames N");
        d.frames(int(num));
        return {};
    }
    if (cmd == "wait-scene") {
        if (n != 2 || !toNumber(w[2], num)) return usage("wait-scene NAME TIMEOUT");
        return d.waitScene(w[1], num);
    }
    if (cmd == "wait-pref") {
        if (n < 3 || !toNumber(w.back(), num)) return usage("wait-pref KEY VALUE TIMEOUT");
        std::vector<std::string> mid(w.begin() + 2, w.end() - 1);
        std::string value;
        for (size_t i = 0; i < mid.size(); ++i) value += (i ? " " : "") + mid[i];
        return d.waitPref(w[1], value, num);
    }
    if (cmd == "wait-active") {
        if (n != 2 || !toNumber(w[2], num)) return usage("wait-active NAME TIMEOUT");
        return d.waitActive(w[1], num);
    }
    if (cmd == "tap") return n == 1 ? d.tap(w[1]) : usage("tap TARGET");
    if (cmd == "touch-down") return n == 1 ? d.touchDown(w[1]) : usage("touch-down TARGET");
    if (cmd == "touch-move") return n == 1 ? d.touchMove(w[1]) : usage("touch-move TARGET");
    if (cmd == "touch-up") return n == 0 ? d.touchUp() : usage("touch-up");
    if (cmd == "drag") {
        if (n != 3 || !toNumber(w[3], num)) return usage("drag FROM TO SECONDS");
        return d.drag(w[1], w[2], num);
    }
    if (cmd == "press") return n == 1 ? d.press(w[1]) : usage("press NAME");
    if (cmd == "release") return n == 1 ? d.release(w[1]) : usage("release NAME");
    if (cmd == "click") return n == 1 ? d.click(w[1]) : usage("click NAME");
    if (cmd == "back") { d.back(); return {}; }
    if (cmd == "focus-lost") { d.focusLost(); return {}; }
    if (cmd == "focus-gained") { d.focusGained(); return {}; }
    if (cmd == "set-pref") {
        if (!need(3)) return usage("set-pref KEY int|float|string VALUE");
        return d.setPref(w[1], w[2], rest(w, 3));
    }
    if (cmd == "del-pref") return n == 1 ? d.delPref(w[1]) : usage("del-pref KEY");
    if (cmd == "expect-pref") {
        if (!need(2)) return usage("expect-pref KEY VALUE|absent");
        return d.expectPref(w[1], rest(w, 2));
    }
    if (cmd == "expect-state") return need(1) ? d.expectState(rest(w, 1)) : usage("expect-state VALUE");
    if (cmd == "expect-scene") return n == 1 ? d.expectScene(w[1]) : usage("expect-scene NAME");
    if (cmd == "expect-active") return n == 1 ? d.expectActive(w[1]) : usage("expect-active NAME");
    if (cmd == "expect-inactive") return n == 1 ? d.expectInactive(w[1]) : usage("expect-inactive NAME");
    if (cmd == "expect-text") {
        if (!need(1)) return usage("expect-text NAME TEXT");
        return d.expectText(w[1], rest(w, 2));
    }
    if (cmd == "set-planet") return n == 1 ? d.setPlanet(w[1]) : usage("set-planet NAME");
    if (cmd == "load-scene") return n == 1 ? d.loadScene(w[1]) : usage("load-scene NAME");
    if (cmd == "permission") return n == 2 ? d.permission(w[1], w[2]) : usage("permission NAME granted|denied|ask-again");
    if (cmd == "camera") {
        if (n == 2 && w[1] == "remove") return d.removeCamera(w[2]);
        if (n == 4 && w[1] == "add" && w[4] == "broken") return d.camera(w[2], w[3], true);
        if (n != 3 || w[1] != "add") return usage("camera add NAME front|rear [broken] | camera remove NAME");
        return d.camera(w[2], w[3]);
    }
    if (cmd == "network") return n == 1 ? d.network(w[1]) : usage("network on|off|no-answer|video-missing");
    if (cmd == "screenshot") return n == 1 ? d.screenshot(w[1]) : usage("screenshot FILE.png");
    if (cmd == "dump-scene") return n == 1 ? d.dumpScene(w[1]) : usage("dump-scene FILE.json");
    if (cmd == "dump-prefs") return n == 1 ? d.dumpPrefs(w[1]) : usage("dump-prefs FILE.json");
    if (cmd == "quit") { quit = true; return {}; }
    (void)num2;
    return Result::error("unknown command \"" + cmd + "\"");
}

int ScriptRunner::runText(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        auto words = splitWords(line);
        if (words.empty()) continue;
        bool quit = false;
        Result r = runCommand(words, quit);
        if (!r.ok()) {
            std::fprintf(stderr, "%s:%d: %s\n", name.c_str(), lineNo, r.message.c_str());
            return int(r.code);
        }
        if (quit || !App::get().running()) return 0;
    }
    return 0;
}

int ScriptRunner::runFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "%s: cannot read the script\n", path.c_str());
        return 2;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return runText(ss.str(), path);
}

}  // namespace engine::automation
