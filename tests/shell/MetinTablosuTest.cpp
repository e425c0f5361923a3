// The one table of texts and their voice clips: every key of every texts file has a clip made
// from that file's line, and every text a child meets on the shared panels, the messages and
// the permission prompts is a text of the table (so it has a clip); a text without one fails.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/audio/SoundSource.h"
#include "engine/core/World.h"
#include "engine/platform/Asset.h"
#include "engine/ui/Image.h"
#include "frame/MiniOyunTanimi.h"
#include "games/creative/photo_booth/FotoCekmeYonetimi.h"
#include "games/creative/photo_saving/FotoKaydetme.h"
#include "games/creative/photo_saving/IzinIstemi.h"
#include "shell/Metinler.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

std::set<std::string> damgadakiler(const std::string& dosya) {
    std::set<std::string> out;
    auto icerik = asset::readAll("voice/" + dosya + ".stamp");
    if (!icerik) return out;
    std::istringstream in(*icerik);
    for (std::string s; std::getline(in, s);)
        if (!s.empty()) out.insert(s);
    return out;
}

// The texts of the labels under `kok` that a child sees, with the object each stands on.
void yazilar(Object* kok, std::vector<std::pair<std::string, std::string>>& out) {
    if (!kok) return;
    if (auto* t = kok->get<ui::Text>(); t && !t->text.empty()) out.emplace_back(kok->name, t->text);
    for (Object* c : kok->children()) yazilar(c, out);
}

}  // namespace

TEST(MetinTablosu, EveryKeyOfEveryTextsFileHasItsClipMadeFromThatLine) {
    auto hepsi = metin::Hepsi();
    ASSERT_GT(hepsi.size(), 100u);
    std::map<std::string, std::string> dosyasi;
    std::map<std::string, std::set<std::string>> damgalar;
    for (const auto& k : hepsi) {
        SCOPED_TRACE(k.dosya + ": " + k.anahtar);
        // one clip per key: a key in two files would give two texts one clip
        EXPECT_TRUE(dosyasi.emplace(k.anahtar, k.dosya).second) << "also in " << dosyasi[k.anahtar];
        EXPECT_FALSE(k.metin.empty());
        AudioClip c = AudioClip::load(metin::SesDosyasi(k.anahtar));
        ASSERT_TRUE(c.valid()) << "no clip " << metin::SesDosyasi(k.anahtar);
        EXPECT_GT(c.length(), 0.3f);
        // The voice tool lists a file's keys once every one of its lines is voiced; the build
        // voices a file again whenever it changes, so a listed key's clip is its line's.
        if (!damgalar.count(k.dosya)) damgalar[k.dosya] = damgadakiler(k.dosya);
        EXPECT_TRUE(damgalar[k.dosya].count(k.anahtar)) << "not voiced from texts/" << k.dosya << ".tsv";
        EXPECT_EQ(metin::Yazi(k.anahtar), k.metin);
    }
}

// The messages and explanations the game shows from its own constants, each as the table has it.
TEST(MetinTablosu, EveryMessageAndPermissionExplanationIsATextOfTheTable) {
    std::vector<std::string> metinler = {foto::Kaydedildi, foto::Kaydedilemedi, fotokabini::KameraYok,
                                         fotokabini::KameraAcilamadi, fotokabini::KameraKoptu};
    for (const IzinKullanimi* k : {&izin::Depolama, &izin::Kamera})
        for (const char* m : {k->ilkAciklama, k->ikinciAciklama, k->ayarlarMesaji}) metinler.push_back(m);
    for (const auto& m : metinler) EXPECT_FALSE(metin::AnahtariBul(m).empty()) << m;
}

// The landing game's reasons, as the game words them in capitals: each has its sentence-case
// line for the lose panel, and that line has a clip.
TEST(MetinTablosu, EachLandingReasonHasItsSentenceCaseLine) {
    const std::map<std::string, std::string> beklenen = {
        {"YERE İNEMEDİN!", "Yere inemedin!"},     {"YAKITIN BİTTİ!", "Yakıtın bitti!"},
        {"ÇOK HIZLI İNDİN!", "Çok hızlı indin!"}, {"YANLIŞ YERE İNDİN!", "Yanlış yere indin!"},
        {"DENGENİ KAYBETTİN!", "Dengeni kaybettin!"}};
    for (const auto& [buyuk, cumle] : beklenen) {
        std::string anahtar = metin::AnahtariBul(cumle);
        ASSERT_FALSE(anahtar.empty()) << cumle;
        EXPECT_EQ(anahtar.rfind("Neden", 0), 0u) << anahtar;
        EXPECT_EQ(metin::BuyukHarf(cumle), buyuk);
    }
}

class PanelYazilari : public GameTest {};

// Every text on the shared panels of every game, and on the menu's overlays, is in the table.
TEST_F(PanelYazilari, EveryTextOnTheSharedPanelsOfEveryGameHasAClip) {
    start("Menu");
    frames(2);
    std::vector<std::pair<std::string, std::string>> menudekiler;
    for (const char* ad : {"cikisPanel", "internetPanel", "videoHataMesaji", "aciklamaYazi"})
        yazilar(World::findIncludingInactive(ad), menudekiler);
    // the grown-ups' gate: its title is for the child; the sum and its line are for adults
    if (Object* kapi = World::findIncludingInactive("ebeveynKapisiKutusu")) yazilar(kapi->child("baslik"), menudekiler);
    EXPECT_GE(menudekiler.size(), 8u);
    for (const auto& [ad, m] : menudekiler) EXPECT_FALSE(metin::AnahtariBul(m).empty()) << "Menu " << ad << ": " << m;

    auto oyunlar = MiniOyunlar::Hepsi();
    ASSERT_EQ(oyunlar.size(), 12u);
    for (const MiniOyunTanimi* t : oyunlar) {
        ASSERT_OK(loadScene(t->sahneAdi));
        ASSERT_OK(waitScene(t->sahneAdi, 10));
        frames(2);
        std::vector<std::pair<std::string, std::string>> bulunan;
        for (const char* ad : {"cikisPaneli", "pausePaneli", "bittiPaneli", "yenidenPaneli", "kameraIzinPanel"})
            yazilar(World::findIncludingInactive(ad), bulunan);
        EXPECT_GE(bulunan.size(), 5u) << t->sahneAdi;
        for (const auto& [ad, m] : bulunan)
            EXPECT_FALSE(metin::AnahtariBul(m).empty()) << t->sahneAdi << " " << ad << ": " << m;
    }
}
