#pragma once
// Runs an automation script: one command a line, '#' starts a comment. The exit status is 0
// when the script ran to its end (or to `quit`), 1 at the first failed expectation or timeout,
// 2 on a script error; failures print file:line, what was expected and what was found.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/automation/Driver.h"

namespace engine::automation {

class ScriptRunner {
public:
    int runFile(const std::string& path);
    int runText(const std::string& text, const std::string& name = "<script>");

    // The same run for a loop the runner does not own (the browser's animation frame): start()
    // checks the script (false, with exitStatus() 2, when a line is bad); then before each frame
    // tick() runs commands until one needs a frame (Frame: run one frame, then tick again) or the
    // script has ended (Finished: exitStatus() tells how).
    enum class Tick { Frame, Finished };
    bool start(const std::string& text, const std::string& name = "<script>");
    Tick tick();
    bool finished() const { return finished_; }
    int exitStatus() const { return status_; }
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
    void finish(const Result& r);

    Driver driver_;
    std::string name_;
    std::vector<std::string> lines_;
    size_t next_ = 0;     // the next line to run
    int current_ = 0;     // the line whose command runs now (1-based), for messages
    bool quit_ = false;
    bool finished_ = true;
    int status_ = 0;
};

std::vector<std::string> splitWords(const std::string& line);

// A script file's text; nothing (and a line on stderr) when it cannot be read.
std::optional<std::string> readScriptFile(const std::string& path);

// The script that drives the running game, one at a time: --script's, or one the page hands
// over. Started here (false when another one runs, or when a line is bad: lastScriptStatus()
// then says 2); driveScript() is the run loop's call before each frame: it ticks the script,
// and when the script has ended hands its status to platform::scriptEnded and answers
// !quitWhenDone (the desktop's --script run ends with its script; the page keeps playing).
bool startDrivingScript(const std::string& text, const std::string& name, bool quitWhenDone);
bool driveScript();
// The run loop has ended (the app quit): a script still running ends now, without frames.
void finishDrivingScript();
int lastScriptStatus();

// The values set-pref accepts: a whole decimal int in range; a finite float.
bool parsePrefInt(const std::string& text, int& out);
bool parsePrefFloat(const std::string& text, float& out);

}  // namespace engine::automation
