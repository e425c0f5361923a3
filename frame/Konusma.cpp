#include "frame/Konusma.h"

#include "engine/core/Random.h"

void Konusma::Created() { Basla(); }

// The mouth object is hidden and shown by its animation ("Sus"/"Anlat"); hiding ends the
// pending call, so the lips pick up again as soon as the object is visible.
void Konusma::Update() {
    if (!iptal_ && !dongu_.running()) DudakDegistir();
}

void Konusma::Basla() {
    if (!sprite) sprite = object().get<engine::Graphic>();
    iptal_ = false;
    ilksayi = 0;
    if (sprite && !dudaklar.empty()) sprite->setSprite(dudaklar[0]);
    DudakDegistir();
}

void Konusma::DudakDegistir() {
    dongu_.stop();
    if (dudaklar.size() < 2 || !sprite) return;  // one picture cannot alternate
    int n = static_cast<int>(dudaklar.size());
    do {
        sonrakisayi = engine::random().range(0, n);
    } while (sonrakisayi == ilksayi);
    sprite->setSprite(dudaklar[sonrakisayi]);
    ilksayi = sonrakisayi;
    sure = engine::random().range(0.1f, 0.2f);
    if (object().activeInHierarchy()) dongu_ = start(Dongu());
}

engine::Sequence Konusma::Dongu() {
    co_await engine::wait(sure);
    DudakDegistir();
}

void Konusma::Iptal() {
    iptal_ = true;
    dongu_.stop();
    if (!sprite) sprite = object().get<engine::Graphic>();
    ilksayi = 0;
    if (sprite && !dudaklar.empty()) sprite->setSprite(dudaklar[0]);
}
