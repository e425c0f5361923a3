// The engine gallery's UI and physics corner: a few controls, a box that opens and closes, and a
// small pile of bodies that falls and settles.
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gallery/EngineGallery.h"

using namespace engine;

namespace {
// Opens and closes the box every 1.5 s, so the clip can be watched.
struct KutuGosterisi : Comp<KutuGosterisi> {
    // Stays null until buildUi links the box's animator; until then the loop keeps its rhythm and
    // sets nothing.
    Animator* kutu = nullptr;
    void Started() override { start(Dongu()); }
    // Never ends by itself. The flag is set before the wait, so the box is told to open at once,
    // to close at 1.5 s and to open again at 3 s.
    Sequence Dongu() {
        for (bool acik = true;; acik = !acik) {
            if (kutu) kutu->setBool("Acil", acik);
            co_await wait(1.5);
        }
    }
    // Points at the mapped animator, so the loop drives the box that the object map gives for the
    // old one.
    void remap(const ObjectMap& m) override { kutu = m(kutu); }
};

// Returns the new object, though callers here need only its side effect of hanging a text under
// the parent.
Object* label(Object* parent, const char* name, const char* text, ui::UiRect r, float size = 30) {
    Object* o = World::create(name, parent);
    o->add<ui::UiRect>(r);
    o->add<ui::Text>(text, size);
    return o;
}

void buildUi(Scene&) {
    Object* canvas = World::create("galeriArayuz");
    canvas->add<ui::Canvas>();
    // A button, a slider and a switch.
    Object* b = World::create("galeriDugme", canvas);
    b->add<ui::UiRect>(ui::UiRect({350, 230}, {130, 130}));
    b->add<ui::Image>(Sprite{"art/ui/oynat.svg"});
    b->add<ui::Button>();
    label(canvas, "galeriDugmeYazi", "Düğme", ui::UiRect({350, 330}, {220, 50}));

    Object* s = World::create("galeriKaydirici", canvas);
    s->add<ui::UiRect>(ui::UiRect({600, 230}, {300, 56}));
    s->add<ui::Image>(Sprite{"art/ui/kaydirici_ray.svg"});
    auto& slider = s->add<ui::Slider>();
    Object* knob = World::create("topuz", s);
    knob->add<ui::UiRect>(ui::UiRect({0, 0}, {70, 70}));
    knob->add<ui::Image>(Sprite{"art/ui/kaydirici_topuz.svg"});
    slider.handleRect = knob;
    slider.setValueWithoutNotify(0.6f);
    label(canvas, "galeriKaydiriciYazi", "Kaydırıcı", ui::UiRect({600, 330}, {260, 50}));

    Object* sw = World::create("galeriAnahtar", canvas);
    sw->add<ui::UiRect>(ui::UiRect({850, 230}, {130, 130}));
    sw->add<ui::Image>(Sprite{"art/ui/ses_acik.svg"});
    auto& sb = sw->add<ui::SwitchButton>();
    sb.onSprite = Sprite{"art/ui/ses_acik.svg"};
    sb.offSprite = Sprite{"art/ui/ses_kapali.svg"};
    label(canvas, "galeriAnahtarYazi", "Anahtar", ui::UiRect({850, 330}, {220, 50}));

    // The animated box.
    Object* kutu = World::create("galeriKutu", canvas);
    kutu->add<ui::UiRect>(ui::UiRect({0, -150}, {420, 220}));
    kutu->add<ui::Image>(Sprite{"art/ui/panel_kucuk.svg"});
    kutu->add<ui::CanvasGroup>();
    label(kutu, "galeriKutuYazi", "Açılan kutu", ui::UiRect({0, 0}, {460, 80}), 44);
    // The animator sits on the box but its driver sits on the canvas, which is why the driver
    // needs a pointer to it.
    auto& anim = kutu->add<Animator>("kutu");
    canvas->add<KutuGosterisi>().kutu = &anim;
}

void buildPhysics(Scene&) {
    Object* zemin = World::create("galeriZemin");
    zemin->localPosition = {-0.7f, -3.9f, 0};
    zemin->add<BoxCollider2D>().size = {4.2f, 0.4f};
    // The x values are world positions; adding 0.7 cancels the floor's own -0.7. The walls thus
    // stand at -2.2 and 2.2 from the floor's centre, their inner faces flush with its ends at 2.1
    // either way.
    for (float x : {-2.9f, 1.5f}) {
        Object* duvar = World::create("galeriDuvar", zemin);
        duvar->localPosition = {x + 0.7f, 0.5f, 0};
        duvar->add<BoxCollider2D>().size = {0.2f, 1.2f};
    }
    const char* planets[] = {"ay", "mars", "merkur", "venus", "neptun", "pluton", "uranus", "dunya"};
    // The count must match the number of names in the list above, which is indexed by it.
    for (int i = 0; i < 8; ++i) {
        Object* o = World::create(std::string("galeriTop") + std::to_string(i));
        // Two rows of four, the upper shifted sideways by 0.35 so its bodies don't balance
        // straight on the lower ones. Body 5 is column 1 of row 1: x = -2.1 + 0.8 + 0.35 = -0.95,
        // y = -3.3 + 0.75 = -2.55. Neighbours start 0.8 apart, more than two radii, so none
        // overlap at first.
        o->localPosition = {-2.1f + float(i % 4) * 0.8f + float(i / 4) * 0.35f, -3.3f + float(i / 4) * 0.75f, 0};
        auto& sr = o->add<SpriteRenderer>();
        sr.picture = Sprite{std::string("art/planets/") + planets[i] + ".svg"};
        sr.size = {0.7f, 0.7f};
        o->add<Rigidbody2D>();
        auto& c = o->add<CircleCollider2D>();
        // Slightly under half the 0.7 picture, so resting planets look as if they touch.
        c.radius = 0.33f;
        c.bounciness = 0.3f;
    }
}

// Names decide the order: "physics" sorts before "ui", so the bodies are built before the controls
// despite the order here.
GallerySection uiSection("ui", buildUi);
GallerySection physicsSection("physics", buildPhysics);
}  // namespace
