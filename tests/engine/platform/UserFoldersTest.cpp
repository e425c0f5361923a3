// Where the user's files go when the environment says little: never the folder the program was
// started in.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "PlatformTestUtil.h"
#include "engine/platform/UserFolders.h"

namespace fs = std::filesystem;

namespace {

// Sets (or, with nullopt, unsets) environment variables for one scope.
class Env {
public:
    // The old value is copied before the change, because setenv may invalidate the pointer getenv
    // returned. An empty string sets the variable to empty, which is different from unsetting it.
    // Only the name's pointer is kept, so the name must outlive this object.
    Env(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    // A variable that did not exist before is removed again rather than left empty.
    ~Env() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Reads the passwd entry of the real user id, independent of HOME; empty if there is no entry or
// no folder in it.
std::string accountHome() {
    passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

}  // namespace

TEST(UserFolders, WithoutAUsableHomeTheAccountsHomeIsUsed) {
    const std::string home = accountHome();
    // With an empty home the expected paths below would start at the root folder and prove
    // nothing.
    ASSERT_FALSE(home.empty());
    Env noXdg("XDG_DATA_HOME", std::nullopt), noCache("XDG_CACHE_HOME", std::nullopt);
    // Unset, empty and relative: each must lead to the account's home.
    for (std::optional<std::string> h : {std::optional<std::string>(), std::optional<std::string>(""),
                                         std::optional<std::string>("relative/home")}) {
        SCOPED_TRACE(h ? "HOME=\"" + *h + "\"" : std::string("HOME unset"));
        Env e("HOME", h);
        EXPECT_EQ(engine::homeFolder(), home);
        EXPECT_EQ(engine::userDataFolder(), home + "/.local/share/PofitoGezegenler");
        EXPECT_EQ(engine::userCacheFolder(), home + "/.cache/PofitoGezegenler/resimler");
    }
}

TEST(UserFolders, XdgFoldersAreFollowedOnlyWhenTheyAreFullPaths) {
    platform_test::TempDir dir;
    Env home("HOME", dir.path);
    {
        // The inner block puts both variables back before the loop sets its own values.
        Env xdg("XDG_DATA_HOME", dir / "veri");
        Env cache("XDG_CACHE_HOME", dir / "onbellek");
        EXPECT_EQ(engine::userDataFolder(), dir / "veri/PofitoGezegenler");
        EXPECT_EQ(engine::userCacheFolder(), dir / "onbellek/PofitoGezegenler/resimler");
    }
    // Empty and relative values are passed over in favour of the default folders under HOME.
    for (const char* bad : {"", "goreli/veri"}) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=\"") + bad + "\"");
        Env xdg("XDG_DATA_HOME", std::string(bad));
        Env cache("XDG_CACHE_HOME", std::string(bad));
        EXPECT_EQ(engine::userDataFolder(), dir / ".local/share/PofitoGezegenler");
        EXPECT_EQ(engine::userCacheFolder(), dir / ".cache/PofitoGezegenler/resimler");
    }
}

// An account with no home at all (a user id with no passwd entry, and no HOME): the game runs
// from memory, says so, and writes nothing into the folder it was started in.
TEST(UserFolders, WithNoHomeAnywhereTheGameRunsFromMemoryAndWritesNothingHere) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to become a user id without an account";
    // Counts up from here until an id has no passwd entry.
    uid_t nobody = 54321;
    while (getpwuid(nobody)) ++nobody;
    platform_test::TempDir dir;
    ::chmod(dir.path.c_str(), 0777);   // the folder the game starts in could be written
    const std::string err = dir / "err.txt";
    pid_t pid = fork();
    if (pid == 0) {
        // The group is changed first, since after setuid the process would no longer have the
        // right to do it. Status 120 marks a failed setup and 121 a failed exec, apart from the
        // game's own result; _exit skips the test runner's exit handlers in the child.
        if (chdir(dir.path.c_str()) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(120);
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before exec. It reads the preference back within the same run, which memory alone
        // can satisfy.
        std::ofstream("s.txt") << "set-pref MARS int 3\nexpect-pref MARS 3\nscreenshot " << dir.path << "/ekran.png\n";
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CACHE_HOME");
        int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        // Descriptor 2 stays open across exec, so the game's messages land in err.txt.
        dup2(fd, 2);
        execl(POFITO_BINARY, POFITO_BINARY, "--headless", "--script", "s.txt", (char*)nullptr);
        _exit(121);
    }
    int st = 0;
    // The messages are read only after the child has ended, when they are complete.
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st));
    const std::string said = platform_test::readFile(err);
    EXPECT_EQ(WEXITSTATUS(st), 0) << said;
    EXPECT_NE(said.find("no home folder"), std::string::npos) << said;
    for (auto& e : fs::directory_iterator(dir.path)) {
        const std::string name = e.path().filename().string();
        // These three are the files the test itself asks for: script, messages and screenshot.
        EXPECT_TRUE(name == "s.txt" || name == "err.txt" || name == "ekran.png") << "written here: " << name;
    }
}
