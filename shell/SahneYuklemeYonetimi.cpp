#include "shell/SahneYuklemeYonetimi.h"
#include "shell/SesYonetimi.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/DrawLayers.h"
#include "shell/Kararma.h"

using namespace engine;

void SahneYuklemeYonetimi::Created() {
    if (!ornek) {
        ornek = this;
    } else if (ornek != this) {
        object().remove();   // a second copy from a reload of the entry scene
        return;
    }
    object().keepAcrossScenes();
    drawLayers().setOrder(kararmaKatmani, -1);
    if (kararacakGrafik) kararacakGrafik->object().hide();
}

void SahneYuklemeYonetimi::Removed() {
    if (ornek == this) ornek = nullptr;
}

void SahneYuklemeYonetimi::remap(const ObjectMap& m) {
    for (auto& g : grafikler) g = m(g);
    kararacakGrafik = m(kararacakGrafik);
}

// A freeze (time scale 0) must never stall a change: the fades and waits below run on game
// time, so while a change is under way time keeps running. A change whose sequence was stopped
// from outside (the loader's object hidden, every sequence stopped) must not leave the loader
// busy for ever: that would refuse every later change.
void SahneYuklemeYonetimi::Update() {
    if (!degisiyor_) return;
    if (engine::time().scale() == 0.f) engine::time().setScale(1.f);
    if (!degisim_.running()) Bitir();
}

void SahneYuklemeYonetimi::OncekiSahneyiKaldirYeniSahneYukle(const std::string& sahneAdi) {
    // What the leaving scene says goes with its captions.
    if (auto* ses = SesYonetimi::Bul()) ses->Sus();
    Iste({sahneAdi, false});
}

void SahneYuklemeYonetimi::OncekiSahneninUstuneSahneYukle(const std::string& sahneAdi) { Iste({sahneAdi, true}); }

void SahneYuklemeYonetimi::Iste(Istek istek) {
    if (!degisiyor_) {
        Baslat(std::move(istek));
        return;
    }
    const bool ayni = istek.ad == hedef_.ad && istek.ustune == hedef_.ustune;
    switch (evre_) {
        case Evre::Karariyor:   // nothing loaded yet: go there instead
            if (istek.ustune == hedef_.ustune) {
                hedef_ = std::move(istek);
                sonraki_.reset();
            } else {
                sonraki_ = std::move(istek);
            }
            break;
        case Evre::Yukleniyor:  // the scene is being built: the next change starts once it is in
            if (ayni) sonraki_.reset();
            else sonraki_ = std::move(istek);
            break;
        case Evre::Aciliyor:    // arrived, fading out: the next change waits for the fade-out
            if (ayni) sonraki_.reset();
            else sonraki_ = std::move(istek);
            break;
    }
}

void SahneYuklemeYonetimi::Baslat(Istek istek) {
    degisiyor_ = true;
    evre_ = Evre::Karariyor;
    hedef_ = std::move(istek);
    if (engine::time().scale() == 0.f) engine::time().setScale(1.f);
    drawLayers().setOrder(kararmaKatmani, 5);
    if (kararacakGrafik) kararacakGrafik->object().show();
    degisim_ = start(hedef_.ustune ? LoadSceneAsync(hedef_.ad) : LoadSceneAsync2(hedef_.ad));
}

void SahneYuklemeYonetimi::Bitir() {
    drawLayers().setOrder(kararmaKatmani, -1);
    if (kararacakGrafik) kararacakGrafik->object().hide();
    degisiyor_ = false;
    if (sonraki_) {
        Istek istek = std::move(*sonraki_);
        sonraki_.reset();
        Baslat(std::move(istek));
    }
}

Sequence SahneYuklemeYonetimi::LoadSceneAsync2(std::string sahne) {
    hedef_.ad = sahne;
    // This change's own: a change that runs later has its own previous scene.
    const Weak<Scene> onceki = scenes().active();
    oncekiSahne = onceki;
    const int son = int(grafikler.size()) - 1;
    for (int i = 0; i <= son; ++i) {
        Kararma* g = grafikler[size_t(i)];
        if (i != 0 && i != son) {
            g->yon = (i % 2 == 1) ? -1 : 1;
            for (Object* ch : g->object().children())
                if (auto* k = ch->get<Kararma>()) {
                    start(k->GrafigiYavasYavasGoster());
                    k->yon = 0;
                }
        }
        g->don = true;
        co_await g->GrafigiYavasYavasGoster();
    }
    evre_ = Evre::Yukleniyor;
    auto op = scenes().loadBeside(hedef_.ad);
    // GCC 12 destroys a lambda temporary inside a co_await expression twice; a shared_ptr
    // captured there loses a reference each time and the operation is freed under us.
    LoadOperation* bekle = op.get();
    co_await until([bekle] { return bekle->done; });
    if (Weak<Scene> s = op->scene; s && !op->failed) {   // the loaded copy, even when a scene of that name is loaded already
        aktifSahne = s;
        scenes().setActive(s);
        if (onceki && onceki.get() != s.get()) scenes().unload(onceki);
    }
    evre_ = Evre::Aciliyor;
    if (sonraki_) {   // asked for while loading: the overlay is up, go on at once
        Bitir();
        co_return;
    }
    co_await wait(0.2);
    for (int j = son; j >= 1; --j) {
        Kararma* g = grafikler[size_t(j)];
        for (Object* ch : g->object().children())
            if (auto* k = ch->get<Kararma>()) start(k->GrafigiYavasYavasGizle());
        co_await g->GrafigiYavasYavasGizle();
        g->don = false;
    }
    Bitir();
}

Sequence SahneYuklemeYonetimi::LoadSceneAsync(std::string sahne) {
    hedef_.ad = sahne;
    if (kararacakGrafik) co_await kararacakGrafik->GrafigiYavasYavasGoster();
    evre_ = Evre::Yukleniyor;
    auto op = scenes().loadBeside(hedef_.ad);
    LoadOperation* bekle = op.get();
    co_await until([bekle] { return bekle->done; });
    if (Weak<Scene> s = op->scene; s && !op->failed) {   // the loaded copy, even when a scene of that name is loaded already
        aktifSahne = s;
        scenes().setActive(s);
    }
    SahneUI = World::find("UI");
    if (SahneUI) SahneUI->hide();
    evre_ = Evre::Aciliyor;
    if (sonraki_) {
        Bitir();
        co_return;
    }
    if (kararacakGrafik) co_await kararacakGrafik->GrafigiYavasYavasGizle();
    Bitir();
}
