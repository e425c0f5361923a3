#pragma once
// A piece of clothing the child drags onto the figure. It remembers its home (place, parent and
// size); picked up it shows at its true size, placed it hangs on its attachment point, missed
// it glides home with the shared follow-home motion and cannot be caught again until it is
// there.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class HedefiTakipEt;

class GiydirmeParca : public engine::Comp<GiydirmeParca> {
public:
    engine::Object* hedef = nullptr;          // the attachment point on the figure
    engine::Object* yapismaalani = nullptr;   // the drop area it last matched while held
    float ilkhiz = 10.f;                      // base return speed; the glide uses ilkhiz x 3
    float hiz = 30.f;
    float yaklasmaMesafesi = 0.01f;
    engine::Vec3 orjinalPozisyon;             // home, relative to the home parent
    engine::Object* sifirParent = nullptr;
    engine::Vec3 sifirBuyukluk{1, 1, 1};
    HedefiTakipEt* takip = nullptr;           // the glide home (on the same object)

    void Created() override;
    void Started() override;
    void remap(const engine::ObjectMap& m) override;

    void Tutuldu();
    void Birakildi();
    void NesneyiSifirla();

    // Held, placed or at rest at home: the piece does not move by itself.
    bool nesneTutuldu() const;
    bool nesneYerinde() const;

private:
    void takipAyarla();
    void sekilAcik(bool acik);
};
