/*
 * Builds UI pieces as objects under a given parent, with their rect, picture and behaviour
 * components already wired, and hands back pointers the caller goes on setting up. The larger
 * pieces are made from the smaller ones: SetDugmesi from Dugme and Yazi, OverlayPanel from Yazi,
 * Yildiz from Resim. Ac and Kapat drive an overlay by the flag on its box, while the progress bar
 * follows its slider by itself.
 */
#include "frame/UiKit.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/SesKontrolleri.h"

using namespace engine;

namespace kit {

namespace {
// Keeps the fill picture cut at the bar's value instead of squeezing its rounded ends.
class CubukDolgu : public Comp<CubukDolgu> {
public:
    ui::Slider* slider = nullptr;
    ui::Image* dolgu = nullptr;
    void Update() override {
        // Read again at every update, so a value set without notifying the slider's listeners
        // still reaches the picture; at a quarter of the range a quarter of the fill shows.
        if (slider && dolgu) dolgu->fillAmount = slider->normalizedValue();
    }
    // A copied bar must follow its own slider and picture, so both pointers are translated to the
    // copies.
    void remap(const ObjectMap& m) override {
        slider = m(slider);
        dolgu = m(dolgu);
    }
};
}  // namespace

Object* Dugme(Object* parent, const std::string& name, const std::string& iconSprite, ui::UiRect rect,
              std::function<void()> onClick) {
    Object* o = World::create(name, parent);
    // Exactly 100 by 100 is read as no size given, so a button of that size cannot be asked for;
    // 100 by 120 is kept as it is.
    if (rect.size.x == 100 && rect.size.y == 100) rect.size = {160, 160};
    o->add<ui::UiRect>(rect);
    auto& img = o->add<ui::Image>(Sprite{iconSprite});
    img.preserveAspect = true;
    auto& b = o->add<ui::Button>();
    // An empty function is left out of the list, as calling one would throw.
    if (onClick) b.onClick.push_back(std::move(onClick));
    o->add<SesCal>().ses = AudioClip::load("sfx/dugme_tik.ogg");
    return o;
}

ui::Text* Yazi(Object* parent, const std::string& name, const std::string& text, ui::UiRect rect, float fontSize,
               Color color) {
    Object* o = World::create(name, parent);
    o->add<ui::UiRect>(rect);
    auto& t = o->add<ui::Text>(text, fontSize);
    t.color = color;
    return &t;
}

Overlay OverlayPanel(Object* parent, const std::string& name, const std::string& kutuName, const std::string& baslik,
                     Vec2 kutuBoyutu, const std::string& kutuResmi) {
    Overlay ov;
    ov.panel = World::create(name, parent);
    ov.panel->add<ui::UiRect>().fill();
    auto& perde = ov.panel->add<ui::Image>(Sprite{"art/ui/perde.svg"});
    perde.raycastTarget = true;   // nothing behind an open overlay takes a touch
    ov.kutu = World::create(kutuName, ov.panel);
    ov.kutu->add<ui::UiRect>(ui::UiRect({0, 0}, kutuBoyutu));
    ov.kutu->add<ui::Image>(Sprite{kutuResmi});
    ov.animator = &ov.kutu->add<Animator>("kutu");
    // For the default 900 by 600 box the title sits 150 above the centre and is 780 wide, leaving
    // 60 free on each side.
    ov.baslik = Yazi(ov.kutu, "baslik", baslik, ui::UiRect({0, kutuBoyutu.y * 0.5f - 150}, {kutuBoyutu.x - 120, 200}), 64);
    ov.baslik->outlineWidth = 5;
    ov.baslik->outlineColor = cizgi;
    ov.panel->hide();
    return ov;
}

void Ac(Object* panel, Object* kutu) {
    if (panel) panel->show();
    if (kutu)
        if (auto* a = kutu->get<Animator>()) a->setBool("Acil", true);
}

void Kapat(Object* panel, Object* kutu) {
    // The flag goes down before the hide, so the next Ac raises it from false again; a null panel
    // or box is skipped.
    if (kutu)
        if (auto* a = kutu->get<Animator>()) a->setBool("Acil", false);
    if (panel) panel->hide();
}

ui::Image* Yildiz(Object* parent, const std::string& name, ui::UiRect rect, bool dolu) {
    if (rect.size.x == 100 && rect.size.y == 100) rect.size = {120, 120};
    return Resim(parent, name, dolu ? "art/ui/yildiz_dolu.svg" : "art/ui/yildiz_bos.svg", rect);
}

Cubuk IlerlemeCubugu(Object* parent, const std::string& name, ui::UiRect rect) {
    Cubuk c;
    if (rect.size.x == 100 && rect.size.y == 100) rect.size = {800, 70};
    c.nesne = World::create(name, parent);
    c.nesne->add<ui::UiRect>(rect);
    c.nesne->add<ui::Image>(Sprite{"art/ui/ilerleme_cerceve.svg"}).raycastTarget = false;
    // The fill sits 10 px inside the frame; the rocket rides its end.
    Object* alan = World::create("dolguAlani", c.nesne);
    alan->add<ui::UiRect>().fill(10);
    Object* dolgu = World::create("dolgu", alan);
    dolgu->add<ui::UiRect>().fill();
    auto& dolguResim = dolgu->add<ui::Image>(Sprite{"art/ui/ilerleme_dolgu.svg"});
    dolguResim.raycastTarget = false;
    Object* roket = World::create("roket", alan);
    auto& rr = roket->add<ui::UiRect>();
    // Sized from the bar's height: a bar 70 high gets a rocket 105 by 70.
    rr.size = {rect.size.y * 1.5f, rect.size.y * 1.0f};
    roket->add<ui::Image>(Sprite{"art/ui/ilerleme_roket.svg"}).raycastTarget = false;
    auto& s = c.nesne->add<ui::Slider>();
    s.interactable = false;
    s.handleRect = roket;
    s.setValueWithoutNotify(0);
    c.slider = &s;
    auto& d = c.nesne->add<CubukDolgu>();
    d.slider = &s;
    d.dolgu = &dolguResim;
    c.animator = &c.nesne->add<Animator>("cubuk");
    return c;
}

ui::Image* Resim(Object* parent, const std::string& name, const std::string& sprite, ui::UiRect rect, bool touchable) {
    Object* o = World::create(name, parent);
    o->add<ui::UiRect>(rect);
    auto& img = o->add<ui::Image>(Sprite{sprite});
    img.raycastTarget = touchable;
    return &img;
}

Object* SetDugmesi(Object* parent, const std::string& name, const std::string& resim, ui::UiRect rect,
                   float halkaBoyu, int adet, float yaziBoyu, Color yaziRengi, std::function<void()> onClick) {
    Object* d = Dugme(parent, name, resim, rect, std::move(onClick));
    Object* halka = World::create("secili", d);
    halka->add<ui::UiRect>(ui::UiRect({0, 0}, {halkaBoyu, halkaBoyu}));
    // The ring is a child lying across the button, so it must let touches through. It is not
    // hidden here, so the caller has to hide it on the sets not in play.
    halka->add<ui::Image>(Sprite{"art/ui/secili_halka.svg"}).raycastTarget = false;
    Yazi(d, "sayi", std::to_string(adet), ui::UiRect().fill(), yaziBoyu, yaziRengi)->raycastTarget = false;
    return d;
}

}  // namespace kit
