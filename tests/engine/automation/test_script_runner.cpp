// The pofito binary as a person or CI would run it: options, scripts and their exit codes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

struct CliResult {
    int code = -1;
    std::string err;
};

class Binary : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pofito-cli-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    CliResult run(const std::string& args, const std::string& script = "") {
        std::string cmd = std::string(POFITO_BINARY) + " " + args;
        if (!script.empty()) {
            std::ofstream(dir / "s.txt") << script;
            cmd += " --script " + (dir / "s.txt").string();
        }
        cmd += " 2>" + (dir / "err.txt").string() + " >/dev/null";
        int st = std::system(cmd.c_str());
        CliResult r;
        r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        std::ifstream e(dir / "err.txt");
        r.err.assign(std::istreambuf_iterator<char>(e), {});
        return r;
    }
    std::string headless() { return "--headless --data-dir " + (dir / "veri").string(); }
};
}  // namespace

TEST_F(Binary, ExitCodesOfScripts) {
    struct Case {
        const char* script;
        int code;
        const char* inErr;
    } cases[] = {
        {"wait 0.1\nframes 2\n# a comment\nset-pref Deneme int 3\nexpect-pref Deneme 3\n", 0, ""},
        {"set-pref Ad string Güneş\nexpect-pref Ad Güneş\nexpect-pref Yok absent\nquit\nexpect-pref Ad hayır\n", 0, ""},
        {"wait 0.1\nexpect-pref Deneme 4\n", 1, "s.txt:2:"},
        {"frames 1\nzıpla\n", 2, "s.txt:2: unknown command"},
        {"wait soon\n", 2, "s.txt:1: usage: wait SECONDS"},
        {"tap BoyleBirNesneYok\n", 1, "no active object named BoyleBirNesneYok"},
        {"wait-active HicGelmeyecek 0.2\n", 1, "timed out"},
        {"set-pref Sayi float 0.25\nexpect-pref Sayi 0.25001\n", 0, ""},
    };
    for (const Case& c : cases) {
        CliResult r = run(headless(), c.script);
        EXPECT_EQ(r.code, c.code) << c.script << "\nstderr: " << r.err;
        EXPECT_NE(r.err.find(c.inErr), std::string::npos) << c.script << "\nstderr: " << r.err;
    }
}

TEST_F(Binary, BadOptionsAndUnknownScenesExitWithUsage) {
    CliResult r = run("--no-such-option");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("usage:"), std::string::npos);
    r = run(headless() + " --scene YokBoyleSahne", "quit\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("unknown scene YokBoyleSahne"), std::string::npos);
    r = run(headless() + " --dt 0", "quit\n");
    EXPECT_EQ(r.code, 2);
    r = run(headless() + " --size 800", "quit\n");
    EXPECT_EQ(r.code, 2);
    r = run(headless() + " --script " + (dir / "yok.txt").string());
    EXPECT_EQ(r.code, 2);
}

// Values that would hang the run, overflow or be silently changed are refused before anything
// runs, naming the line; the store stays untouched.
TEST_F(Binary, ValuesOutOfRangeAreRefusedWithTheLine) {
    const char* bad[] = {
        "wait inf", "wait nan", "wait -1", "wait 1e9", "frames 1e20", "frames -3", "frames 2.5",
        "wait-scene Menu inf", "wait-pref K V nan", "wait-active X 1e300", "drag a b inf",
        "set-pref MARS int 7abc", "set-pref MARS int 99999999999", "set-pref MARS int 1.5",
        "set-pref F float nan", "set-pref F float inf", "set-pref F float 1e39", "set-pref F float 0.5x",
    };
    for (const char* line : bad) {
        CliResult r = run(headless(), std::string("set-pref Once int 1\n") + line + "\n");
        EXPECT_EQ(r.code, 2) << line << "\nstderr: " << r.err;
        EXPECT_NE(r.err.find("s.txt:2:"), std::string::npos) << line << "\nstderr: " << r.err;
        EXPECT_NE(r.err.find(line), std::string::npos) << "the line is shown: " << line << "\nstderr: " << r.err;
    }
    // Nothing ran: the first line's value was never stored.
    CliResult r = run(headless(), "expect-pref Once absent\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // Good values of the same kinds still run.
    r = run(headless(), "wait 0\nframes 3\nset-pref A int -7\nset-pref B float -0.25\nset-pref C int +4\n"
                        "expect-pref A -7\nexpect-pref B -0.25\nexpect-pref C 4\n");
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(Binary, CommandLineValuesOutOfRangeAreRefused) {
    for (const char* opt : {"--dt 1e-300", "--dt 0.0001", "--dt nan", "--dt inf", "--dt -0.5", "--dt 2",
                            "--seed -1", "--seed 12x", "--seed \" 5\"", "--seed 18446744073709551616", "--seed \"\""}) {
        CliResult r = run(headless() + " " + opt, "quit\n");
        EXPECT_EQ(r.code, 2) << opt << "\nstderr: " << r.err;
        EXPECT_NE(r.err.find("bad value for"), std::string::npos) << opt << "\nstderr: " << r.err;
    }
    for (const char* opt : {"--dt 0.001", "--dt 1", "--dt 0.0333", "--seed 0", "--seed 18446744073709551615"}) {
        CliResult r = run(headless() + " " + opt, "frames 2\n");
        EXPECT_EQ(r.code, 0) << opt << "\nstderr: " << r.err;
    }
}

TEST_F(Binary, VersionAndHelpTellWhatTheProgramIsAndTakes) {
    std::string out = dir.string() + "/out.txt";
    ASSERT_EQ(std::system((std::string(POFITO_BINARY) + " --version >" + out).c_str()), 0);
    std::ifstream v(out);
    std::string ver((std::istreambuf_iterator<char>(v)), {});
    EXPECT_NE(ver.find(POFITO_VERSION), std::string::npos) << ver;
    ASSERT_EQ(std::system((std::string(POFITO_BINARY) + " --help >" + out).c_str()), 0);
    std::ifstream h(out);
    std::string help((std::istreambuf_iterator<char>(h)), {});
    for (const char* s : {"--headless", "--fullscreen", "--random", "wait-scene", "camera add", "dump-prefs",
                          "Exit status"})
        EXPECT_NE(help.find(s), std::string::npos) << s;
}

TEST_F(Binary, WithoutADisplayTheGameSaysSoAndExits) {
    // Not headless, and no display to open a window on: a clear line and a failure status,
    // not an invisible window that keeps running.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(POFITO_BINARY) +
                      " --data-dir " + (dir / "veri").string() + " 2>" + (dir / "err.txt").string() + " >/dev/null";
    int st = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 1);
    std::ifstream e(dir / "err.txt");
    std::string err((std::istreambuf_iterator<char>(e)), {});
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
}

TEST_F(Binary, MissingDataDirIsCreatedAndValuesSurviveARestart) {
    fs::path deep = dir / "a" / "b" / "c";
    std::string args = "--headless --data-dir " + deep.string();
    ASSERT_EQ(run(args, "set-pref Kalıcı int 7\n").code, 0);
    EXPECT_TRUE(fs::exists(deep / "prefs.sqlite"));
    EXPECT_EQ(run(args, "expect-pref Kalıcı 7\n").code, 0);
}

// Through fire-dodge, whose spawner draws where each fireball comes from and how fast: the same
// seed plays the same run, another seed another one.
TEST_F(Binary, SameSeedSameRunAnotherSeedAnotherRun) {
    auto oyna = [&](int seed, const std::string& ad) {
        fs::remove_all(dir / "veri");
        const fs::path sahne = dir / (ad + "_sahne.json"), tercihler = dir / (ad + "_tercih.json");
        const std::string script =
            "set-pref AtestenKacmaOyunuAnlatım string Anlatıldı\n"
            "load-scene AtestenKacmaOyunu\n"
            "wait-scene AtestenKacmaOyunu 10\n"
            "wait 6\n"
            "dump-scene " + sahne.string() + "\n"
            "dump-prefs " + tercihler.string() + "\n";
        EXPECT_EQ(run(headless() + " --seed " + std::to_string(seed), script).code, 0) << "seed " << seed;
        std::ifstream f(sahne), g(tercihler);
        return std::string(std::istreambuf_iterator<char>(f), {}) + "\n" + std::string(std::istreambuf_iterator<char>(g), {});
    };
    const std::string a = oyna(7, "a"), b = oyna(7, "b"), c = oyna(8, "c");
    ASSERT_NE(a.find("\"Ates"), std::string::npos) << "no fireball in flight to compare";
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(Binary, ScreenshotIsWrittenAtTheAskedSize) {
    fs::path png = dir / "shots" / "menu.png";
    ASSERT_EQ(run(headless() + " --size 1024x768", "wait 0.2\nscreenshot " + png.string() + "\n").code, 0);
    ASSERT_TRUE(fs::exists(png));
    // The PNG header holds the width and the height, big-endian, at bytes 16 to 23.
    std::ifstream f(png, std::ios::binary);
    unsigned char h[24] = {};
    f.read(reinterpret_cast<char*>(h), 24);
    EXPECT_EQ((h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19], 1024);
    EXPECT_EQ((h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23], 768);
}

// Inputs that used to run nothing, or something else than they say, and report success: each
// is now refused with status 2 and a line that says what is wrong, and nothing runs.
TEST_F(Binary, BadInputsThatLookedFineAreRefusedWithStatus2) {
    const std::string aFile = (dir / "bir-dosya").string();
    std::ofstream(aFile) << "not a folder";
    const std::string under = aFile + "/icinde";   // a path below a file cannot be made
    struct Case {
        std::string args;     // after the headless options
        std::string script;   // "" for none
        const char* inErr;
    } cases[] = {
        {"--script " + dir.string(), "", "is a folder"},
        {"--random 10 --random-log " + under + ".txt", "", "cannot write the random-play log"},
        {"--random 10 --random-log " + dir.string(), "", "cannot write the random-play log"},
        {"--random 10 --random-log /dev/full", "", "cannot write the log"},
        {"--random-log " + (dir / "yalniz.txt").string(), "quit\n", "goes with --random"},
        {"", "screenshot /dev/full\n", "cannot write the screenshot"},
        {"", "screenshot " + under + ".png\n", "cannot write the screenshot"},
        {"", "dump-prefs /dev/full\n", "cannot write /dev/full"},
        {"", "dump-prefs " + under + ".json\n", "cannot write"},
        {"", "dump-scene /dev/full\n", "cannot write /dev/full"},
        {"", "tap screen:nan,nan\n", "usage: tap TARGET"},
        {"", "tap screen:1e300,5\n", "usage: tap TARGET"},
        {"", "tap screen:1.5,0.5\n", "usage: tap TARGET"},
        {"", "tap screen:0.5\n", "usage: tap TARGET"},
        {"", "touch-down world:inf,0\n", "usage: touch-down TARGET"},
        {"", "drag screen:0.5,0.5 screen:0.2,nan 0.3\n", "usage: drag"},
        {"", "click \"\"\n", "usage: click"},
        {"", "back now\n", "back takes no words"},
        {"", "focus-lost 3\n", "focus-lost takes no words"},
        {"", "focus-gained x\n", "focus-gained takes no words"},
        {"", "quit now\n", "quit takes no words"},
        {"", "set-pref \"\" int 1\n", "the key is empty"},
        {"", "del-pref \"\"\n", "the key is empty"},
        {"", "expect-pref \"\" absent\n", "the key is empty"},
        {"", "wait-pref \"\" 1 2\n", "the key is empty"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir / "veri");
        // Scripts start by storing a value: it must not be there when the script is refused.
        const std::string script = c.script.empty() ? "" : "set-pref Once int 1\n" + c.script;
        CliResult r = run(headless() + " " + c.args, script);
        EXPECT_EQ(r.code, 2) << c.args << c.script << "\nstderr: " << r.err;
        EXPECT_NE(r.err.find(c.inErr), std::string::npos) << c.args << c.script << "\nstderr: " << r.err;
    }
    // The lines that are refused before anything runs leave the store untouched.
    EXPECT_EQ(run(headless(), "expect-pref Once absent\n").code, 0);
    // The good forms of the same commands still run.
    CliResult r = run(headless(), "tap screen:0,1\ntouch-down world:0,0\ntouch-up\nback\nfocus-lost\nfocus-gained\n"
                        "screenshot " + (dir / "iyi.png").string() + "\ndump-prefs " + (dir / "iyi.json").string() + "\n");
    EXPECT_EQ(r.code, 0) << r.err;
}

// A screenshot cut short by a full disk (the process may grow no file past 8 KiB) is an error,
// not a success with half a picture.
TEST_F(Binary, AScreenshotThatDoesNotFitOnTheDiskIsAnError) {
    const std::string png = (dir / "kesik.png").string();
    const std::string cmd = "trap '' XFSZ; ulimit -f 8; " + std::string(POFITO_BINARY) + " " + headless() +
                            " --script " + (dir / "s.txt").string() + " 2>" + (dir / "err.txt").string() + " >/dev/null";
    std::ofstream(dir / "s.txt") << "wait 0.2\nscreenshot " << png << "\n";
    int st = std::system(("bash -c \"" + cmd + "\"").c_str());
    ASSERT_TRUE(WIFEXITED(st));
    std::ifstream e(dir / "err.txt");
    std::string err((std::istreambuf_iterator<char>(e)), {});
    EXPECT_EQ(WEXITSTATUS(st), 2) << err;
    EXPECT_NE(err.find("cannot write the screenshot"), std::string::npos) << err;
}

// Random play stops on exactly the frames asked for, whatever the frame time: a drag of 0.4 s
// is 400 frames at a millisecond a frame and used to run past the end.
TEST_F(Binary, RandomPlayPlaysExactlyTheFramesAskedFor) {
    struct Case {
        const char* dt;
        int frames;
    } cases[] = {{"0.001", 600}, {"0.001", 1}, {"0.0166667", 600}, {"0.05", 37}, {"1", 5}};
    for (const Case& c : cases) {
        fs::remove_all(dir / "veri");
        CliResult r = run(headless() + " --seed 3 --dt " + c.dt + " --random " + std::to_string(c.frames));
        EXPECT_EQ(r.code, 0) << c.dt << " " << c.frames << "\nstderr: " << r.err;
        EXPECT_NE(r.err.find(": " + std::to_string(c.frames) + " frames,"), std::string::npos)
            << c.dt << " " << c.frames << "\nstderr: " << r.err;
    }
}
