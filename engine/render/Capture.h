#pragma once
// Reading the drawn frame back: screen captures (24-bit RGB) and screenshots.
#include <SDL2/SDL.h>

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {

// Size of the frame in pixels (the window's drawable size, or the headless size).
Vec2 screenSize();

// A rectangle (screen pixels from the top-left) of the last drawn frame as an RGB picture of
// exactly that size; parts outside the screen are black. Use it after the frame was drawn
// (e.g. after `co_await engine::endOfFrame()`).
Picture captureScreen(SDL_Rect rect);
PicturePtr captureScreenShared(SDL_Rect rect);
// Captures once this frame has been drawn and hands the picture to the callback.
void requestCapture(SDL_Rect rect, std::function<void(PicturePtr)> done);

// Writes the last drawn frame as PNG (creates the folder); false on failure.
bool saveScreenshot(const std::string& pngPath);

}  // namespace engine
