#pragma once
// A disk that is full, then has room again: a child process whose files may not grow past a
// limit (RLIMIT_FSIZE), which is what a nearly full disk does to SQLite (the shared index of
// the write-ahead log cannot be made, no log page can be appended).
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "PlatformTestUtil.h"
#include "engine/platform/Prefs.h"

namespace platform_test {

// A planet half done, the store a full-disk test starts from: four stars, the shared games'
// star, the Moon's medal.
inline void yariBitmisGezegen(const std::string& dir) {
    engine::Prefs p;
    ASSERT_TRUE(p.open(dir));
    p.setInt("MARS", 4);
    p.setString("MARSOyunlar", "BirKereYildizVerildi");
    p.setInt("AYMadalyon", 0);
    p.setInt("gezegensirano", 1);
}

// Runs `body` in a child that may grow no file past `limit` bytes until it calls yerAc(); the
// child's exit code is the first failed check (0 when all held), 100 + the signal if it died.
inline int doluDiskte(rlim_t limit, const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);   // a write past the limit fails (EFBIG) instead of killing
        rlimit lim{limit, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &lim);
        int rc = 0;
        captureStderr([&] { rc = body(); });
        _exit(rc);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Room again: files may grow as they like.
inline void yerAc() {
    rlimit lim{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &lim);
}

}  // namespace platform_test
