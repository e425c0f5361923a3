#pragma once
// A rock that has settled in the bay flies up into its colour's counter on the screen and goes
// out there: the child sees where it was counted, and the bay is free for the next rock.
#include "engine/core/Component.h"

class SayacaUcus : public engine::Comp<SayacaUcus> {
public:
    static constexpr float sure = 0.7f;        // seconds of game time from the bay to the counter
    static constexpr float sonOlcek = 0.5f;    // as small as a counter's picture when it arrives

    // Off until `Baslat`; then it moves its object every frame and hides it on arrival.
    SayacaUcus() { setEnabled(false); }
    void Baslat(engine::Object* hedef);
    bool vardi() const { return vardi_; }

    void Update() override;
    void remap(const engine::ObjectMap& m) override { hedef_ = m(hedef_); }

private:
    engine::Object* hedef_ = nullptr;   // a picture on the screen canvas
    engine::Vec2 baslangic_;
    float gecen_ = 0.f;
    bool vardi_ = false;
};
