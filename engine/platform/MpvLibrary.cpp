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

void* library() {
    static void* lib = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        for (const char* name : {"libmpv.so.2", "libmpv.so.1", "libmpv.so"})
            if ((lib = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
        if (!lib) engine::logLine("video player library not found (libmpv): videos are not shown");
    });
    return lib;
}

template <class F>
F* find(const char* name) {
    void* lib = library();
    return lib ? reinterpret_cast<F*>(dlsym(lib, name)) : nullptr;
}

// The library's function of the same name (looked up once), or null while it counts as absent.
// Shutting down and freeing always reach the library: a player made before it was blocked
// still goes away properly.
#define MPV_FORWARD(name)                                  \
    auto* const real = blocked() ? nullptr : [] {          \
        static auto* const f = find<decltype(::name)>(#name); \
        return f;                                          \
    }()
#define MPV_FORWARD_ALWAYS(name) \
    static auto* const real = find<decltype(::name)>(#name)

}  // namespace

namespace engine {

bool videoLibraryAvailable() { return !blocked() && library() != nullptr; }
void setVideoLibraryBlocked(bool absent) { blocked() = absent; }

}  // namespace engine

extern "C" {

mpv_handle* mpv_create(void) {
    MPV_FORWARD(mpv_create);
    return real ? real() : nullptr;
}
int mpv_initialize(mpv_handle* ctx) {
    MPV_FORWARD(mpv_initialize);
    return real ? real(ctx) : MPV_ERROR_UNINITIALIZED;
}
void mpv_terminate_destroy(mpv_handle* ctx) {
    MPV_FORWARD_ALWAYS(mpv_terminate_destroy);
    if (real) real(ctx);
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
