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
    // Checks a command's words (known command, its arguments, numbers finite and in range)
    // without running it; needs no running app.
    static Result check(const std::vector<std::string>& words);
    // Checks every line of a script: the first bad line's refusal, its number and its text.
    static Result checkScript(const std::string& text, int* badLine = nullptr, std::string* badText = nullptr);
    // The same, printed: 0, or 2 after printing the first bad line as file:line.
    static int checkText(const std::string& text, const std::string& name = "<script>");

    Driver& driver() { return driver_; }

private:
    Driver driver_;
};

std::vector<std::string> splitWords(const std::string& line);

// The values set-pref accepts: a whole decimal int in range; a finite float.
bool parsePrefInt(const std::string& text, int& out);
bool parsePrefFloat(const std::string& text, float& out);

}  // namespace engine::automation
