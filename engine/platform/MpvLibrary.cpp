// libmpv, opened the first time a video is asked for. Linked at start, the player and the ~230
// libraries it brings (every codec, network and subtitle library) are mapped and relocated
// before the first frame: about a tenth of a second and 40 MB for a program that shows a film
// only at a medal and a song video only when a child asks for one. It is also optional (the
// package only recommends it): a machine without it plays everything but the videos.
//
// The video player calls the ordinary mpv functions; these definitions forward each call to
// the library's own. Without the library, mpv_create() gives nothing, which the player already
// treats as "no player here".
#include <mpv/client.h>
#include <mpv/render.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/platform/VideoPlayer.h"

namespace {

// POFITO_NO_VIDEO_LIBRARY=1 (or a test) makes the library count as absent, to try the game as
// it plays on a machine without it; calls that would start a player then find none.
std::atomic<bool>& blocked() {
    static std::atomic<bool> b{[] {
        const char* env = std::getenv("POFITO_NO_VIDEO_LIBRARY");
        return env && *env && *env != '0';
    }()};
    return b;
}

// The library is open while an mpv core exists, and closed again once the last one is gone:
// the ~230 libraries it maps stay otherwise (about 50 MB resident after one song video, for the
// rest of the session). mpv_terminate_destroy() returns once its threads are joined, so
// nothing runs in the library when it is closed. Reopened, it may land elsewhere: every call
// looks its function up in the library as it is now open.
struct Library {
    std::mutex m;
    void* lib = nullptr;
    bool missing = false;   // looked for and not there: not looked for again
    bool found = false;     // opened once: it is there
    int cores = 0;          // mpv handles made and not yet destroyed

    bool open() {   // with m held
        if (lib || missing) return lib != nullptr;
        for (const char* name : {"libmpv.so.2", "libmpv.so.1", "libmpv.so"})
            if ((lib = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
        if (!lib) {
            missing = true;
            engine::logLine("video player library not found (libmpv): videos are not shown");
        }
        found = found || lib != nullptr;
        return lib != nullptr;
    }
    void closeIfUnused() {   // with m held
        if (cores > 0 || !lib) return;
        dlclose(lib);
        lib = nullptr;
        engine::giveFreedMemoryBack();
    }
};

Library& library() {
    static Library* l = new Library;   // never destroyed: players may go during static teardown
    return *l;
}

// A function of the open library, or null when it is not open (no core exists, so there is
// nothing to call it on).
void* symbol(const char* name) {
    Library& l = library();
    std::lock_guard<std::mutex> g(l.m);
    return l.lib ? dlsym(l.lib, name) : nullptr;
}

// The library's function of the same name, or null while it counts as absent. Shutting down
// and freeing always reach the library: a player made before it was blocked still goes away
// properly.
#define MPV_FORWARD(name) \
    auto* const real = blocked() ? nullptr : reinterpret_cast<decltype(&::name)>(symbol(#name))
#define MPV_FORWARD_ALWAYS(name) auto* const real = reinterpret_cast<decltype(&::name)>(symbol(#name))

// A core is gone: the library goes too when it was the last.
void coreDestroyed() {
    Library& l = library();
    std::lock_guard<std::mutex> g(l.m);
    if (l.cores > 0) --l.cores;
    l.closeIfUnused();
}

}  // namespace

namespace engine {

bool videoLibraryAvailable() {
    if (blocked()) return false;
    Library& l = library();
    std::lock_guard<std::mutex> g(l.m);
    if (l.found || l.missing) return l.found;
    bool there = l.open();
    l.closeIfUnused();   // opened only to look: the first player opens it again
    return there;
}

void setVideoLibraryBlocked(bool absent) { blocked() = absent; }

}  // namespace engine

extern "C" {

mpv_handle* mpv_create(void) {
    if (blocked()) return nullptr;
    Library& l = library();
    std::lock_guard<std::mutex> g(l.m);
    if (!l.open()) return nullptr;
    mpv_handle* h = reinterpret_cast<decltype(&::mpv_create)>(dlsym(l.lib, "mpv_create"))();
    if (h) ++l.cores;
    else l.closeIfUnused();
    return h;
}
int mpv_initialize(mpv_handle* ctx) {
    MPV_FORWARD(mpv_initialize);
    return real ? real(ctx) : MPV_ERROR_UNINITIALIZED;
}
void mpv_terminate_destroy(mpv_handle* ctx) {
    MPV_FORWARD_ALWAYS(mpv_terminate_destroy);
    if (!real || !ctx) return;
    real(ctx);
    coreDestroyed();
}
int mpv_set_option_string(mpv_handle* ctx, const char* name, const char* data) {
    MPV_FORWARD(mpv_set_option_string);
    return real ? real(ctx, name, data) : MPV_ERROR_UNINITIALIZED;
}
int mpv_command(mpv_handle* ctx, const char** args) {
    MPV_FORWARD(mpv_command);
    return real ? real(ctx, args) : MPV_ERROR_UNINITIALIZED;
}
int mpv_command_async(mpv_handle* ctx, uint64_t reply, const char** args) {
    MPV_FORWARD(mpv_command_async);
    return real ? real(ctx, reply, args) : MPV_ERROR_UNINITIALIZED;
}
int mpv_set_property_async(mpv_handle* ctx, uint64_t reply, const char* name, mpv_format format, void* data) {
    MPV_FORWARD(mpv_set_property_async);
    return real ? real(ctx, reply, name, format, data) : MPV_ERROR_UNINITIALIZED;
}
int mpv_get_property(mpv_handle* ctx, const char* name, mpv_format format, void* data) {
    MPV_FORWARD(mpv_get_property);
    return real ? real(ctx, name, format, data) : MPV_ERROR_UNINITIALIZED;
}
int mpv_observe_property(mpv_handle* ctx, uint64_t reply, const char* name, mpv_format format) {
    MPV_FORWARD(mpv_observe_property);
    return real ? real(ctx, reply, name, format) : MPV_ERROR_UNINITIALIZED;
}
int mpv_request_log_messages(mpv_handle* ctx, const char* min_level) {
    MPV_FORWARD(mpv_request_log_messages);
    return real ? real(ctx, min_level) : MPV_ERROR_UNINITIALIZED;
}
mpv_event* mpv_wait_event(mpv_handle* ctx, double timeout) {
    MPV_FORWARD(mpv_wait_event);
    static mpv_event none{};   // MPV_EVENT_NONE
    return real ? real(ctx, timeout) : &none;
}
const char* mpv_error_string(int error) {
    MPV_FORWARD(mpv_error_string);
    return real ? real(error) : "video player library not found";
}
int mpv_render_context_create(mpv_render_context** res, mpv_handle* mpv, mpv_render_param* params) {
    MPV_FORWARD(mpv_render_context_create);
    return real ? real(res, mpv, params) : MPV_ERROR_UNINITIALIZED;
}
void mpv_render_context_set_update_callback(mpv_render_context* ctx, mpv_render_update_fn callback, void* callback_ctx) {
    MPV_FORWARD_ALWAYS(mpv_render_context_set_update_callback);
    if (real) real(ctx, callback, callback_ctx);
}
uint64_t mpv_render_context_update(mpv_render_context* ctx) {
    MPV_FORWARD(mpv_render_context_update);
    return real ? real(ctx) : 0;
}
int mpv_render_context_render(mpv_render_context* ctx, mpv_render_param* params) {
    MPV_FORWARD(mpv_render_context_render);
    return real ? real(ctx, params) : MPV_ERROR_UNINITIALIZED;
}
void mpv_render_context_free(mpv_render_context* ctx) {
    MPV_FORWARD_ALWAYS(mpv_render_context_free);
    if (real) real(ctx);
}

}  // extern "C"
