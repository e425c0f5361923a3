#pragma once
// What a piece of code writes to stderr (the engine's log lines), for tests that check messages.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

inline std::string captureStderr(const std::function<void()>& fn) {
    engine::setLogQuiet(false);
    std::fflush(stderr);
    char tmpl[] = "/tmp/pofito-stderr-XXXXXX";
    int fd = mkstemp(tmpl);
    int saved = dup(2);
    dup2(fd, 2);
    fn();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(fd);
    std::ifstream in(tmpl);
    std::stringstream ss;
    ss << in.rdbuf();
    unlink(tmpl);
    return ss.str();
}
