// The page's life in the browser, told to the engine as a window's life on the desktop: a tab
// that is hidden, an app sent to the background, a locked screen or a tablet held the wrong way
// up (web/pofito-app.js decides which) is a hidden window; back in view is a window shown and
// focused again.
//
// Going away runs the frame that hands out the focus loss at once (games pause, their clocks
// stop, the store commits what they save) instead of waiting for the next animation frame,
// which a hidden tab may never get. Coming back is queued: the next frame picks it up, and the
// time spent away counts as no frame's time.
#include <SDL2/SDL.h>
#include <emscripten.h>

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace {

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.timestamp = SDL_GetTicks();
    return e;
}

}  // namespace

// 1 when the page is away, 0 when it is back. Calls before the game runs are ignored: the
// page asks again once it does.
extern "C" EMSCRIPTEN_KEEPALIVE void pofito_page_away(int away) {
    engine::App& app = engine::App::get();
    if (!app.running()) return;
    if (away) {
        if (app.hidden()) return;
        app.handleEvent(windowEvent(SDL_WINDOWEVENT_HIDDEN));
        app.turn();
        return;
    }
    SDL_Event shown = windowEvent(SDL_WINDOWEVENT_SHOWN);
    SDL_Event focused = windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_PushEvent(&shown);
    SDL_PushEvent(&focused);
}

// The frames' clock (seconds of frame time since the start, whatever a paused game does with
// its own), for the page and its tests: it stands still exactly while no frame runs.
extern "C" EMSCRIPTEN_KEEPALIVE double pofito_frame_time() { return engine::time().unscaledNow(); }
