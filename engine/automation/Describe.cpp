#include "engine/automation/Describe.h"
#include "engine/automation/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutNodes.h"
#include "engine/render/Renderer.h"

namespace engine::automation {

namespace {
std::string quoted(const std::string& s) { return jsonString(s); }
std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}
}  // namespace

std::optional<Vec2> screenCenterOf(const Object& o) {
    if (auto p = ui::screenCenter(o)) return p;
    if (ui::canvasOf(o)) return std::nullopt;   // on a canvas but not laid out (hidden canvas)
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    return cam->worldToScreen(o.position().xy());
}

std::optional<std::string> labelTextOf(const Object& o) {
    if (auto* t = o.get<ui::Text>()) return t->text;
    if (auto* t = o.get<TextLabel>()) return t->text;
    // A button's label usually sits on a child.
    for (Object* c : o.children()) {
        if (auto* t = c->get<ui::Text>()) return t->text;
        if (auto* t = c->get<TextLabel>()) return t->text;
    }
    return std::nullopt;
}


// --- where things are on the screen ---
// Sizes are measured in screen pixels, so a test can hold a target against the screen's short
// side at any aspect: `screenRect` is what a graphic draws (after the camera or the canvas),
// `hitRect` where a finger takes it (a control's raycast pictures, a world object's colliders).

namespace {

struct PixelRect {
    Vec2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
    bool empty() const { return min.x > max.x || min.y > max.y; }
    void include(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void include(const PixelRect& o) {
        if (o.empty()) return;
        include(o.min);
        include(o.max);
    }
};

std::string rectJson(const PixelRect& r) {
    return "{\"x\": " + num(r.min.x) + ", \"y\": " + num(r.min.y) + ", \"w\": " + num(r.max.x - r.min.x) +
           ", \"h\": " + num(r.max.y - r.min.y) + "}";
}

// A sub-rect of a UI object's own frame, on the screen.
PixelRect uiRectOnScreen(const ui::Node& n, const ui::Rect& local) {
    Affine m = ui::toScreen(n);
    PixelRect out;
    out.include(m.apply(local.min));
    out.include(m.apply(local.max));
    out.include(m.apply({local.min.x, local.max.y}));
    out.include(m.apply({local.max.x, local.min.y}));
    return out;
}

// The part of an image's rect its picture covers: fitted when it keeps its proportions, cut
// from the right by a gauge's fill.
ui::Rect imageDrawnRect(const ui::Image& img, ui::Rect rect) {
    if (img.preserveAspect && img.picture.valid()) {
        Vec2 natural;
        if (img.picture.picture) natural = {float(img.picture.picture->width), float(img.picture.picture->height)};
        else if (Renderer* r = renderer()) natural = r->naturalSize(img.picture);
        rect = ui::fitAspect(rect, natural);
    }
    rect.max.x = rect.min.x + (rect.max.x - rect.min.x) * clamp01(img.fillAmount);
    return rect;
}

PixelRect worldBoundsOnScreen(const Bounds& b, const Camera& cam) {
    PixelRect out;
    out.include(cam.worldToScreen(b.min));
    out.include(cam.worldToScreen(b.max));
    return out;
}

PixelRect drawnRect(const Graphic& g) {
    if (!g.activeAndEnabled()) return {};
    if (auto* u = dynamic_cast<const ui::UiGraphic*>(&g)) {
        const ui::Node* n = ui::nodeOf(g.object());
        if (!n) return {};
        if (auto* img = dynamic_cast<const ui::Image*>(u)) return uiRectOnScreen(*n, imageDrawnRect(*img, n->rect));
        return uiRectOnScreen(*n, n->rect);
    }
    Bounds b;
    Camera* cam = Camera::main();
    if (!cam || !g.worldBounds(b)) return {};
    return worldBoundsOnScreen(b, *cam);
}

// The nearest control at or above a UI object, as the UI system routes a press to it.
const ui::Selectable* controlOf(const Object& o) {
    for (const Object* p = &o; p; p = p->parent()) {
        for (auto& c : p->components())
            if (auto* s = dynamic_cast<const ui::Selectable*>(c.get()); s && s->enabled()) return s;
        if (p->get<ui::Canvas>()) break;
    }
    return nullptr;
}

// Every raycast picture in the control's subtree that presses this control.
void controlHitArea(const ui::Selectable& control, const Object& o, PixelRect& out) {
    for (auto& c : o.components()) {
        auto* u = dynamic_cast<const ui::UiGraphic*>(c.get());
        if (!u || !u->raycastTarget || !u->activeAndEnabled() || controlOf(o) != &control) continue;
        if (const ui::Node* n = ui::nodeOf(o)) out.include(uiRectOnScreen(*n, n->rect));
    }
    for (const Object* ch : o.children()) controlHitArea(control, *ch, out);
}

PixelRect colliderHitArea(const Object& o, const Camera& cam) {
    PixelRect out;
    Affine m = o.worldMatrix();
    std::vector<ShapeOutline> shapes;
    for (auto& c : o.components()) {
        auto* col = dynamic_cast<const Collider2D*>(c.get());
        if (!col || !col->activeAndEnabled()) continue;
        shapes.clear();
        col->outline(shapes);
        for (const ShapeOutline& s : shapes) {
            Bounds b;
            if (s.kind == ShapeOutline::Kind::Circle) {
                Vec2 mid = m.apply(s.center);
                float rx = s.radius * std::hypot(m.a, m.b), ry = s.radius * std::hypot(m.c, m.d);
                float r = std::max(rx, ry);
                b = {{mid.x - r, mid.y - r}, {mid.x + r, mid.y + r}};
            } else {
                if (s.points.empty()) continue;
                b = Bounds::around(m.apply(s.points[0]));
                for (Vec2 p : s.points) b.include(m.apply(p));
            }
            out.include(worldBoundsOnScreen(b, cam));
        }
    }
    return out;
}

void describeRects(const Object& o, std::vector<std::pair<std::string, std::string>>& out) {
    PixelRect drawn;
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get())) drawn.include(drawnRect(*g));
    if (!drawn.empty()) out.emplace_back("screenRect", rectJson(drawn));

    if (!o.activeInHierarchy()) return;
    PixelRect hit;
    // The control that takes a press here is the first one switched on, as the UI system routes it.
    const ui::Selectable* s = nullptr;
    for (auto& c : o.components())
        if (auto* k = dynamic_cast<const ui::Selectable*>(c.get()); k && k->enabled()) {
            s = k;
            break;
        }
    if (s && ui::nodeOf(o))
        controlHitArea(*s, o, hit);
    else if (Camera* cam = Camera::main())
        hit = colliderHitArea(o, *cam);
    if (!hit.empty()) out.emplace_back("hitRect", rectJson(hit));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> describe(const Object& o) {
    std::vector<std::pair<std::string, std::string>> out;
    if (auto* g = o.get<Graphic>()) {
        if (g->sprite().valid()) out.emplace_back("sprite", quoted(g->sprite().path));
        out.emplace_back("opacity", num(g->color.a));
    }
    if (auto* t = o.get<ui::Text>()) out.emplace_back("text", quoted(t->text));
    else if (auto* t = o.get<TextLabel>()) out.emplace_back("text", quoted(t->text));
    if (auto* s = o.get<ui::Slider>()) out.emplace_back("slider", num(s->value()));
    if (auto* a = o.get<Animator>()) {
        out.emplace_back("animState", quoted(a->currentState()));
        std::string trig = "[";
        for (size_t i = 0; i < a->triggersSet().size(); ++i) trig += (i ? ", " : "") + quoted(a->triggersSet()[i]);
        out.emplace_back("triggers", trig + "]");
        if (const auto* c = a->controllerData()) {
            std::string flags = "{";
            bool first = true;
            for (const auto& f : c->flags) {
                const std::string& name = f.name;
                flags += (first ? "" : ", ") + quoted(name) + ": " + (a->getBool(name) ? "true" : "false");
                first = false;
            }
            out.emplace_back("flags", flags + "}");
        }
    }
    // --- sound sources: what each one plays now, at what level ---
    if (auto* src = o.get<SoundSource>()) {
        AudioSystem& a = audio();
        out.emplace_back("soundVolume", num(src->volume()));
        std::string clips = "[", levels = "[";
        auto names = a.clipsOf(*src);
        auto lv = a.levels(*src);
        for (size_t i = 0; i < names.size(); ++i) clips += (i ? ", " : "") + quoted(names[i]);
        for (size_t i = 0; i < lv.size(); ++i) levels += (i ? ", " : "") + num(lv[i]);
        out.emplace_back("soundPlaying", src->isPlaying() ? "true" : "false");
        out.emplace_back("soundClips", clips + "]");
        out.emplace_back("soundLevels", levels + "]");
    }
    // --- a film: how far it has come, as the scene that waits for it sees it ---
    if (auto* v = o.get<VideoPlayer>()) {
        out.emplace_back("videoClip", quoted(v->clip()));
        out.emplace_back("videoPrepared", v->isPrepared() ? "true" : "false");
        out.emplace_back("videoPlaying", v->isPlaying() ? "true" : "false");
        out.emplace_back("videoCannotPlay", v->cannotPlay() ? "true" : "false");
    }
    describeRects(o, out);
    return out;
}

}  // namespace engine::automation
