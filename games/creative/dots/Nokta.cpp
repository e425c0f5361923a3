/*
 * Turns the state of a dot into two animator flags, a sprite choice and an enabled or disabled
 * collider. The game combines these calls: to arm a dot it turns the shape on, starts the pulse
 * and shows `son`. The animator and graphic are looked up on the object by bul, and a call that
 * finds its target missing does nothing.
 */
#include "games/creative/dots/Nokta.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "games/creative/dots/NoktaBirlestirmeOyunu.h"

void Nokta::bul() {
    animasyon_ = object().get<engine::Animator>();
    // The picture may sit on a child that pulses alone, so the touch area stays still.
    cizim_ = object().get<engine::Graphic>();
    if (!cizim_)
        if (engine::Object* r = object().child("resim")) cizim_ = r->get<engine::Graphic>();
}

void Nokta::Created() { bul(); }

void Nokta::Started() {
    bul();
    if (!oyunYonetimi) oyunYonetimi = engine::World::findComponentNear<NoktaBirlestirmeOyunu>(object(), true);
}

void Nokta::remap(const engine::ObjectMap& m) {
    oyunYonetimi = m(oyunYonetimi);
    // Looked up again on this object instead of being mapped, so only oyunYonetimi needs the map.
    bul();
}

void Nokta::BuyuKucul() {
    if (!animasyon_) return;
    // The touched flag is cleared first, so a dot that was just held can go back to pulsing.
    animasyon_->setBool("tiklandi", false);
    animasyon_->setBool("buyukucul", true);
}

void Nokta::Durgun() {
    if (animasyon_) animasyon_->setBool("buyukucul", false);
}

void Nokta::Tiklandi() {
    if (animasyon_) animasyon_->setBool("tiklandi", true);
}

void Nokta::Birakildi() {
    if (animasyon_) animasyon_->setBool("tiklandi", false);
}

void Nokta::Yan() {
    if (cizim_) cizim_->setSprite(yan);
}

void Nokta::Son() {
    if (cizim_) cizim_->setSprite(son);
}

void Nokta::SekilAcik(bool acik) {
    if (auto* c = object().get<engine::Collider2D>()) c->setEnabled(acik);
}

bool Nokta::SekilAcikMi() const {
    auto* c = object().get<engine::Collider2D>();
    return c && c->enabled();
}
