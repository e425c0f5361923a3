// What the voice tool hands espeak-ng for a text shown on screen.
#include <gtest/gtest.h>

#include "../../tools/voice/Konusma.h"

TEST(Konusma, TextShownInCapitalsIsSpokenFromLowerCaseByTurkishRules) {
    struct Case { const char* shown; const char* spoken; };
    const Case cases[] = {
        {"KAYDEDİLDİ.", "kaydedildi."},
        {"KAMERA BULUNAMADI!", "kamera bulunamadı!"},
        {"YAKITIN BİTTİ!", "yakıtın bitti!"},
        {"IŞIK İÇİN", "ışık için"},                         // I is ı, İ is i
        {"Merhaba, ben Pofito!", "merhaba, ben pofito!"},
        {"VERMEMİŞTİN.ŞİMDİ SENDEN", "vermemiştin. şimdi senden"},   // two sentences again
        {"Yaklaşık 1.000 yıl. Sonra?", "yaklaşık 1.000 yıl. sonra?"},  // a number keeps its point
    };
    for (const Case& c : cases) EXPECT_EQ(konusulacakMetin(c.shown, {}), c.spoken) << c.shown;
    EXPECT_EQ(konusulacakMetin("KAYDEDİLDİ.", {}, false), "KAYDEDİLDİ.") << "the voice before read it as shown";
}

TEST(Konusma, NamesInAnyCaseTakeTheirPronunciation) {
    // the tool lists each word in lower case too
    const std::vector<Soylenis> liste = {{"jüpiter'in", "Z'ypitE*in"}, {"jüpiter", "Z'ypitER"}, {"pofito", "pof'ito"}};
    EXPECT_EQ(konusulacakMetin("JÜPİTER", liste), "[[Z'ypitER]]");
    EXPECT_EQ(konusulacakMetin("Jüpiter'in ayları, Pofito!", liste), "[[Z'ypitE*in]] ayları, [[pof'ito]]!");
}

TEST(Konusma, CommasAndInnerSentenceEndsGetTheirPauseAndMarkupIsEscaped) {
    Duraklar d{120, 250};
    EXPECT_EQ(ssmlBelgesi("ay, dünya. güneş!", d),
              "<speak>ay,<break time=\"120ms\"/> dünya.<break time=\"250ms\"/> güneş!</speak>");
    // no pause after the last sentence (the clip ends there), none inside phonemes, where a
    // comma marks a secondary stress
    EXPECT_EQ(ssmlBelgesi("[[t,ak'@m]] <b> & c?!", d), "<speak>[[t,ak'@m]] &lt;b&gt; &amp; c?!</speak>");
    EXPECT_EQ(ssmlBelgesi("bir, iki", {}), "<speak>bir, iki</speak>") << "espeak-ng's own pauses only";
}
