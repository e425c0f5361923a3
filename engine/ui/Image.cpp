/*
 * Draws panels, pictures and text from the nodes of the last layout pass; a graphic without a node
 * draws nothing. Each draw multiplies its colour by what the node gathered from above, maps a rect
 * from the element's own frame to four screen corners and hands them to the renderer. Text first
 * picks a pixel size, measures the block and aligns it, then draws it as one picture or, while it
 * is being typed, line by line. The fitted size and the typed layout are kept from frame to frame.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawLayers.h"
#include "engine/ui/LayoutNodes.h"

namespace engine::ui {

namespace {
Vec2 mapQuad(const Affine& m, Vec2 p) { return m.apply(p); }

void quadCorners(const Affine& m, const Rect& r, Vec2 out[4]) {
    out[0] = mapQuad(m, {r.min.x, r.max.y});
    out[1] = mapQuad(m, {r.max.x, r.max.y});
    out[2] = mapQuad(m, {r.max.x, r.min.y});
    out[3] = mapQuad(m, {r.min.x, r.min.y});
}

void drawTexturedQuad(Renderer& r, SDL_Texture* tex, const Vec2 c[4], Color col) {
    SDL_Color sc = Renderer::toSdl(col);
    SDL_Vertex v[4];
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = {c[i].x, c[i].y};
        v[i].color = sc;
        v[i].tex_coord = {uv[i][0], uv[i][1]};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    r.drawGeometry(tex, v, 4, idx, 6);
}
}  // namespace

DrawKey UiGraphic::drawKey() const {
    DrawKey k;
    k.pass = 1;
    if (const Node* n = nodeOf(object())) {
        const Canvas& c = *n->canvas;
        k.pass = c.overlay ? 1 : 0;
        k.layerOrder = drawLayers().order(c.drawLayer);
        k.orderInLayer = c.order;
        // The canvas serial fills the high 32 bits and the node's number the low ones, so canvases
        // with equal layer and order do not mix their graphics: serial 2, node 5 is greater than
        // every number of serial 1.
        k.sequence = (uint64_t(c.serial()) << 32) | n->sequence;
    }
    return k;
}

// The point is taken into the element's own frame, so a rotated or scaled rect is tested as it
// appears; one flattened to zero scale is not hit. raycastTarget is not looked at here.
bool UiGraphic::hitTest(Vec2 screen) const {
    const Node* n = nodeOf(object());
    if (!n || !n->blocks) return false;
    Vec2 local;
    return screenToLocal(*n, screen, local) && n->rect.contains(local);
}

Color UiGraphic::drawnColor() const {
    Color c = color;
    if (const Node* n = nodeOf(object())) {
        // A graphic of opacity 1 on a button dimmed to 0.6 inside a group at 0.5 is drawn at 0.3.
        c = {c.r * n->tint.r, c.g * n->tint.g, c.b * n->tint.b, c.a * n->tint.a * n->alpha};
    }
    return c;
}

bool UiGraphic::corners(Vec2 out[4]) const {
    const Node* n = nodeOf(object());
    if (!n) return false;
    quadCorners(toScreen(*n), n->rect, out);
    return true;
}

bool UiGraphic::cornersOf(const Rect& local, Vec2 out[4]) const {
    const Node* n = nodeOf(object());
    if (!n) return false;
    quadCorners(toScreen(*n), local, out);
    return true;
}

// --- Image ---

void Image::setNativeSize() {
    Renderer* r = renderer();
    auto* rect = object().get<UiRect>();
    if (!r || !rect || !picture.valid()) return;
    Vec2 natural = picture.picture ? Vec2{float(picture.picture->width), float(picture.picture->height)} : r->naturalSize(picture);
    // With anchors apart, size is added to their span, so the rect matches the picture only when
    // they meet; the change shows after the next layout pass.
    if (natural.x > 0 && natural.y > 0) rect->size = natural;
}

// A 200x100 picture in a 300x300 rect has a ratio of 2 against 1, so it keeps the full width and
// becomes 300x150. A size of zero or less on either side returns the rect as it came.
Rect fitAspect(Rect rect, Vec2 natural) {
    Vec2 s = rect.size();
    if (natural.x <= 0 || natural.y <= 0 || s.x <= 0 || s.y <= 0) return rect;
    float ar = natural.x / natural.y;
    Vec2 fit = s.x / s.y > ar ? Vec2{s.y * ar, s.y} : Vec2{s.x, s.x / ar};
    Vec2 mid = rect.center();
    return {{mid.x - fit.x * 0.5f, mid.y - fit.y * 0.5f}, {mid.x + fit.x * 0.5f, mid.y + fit.y * 0.5f}};
}

void Image::draw(Renderer& r) {
    const Node* n = nodeOf(object());
    if (!n) return;
    Color c = drawnColor();
    if (c.a <= 0.001f) return;
    Rect rect = n->rect;
    Vec2 quad[4];
    if (!picture.valid()) {
        // No picture: a plain coloured panel.
        quadCorners(toScreen(*n), rect, quad);
        r.fillQuad(quad, c);
        return;
    }
    if (preserveAspect) {
        Vec2 natural = picture.picture ? Vec2{float(picture.picture->width), float(picture.picture->height)} : r.naturalSize(picture);
        rect = fitAspect(rect, natural);
    }
    float fill = clamp01(fillAmount);
    if (fill <= 0) return;
    // At a fill of 0.25 a rect of -100..100 ends at -50 and the picture is read up to 0.25 of its
    // width, so it is cut and not squeezed. The aspect fit comes before, so the cut applies to the
    // fitted picture.
    rect.max.x = rect.min.x + (rect.max.x - rect.min.x) * fill;
    quadCorners(toScreen(*n), rect, quad);
    r.drawSprite(picture, quad, c, {0, 0}, {fill, 1});
}

// --- RawImage ---

void RawImage::draw(Renderer& r) {
    if (!picture || picture->empty()) return;
    const Node* n = nodeOf(object());
    if (!n) return;
    Color c = drawnColor();
    if (c.a <= 0.001f) return;
    Vec2 quad[4];
    quadCorners(toScreen(*n), n->rect, quad);
    r.drawSprite(Sprite::fromPicture(picture), quad, c, uvRect.min, uvRect.max);
}

// --- Text ---

float Text::fittedPixelSize(Renderer& r, TextStyle style, float maxWidth, float height) {
    const std::string& olcu = fitText.empty() ? text : fitText;
    // The lower limit is converted with the same pixels per unit: fontSize 48 drawn at 96 pixels
    // turns a minFontSize of 24 into 48 pixels.
    const float en = style.pixelSize, enAz = minFontSize * (style.pixelSize / fontSize);
    std::string key = olcu;
    key += '|' + std::to_string(int(maxWidth)) + '|' + std::to_string(int(height)) + '|' + std::to_string(int(en * 4));
    if (key == fitKey_) return fitPixels_;
    float s = en;
    // Each step is 6% smaller, e.g. 48, 45.1, 42.4. The lower limit itself is not measured, so
    // text may still overflow at that size.
    while (s > enAz) {
        style.pixelSize = s;
        if (r.measureText(olcu, style, maxWidth).y <= height) break;
        s = std::max(enAz, s * 0.94f);
    }
    fitKey_ = std::move(key);
    fitPixels_ = s;
    return s;
}

// The finished text, equal to fitText, counts too, so the last letter does not switch to the other
// way of drawing.
bool Text::typing() const {
    return !fitText.empty() && text.size() <= fitText.size() && fitText.compare(0, text.size(), text) == 0;
}

void Text::draw(Renderer& r) {
    if (text.empty()) return;
    const Node* n = nodeOf(object());
    if (!n) return;
    Color c = drawnColor();
    if (c.a <= 0.001f) return;
    Affine m = toScreen(*n);
    // Lengths of the mapped unit vectors, so a rotation does not change them; both are divisors
    // later, hence the exit below for a collapsed element.
    float sx = m.applyVector({1, 0}).length();   // screen pixels per local unit
    float sy = m.applyVector({0, 1}).length();
    if (sx < 1e-4f || sy < 1e-4f) return;

    TextStyle style;
    style.pixelSize = fontSize * sy;
    if (style.pixelSize < 1.f) return;
    style.hAlign = hAlign;
    style.vAlign = vAlign;
    style.wrap = wrap;
    style.font = font;
    style.lineSpacing = lineSpacing;
    style.outlinePixels = outlineWidth * sy;
    const Rect& rect = n->rect;
    float maxWidth = wrap ? rect.size().x * sx : 0.f;
    if (minFontSize > 0 && minFontSize < fontSize) style.pixelSize = fittedPixelSize(r, style, maxWidth, rect.size().y * sy);

    // A typed text is drawn as the lines of the whole text, each line a picture of its own: a
    // letter typed makes only its line again, and no word moves to another line as it grows.
    const bool typed = typing();
    Renderer::TextImage img;
    if (typed) {
        const Renderer::TextBlock& b = typedLayout(r, style, maxWidth);
        img.w = b.fill.w, img.h = b.fill.h;
    } else {
        img = r.textImage(text, style, maxWidth, false);
        if (!img.texture) return;
    }
    if (img.w <= 0 || img.h <= 0) return;
    float bw = img.w / sx, bh = img.h / sy;   // the text block in local units
    // While typing this is the size of the finished text, not of the part shown.
    drawn_ = {float(img.w), float(img.h)};
    float x0 = hAlign == HAlign::Left ? rect.min.x : hAlign == HAlign::Right ? rect.max.x - bw : rect.center().x - bw * 0.5f;
    float top = vAlign == VAlign::Top ? rect.max.y : vAlign == VAlign::Bottom ? rect.min.y + bh : rect.center().y + bh * 0.5f;

    // Upright text lands on whole pixels, so it stays crisp.
    bool upright = std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f;
    Vec2 snap{0, 0};
    if (upright) {
        Vec2 corner = m.apply({x0, top});
        // One shift, measured at the block's corner (100.3 gives -0.3), moves every quad drawn
        // below, so lines and outline keep their places to each other.
        snap = {std::round(corner.x) - corner.x, std::round(corner.y) - corner.y};
    }
    // A picture of w x h pixels at (dx, dy) pixels from a block corner (left, top in local units).
    auto drawAt = [&](SDL_Texture* t, float left, float upper, float dx, float dy, int w, int h, Color col) {
        Vec2 q[4];
        quadCorners(m, {{left + dx / sx, upper - (dy + h) / sy}, {left + (dx + w) / sx, upper - dy / sy}}, q);
        for (auto& p : q) p = p + snap;
        drawTexturedQuad(r, t, q, col);
    };
    Color oc = outlineColor;
    oc.a *= c.a;

    if (typed) {
        const Renderer::TextBlock& b = typed_.block;
        // The line being typed is made again at each letter: the picture of its shorter text goes.
        const size_t shown = text.size();
        TypedLine now{};
        for (size_t i = 0; i < b.lines.size(); ++i)
            if (b.lines[i].begin < shown && shown < b.lines[i].end) now = {i, shown - b.lines[i].begin};
        if (typed_.partial.length && (typed_.partial.line != now.line || typed_.partial.length != now.length)) {
            const TextLine& old = b.lines[typed_.partial.line];
            std::string was = fitText.substr(old.begin, typed_.partial.length);
            r.forgetLineImage(was, style, false);
            if (outlineWidth > 0) r.forgetLineImage(was, style, true);
        }
        typed_.partial = now;

        auto drawLines = [&](bool outline, const Renderer::TextBlock::Pass& pass, float left, float upper, Color col) {
            for (size_t i = 0; i < b.lines.size() && b.lines[i].begin < shown; ++i) {
                const TextLine& l = b.lines[i];
                auto im = r.lineImage(fitText.substr(l.begin, std::min(l.end, shown) - l.begin), style, outline);
                if (!im.texture) continue;
                drawAt(im.texture, left, upper, float(Renderer::lineX(hAlign, pass.w, im.w)), float(i * size_t(pass.lineSkip)), im.w, im.h, col);
            }
        };
        // The outline goes first so the letters cover it, and is centred on them: 104 pixels wide
        // against 100 at 2 pixels per unit, it starts 1 unit further left.
        if (outlineWidth > 0 && b.outline.w > 0)
            drawLines(true, b.outline, x0 - (b.outline.w - img.w) * 0.5f / sx, top + (b.outline.h - img.h) * 0.5f / sy, oc);
        drawLines(false, b.fill, x0, top, c);
        return;
    }

    if (outlineWidth > 0) {
        auto out = r.textImage(text, style, maxWidth, true);
        if (out.texture)
            drawAt(out.texture, x0 - (out.w - img.w) * 0.5f / sx, top + (out.h - img.h) * 0.5f / sy, 0, 0, out.w, out.h, oc);
    }
    drawAt(img.texture, x0, top, 0, 0, img.w, img.h, c);
}

const Renderer::TextBlock& Text::typedLayout(Renderer& r, const TextStyle& style, float maxWidth) {
    // made again only when what it depends on changes (another text, size, font, wrap width)
    const Typed::Made made{style.font, std::lround(style.pixelSize), std::lround(style.outlinePixels), int(maxWidth),
                           style.hAlign, wrap};
    if (fitText != typed_.text || !(made == typed_.made)) {
        typed_.block = r.layoutText(fitText, style, maxWidth);
        typed_.text = fitText;
        typed_.made = made;
        // The kept line index belongs to the old block and could point past the end of the new
        // one.
        typed_.partial = {};
    }
    return typed_.block;
}

}  // namespace engine::ui
