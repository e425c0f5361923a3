#include "games/action/flappy/Engel.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/RastgeleBenzersizSayilar.h"
#include "games/action/flappy/FlappySpaceshipOyunu.h"

using namespace engine;

Vec2 ResimBoyu(const Object* o) {
    if (!o) return {};
    auto* r = o->get<SpriteRenderer>();
    if (!r) return {};
    Vec2 s = r->drawnSize();
    Vec3 k = o->lossyScale();
    return {s.x * k.x, s.y * k.y};
}

void Engel::Created() {
    if (!engelAnimasyonu) engelAnimasyonu = object().get<Animator>();
    if (!oyunyonetimi) oyunyonetimi = World::findComponentNear<FlappySpaceshipOyunu>(object());
}

float Engel::YarimGenislik() const { return std::max(ResimBoyu(ust).x, ResimBoyu(alt).x) / 2; }

void Engel::Ayarla(int katsayi) {
    int a = engine::random().range(0, int(ustler.size()) - 1);
    int b = engine::random().range(0, int(altlar.size()) - 1);
    rastgele = RastgeleBenzersizSayilar(3, 3);
    if (katsayi < 4) a = b = 0;
    for (Object* o : ustler)
        if (o) o->hide();
    for (Object* o : altlar)
        if (o) o->hide();
    for (Object* o : kucukler)
        if (o) o->hide();
    if (ustler.empty() || altlar.empty()) return;
    ust = ustler[size_t(a)];
    alt = altlar[size_t(b)];
    ust->show();
    alt->show();
    for (size_t i = 0; i < kucukler.size() && i < 3; ++i)
        if (kucukler[i]) kucukler[i]->show();

    // The gap piece stands on the bottom pillar, the top pillar on the gap piece.
    float altBoy = ResimBoyu(alt).y, ustBoy = ResimBoyu(ust).y;
    float aralik = mesafe ? ResimBoyu(mesafe).y : 0.f;
    if (mesafe) mesafe->localPosition.y = alt->localPosition.y + altBoy / 2 + aralik / 2;
    float aralikUstu = (mesafe ? mesafe->localPosition.y : alt->localPosition.y + altBoy / 2) + aralik / 2;
    ust->localPosition.y = aralikUstu + ustBoy / 2;

    // The first pairs open wider, so that the first taps have room to learn in.
    if (katsayi < 4) {
        int m = 2 / (katsayi + 1);
        ust->localPosition.y += float(m);
        alt->localPosition.y -= float(m);
    }
    UstSutunuKes();
    donme = float(engine::random().range(-5, 5));
    donme1 = float(engine::random().range(-20, 20));
    donme2 = float(engine::random().range(-20, 20));
    donme3 = float(engine::random().range(-20, 20));
}

void Engel::UstSutunuKes() {
    // The top pillar hangs from the strip along the top, not from the screen's edge: only the
    // part below the strip is drawn (the picture keeps its size, its upper part is cut off), so
    // no pillar passes beneath a button. Its deadly shape stays whole.
    auto* resim = ust ? ust->get<SpriteRenderer>() : nullptr;
    if (!resim || !oyunyonetimi) return;
    const Vec2 boy = resim->drawnSize();
    const float alt = object().position().y + ust->localPosition.y - boy.y / 2;
    const float gorunen = std::clamp(oyunyonetimi->tavanY - alt, 0.f, boy.y);
    if (gorunen >= boy.y || boy.y <= 0) return;
    const float kesilen = boy.y - gorunen, pay = gorunen / boy.y;
    resim->size = {boy.x, gorunen};
    resim->tiling.y = pay;
    resim->textureOffset.y = pay - 1;   // the picture's lower part: its cap and some body
    ust->localPosition.y -= kesilen / 2;
    if (auto* c = ust->get<BoxCollider2D>()) c->offset.y += kesilen / 2;
    // The spinning star on the cap shows only where the whole cap does.
    constexpr float kKapakBoyu = 0.75f;
    for (Object* k : ustKapaklari)
        if (k && k->parent() == ust) {
            k->localPosition.y += kesilen / 2;
            if (gorunen < kKapakBoyu) k->hide();
        }
    if (gorunen <= 0) resim->setEnabled(false);
}

void Engel::Update() {
    if (!oyunyonetimi || !oyunyonetimi->basladi) return;
    float dt = engine::time().delta();
    if (engelAnimasyonu) engelAnimasyonu->setEnabled(true);
    // The top pillar's spin turns its cap (see ustKapaklari).
    for (size_t i = 0; i < ustler.size() && i < ustKapaklari.size(); ++i)
        if (ustler[i] == ust && ustKapaklari[i]) ustKapaklari[i]->localRotation += donme * dt;
    const float donmeler[3] = {donme1, donme2, donme3};
    for (size_t i = 0; i < 3 && i < rastgele.size(); ++i) {
        size_t k = size_t(rastgele[i]);
        if (k < kucukler.size() && kucukler[k]) kucukler[k]->localRotation += donmeler[i] * dt;
    }
    object().localPosition.x -= hiz * dt;
}

void Engel::remap(const ObjectMap& m) {
    for (auto*& o : ustler) o = m(o);
    for (auto*& o : altlar) o = m(o);
    for (auto*& o : kucukler) o = m(o);
    for (auto*& o : ustKapaklari) o = m(o);
    mesafe = m(mesafe);
    ust = m(ust);
    alt = m(alt);
    engelAnimasyonu = m(engelAnimasyonu);
}
