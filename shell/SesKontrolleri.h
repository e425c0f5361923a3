#pragma once
// The three small controls of the sound manager: a button's click sound, the music volume
// slider and the sound-effects on/off button.
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/render/Graphic.h"

class SesYonetimi;
namespace engine::ui {
class Image;
}

// Plays the button's click through the sound manager.
class SesCal : public engine::Comp<SesCal> {
public:
    engine::AudioClip ses;
    float sesSeviyesi = 1.f;
    SesYonetimi* sesYonetim = nullptr;
    engine::Component* ogrenYonetim = nullptr;   // learn game manager, when on its buttons
    engine::Component* noktaYonetim = nullptr;   // connect-the-dots manager, when on its buttons

    void Cal();
    void Started() override;
};

// On the music volume slider (0..1).
class SesDugme : public engine::Comp<SesDugme> {
public:
    SesYonetimi* sesYonetim = nullptr;
    void OyunMuzikSesSeviyesiniAyarla();
    void Started() override;
};

// The sound-effects on/off button.
class AcikKapaliDugme : public engine::Comp<AcikKapaliDugme> {
public:
    SesYonetimi* sesYonetim = nullptr;
    engine::Sprite acik, kapali;
    bool acikmi = true;
    engine::ui::Image* image = nullptr;

    void DugmeyeBasildi();
    void Ayarla(bool durum);
    void Started() override;
};

// Hooks the games' own silence rules into SesCal without the shell knowing those games.
struct SesCalKurallari {
    static inline bool (*ogrenDugmesiPasif)(engine::Component* ogrenYonetim, engine::Object& dugme) = nullptr;
    static inline bool (*noktaBolumGeciyor)(engine::Component* noktaYonetim) = nullptr;
};
