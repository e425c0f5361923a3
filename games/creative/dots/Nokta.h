#pragma once
// One dot of a connect-the-dots figure: its two looks (ordinary, and "touch me next") and the
// two animation flags that make it pulse or pop while a finger is on it. The look is drawn by
// the dot's own picture or, when it has none, by its child "resim".
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Graphic.h"

namespace engine {
class Animator;
}
class NoktaBirlestirmeOyunu;

class Nokta : public engine::Comp<Nokta> {
public:
    engine::Sprite yan;    // the ordinary look
    engine::Sprite son;    // the look of the dot to touch or reach next
    NoktaBirlestirmeOyunu* oyunYonetimi = nullptr;
    engine::Color renk;    // the figure's colour (not read)

    void Created() override;
    void Started() override;
    void remap(const engine::ObjectMap& m) override;

    void BuyuKucul();      // pulse: the dot to touch next
    void Durgun();         // still
    void Tiklandi();       // touched
    void Birakildi();      // released
    void Yan();
    void Son();

    // Its contact shape on or off: only the dot to touch or reach next can be found.
    void SekilAcik(bool acik);
    bool SekilAcikMi() const;

private:
    void bul();
    engine::Animator* animasyon_ = nullptr;
    engine::Graphic* cizim_ = nullptr;
};
