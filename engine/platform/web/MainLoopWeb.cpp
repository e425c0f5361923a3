// The browser's run loop: the animation frame runs the turns, so the page stays responsive and
// a hidden tab (which gets no animation frames) runs none. The page hands scripts over with
// Module.runScript(text) (web/pofito.js), which resolves with the script's exit status.
#include <emscripten.h>

#include <functional>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/App.h"
#include "engine/platform/MainLoop.h"

namespace engine {

namespace {
struct Loop {
    std::function<bool()> beforeFrame;
    std::function<void()> done;
};
Loop& loop() {
    static Loop l;
    return l;
}

void animationFrame() {
    Loop& l = loop();
    if (App::get().running() && (!l.beforeFrame || l.beforeFrame())) {
        App::get().turn();
        return;
    }
    emscripten_cancel_main_loop();
    if (l.done) l.done();
    l = {};
    EM_ASM({ if (Module.onGameEnded) Module.onGameEnded(); });
}

EM_JS(void, pofito_script_ended, (int status), {
    if (Module.onScriptEnded) Module.onScriptEnded(status);
});
}  // namespace

void App::run(std::function<bool()> beforeFrame, std::function<void()> done) {
    loop() = {std::move(beforeFrame), std::move(done)};
    // 0 frames a second: the browser's animation frame sets the pace; main returns at once and
    // the runtime stays alive.
    emscripten_set_main_loop(animationFrame, 0, 0);
}

namespace platform {
void scriptEnded(int status) { pofito_script_ended(status); }
}  // namespace platform

}  // namespace engine

// The page's way in: starts a script on the running game (the same commands as --script).
// 0 when it started (its end comes through Module.onScriptEnded), 2 when a line is bad or
// another script still runs.
extern "C" EMSCRIPTEN_KEEPALIVE int pofito_run_script(const char* text) {
    return engine::automation::startDrivingScript(text ? text : "", "<page>", false) ? 0 : 2;
}
