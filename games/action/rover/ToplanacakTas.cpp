#include "games/action/rover/ToplanacakTas.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "games/action/rover/SayacaUcus.h"
#include "games/action/rover/TasFabrikasi.h"
#include "games/action/rover/TasToplamaOyunuKontrol.h"

using namespace engine;

Rigidbody2D* ToplanacakTas::rb() const { return object().get<Rigidbody2D>(); }
Collider2D* ToplanacakTas::sekil() const { return object().get<Collider2D>(); }
bool ToplanacakTas::bitti() const { return oyunyonetim && oyunyonetim->bitti; }

void ToplanacakTas::Started() {
    if (auto* r = rb()) agirlik = r->mass();
    oyunyonetim = World::findComponentNear<TasToplamaOyunuKontrol>(object());
}

void ToplanacakTas::Update() {
    if (tutuldu && tutan) {
        Vec3 p = tutan->position();
        object().setPosition({p.x, p.y, p.z + 0.5f});
        return;
    }
    if (!bagajda || sayacta) return;
    float dt = engine::time().delta();
    bagajdaGecen_ += dt;
    if (sescaldi) indiktenSonra_ += dt;
    if (indiktenSonra_ >= oturmaSuresi || bagajdaGecen_ >= enGecSure) SayacaGonder();
}

// It stays in the bay as far as the counting goes (still under the bay, `bagajda` still set);
// only its picture leaves. Its shape goes off first, so the bay's trigger lets it go unheard.
void ToplanacakTas::SayacaGonder() {
    sayacta = true;
    if (auto* r = rb()) r->setSimulated(false);
    if (auto* c = sekil()) c->setEnabled(false);
    if (auto* u = object().get<SayacaUcus>())
        u->Baslat(oyunyonetim ? oyunyonetim->SayacResmi(renkId) : nullptr);
}

void ToplanacakTas::Tutuldu(Object* t) {
    tutuldu = true;
    tutan = t;
    object().setRotation(0);   // hangs upright from the hook
    if (auto* r = rb()) r->setSimulated(false);
    if (auto* c = sekil()) c->setEnabled(false);
}

void ToplanacakTas::Birakildi() {
    tutuldu = false;
    tutan = nullptr;
    if (auto* r = rb()) {
        r->setSimulated(true);
        // It was carried along: it falls with the rover's motion, not with the one it had when
        // the hook took it, so it drops into a moving bay as into a standing one.
        Rigidbody2D* arac = oyunyonetim && oyunyonetim->arac ? oyunyonetim->arac->get<Rigidbody2D>() : nullptr;
        r->setVelocity(arac ? arac->velocity() : Vec2{});
        r->setAngularVelocity(0);
    }
    if (auto* c = sekil()) c->setEnabled(true);
}

void ToplanacakTas::Bagajda() {
    if (bitti() || sayacta) return;
    bagajda = true;
    bagajdaGecen_ = indiktenSonra_ = 0.f;
    if (oyunyonetim && oyunyonetim->bagajAlani) object().setParent(oyunyonetim->bagajAlani, true);
    if (auto* r = rb()) r->setMass(bagajAgirligi);
    if (oyunyonetim) oyunyonetim->TasEkleCikar(renkId, true);
}

void ToplanacakTas::Disarda() {
    if (bitti() || sayacta) return;
    bagajda = false;
    sescaldi = false;
    if (oyunyonetim && oyunyonetim->tasFabrikasi) object().setParent(&oyunyonetim->tasFabrikasi->object(), true);
    if (auto* r = rb()) r->setMass(agirlik);
    if (oyunyonetim) oyunyonetim->TasEkleCikar(renkId, false);
}

void ToplanacakTas::ContactBegin(const Contact& c) {
    if (!c.other || (c.other->tag != "Hedef" && c.other->tag != "Tas")) return;
    if (!bagajda || sescaldi) return;
    sescaldi = true;
    if (oyunyonetim) oyunyonetim->TasSes();
}

void ToplanacakTas::remap(const ObjectMap& m) {
    tutan = m(tutan);
}
