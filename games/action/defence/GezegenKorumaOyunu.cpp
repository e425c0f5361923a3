#include "games/action/defence/GezegenKorumaOyunu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "frame/SesSecimi.h"
#include "games/action/defence/DonerBaslik.h"
#include "games/action/ortak/DogurmaAraligi.h"
#include "games/action/ortak/OyunAlani.h"
#include "games/action/ortak/GokTasi.h"
#include "shell/SesYonetimi.h"

using namespace engine;

void GezegenKorumaOyunu::Started() {
    // The frame finds the services and starts the narration or play; the spawner needs the
    // screen's extent before either.
    if (!kamera) kamera = Camera::main();
    if (kamera) ekranAlani = kamera->screenCornerWorld(Corner::TopRight);
    MiniOyun::Started();
}

void GezegenKorumaOyunu::OyunaOzelBasla() { tasdoguranimasyon = start(TasDogur(2.f)); }

void GezegenKorumaOyunu::SifirlamaIslemleri() {
    tasdoguranimasyon.stop();
    dist = 0;
    if (slider) slider->setValue(0);
    if (baslik) baslik->Sifirla();
    if (silahTopu) silahTopu->localScale = {1, 1, 1};
    for (GokTasi* t : World::findComponents<GokTasi>(true))
        if (t->object().scene() == object().scene()) t->object().remove();
    // The explosion heard last stays the one to avoid, also across a reset and another game.
    patlamasesno = KayitliSesNo(int(carpmaSesleri.size()));
    artArdaDusen = 0;
}

void GezegenKorumaOyunu::OyunaOzelIlerleme() {
    if (!slider) return;
    slider->setValue(dist / mesafe);
    if (slider->value() >= slider->maxValue) {
        oyunbitti = true;
        OyunBitti();
    }
}

void GezegenKorumaOyunu::AtesEt() {
    if (!oyunbitti) start(Ates());
}

void GezegenKorumaOyunu::PatlamaSesi() {
    int n = int(carpmaSesleri.size());
    patlamasesno = SonSestenFarkliSesNo(n);
    if (n > 0 && sesYonetim) sesYonetim->EfektSesCal(carpmaSesleri[size_t(patlamasesno)], carpmaSesSeviye);
}

void GezegenKorumaOyunu::Ilerle() {
    PatlamaSesi();
    dist += vurusPuani;
    artArdaDusen = 0;
}

void GezegenKorumaOyunu::Gerile() {
    PatlamaSesi();
    dist = std::max(0.f, dist - dususCezasi);
    ++artArdaDusen;
}

Sequence GezegenKorumaOyunu::Ates() {
    // A tap while the ball swells is no second shot.
    if (!silahTopu || silahTopu->localScale.x != 1.f) co_return;
    int n = int(atesSesleri.size());
    oncekisesno = OncekindenFarkliSesNo(n, oncekisesno);
    if (n > 0 && sesYonetim) sesYonetim->EfektSesCal(atesSesleri[size_t(oncekisesno)], atesSesSeviye);
    co_await Buyu();
    int adet = int(mermiler.size());
    Object* sablon = adet > 0 ? mermiler[size_t(engine::random().range(0, adet - 1))] : nullptr;
    Object* namlu = silah ? silah->parent() : nullptr;
    if (sablon && silah && namlu) {
        float aci = namlu->localRotation;
        Object* mermi = World::copy(*sablon, silah->position(), aci);
        World::moveToScene(*mermi, object().scene());
        if (auto* rb = mermi->get<Rigidbody2D>()) {
            float r = aci * std::numbers::pi_v<float> / 180.f;
            rb->addImpulse(Vec2{std::cos(r), std::sin(r)} * mermiHizi);
        }
    }
    silahTopu->localScale = {1, 1, 1};
}

Sequence GezegenKorumaOyunu::Buyu() {
    // A swell step per 1/60 s of game time, counted from the tap: a frame that took longer
    // takes the steps it owes, so the charge lasts as long at any frame rate.
    const double bas = engine::time().now();
    int adim = 0;
    while (silahTopu && silahTopu->localScale.x < 4.f) {
        silahTopu->localScale = silahTopu->localScale * 1.1f;
        ++adim;
        while (engine::time().now() - bas + 1e-6 < adim / 60.0) co_await nextFrame();
    }
}

float GezegenKorumaOyunu::SonrakiBekleme() const { return DogurmaAraligi(dist, mesafe); }

Sequence GezegenKorumaOyunu::TasDogur(float sure) {
    if (anlatiyor) co_return;
    float r = engine::random().range(0.5f, 1.2f);
    int adet = int(taslar.size());
    Object* sablon = adet > 0 ? taslar[size_t(engine::random().range(0, adet - 1))] : nullptr;
    if (sablon) {
        Vec2 boy;
        if (auto* sr = sablon->get<SpriteRenderer>()) boy = sr->drawnSize();
        objectWidth = boy.x * r / 2;
        objectHeight = boy.y * r;
        // Just above the top edge, inside the screen's width and clear of the corner buttons
        // (a meteor never comes down beneath them; its drift takes it away from the sides).
        float solX = 2 * objectWidth - ekranAlani.x, sagX = ekranAlani.x - objectWidth;
        if (kamera) {
            OyunAlani alan = KontrolsuzAlan(*kamera, Ui);
            solX = std::max(solX, alan.sol + objectWidth);
            sagX = std::min(sagX, alan.sag - objectWidth);
        }
        float x = solX < sagX ? engine::random().range(solX, sagX) : (solX + sagX) * 0.5f;
        float y = engine::random().range(ekranAlani.y + objectHeight, ekranAlani.y + objectHeight + 1);
        Object* kopya = World::copy(*sablon, Vec3{x, y, -1}, sablon->localRotation);
        World::moveToScene(*kopya, object().scene());
        kopya->localScale = {r, r, r};
        float k = Yardimda() ? yardimHizi : 1.f;
        if (auto* tas = kopya->get<GokTasi>()) tas->Ayarla(enYavasTas * k, enHizliTas * k, x < ekranAlani.x * 0.5f ? 1 : -1);
    }
    co_await wait(sure);
    float sonraki = SonrakiBekleme();
    if (!oyunbitti) tasdoguranimasyon = start(TasDogur(sonraki));
}

void GezegenKorumaOyunu::remap(const ObjectMap& m) {
    MiniOyun::remap(m);
    slider = m(slider);
    baslik = m(baslik);
    silah = m(silah);
    silahTopu = m(silahTopu);
    kamera = m(kamera);
}
