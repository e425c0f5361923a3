/*
 * Turns the program's arguments into an AppConfig and runs the game in one of three ways: random
 * input, a script, or plain play in a window. Arguments are read in one pass; checks that depend
 * on several of them, and the default folders, wait until the pass is over, so the order of
 * options does not matter there. Then the session starts, and each way out after that has to end
 * it. The result is the process's exit status, following the table in the help text.
 */
#include "engine/automation/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/automation/RandomInput.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/Session.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/platform/UserFolders.h"

namespace engine {

// The man page is made from this text at build time (packaging/manpage.sh): a line that starts
// in the first column and ends in ':' opens a section; "  TERM  text" is an entry, and deeper
// lines go on with it. The folders are told as rules, not as this user's paths, so the page is
// the same on every build machine.
static void usage(FILE* to) {
    // The options, ranges and exit statuses told here are written out by hand, apart from the
    // parser below, so a change to one has to be made in the other. The text goes to stdout when
    // asked for and to stderr after a mistake.
    std::fputs("usage: pofito [options]\n"
               "\n"
               "Options:\n"
               "  --headless          no window and no sound device; fixed frame time\n"
               "  --data-dir DIR      where preferences and saved files live (default: the data folder)\n"
               "  --cache-dir DIR     where rasterised pictures are kept between runs (default: the cache\n"
               "                      folder; headless: none unless given; \"\" turns it off)\n"
               "  --script FILE       run an automation script, then quit\n"
               "  --seed N            seed of the random numbers (default 1)\n"
               "  --dt SECONDS        headless frame time, 0.001 to 1 (default 1/60)\n"
               "  --scene NAME        start in that scene (after the entry scene's services exist)\n"
               "  --size WxH          window or headless picture size (default 1280x720)\n"
               "  --fullscreen        start full screen (F11 or Alt+Enter switch at any time)\n"
               "  --full-redraw       draw every frame in full (by default only what changed is drawn again)\n"
               "  --random FRAMES     play that many frames at random (from --seed), then quit\n"
               "  --random-log FILE   write the random play down as a script (replay: --script FILE --seed N)\n"
               "  --version           the version\n"
               "  --help              this text\n"
               "\n"
               "Script commands:\n"
               "  One a line, '#' comments; TARGET is an object name, screen:X,Y from 0 to 1, or world:X,Y.\n"
               "  wait SECONDS | frames N | wait-scene NAME TIMEOUT | wait-pref KEY VALUE TIMEOUT |\n"
               "  wait-active NAME TIMEOUT | tap TARGET | click NAME | touch-down TARGET | touch-move TARGET |\n"
               "  touch-up | drag FROM TO SECONDS | press NAME | release NAME | back | focus-lost |\n"
               "  focus-gained | set-pref KEY string|int|float VALUE | del-pref KEY | expect-pref KEY VALUE|absent |\n"
               "  expect-state VALUE | expect-scene NAME | expect-active NAME | expect-inactive NAME |\n"
               "  expect-text NAME TEXT | set-planet KEY | load-scene NAME |\n"
               "  permission NAME granted|denied|ask-again | camera add NAME front|rear [broken] |\n"
               "  camera remove NAME | network on|off|no-answer|video-missing | screenshot FILE.png |\n"
               "  dump-scene FILE.json | dump-prefs FILE.json | quit\n"
               "\n"
               "Folders:\n"
               "  data                $XDG_DATA_HOME/PofitoGezegenler, else ~/.local/share/PofitoGezegenler\n"
               "                      (with HOME unset, the account's home; with no home at all, nothing is\n"
               "                      written and the run keeps its progress in memory): the preference store\n"
               "                      (prefs.sqlite, its last good copy prefs-backup.sqlite) and, headless,\n"
               "                      the saved photos\n"
               "  cache               $XDG_CACHE_HOME/PofitoGezegenler/resimler, else\n"
               "                      ~/.cache/PofitoGezegenler/resimler: rasterised pictures, made again when gone\n"
               "  photos              the XDG pictures folder (else ~/Pictures), in PofitoGezegenler\n"
               "  content             PREFIX/share/pofito-gezegenler, found beside the program (PREFIX/games)\n"
               "\n"
               "Environment:\n"
               "  POFITO_CONTENT      a content folder searched before the installed one\n"
               "  POFITO_NO_VIDEO_LIBRARY\n"
               "                      1: play as without the video library (no medal film, no song videos)\n"
               "\n"
               "Exit status:\n"
               "  0                   the game or the script ran to its end\n"
               "  1                   a script expectation failed or timed out, or there is no display to\n"
               "                      open a window on (start it in a desktop session, or use --headless)\n"
               "  2                   a bad option or script line, or a file it names that cannot be\n"
               "                      written (a screenshot, a dump, the random-play log)\n",
               to);
}

int runFromCommandLine(int argc, char** argv) {
    AppConfig cfg;
    // A separate flag, because an empty cfg.dataDir later stands for a run that keeps its progress
    // in memory.
    bool dataDirGiven = false;
    std::string script, randomLog;
    uint64_t randomFrames = 0;
    bool random = false;
    // Needed beside the string because an empty --cache-dir is a real choice: it turns the cache
    // off, and must not be replaced by the default folder.
    bool cacheGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps `i` past the value, so the loop goes on with the next option. Whatever comes next
        // is taken as it is, even an empty string or a word that starts with dashes. A missing
        // value exits on the spot with 2, which is possible because no session exists yet during
        // parsing.
        auto value = [&](const char* opt) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "pofito: %s needs a value\n", opt);
                usage(stderr);
                std::exit(2);
            }
            return argv[++i];
        };
        // Acts as soon as it is reached: later arguments are not looked at, while a bad option
        // before it has already ended the run with 2.
        if (a == "--help" || a == "-h") { usage(stdout); return 0; }
        if (a == "--version") { std::printf("pofito (Pofito Gezegenler) %s\n", POFITO_VERSION); return 0; }
        else if (a == "--headless") cfg.headless = true;
        else if (a == "--fullscreen") cfg.fullscreen = true;
        else if (a == "--full-redraw") cfg.fullRedraw = true;
        else if (a == "--data-dir") {
            cfg.dataDir = value("--data-dir");
            dataDirGiven = true;
            // Only a folder that was asked for is refused when empty; the default folder may come
            // out empty and the run goes on.
            if (cfg.dataDir.empty()) {
                std::fprintf(stderr, "pofito: bad value for --data-dir: an empty path\n");
                return 2;
            }
        }
        else if (a == "--cache-dir") { cfg.cacheDir = value("--cache-dir"); cacheGiven = true; }
        else if (a == "--script") script = value("--script");
        else if (a == "--scene") cfg.startScene = value("--scene");
        else if (a == "--size") {
            std::string v = value("--size");
            int w = 0, h = 0;
            char tail = 0;
            // `tail` is there to catch leftovers: "800x600" fills two fields and passes,
            // "800x600px" fills a third and is refused, and "800" fills only one. Each side must
            // lie between 64 and 8192.
            if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192) {
                std::fprintf(stderr, "pofito: bad value for --size: %s (say WxH, e.g. 2048x1536)\n", v.c_str());
                return 2;
            }
            cfg.width = w;
            cfg.height = h;
        }
        else if (a == "--random-log") randomLog = value("--random-log");
        else if (a == "--random") {
            std::string v = value("--random");
            auto r = std::from_chars(v.data(), v.data() + v.size(), randomFrames);
            // The number has to use up the whole string, so "600f" fails at the "f", and a count
            // too large for 64 bits fails through r.ec. Zero is refused too, as there would be
            // nothing to play.
            if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size() || randomFrames == 0) {
                std::fprintf(stderr, "pofito: bad value for --random: %s (a number of frames)\n", v.c_str());
                return 2;
            }
            random = true;
        }
        else if (a == "--seed") {
            // Digits only: strtoull would take "-1" for the largest seed and " 5" for 5.
            std::string v = value("--seed");
            uint64_t seed = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), seed);
            // The same test as for --random, except that 0 is a usable seed. 18446744073709551616,
            // one above the largest, is reported as out of range and does not wrap round to 0.
            if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size()) {
                std::fprintf(stderr, "pofito: bad value for --seed: %s (a whole number, 0 to %llu)\n", v.c_str(),
                             static_cast<unsigned long long>(UINT64_MAX));
                return 2;
            }
            cfg.seed = seed;
        }
        else if (a == "--dt") {
            // A frame of a millisecond to a second: smaller frames make every wait take
            // millions of frames (or never end), larger ones step physics past everything.
            std::string v = value("--dt");
            char* end = nullptr;
            double dt = std::strtod(v.c_str(), &end);
            // `*end` refuses anything left over, so "1/60" does not pass: strtod reads the 1 and
            // stops at the slash. A caller writes 0.016667 instead. isfinite is needed for "nan",
            // which strtod accepts and which would slip through both range comparisons, since they
            // are false for it.
            if (v.empty() || !end || *end || !std::isfinite(dt) || dt < 0.001 || dt > 1) {
                std::fprintf(stderr, "pofito: bad value for --dt: %s (seconds a frame, 0.001 to 1)\n", v.c_str());
                return 2;
            }
            cfg.dt = dt;
        } else {
            // A bare word without dashes ends up here as well; there are no positional arguments.
            std::fprintf(stderr, "pofito: unknown option %s\n", a.c_str());
            usage(stderr);
            return 2;
        }
    }
    // Checked before the session starts, so a mistyped name opens no window. The scenes must
    // already be registered when this function is called, or every name is unknown.
    if (!cfg.startScene.empty() && !SceneManager::exists(cfg.startScene)) {
        std::fprintf(stderr, "pofito: unknown scene %s; scenes are:", cfg.startScene.c_str());
        for (auto& n : SceneManager::registeredNames()) std::fprintf(stderr, " %s", n.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // A headless run is a test or a tool: it leaves the user's cache alone unless asked.
    if (!cacheGiven && !cfg.headless) cfg.cacheDir = userCacheFolder();
    if (!dataDirGiven) {
        // An empty result is a warning and not an error: the game still starts and only its saving
        // is given up.
        cfg.dataDir = userDataFolder();
        // Never the folder the game was started in: saves there would be lost to the next start.
        if (cfg.dataDir.empty())
            std::fprintf(stderr, "pofito: no home folder to keep progress in (HOME is not set and the account has "
                                 "none); this run keeps it in memory only (--data-dir DIR gives it a place)\n");
    }
    if (!randomLog.empty()) {
        if (!random) {
            std::fprintf(stderr, "pofito: --random-log goes with --random FRAMES\n");
            return 2;
        }
        // Refused before anything runs: a long random run whose log cannot be kept is wasted.
        std::error_code ec;
        // Opened for appending so that the test leaves an existing log's contents alone; a log
        // that was not there is created empty. The `ec` form of is_directory reports trouble
        // without throwing.
        std::ofstream probe(randomLog, std::ios::binary | std::ios::app);
        if (std::filesystem::is_directory(randomLog, ec) || !probe) {
            std::fprintf(stderr, "pofito: cannot write the random-play log %s\n", randomLog.c_str());
            return 2;
        }
    }
    // A failed start returns without endSession(); every return after this point has to see that
    // the session is ended.
    if (!automation::startSession(cfg)) return 1;
    if (random && !script.empty()) {
        std::fprintf(stderr, "pofito: --random and --script do not go together\n");
        automation::endSession();
        return 2;
    }
    if (random) {
        // A random run is complete when this call returns and does not go through App::run below.
        // The seed is printed with the result so that the same play can be asked for again.
        auto rep = automation::runRandomInput(cfg, randomFrames, cfg.seed, randomLog);
        std::fprintf(stderr, "random input, seed %llu: %llu frames, %llu actions, %llu scene loads, %llu restarts: %s\n",
                     static_cast<unsigned long long>(cfg.seed), static_cast<unsigned long long>(rep.frames),
                     static_cast<unsigned long long>(rep.actions), static_cast<unsigned long long>(rep.sceneLoads),
                     static_cast<unsigned long long>(rep.restarts), rep.problem.empty() ? "clean" : rep.problem.c_str());
        int rc = rep.problem.empty() ? 0 : 1;
        if (!rep.logProblem.empty()) {
            std::fprintf(stderr, "pofito: %s\n", rep.logProblem.c_str());
            // An unwritten log outranks the result of the play: a run that found a problem and
            // also lost its log exits with 2, not 1.
            rc = 2;
        }
        automation::endSession();
        return rc;
    }
    if (!script.empty()) {
        std::optional<std::string> text = automation::readScriptFile(script);
        if (!text || !automation::startDrivingScript(*text, script, true)) {
            automation::endSession();
            // Two failures meet here: a script file that could not be read gives 2, while one that
            // was read but did not start leaves its own status behind.
            return text ? automation::lastScriptStatus() : 2;
        }
    } else if (cfg.headless) {
        // Random runs have returned by now, so this is reached only with neither a script nor
        // random input. With a window the same case is ordinary play and goes on.
        std::fprintf(stderr, "pofito: headless without a script has nothing to do; use --script FILE\n");
        automation::endSession();
        return 2;
    }
    // The desktop returns from here when the game or its script has ended; the browser at once,
    // leaving the game to its animation frame.
    App::get().run(automation::driveScript, [] {
        // Handed over as a callback and not written after run(), because in the browser run()
        // returns while the game is still going, and the session has to last until it ends. The
        // script is finished first, while the session still exists.
        automation::finishDrivingScript();
        automation::endSession();
    });
    return automation::lastScriptStatus();
}

}  // namespace engine
