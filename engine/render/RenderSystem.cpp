#include "engine/render/RenderSystem.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Asset.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Damage.h"
#include "engine/render/Particles.h"
#include "engine/render/RendererImpl.h"
#include "engine/render/Trail.h"

namespace engine {

namespace {
RenderSystem* current = nullptr;
// Drawing starts early: the UI and others ask for the screen size when they start.
SystemRegistrar registrar(10, [] { return std::make_unique<RenderSystem>(); });
}  // namespace

RenderSystem* RenderSystem::get() { return current; }

namespace {

// Whether the machine has a graphics device at all. Without one, a GL renderer runs on a
// software rasteriser that spreads each frame over every core and loads a compiler; SDL's own
// software renderer draws the same frame on one core.
bool graphicsDevicePresent() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        std::string n = e.path().filename().string();
        if (n.rfind("renderD", 0) == 0 || n.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

SDL_Renderer* createWindowRenderer(SDL_Window* w) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool software = asked ? SDL_strcasecmp(asked, "software") == 0 : !graphicsDevicePresent();
    if (software) {
        // Straight to the window (shared memory), not through a GL texture of the window.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE)) return r;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    }
    return r;
}

}  // namespace

Renderer* renderer() { return current && current->ready() ? &current->renderer() : nullptr; }

void RenderSystem::init(const AppConfig& cfg) {
    shutdown();
    headless_ = cfg.headless;
    int w = std::max(cfg.width, 1), h = std::max(cfg.height, 1);
    if (!TTF_WasInit() && TTF_Init() != 0) logLine(std::string("text drawing unavailable: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_Renderer* r = nullptr;
    if (headless_) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) r = SDL_CreateSoftwareRenderer(surface_);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            logLine(std::string("no video: ") + SDL_GetError());
        } else {
            Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
            if (cfg.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            window_ = SDL_CreateWindow("Pofito Gezegenler", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
            if (window_) {
                // The game's icon on the window (the desktop entry has its own installed copy).
                if (SDL_RWops* rw = asset::open("icon/pofito-gezegenler.svg")) {
                    if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(rw, 128, 128)) {
                        SDL_SetWindowIcon(window_, icon);
                        SDL_FreeSurface(icon);
                    }
                    SDL_RWclose(rw);
                }
                r = createWindowRenderer(window_);
            }
        }
    }
    if (!r) {
        logLine(std::string("no renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    renderer_.sdl_ = r;
    renderer_.impl_ = new Renderer::Impl();
    renderer_.impl_->r = r;
    renderer_.impl_->diskCache = PictureCache(cfg.cacheDir);
    renderer_.impl_->list.begin(r, w, h);
    renderer_.impl_->list.end();
    renderer_.width_ = w;
    renderer_.height_ = h;
    current = this;
    const char* env = std::getenv("POFITO_FULL_REDRAW");
    fullRedraw_ = cfg.fullRedraw || (env && *env && std::strcmp(env, "0") != 0);
    // A software renderer draws into memory that stays as it was after it is shown, so a frame
    // can be drawn over the last one where it changed; a GL back buffer is undefined once shown,
    // so there every frame that changes is drawn in full (one that does not is still skipped).
    keepsPicture_ = headless_ || softwareRenderer(r);
    invalidate();
    previous_.clear();
    if (window_) SDL_AddEventWatch(&RenderSystem::windowEvent, this);
    resizeTargets();
}

// The window's content was lost or changed size: the next frame is drawn and shown in full.
int RenderSystem::windowEvent(void* self, SDL_Event* e) {
    if (e->type != SDL_WINDOWEVENT) return 0;
    switch (e->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            static_cast<RenderSystem*>(self)->invalidate();
            break;
        default: break;
    }
    return 0;
}

void RenderSystem::graphicsLost() {
    if (renderer_.impl_) renderer_.impl_->clear();
    invalidate();
    previous_.clear();
    resizeTargets();
}

void RenderSystem::sceneUnloaded(Scene&) {
    // A few frames on, whatever the scenes still loaded neither drew nor hold off the screen
    // belonged to the gone one: its textures go then instead of after keepFrames.
    if (renderer_.impl_) renderer_.impl_->releaseAt = renderer_.impl_->frame + 3;
}

void RenderSystem::shutdown() {
    // Beside the frame times of POFITO_FRAME_TIMES: how the frames were drawn (bench/window.sh).
    if (const char* f = std::getenv("POFITO_FRAME_TIMES"); f && *f && window_ && frames_ > 0) {
        if (FILE* out = std::fopen((std::string(f) + ".drawn").c_str(), "w")) {
            std::fprintf(out, "full %llu partial %llu skipped %llu pixels %lld\n", (unsigned long long)counts_.full,
                         (unsigned long long)counts_.partial, (unsigned long long)counts_.skipped, counts_.pixels);
            std::fclose(out);
        }
    }
    if (window_) SDL_DelEventWatch(&RenderSystem::windowEvent, this);
    pending_.clear();
    previous_.clear();
    lastDamage_.clear();
    order_.clear();
    delete renderer_.impl_;
    renderer_.impl_ = nullptr;
    if (renderer_.sdl_) SDL_DestroyRenderer(renderer_.sdl_);
    renderer_.sdl_ = nullptr;
    renderer_.camera_ = nullptr;
    renderer_.clips_.clear();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    forgetTextureVersions();
    if (current == this) current = nullptr;
}

void RenderSystem::resizeTargets() {
    if (headless_ || !renderer_.sdl_) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.sdl_, &w, &h);
    if (w <= 0 || h <= 0) return;
    if (w != renderer_.width_ || h != renderer_.height_) invalidate();
    renderer_.width_ = w;
    renderer_.height_ = h;
}

void RenderSystem::lateUpdate() {
    float dt = time().delta();
    for (Trail* t : World::findComponents<Trail>())
        if (t->activeAndEnabled()) t->advance(dt);
    for (ParticleSystem* p : World::findComponents<ParticleSystem>())
        if (p->activeAndEnabled()) p->simulate(dt);
}

void RenderSystem::drawFrame() {
    draw();
    present();
}

void RenderSystem::draw() {
    // Headless, nobody looks at a frame unless a capture or screenshot asks for it: those draw
    // on demand (see capture()), so a test or script runs many times faster than real time.
    frameDrawn_ = false;
    if (headless_ && lazyHeadless_ && pending_.empty()) return;
    drawNow();
}

void RenderSystem::drawNow() {
    if (!renderer_.sdl_) return;
    frameDrawn_ = true;
    listFrame();
    playFrame(fullRedraw_);
    if (checkDamage_) checkAgainstFull();
    renderer_.impl_->endFrame(renderer_);
    ++frames_;
}

void RenderSystem::listFrame() {
    SDL_Renderer* r = renderer_.sdl_;
    resizeTargets();
    Camera* cam = Camera::main();
    renderer_.camera_ = cam;
    renderer_.clips_.clear();
    SDL_RenderSetClipRect(r, nullptr);

    struct Item { DrawKey key; Graphic* g; };
    static std::vector<Item> items;
    items.clear();
    for (Graphic* g : Graphic::all())
        if (g->activeAndEnabled() && !g->object().isTemplate()) items.push_back({g->drawKey(), g});
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    // Many new graphics (a scene was built): first note which pictures this frame lacks and make
    // them together on every core, instead of one after the other while drawing.
    uint64_t made = Graphic::madeCount();
    if (made - madeAtLastFrame_ >= 8) {
        renderer_.collecting_ = true;
        for (const Item& it : items) it.g->draw(renderer_);
        renderer_.collecting_ = false;
        if (!renderer_.clips_.empty()) {
            renderer_.clips_.clear();
            SDL_RenderSetClipRect(r, nullptr);
        }
        renderer_.impl_->rasteriseNeeds();
    }
    madeAtLastFrame_ = made;
    DrawList& list = renderer_.impl_->list;
    list.begin(r, renderer_.width_, renderer_.height_);
    order_.clear();
    for (const Item& it : items) {
        list.beginItem(it.g->creationIndex());
        it.g->draw(renderer_);
        order_.push_back(it.g);
    }
    list.end();
    lastDrawCount_ = int(items.size());
    if (!renderer_.clips_.empty()) {   // a graphic forgot to pop its clip
        renderer_.clips_.clear();
        SDL_RenderSetClipRect(r, nullptr);
    }
}

void RenderSystem::playFrame(bool full) {
    SDL_Renderer* r = renderer_.sdl_;
    const DrawList& list = renderer_.impl_->list;
    Camera* cam = Camera::main();
    SDL_Color bg = Renderer::toSdl(cam ? cam->background : Color{0, 0, 0, 1});
    bg.a = 255;
    const SDL_Rect screen{0, 0, renderer_.width_, renderer_.height_};
    const bool sameBackground = bg.r == previousBackground_.r && bg.g == previousBackground_.g && bg.b == previousBackground_.b;
    lastDamage_.clear();
    if (!full && sameBackground) {
        std::vector<SDL_Rect> changed = changedAreas({previous_, previousPieces_}, {list.items(), list.pieces()});
        if (changed.empty() && (targetValid_ || shown_)) {
            // Nothing changed: the target (or the window) already shows this frame.
            previous_ = list.items();
            previousPieces_ = list.pieces();
            ++counts_.skipped;
            return;
        }
        if (targetValid_) {
            lastDamage_ = mergeAreas(changed);
            coverWhole(lastDamage_, list.wholeOnly());
            // most of the screen: one pass over all of it costs less than several
            if (areaOf(lastDamage_) * 2 > (long long)screen.w * screen.h) lastDamage_ = {screen};
        }
    }
    if (lastDamage_.empty()) lastDamage_ = {screen};
    const bool whole = lastDamage_.size() == 1 && SDL_RectEquals(&lastDamage_[0], &screen);
    for (const SDL_Rect& area : lastDamage_) {
        SDL_Rect a;
        if (SDL_IntersectRect(&area, &screen, &a)) {
            list.playInto(a, bg);
            counts_.pixels += (long long)a.w * a.h;
        }
    }
    SDL_RenderFlush(r);
    ++(whole ? counts_.full : counts_.partial);
    previous_ = list.items();
    previousPieces_ = list.pieces();
    previousBackground_ = bg;
    targetValid_ = true;
    presentNeeded_ = true;
}

void RenderSystem::checkAgainstFull() {
    if (!surface_ || !targetValid_) return;
    SDL_Renderer* r = renderer_.sdl_;
    SDL_RenderFlush(r);
    const size_t bytes = size_t(surface_->pitch) * size_t(surface_->h);
    auto* px = static_cast<uint8_t*>(surface_->pixels);
    std::vector<uint8_t> damaged(px, px + bytes);
    Camera* cam = Camera::main();
    SDL_Color bg = Renderer::toSdl(cam ? cam->background : Color{0, 0, 0, 1});
    renderer_.impl_->list.playInto({0, 0, renderer_.width_, renderer_.height_}, bg);
    SDL_RenderFlush(r);
    ++check_.frames;
    if (std::memcmp(damaged.data(), px, bytes) != 0) {
        ++check_.differing;
        if (check_.first.empty()) {
            int n = 0, x0 = surface_->w, y0 = surface_->h, x1 = -1, y1 = -1;
            for (int y = 0; y < surface_->h; ++y)
                for (int x = 0; x < surface_->w; ++x) {
                    size_t o = size_t(y) * surface_->pitch + size_t(x) * 4;
                    if (std::memcmp(damaged.data() + o, px + o, 4) == 0) continue;
                    ++n;
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
            check_.first = "frame " + std::to_string(frames_) + ": " + std::to_string(n) + " pixels differ in x " +
                           std::to_string(x0) + ".." + std::to_string(x1) + ", y " + std::to_string(y0) + ".." +
                           std::to_string(y1) + " (" + std::to_string(lastDamage_.size()) + " rectangles redrawn)";
        }
    }
    // the damaged picture stays: the next frame is drawn over it
    std::memcpy(px, damaged.data(), bytes);
}

void RenderSystem::present() {
    SDL_Renderer* r = renderer_.sdl_;
    if (!r || headless_ || !frameDrawn_ || !presentNeeded_) return;
    SDL_RenderPresent(r);
    presentNeeded_ = false;
    shown_ = true;
    // a GL back buffer holds nothing certain once shown
    if (!keepsPicture_) targetValid_ = false;
}

void RenderSystem::afterDraw() {
    if (!pending_.empty()) {
        auto todo = std::move(pending_);
        pending_.clear();
        for (auto& p : todo) {
            auto pic = std::make_shared<Picture>(capture(p.rect));
            if (p.done) p.done(pic);
        }
    }
    present();
    checkLeftView();
}

void RenderSystem::checkLeftView() {
    Camera* cam = Camera::main();
    if (!cam) return;
    Bounds view = cam->visibleRect();
    std::vector<Object*> left;
    for (Graphic* g : Graphic::all()) {
        Bounds b;
        bool inView = g->activeAndEnabled() && !g->object().isTemplate() && g->worldBounds(b) && b.overlaps(view);
        if (g->wasInView_ && !inView && g->activeAndEnabled()) {
            Object* o = &g->object();
            if (std::find(left.begin(), left.end(), o) == left.end()) left.push_back(o);
        }
        g->wasInView_ = inView;
    }
    for (Object* o : left) {
        std::vector<Component*> comps;
        for (auto& c : o->components()) comps.push_back(c.get());
        for (Component* c : comps) c->LeftView();
    }
}

Picture RenderSystem::capture(SDL_Rect rect) {
    Picture pic;
    pic.width = std::max(rect.w, 0);
    pic.height = std::max(rect.h, 0);
    pic.channels = 3;
    pic.pixels.assign(size_t(pic.width) * pic.height * 3, 0);
    pic.version = 1;
    SDL_Renderer* r = renderer_.sdl_;
    if (!r || pic.pixels.empty()) return pic;
    // The frame is read where it was drawn (end-of-frame waits, requested captures); a frame
    // not drawn yet is drawn now, and where the target lost the picture once it was shown (a
    // GL back buffer), it is drawn again in full to be read.
    if (!frameDrawn_) drawNow();
    if (!targetValid_) playFrame(true);
    SDL_Rect screen{0, 0, renderer_.width_, renderer_.height_}, part;
    if (!SDL_IntersectRect(&rect, &screen, &part)) return pic;
    std::vector<uint8_t> rgb(size_t(part.w) * part.h * 3);
    if (SDL_RenderReadPixels(r, &part, SDL_PIXELFORMAT_RGB24, rgb.data(), part.w * 3) != 0) return pic;
    for (int y = 0; y < part.h; ++y) {
        int dy = part.y - rect.y + y, dx = part.x - rect.x;
        std::copy_n(rgb.data() + size_t(y) * part.w * 3, size_t(part.w) * 3,
                    pic.pixels.data() + (size_t(dy) * pic.width + dx) * 3);
    }
    return pic;
}

void RenderSystem::requestCapture(SDL_Rect rect, std::function<void(PicturePtr)> done) {
    pending_.push_back({rect, std::move(done)});
}

bool RenderSystem::saveScreenshot(const std::string& path) {
    if (!ready()) return false;
    Picture pic = capture({0, 0, renderer_.width_, renderer_.height_});
    if (pic.empty()) return false;
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pic.pixels.data(), pic.width, pic.height, 24, pic.width * 3,
                                                        SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) logLine("screenshot not written: " + path);
    return ok;
}

// --- Capture.h ---

Vec2 screenSize() {
    if (Renderer* r = renderer()) return r->screenSize();
    const AppConfig& cfg = App::get().config();
    return {float(cfg.width), float(cfg.height)};
}

Picture captureScreen(SDL_Rect rect) {
    if (RenderSystem* s = RenderSystem::get()) return s->capture(rect);
    Picture p;
    p.width = std::max(rect.w, 0);
    p.height = std::max(rect.h, 0);
    p.channels = 3;
    p.pixels.assign(size_t(p.width) * p.height * 3, 0);
    return p;
}

PicturePtr captureScreenShared(SDL_Rect rect) { return std::make_shared<Picture>(captureScreen(rect)); }

void requestCapture(SDL_Rect rect, std::function<void(PicturePtr)> done) {
    if (RenderSystem* s = RenderSystem::get()) s->requestCapture(rect, std::move(done));
    else if (done) done(captureScreenShared(rect));
}

bool saveScreenshot(const std::string& pngPath) {
    RenderSystem* s = RenderSystem::get();
    return s && s->saveScreenshot(pngPath);
}

}  // namespace engine
