#pragma once
// Which parts of the screen a frame changed, from two frames' lists of drawn items: an item
// that appeared, went, moved, changed in any way or changed places in the drawing order
// with the items around it damages where it was and where it is now. The damaged
// rectangles are then merged into a few.
#include <SDL2/SDL.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// The rectangles whose pixels may differ between a frame drawn from `before` and one drawn
// from `now` (same screen, same background); empty when nothing changed. The pieces are the
// lists' own (DrawList::pieces()); an item that changed damages its pieces of both frames.
struct FrameItems {
    const std::vector<DrawnItem>& items;
    const std::vector<SDL_Rect>& pieces;
};
std::vector<SDL_Rect> changedAreas(const FrameItems& before, const FrameItems& now);

// Merges rectangles: two are merged when they overlap or when their union covers little more
// than the two do. More than `most` (scattered pieces) are gathered on a grid of cells instead,
// as runs of the cells they touch (16 pixels, coarser while that gives over 16 * `most`).
std::vector<SDL_Rect> mergeAreas(const std::vector<SDL_Rect>& rects, size_t most = 16);

// Grows the areas until each rectangle of `whole` lies wholly inside an area or outside all of
// them (merging again as they grow).
void coverWhole(std::vector<SDL_Rect>& areas, const std::vector<SDL_Rect>& whole, size_t most = 16);

// The pixels the rectangles cover (overlaps counted twice, which is what redrawing costs).
long long areaOf(const std::vector<SDL_Rect>& rects);

}  // namespace engine
