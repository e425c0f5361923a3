#pragma once
// The drawing system: owns the window (or the headless surface) and the renderer, draws every
// graphic in order each frame, advances trails and particles, tells objects that left the view.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/App.h"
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
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;      // headless frame
    Renderer renderer_;
    bool headless_ = true;
    bool lazyHeadless_ = true;
    bool frameDrawn_ = false;
    bool presented_ = false;
    uint64_t madeAtLastFrame_ = 0;        // Graphic::madeCount() when the last frame was drawn              // windowed: the drawn frame was shown (its pixels are gone)
    uint64_t frames_ = 0;
    int lastDrawCount_ = 0;
    struct Pending { SDL_Rect rect; std::function<void(PicturePtr)> done; };
    std::vector<Pending> pending_;
    std::vector<Graphic*> order_;
};

}  // namespace engine
