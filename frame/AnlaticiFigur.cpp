/*
 * Builds the narrator figure as a small object tree and returns pointers to its parts.
 * AnlaticiFigurKur checks once whether the parent lies under a canvas, and Katman then gives each
 * layer either a UI image or a world sprite. Creation order decides what covers what, so the tail
 * must be made before the body, and the eyes and mouth after it.
 */
#include "frame/AnlaticiFigur.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/GozAcmaKapama.h"
#include "frame/Konusma.h"

using namespace engine;

namespace {
struct Katman {
    bool ui;
    Vec2 boyut;
    int sira = 0;

    // One layer of the figure: stacked on the same 240x280 grid, later ones drawn over.
    Graphic* ekle(Object* o, const std::string& resim) {
        if (ui) {
            o->add<ui::UiRect>().fill();
            auto& img = o->add<ui::Image>(Sprite{resim});
            // raycast skips the layers, so the pictures do not catch touches meant for something
            // behind them.
            img.raycastTarget = false;
            return &img;
        }
        auto& s = o->add<SpriteRenderer>(Sprite{resim});
        s.size = boyut;
        // World layers count up from 50: tail 50, body 51, eyes 52, closed mouth 53, talking mouth
        // 54. Grouping objects use no number.
        s.orderInLayer = 50 + sira++;
        return &s;
    }
    // A grouping object (no picture) that still covers the figure's rect.
    void grup(Object* o) {
        if (ui) o->add<ui::UiRect>().fill();
    }
};
}  // namespace

AnlaticiFigur AnlaticiFigurKur(Object* parent, Vec2 konum, float boy, const std::string& name) {
    AnlaticiFigur f;
    bool ui = parent && ui::canvasOf(*parent) != nullptr;
    // Keeps the pictures' proportions: a height of 560 gives a width of 480.
    Vec2 boyut{boy * 240.f / 280.f, boy};
    Katman k{ui, boyut};

    f.pofito = World::create(name, parent);
    if (ui) f.pofito->add<ui::UiRect>(ui::UiRect(konum, boyut));
    else f.pofito->localPosition = {konum.x, konum.y, 0};

    f.kuyruk = World::create("kuyruk", f.pofito);
    k.ekle(f.kuyruk, "art/pofito/kuyruk.svg");
    Object* govde = World::create("govde", f.pofito);
    k.ekle(govde, "art/pofito/govde.svg");

    f.gozler = World::create("gozler", f.pofito);
    Graphic* goz = k.ekle(f.gozler, "art/pofito/goz_acik.svg");
    auto& kirp = f.gozler->add<GozAcmaKapama>();
    kirp.gozAcik = Sprite{"art/pofito/goz_acik.svg"};
    kirp.gozKapali = Sprite{"art/pofito/goz_kapali.svg"};
    // ekle returns the common Graphic type, so the blinking works the same on a UI image and on a
    // world sprite.
    kirp.sprite = goz;

    f.agiz = World::create("agiz", f.pofito);
    k.grup(f.agiz);
    Object* kapali = World::create("kapali", f.agiz);
    k.ekle(kapali, "art/pofito/dudak_0.svg");
    Object* konusan = World::create("konusan", f.agiz);
    Graphic* dudak = k.ekle(konusan, "art/pofito/dudak_1.svg");
    auto& lips = konusan->add<Konusma>();
    lips.dudaklar = {Sprite{"art/pofito/dudak_0.svg"}, Sprite{"art/pofito/dudak_1.svg"},
                     Sprite{"art/pofito/dudak_2.svg"}, Sprite{"art/pofito/dudak_3.svg"}};
    lips.sprite = dudak;
    konusan->hide();   // agiz.anim shows it while talking

    f.agizAnimator = &f.agiz->add<Animator>("agiz");
    f.animator = &f.pofito->add<Animator>("pofito");
    return f;
}
