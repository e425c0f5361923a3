/*
 * Turns the tree of UI objects below each root canvas into one Node per object: its rect, its
 * transform to the canvas, and the tint, opacity and touch flags gathered from above. layoutAll
 * starts a pass, updates the sliders and walks the trees parent first; the nodes land in a map
 * that outlives the pass. nodeOf answers just for objects the latest pass reached, so a pass has
 * to run before a node is asked for. toScreen and screenToLocal then convert between an element's
 * own frame and screen pixels.
 */
#include "engine/ui/Canvas.h"

#include <unordered_map>

#include "engine/core/App.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutNodes.h"

namespace engine::ui {

namespace {
// An object's layout components, looked up again only when the world changed: the layout runs
// twice a frame over every UI object, and a lookup is a dynamic_cast per component.
struct Parts {
    uint64_t version = 0;
    UiRect* rect = nullptr;
    CanvasGroup* group = nullptr;
    AspectRatioFitter* fitter = nullptr;
    Selectable* selectable = nullptr;
};
struct Entry {
    Node node;
    uint32_t pass = 0;   // the layout pass that placed it last
    Parts parts;
};
// Kept from pass to pass (an entry is remade in place, not allocated again); an entry that the
// last pass did not reach is an object that is no longer laid out.
std::unordered_map<const Object*, Entry>& nodes() {
    static std::unordered_map<const Object*, Entry> n;
    return n;
}
uint32_t currentPass = 0;

const Parts& partsOf(Entry& e, const Object& o) {
    if (e.parts.version != World::version()) {
        e.parts.rect = o.get<UiRect>();
        e.parts.group = o.get<CanvasGroup>();
        e.parts.fitter = o.get<AspectRatioFitter>();
        e.parts.selectable = o.get<Selectable>();
        e.parts.version = World::version();
    }
    return e.parts;
}
std::optional<Vec2>& screenOverride() {
    static std::optional<Vec2> s;
    return s;
}
uint32_t nextCanvasSerial = 1;
}  // namespace

void Canvas::Created() { serial_ = nextCanvasSerial++; }

// With a 1920x1080 reference, Expand on a 2400x1080 screen gives min(1.25, 1) = 1 and a canvas of
// 2400x1080 units. Sizes of zero or less give 1, since the layout divides by the result.
float Canvas::scaleFor(ScaleMode mode, Vec2 ref, Vec2 screen) {
    if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.f;
    switch (mode) {
        case ScaleMode::Expand: return std::min(screen.x / ref.x, screen.y / ref.y);
        case ScaleMode::MatchHeight: return screen.y / ref.y;
        case ScaleMode::MatchWidth: return screen.x / ref.x;
        case ScaleMode::ConstantPixels: return 1.f;
    }
    return 1.f;
}

UiRect& UiRect::fill(float padding) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // A padding of 20 makes the size 40 less than the span; the pivot, left as it is, splits those
    // 40, evenly only at 0.5.
    size = {-2 * padding, -2 * padding};
    anchoredPosition = {0, 0};
    return *this;
}

UiRect& UiRect::anchor(Vec2 p) {
    anchorMin = anchorMax = pivot = p;
    return *this;
}

// --- layout ---

static Selectable* firstEnabledSelectable(const Object& o) {
    for (auto& comp : o.components())
        if (auto* s = dynamic_cast<Selectable*>(comp.get()); s && s->enabled()) return s;
    return nullptr;
}

struct Layout {
    uint32_t sequence = 0;

    // Flags are combined with AND, so a group further down cannot switch back on what one above
    // switched off; opacities multiply, 0.5 inside 0.5 giving 0.25.
    static void applyGroup(const Parts& parts, Node& n) {
        if (auto* g = parts.group; g && g->enabled()) {
            n.alpha *= g->alpha;
            n.blocks = n.blocks && g->blocksRaycasts;
            n.interactable = n.interactable && g->interactable;
        }
    }

    void canvas(Canvas& c, Vec2 screen) {
        c.screen_ = screen;
        c.scale_ = Canvas::scaleFor(c.scaleMode, c.referenceResolution, screen);
        c.size_ = {screen.x / c.scale_, screen.y / c.scale_};
        Node root;
        root.canvas = &c;
        root.rect = c.rect();
        Entry& e = nodes()[&c.object()];
        applyGroup(partsOf(e, c.object()), root);
        root.sequence = sequence = 0;
        e.node = root;
        e.pass = currentPass;
        for (Object* ch : c.object().children()) visit(*ch, root);
    }

    void visit(Object& o, const Node& parent) {
        // A skipped object and its subtree keep their old pass number, so nodeOf returns null for
        // them.
        if (!o.activeSelf() || o.removed()) return;
        Entry& e = nodes()[&o];
        const Parts& parts = partsOf(e, o);
        Node n = parent;
        if (auto* r = parts.rect; r && r->enabled()) place(o, *r, parts.fitter, parent.rect, n);
        else n.rect = parent.rect;

        float vs = 1.f;
        Selectable* s = parts.selectable;
        if (s && !s->enabled()) s = firstEnabledSelectable(o);   // a second one, rarely
        if (s) {
            vs = s->visualScale();
            Color t = s->visualTint();
            n.tint = {n.tint.r * t.r, n.tint.g * t.g, n.tint.b * t.b, n.tint.a * t.a};
        }
        // place() has to run first, as it writes the localPosition read here. The visual scale
        // goes into the transform and not into the rect or localScale, so the subtree shrinks
        // about the pivot and no layout changes.
        n.toCanvas = parent.toCanvas * Affine::trs(o.localPosition.xy(), o.localRotation, {o.localScale.x * vs, o.localScale.y * vs});
        applyGroup(parts, n);
        n.sequence = ++sequence;
        e.node = n;
        e.pass = currentPass;
        for (Object* ch : o.children()) visit(*ch, n);
    }

    // Example: parent rect -200..200, anchors 0 and 1, size -40, pivot 0.5: the span is 400, the
    // width 360, the pivot point 0, and the element's own rect -180..180.
    static void place(Object& o, UiRect& r, AspectRatioFitter* fit, const Rect& pr, Node& n) {
        Vec2 ps = pr.size();
        Vec2 aMin{pr.min.x + ps.x * r.anchorMin.x, pr.min.y + ps.y * r.anchorMin.y};
        Vec2 aMax{pr.min.x + ps.x * r.anchorMax.x, pr.min.y + ps.y * r.anchorMax.y};
        Vec2 size{aMax.x - aMin.x + r.size.x, aMax.y - aMin.y + r.size.y};
        Vec2 ref{lerp(aMin.x, aMax.x, r.pivot.x), lerp(aMin.y, aMax.y, r.pivot.y)};

        if (fit && fit->enabled() && fit->aspectRatio > 0 && fit->mode != AspectRatioFitter::Mode::None) {
            float ar = fit->aspectRatio;
            using M = AspectRatioFitter::Mode;
            if (fit->mode == M::WidthControlsHeight) {
                size.y = size.x / ar;
            } else if (fit->mode == M::HeightControlsWidth) {
                size.x = size.y * ar;
            } else {
                // For a 1920x1080 parent and a ratio of 1 this is true: FitInParent then takes the
                // height and gives 1080x1080, the remaining mode takes the width and gives
                // 1920x1920.
                bool wider = ps.y > 0 && ps.x / ps.y > ar;   // the parent is wider than the ratio
                bool byHeight = fit->mode == M::FitInParent ? wider : !wider;
                size = byHeight ? Vec2{ps.y * ar, ps.y} : Vec2{ps.x, ps.x / ar};
                // Centred on the parent (the pivot decides which part of an envelope is cut).
                ref = {lerp(pr.min.x, pr.max.x, r.pivot.x), lerp(pr.min.y, pr.max.y, r.pivot.y)};
            }
        }
        r.rect_ = {{-r.pivot.x * size.x, -r.pivot.y * size.y}, {(1 - r.pivot.x) * size.x, (1 - r.pivot.y) * size.y}};

        // Someone moved the object by its transform since the last pass: that is a move of its
        // anchored position (animations, code that sets positions, template copies).
        Vec2 lp = o.localPosition.xy();
        // If the layout wrote 100 and the object now stands at 130, the anchored position grows by
        // 30. On the first pass nothing was written yet, so a localPosition set earlier is
        // replaced.
        if (r.hasWritten_ && !(lp == r.written_)) r.anchoredPosition = r.anchoredPosition + (lp - r.written_);
        Vec2 pos = ref + r.anchoredPosition;
        o.localPosition.x = pos.x;
        o.localPosition.y = pos.y;
        r.written_ = pos;
        r.hasWritten_ = true;
        n.rect = r.rect_;
    }
};

static bool isRootCanvas(const Canvas& c) {
    for (Object* p = c.object().parent(); p; p = p->parent())
        if (p->get<Canvas>()) return false;
    return true;
}

void layoutAll(Vec2 screen) {
    ++currentPass;
    // Sliders go first because place() reads the anchors of their fill and knob in this same pass.
    for (Slider* s : World::findComponents<Slider>()) s->updateVisuals();
    Layout lay;
    for (Canvas* c : World::findComponents<Canvas>())
        if (c->enabled() && isRootCanvas(*c)) lay.canvas(*c, screen);
}

void layoutAll() { layoutAll(uiScreenSize()); }

Vec2 uiScreenSize() {
    if (screenOverride()) return *screenOverride();
    if (Renderer* r = renderer(); r && r->width() > 0) return r->screenSize();
    const auto& cfg = App::get().config();
    if (cfg.width > 0 && cfg.height > 0) return {float(cfg.width), float(cfg.height)};
    return {1920, 1080};
}

void setScreenSizeOverride(std::optional<Vec2> size) { screenOverride() = size; }

// The pointer goes into the map: the next pass overwrites the node and forgetNode destroys it, so
// use it at once rather than keep it.
const Node* nodeOf(const Object& o) {
    auto it = nodes().find(&o);
    return it == nodes().end() || it->second.pass != currentPass ? nullptr : &it->second.node;
}

// Keys are addresses: an entry left behind would be found again by a new object created at the
// same address.
void forgetNode(const Object& o) { nodes().erase(&o); }

Affine toScreen(const Node& n) {
    const Canvas& c = *n.canvas;
    Vec2 s = c.screenSize();
    // The negative scale flips y, since the canvas counts up from the centre and the screen down
    // from the top: at scale 1 on 1920x1080, (100, 200) lands on (1060, 340).
    Affine canvasToScreen{c.scale(), 0, 0, -c.scale(), s.x * 0.5f, s.y * 0.5f};
    return canvasToScreen * n.toCanvas;
}

bool screenToLocal(const Node& n, Vec2 screen, Vec2& local) {
    Affine m = toScreen(n);
    // A scale of zero flattens the element and has no inverse; local is then left untouched.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) return false;
    local = m.inverse().apply(screen);
    return true;
}

Canvas* canvasOf(const Object& o) {
    if (const Node* n = nodeOf(o)) return n->canvas;
    const Object* root = &o;
    while (root->parent()) root = root->parent();
    return root->get<Canvas>();
}

bool screenCorners(const Object& o, Vec2 out[4]) {
    // Lays everything out first so that changes made since the last pass count; each call costs a
    // full layout.
    layoutAll();
    const Node* n = nodeOf(o);
    if (!n || n->canvas->object().removed()) return false;
    Affine m = toScreen(*n);
    const Rect& r = n->rect;
    out[0] = m.apply({r.min.x, r.max.y});
    out[1] = m.apply({r.max.x, r.max.y});
    out[2] = m.apply({r.max.x, r.min.y});
    out[3] = m.apply({r.min.x, r.min.y});
    return true;
}

std::optional<Vec2> screenCenter(const Object& o) {
    layoutAll();
    const Node* n = nodeOf(o);
    if (!n) return std::nullopt;
    return toScreen(*n).apply(n->rect.center());
}

}  // namespace engine::ui
