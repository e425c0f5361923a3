// The memory game's guards that a child would notice: a pair is judged only once both cards
// are face up (the first card to finish turning does not call the match while the second one
// still turns, nor let a third be chosen meanwhile); a board chosen during the confetti stands.
#include <algorithm>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "games/creative/memory/HafizaKarti.h"
#include "games/creative/memory/HafizaOyunuYonetim.h"
#include "shell/SesYonetimi.h"
#include "support/KareHizi.h"

using namespace engine;

TEST_F(KareHiziTest, APairIsJudgedOnlyWhenBothCardsAreFaceUp) {
    auto* m = oyunuAc<HafizaOyunuYonetim>("HafizaOyunuYonetim", 1.0 / 60, "MARS");
    ASSERT_NE(m, nullptr);
    wait(1);   // the scene change's curtain lifts
    SoundSource* efekt = SesYonetimi::Bul()->efektlerSesKaynak;
    Object* a = nullptr;
    Object* b = nullptr;
    for (Object* k : m->Kartlar(m->tur))
        for (Object* l : m->Kartlar(m->tur))
            if (!a && k != l && k->get<HafizaKarti>()->id == l->get<HafizaKarti>()->id) a = k, b = l;
    ASSERT_TRUE(a && b);
    const int sayac = m->sayac;
    ASSERT_OK(tap(a->name));
    frames(3);   // the first card is still turning when the second is chosen
    ASSERT_LT(a->get<HafizaKarti>()->Aci(), 180.f);
    ASSERT_OK(tap(b->name));
    bool eslesti = false;
    for (int i = 0; i < 120 && !eslesti; ++i) {
        const auto calan = audio().clipsOf(*efekt);
        eslesti = std::count(calan.begin(), calan.end(), m->kartEslesmeSesi.name()) > 0;
        if (eslesti || m->tiklanabilir) {
            EXPECT_EQ(b->get<HafizaKarti>()->Aci(), 180.f) << "judged while the second card still turned";
            break;
        }
        frames(1);
    }
    ASSERT_OK(waitUntil([&] { return m->tiklanabilir; }, 3, "the pair judged"));
    EXPECT_EQ(m->sayac, sayac - 1);
}

// A board chosen during the confetti of the one just finished stands: the finished board's
// own next deal does not come after it.
TEST_F(KareHiziTest, ABoardChosenDuringTheConfettiStands) {
    auto* m = oyunuAc<HafizaOyunuYonetim>("HafizaOyunuYonetim", 1.0 / 60, "MARS");
    ASSERT_NE(m, nullptr);
    wait(1);
    ASSERT_EQ(m->tur, 4);
    for (int id = 0; id < 2; ++id) {
        std::vector<Object*> cift;
        for (Object* k : m->Kartlar(4))
            if (k->get<HafizaKarti>()->id == id) cift.push_back(k);
        ASSERT_EQ(cift.size(), 2u);
        ASSERT_OK(tap(cift[0]->name));
        ASSERT_OK(tap(cift[1]->name));
        ASSERT_OK(waitUntil([&] { return m->tiklanabilir && m->ikincikart == nullptr; }, 3, "the pair judged"));
    }
    ASSERT_EQ(m->sayac, 0);   // the four-card board is done; a second of confetti
    wait(0.3);
    ASSERT_OK(tap("OnaltiliOyunTiklandi"));
    ASSERT_EQ(m->tur, 16);
    wait(1.5);
    EXPECT_EQ(m->tur, 16) << "the child's choice stands";
    EXPECT_EQ(m->sayac, 8);
}
