#include "engine/render/Damage.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace engine {

namespace {

long long area(const SDL_Rect& r) { return r.w > 0 && r.h > 0 ? (long long)r.w * r.h : 0; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Worth one rectangle instead of two: they overlap, or the union wastes little (a quarter
// more than the two, or a small block of pixels, which costs less than another pass).
bool mergeable(const SDL_Rect& a, const SDL_Rect& b) {
    if (SDL_HasIntersection(&a, &b)) return true;
    long long both = area(a) + area(b), u = area(unite(a, b));
    return u <= both + both / 4 || u - both <= 64 * 64;
}

}  // namespace

long long areaOf(const std::vector<SDL_Rect>& rects) {
    long long sum = 0;
    for (const SDL_Rect& r : rects) sum += area(r);
    return sum;
}

std::vector<SDL_Rect> changedAreas(const FrameItems& was, const FrameItems& is) {
    const std::vector<DrawnItem>& before = was.items;
    const std::vector<DrawnItem>& now = is.items;
    std::vector<SDL_Rect> out;
    std::unordered_map<uint64_t, size_t> where;
    where.reserve(before.size() * 2);
    for (size_t i = 0; i < before.size(); ++i) where.emplace(before[i].id, i);
    std::vector<bool> seen(before.size(), false);
    auto add = [&](const SDL_Rect& r) {
        if (r.w > 0 && r.h > 0) out.push_back(r);
    };
    // an item's pieces, or its box when the list has none for it
    auto addItem = [&](const DrawnItem& it, const std::vector<SDL_Rect>& pieces) {
        if (it.pieceCount <= 0 || size_t(it.firstPiece + it.pieceCount) > pieces.size()) return add(it.bounds);
        for (int k = 0; k < it.pieceCount; ++k) add(pieces[size_t(it.firstPiece + k)]);
    };
    // Unchanged items must keep their order among themselves: one drawn before an item it
    // used to be drawn after may now cover it (or be covered) where they overlap.
    size_t latest = 0;
    bool any = false;
    for (const DrawnItem& it : now) {
        auto f = where.find(it.id);
        if (f == where.end() || seen[f->second]) {
            addItem(it, is.pieces);
            continue;
        }
        size_t j = f->second;
        seen[j] = true;
        const DrawnItem& old = before[j];
        if (old.hash != it.hash || !SDL_RectEquals(&old.bounds, &it.bounds)) {
            addItem(old, was.pieces);
            addItem(it, is.pieces);
            continue;
        }
        if (any && j < latest) addItem(it, is.pieces);
        if (!any || j > latest) latest = j;
        any = true;
    }
    for (size_t j = 0; j < before.size(); ++j)
        if (!seen[j]) addItem(before[j], was.pieces);
    return out;
}

namespace {

// Many scattered rectangles (the stars of a layer that moved): marked on a grid of cells of
// `kCell` pixels and
// read back as runs of cells, row by row, a run joined to the one above it when they match.
// Merging them into a few would take in the whole screen between them.
std::vector<SDL_Rect> onGrid(const std::vector<SDL_Rect>& rects, int kCell) {
    int x1 = 0, y1 = 0;
    for (const SDL_Rect& r : rects)
        if (r.w > 0 && r.h > 0) x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
    const int cols = (x1 + kCell - 1) / kCell, rows = (y1 + kCell - 1) / kCell;
    std::vector<uint8_t> cell(size_t(cols) * rows, 0);
    for (const SDL_Rect& r : rects) {
        if (r.w <= 0 || r.h <= 0) continue;
        const int cx0 = std::max(0, r.x / kCell), cx1 = (r.x + r.w - 1) / kCell;
        const int cy0 = std::max(0, r.y / kCell), cy1 = (r.y + r.h - 1) / kCell;
        for (int cy = cy0; cy <= cy1; ++cy) std::fill_n(cell.begin() + long(cy) * cols + cx0, cx1 - cx0 + 1, 1);
    }
    std::vector<SDL_Rect> out;
    std::vector<size_t> open, next;   // runs of the row above, by index into out
    for (int cy = 0; cy < rows; ++cy) {
        next.clear();
        for (int cx = 0; cx < cols;) {
            if (!cell[size_t(cy) * cols + cx]) { ++cx; continue; }
            int end = cx;
            while (end < cols && cell[size_t(cy) * cols + end]) ++end;
            SDL_Rect run{cx * kCell, cy * kCell, (end - cx) * kCell, kCell};
            bool joined = false;
            for (size_t i : open)
                if (out[i].x == run.x && out[i].w == run.w) {
                    out[i].h += kCell;
                    next.push_back(i);
                    joined = true;
                    break;
                }
            if (!joined) {
                out.push_back(run);
                next.push_back(out.size() - 1);
            }
            cx = end;
        }
        std::swap(open, next);
    }
    return out;
}

}  // namespace

std::vector<SDL_Rect> mergeAreas(const std::vector<SDL_Rect>& rects, size_t most) {
    std::vector<SDL_Rect> out;
    if (most == 0) most = 1;
    if (rects.size() > most) {
        // each rectangle costs a pass over the frame's list and a call per thing drawn in it:
        // coarser cells when the fine ones give too many
        std::vector<SDL_Rect> grid;
        for (int cell = 16; cell <= 128; cell *= 2) {
            grid = onGrid(rects, cell);
            if (grid.size() <= 16 * most) break;
        }
        return grid;
    }
    for (const SDL_Rect& r0 : rects) {
        if (r0.w <= 0 || r0.h <= 0) continue;
        SDL_Rect r = r0;
        // fold it into what it fits with, and the result into what that then fits with
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < out.size(); ++i)
                if (mergeable(out[i], r)) {
                    r = unite(out[i], r);
                    out.erase(out.begin() + long(i));
                    merged = true;
                    break;
                }
        }
        if (out.size() < most) {
            out.push_back(r);
            continue;
        }
        // too many: into the one it adds least to
        size_t best = 0;
        long long bestGrowth = -1;
        for (size_t i = 0; i < out.size(); ++i) {
            long long growth = area(unite(out[i], r)) - area(out[i]);
            if (bestGrowth < 0 || growth < bestGrowth) bestGrowth = growth, best = i;
        }
        SDL_Rect u = unite(out[best], r);
        out.erase(out.begin() + long(best));
        // the grown one may now overlap others
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < out.size(); ++i)
                if (SDL_HasIntersection(&out[i], &u)) {
                    u = unite(out[i], u);
                    out.erase(out.begin() + long(i));
                    merged = true;
                    break;
                }
        }
        out.push_back(u);
    }
    return out;
}

void coverWhole(std::vector<SDL_Rect>& areas, const std::vector<SDL_Rect>& whole, size_t most) {
    for (bool grew = true; grew;) {
        grew = false;
        for (const SDL_Rect& w : whole)
            for (SDL_Rect& a : areas) {
                SDL_Rect in;
                if (!SDL_IntersectRect(&a, &w, &in) || SDL_RectEquals(&in, &w)) continue;
                a = unite(a, w);
                grew = true;
            }
        if (grew) areas = mergeAreas(areas, most);
    }
}

}  // namespace engine
