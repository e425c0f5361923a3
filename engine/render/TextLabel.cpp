/*
 * Draws text as a textured quad in the world. The renderer makes the text picture at the pixel
 * size it has on screen, its size is turned back into local units, and the object's matrix then
 * places the corners. Drawing also records the bounds of those corners, which is where worldBounds
 * gets its answer, so that answer is as old as the last draw.
 */
#include "engine/render/TextLabel.h"

#include <cmath>

#include "engine/core/Object.h"

namespace engine {

namespace {
float columnLength(float a, float b) { return std::sqrt(a * a + b * b); }
}

void TextLabel::draw(Renderer& r) {
    // Cleared first, so a draw that leaves early also leaves no bounds behind.
    hasBounds_ = false;
    if (text.empty() || fontSize <= 0) return;
    Affine m = object().worldMatrix();
    // Only the vertical scale sets the pixel size; an uneven horizontal scale stretches the
    // finished picture through the matrix.
    float scaleY = columnLength(m.c, m.d);
    float pxPerLocal = r.pixelsPerUnit() * scaleY;   // screen pixels per local unit
    if (pxPerLocal <= 0) return;
    TextStyle st;
    st.pixelSize = fontSize * pxPerLocal;
    if (st.pixelSize < 1.f) return;
    st.hAlign = hAlign;
    st.vAlign = vAlign;
    st.font = font;
    st.wrap = wrapWidth > 0;
    st.outlinePixels = outlineWidth * pxPerLocal;
    float wrapPx = wrapWidth * pxPerLocal;
    Renderer::TextImage fill = r.textImage(text, st, wrapPx, false);
    if (!fill.texture) return;

    // The text block in local units, placed by the alignment around the object's origin.
    float w = fill.w / pxPerLocal, h = fill.h / pxPerLocal;
    float x0 = hAlign == HAlign::Left ? 0.f : hAlign == HAlign::Right ? -w : -w * 0.5f;
    float yTop = vAlign == VAlign::Top ? 0.f : vAlign == VAlign::Bottom ? h : h * 0.5f;

    auto quad = [&](const Renderer::TextImage& im, float grow, Color c) {
        float g = grow / pxPerLocal;
        Vec2 tl = m.apply({x0 - g, yTop + g}), tr = m.apply({x0 + w + g, yTop + g});
        Vec2 br = m.apply({x0 + w + g, yTop - h - g}), bl = m.apply({x0 - g, yTop - h - g});
        SDL_Color k = Renderer::toSdl(c);
        SDL_Vertex v[4] = {{{0, 0}, k, {0, 0}}, {{0, 0}, k, {1, 0}}, {{0, 0}, k, {1, 1}}, {{0, 0}, k, {0, 1}}};
        Vec2 p[4] = {r.worldToScreen(tl), r.worldToScreen(tr), r.worldToScreen(br), r.worldToScreen(bl)};
        for (int i = 0; i < 4; ++i) v[i].position = {p[i].x, p[i].y};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetTextureColorMod(im.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(im.texture, 255);
        r.drawGeometry(im.texture, v, 4, idx, 6);
        if (!hasBounds_) { lastBounds_ = Bounds::around(tl); hasBounds_ = true; }
        lastBounds_.include(tl); lastBounds_.include(tr); lastBounds_.include(br); lastBounds_.include(bl);
    };
    if (outlineWidth > 0 && outlineColor.a > 0) {
        Renderer::TextImage ol = r.textImage(text, st, wrapPx, true);
        if (ol.texture) {
            Color oc = outlineColor;
            // The outline fades with the text: 0.5 under a text alpha of 0.8 gives 0.4.
            oc.a *= color.a;
            // Half the extra width goes on each side: 110 against 100 pixels grows the quad by 5,
            // so the outline lies centred under the text.
            quad(ol, (ol.w - fill.w) * 0.5f, oc);
        }
    }
    quad(fill, 0.f, color);
}

bool TextLabel::worldBounds(Bounds& out) const {
    if (!hasBounds_ || text.empty()) return false;
    out = lastBounds_;
    return true;
}

}  // namespace engine
