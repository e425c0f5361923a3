#pragma once
// A line through two or more points, with a width and a colour that change along its length
// and round caps. The triangles are kept and rebuilt only when the points, widths or colours
// change, or the view's scale does; appending a point extends them.
//
// Only the points the line's shape needs on screen are drawn: points closer together than a
// pixel, or on a nearly straight run, are left out (see PolylineThinner; within a quarter of a
// pixel), round caps and joins get as many pieces as their size in pixels needs (never more than
// they were asked for), and a segment along which the gradient changes by no more than two steps
// of 255 gets one colour. Before the line is first drawn no view is known and every point is
// used.
//
// Joins are mitred by default. With `roundJoins` every segment is its own band, the ends are
// discs of the line's width (a single point is a dot) and each turn is filled round on its outer
// side: a hand-drawn stroke keeps its full width through sharp turns and shows no notch or
// spike. The pieces overlap, so round joins are meant for opaque lines.
#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/render/Graphic.h"
#include "engine/render/PolylineThinner.h"

namespace engine {

class LineRenderer : public Comp<LineRenderer, Graphic> {
public:
    float widthStart = 0.1f, widthEnd = 0.1f;   // world units
    Color colorStart, colorEnd;                 // gradient along the length (times `color`)
    int capVertices = 0;                        // 0 = flat ends; n = round caps of n segments
    bool useWorldSpace = true;                  // false: points are in the object's local space
    bool loop = false;                          // joins the last point back to the first
    bool roundJoins = false;                    // see above

    void setPoints(std::vector<Vec3> pts);
    void setPoint(int i, Vec3 p);
    void appendPoint(Vec3 p);
    void setPointCount(int n);                  // keeps the first n (new ones at the origin)
    void clear() { setPoints({}); }
    int pointCount() const { return int(points_.size()); }
    Vec3 point(int i) const { return points_.at(size_t(i)); }
    const std::vector<Vec3>& points() const { return points_; }

    void setWidth(float w) { widthStart = widthEnd = w; }
    void setColor(Color c) { colorStart = colorEnd = c; }

    void draw(Renderer& r) override;
    bool worldBounds(Bounds& out) const override;

    // How many times the triangles were built from scratch / extended (tests).
    uint64_t rebuildCount() const { return rebuilds_; }
    uint64_t extendCount() const { return extends_; }

    // Builds (if needed) and returns the triangles in line space, for the view it was last drawn
    // in (engine side, tests).
    const std::vector<SDL_Vertex>& geometry();
    const std::vector<int>& indices() { geometry(); return indices_; }

private:
    struct Shape {
        float w0, w1; Color c0, c1, tint; int caps; bool loop, round;
        bool operator==(const Shape&) const = default;
    };
    Shape shape() const { return {widthStart, widthEnd, colorStart, colorEnd, color, capVertices, loop, roundJoins}; }
    void rebuild();
    void buildStrip(const std::vector<Vec2>& q, const std::vector<float>& t, size_t from);
    void buildRound(const std::vector<Vec2>& q, const std::vector<float>& t, size_t from);
    void addCaps(const std::vector<Vec2>& q);
    void segmentColours(float t0, float t1, SDL_Color& c0, SDL_Color& c1) const;
    void addConvex(const std::vector<Vec2>& poly, SDL_Color c);
    int arcSegments(float angle, float radius, int most) const;
    float pixelsPerUnit() const;
    Affine view(Renderer& r);
    void toScreen(const Affine& v);

    std::vector<Vec3> points_;
    std::vector<SDL_Vertex> verts_;       // line space (world or local)
    std::vector<int> indices_;
    std::vector<SDL_Vertex> screen_;      // verts_ on screen, kept while the view stays
    bool dirty_ = true;
    size_t builtPoints_ = 0;              // points covered by verts_ when only appended since
    bool appendOnly_ = false;
    Shape builtShape_{};
    PolylineThinner thin_;                // which of the points are drawn
    // Round joins: where the pieces of each kept point start (the band into it, then its join).
    struct Piece { size_t verts, indices; };
    std::vector<Piece> pieces_;
    // The view's scale, in steps of a half octave (kNoView: not drawn yet, every point is used).
    static constexpr int kNoView = -1000000;
    int scaleStep_ = kNoView, builtScaleStep_ = kNoView;
    uint64_t rebuilds_ = 0, extends_ = 0;
    struct View { float a, b, c, d, tx, ty; bool operator==(const View&) const = default; } view_{};
    uint64_t screenVersion_ = 0, builtVersion_ = 1;
};

}  // namespace engine
