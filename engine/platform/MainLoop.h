#pragma once
// What differs between the targets' run loops beside App::run (defined per target:
// engine/platform/MainLoop.cpp on the desktop, engine/platform/web/MainLoopWeb.cpp in the
// browser).

namespace engine::platform {

// A script that drives the game has ended with this exit status (0 ran to its end, 1 an
// expectation failed, 2 a bad line). The desktop's exit status already says it; the browser
// hands it to the page (Module.onScriptEnded).
void scriptEnded(int status);

}  // namespace engine::platform
