#pragma once
// The drawing system: owns the window (or the headless surface) and the renderer, draws every
// graphic in order each frame, advances trails and particles, tells objects that left the view.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace engine {

class RenderSystem : public System {
public:
    const char* name() const override { return "render"; }
    void init(const AppConfig& cfg) override;
    void shutdown() override;
    void lateUpdate() override;
    void draw() override;
    void afterDraw() override;
    void graphicsLost() override;   // pictures and texts load again
    void sceneUnloaded(Scene&) override;   // the gone scene's pictures are given back soon after

    Renderer& renderer() { return renderer_; }
    SDL_Window* window() const { return window_; }
    bool ready() const { return renderer_.sdl() != nullptr; }
    uint64_t framesDrawn() const { return frames_; }
    int lastDrawCount() const { return lastDrawCount_; }      // graphics drawn last frame

    // Redrawing only what changed (the default), or every frame in full (`--full-redraw`,
    // POFITO_FULL_REDRAW=1: for comparison and when looking for a fault in the damage).
    void setFullRedraw(bool on) { fullRedraw_ = on; }
    bool fullRedraw() const { return fullRedraw_; }
    // What the frames so far cost: drawn in full, drawn in part, not drawn at all (nothing
    // changed), and the pixels played back.
    struct FrameCounts { uint64_t full = 0, partial = 0, skipped = 0; long long pixels = 0; };
    const FrameCounts& frameCounts() const { return counts_; }
    const std::vector<SDL_Rect>& lastDamage() const { return lastDamage_; }
    // Headless: after every drawn frame, the picture it left is checked against the same frame
    // drawn in full (which is then thrown away); the first frame that differs is described.
    void setCheckDamage(bool on) { checkDamage_ = on; }
    struct DamageCheck { uint64_t frames = 0, differing = 0; std::string first; };
    const DamageCheck& damageCheck() const { return check_; }
    // The screen no longer shows the last drawn picture (exposed, resized, restored).
    void invalidate() { targetValid_ = false; shown_ = false; }

    Picture capture(SDL_Rect rect);
    void requestCapture(SDL_Rect rect, std::function<void(PicturePtr)> done);
    bool saveScreenshot(const std::string& pngPath);

    // Draws one frame now, without the rest of the app frame (tests, tools).
    void drawFrame();
    void drawNow();                                         // draws the frame at once
    // Headless frames are drawn only when captured (default); tests of drawing itself may turn it off.
    void setLazyHeadless(bool on) { lazyHeadless_ = on; }
    void present();

    static RenderSystem* get();

private:
    void resizeTargets();
    void checkLeftView();
    void listFrame();             // every graphic's drawing, listed (nothing drawn yet)
    void playFrame(bool full);    // the listed frame drawn where it changed (or in full)
    void checkAgainstFull();
    static int windowEvent(void* self, SDL_Event* e);
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;      // headless frame
    Renderer renderer_;
    bool headless_ = true;
    bool lazyHeadless_ = true;
    bool frameDrawn_ = false;
    uint64_t madeAtLastFrame_ = 0;        // Graphic::madeCount() when the last frame was drawn
    bool fullRedraw_ = false;
    bool keepsPicture_ = true;            // the target keeps its pixels after a present (software, headless)
    bool targetValid_ = false;            // the target holds the last drawn frame's picture
    bool shown_ = false;                  // the window shows it
    bool presentNeeded_ = false;          // something was drawn since the last present
    std::vector<DrawnItem> previous_;     // the items of the frame the target holds
    std::vector<SDL_Rect> previousPieces_;
    SDL_Color previousBackground_{};
    std::vector<SDL_Rect> lastDamage_;
    FrameCounts counts_;
    bool checkDamage_ = false;
    DamageCheck check_;
    uint64_t frames_ = 0;
    int lastDrawCount_ = 0;
    struct Pending { SDL_Rect rect; std::function<void(PicturePtr)> done; };
    std::vector<Pending> pending_;
    std::vector<Graphic*> order_;
};

}  // namespace engine
