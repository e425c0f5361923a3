#pragma once
// The game manager: carries the app's state from scene to scene (the two fixed scene names,
// the entered planet, the "star just won" and "medal just won" flags) and awards stars.
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"

class SesYonetimi;

class OyunYonetimi : public engine::Comp<OyunYonetimi> {
public:
    bool test = false;
    std::string anaSahneAdi = "Menu";
    std::string gezegenIciSahneAdi = "GezegenIci";
    std::string girilengezegenadi;
    bool yildizaldi = false;
    bool madalyaaldi = false;
    std::string alinanmadalyonprefs;
    engine::AudioClip yildizOnSes;
    float yildizOnSesSeviye = 1.f;
    SesYonetimi* sesYonetim = nullptr;

    static inline engine::Object* ornek = nullptr;
    static OyunYonetimi* Bul();

    void YildizVer();
    // A star and the key that marks its category as given ("MARSOyunlar"), written together.
    void YildizVer(const std::string& kategoriAnahtari);

    void Created() override;
    void Started() override;
    void Removed() override;
};
