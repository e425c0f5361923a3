#pragma once
// Runs an automation script: one command a line, '#' starts a comment. The exit status is 0
// when the script ran to its end (or to `quit`), 1 at the first failed expectation or timeout,
// 2 on a script error; failures print file:line, what was expected and what was found.
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/automation/Driver.h"

namespace engine::automation {

class ScriptRunner {
public:
    int runFile(const std::string& path);
    int runText(const std::string& text, const std::string& name = "<script>");
    // One command already split into words; `quit` is set by the quit command.
    Result runCommand(const std::vector<std::string>& words, bool& quit);

    Driver& driver() { return driver_; }

private:
    Driver driver_;
};

std::vector<std::string> splitWords(const std::string& line);

}  // namespace engine::automation
