// POFITO_MEMORY_LOG=FILE: a line of what the process and each cache hold, a few frames after
// every scene change (once the gone scene's pictures have been given back) and every 5 s of
// frames, so a maintainer can see which cache keeps what a tour or a long play leaves behind.
// "-" writes to stderr; with POFITO_MEMORY_LOG_PICTURES set, each line is followed by the
// pictures of 256 kB or more. Nothing is measured or written without it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/render/RendererImpl.h"

namespace engine {

namespace {

// A "Name: N kB" field of a /proc file (0 when there is none, as in the browser).
long procField(const char* file, const char* name) {
    std::FILE* f = std::fopen(file, "r");
    if (!f) return 0;
    char line[256];
    long v = 0;
    size_t n = std::strlen(name);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, name, n) == 0 && line[n] == ':') {
            v = std::strtol(line + n + 1, nullptr, 10);
            break;
        }
    std::fclose(f);
    return v;
}

bool libraryMapped(const char* part) {
    std::FILE* f = std::fopen("/proc/self/maps", "r");
    if (!f) return false;
    char line[512];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, f)) found = std::strstr(line, part) != nullptr;
    std::fclose(f);
    return found;
}

class MemoryLog : public System {
public:
    const char* name() const override { return "memory-log"; }
    void init(const AppConfig&) override {
        const char* to = std::getenv("POFITO_MEMORY_LOG");
        if (!to || !*to) return;
        // random play starts the app again now and then: the same run goes on in the same log
        static bool started = false;
        out_ = std::strcmp(to, "-") == 0 ? stderr : std::fopen(to, started ? "a" : "w");
        started = true;
        if (!out_) std::fprintf(stderr, "pofito: cannot write the memory log %s\n", to);
        logAt_ = 2;
    }
    void shutdown() override {
        if (out_ && out_ != stderr) std::fclose(out_);
        out_ = nullptr;
    }
    void sceneUnloaded(Scene&) override {
        if (out_) logAt_ = frame_ + 10;   // past the renderer's release, a few frames on
    }
    void afterDraw() override {
        if (!out_) return;
        ++frame_;
        if (frame_ == logAt_ || frame_ % 300 == 0) write(frame_ == logAt_ ? "scene" : "tick");
    }

private:
    void write(const char* why) {
        Scene* active = scenes().active();
        std::fprintf(out_, "frame %llu %s %s: rss %ld kB anon %ld kB",
                     static_cast<unsigned long long>(frame_), why, active ? active->name().c_str() : "-",
                     procField("/proc/self/status", "VmRSS"), procField("/proc/self/smaps_rollup", "Anonymous"));
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
        struct mallinfo2 mi = mallinfo2();
        std::fprintf(out_, " | heap in use %zu kB, free %zu kB, mapped %zu kB", (mi.uordblks) / 1024,
                     mi.fordblks / 1024, mi.hblkhd / 1024);
#endif
        if (Renderer* r = renderer(); r && r->impl()) {
            Renderer::Impl::Sizes s = r->impl()->sizes();
            auto kb = [](size_t b) { return static_cast<unsigned long long>(b / 1024); };
            std::fprintf(out_, " | pictures %zu (%llu kB, %zu files) turned %zu (%llu kB) texts %zu (%llu kB) "
                               "in-memory %zu (%llu kB) stretched copies %zu (%llu kB) fonts %zu",
                         s.pictures.count, kb(s.pictures.bytes), s.pictureEntries, s.turned.count, kb(s.turned.bytes),
                         s.texts.count, kb(s.texts.bytes), s.memory.count, kb(s.memory.bytes), s.stretched.count,
                         kb(s.stretched.bytes), s.fonts);
        }
        std::fprintf(out_, " | decoded sounds %zu kB | video library %s\n", AudioSystem::decodedBytes() / 1024,
                     libraryMapped("libmpv") ? "loaded" : "not loaded");
        if (std::getenv("POFITO_MEMORY_LOG_PICTURES"))
            if (Renderer* r = renderer(); r && r->impl()) std::fputs(r->impl()->listPictures(256 * 1024).c_str(), out_);
        std::fflush(out_);
    }
    std::FILE* out_ = nullptr;
    uint64_t frame_ = 0, logAt_ = 0;
};

SystemRegistrar memoryLogRegistrar(900, [] { return std::make_unique<MemoryLog>(); });

}  // namespace

}  // namespace engine
