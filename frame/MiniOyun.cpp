/*
 * Carries a mini-game through its common course: narration if it was not heard yet, play, pause or
 * exit question, then the win or lose panel. Started resets the game and either narrates or calls
 * Basla; the course ends in OyunBitti or KaybettinPaneliniAc. The steps share the screen state
 * written with ekran::Yaz, which Update and Focus read to decide what the back key or a lost focus
 * does. A freeze comes only after a wait held in bekleyenDonma_, so leaving a pause means stopping
 * that wait as well as restoring the time scale.
 */
#include "frame/MiniOyun.h"

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "frame/Daktilo.h"
#include "frame/UiKit.h"
#include "shell/Metinler.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "shell/SesYonetimi.h"

using namespace engine;

namespace {
// Does nothing for a null object or one without an Animator, so a game may leave the figure or the
// star out.
void tetikle(Object* o, const char* tetik) {
    if (o)
        if (auto* a = o->get<Animator>()) a->setTrigger(tetik);
}
}  // namespace

std::string MiniOyun::GirilenGezegen() const { return yonetim ? yonetim->girilengezegenadi : std::string(); }

// The same key records the star in OyunBitti and tells GeriDugmesineBasildi whether leaving needs
// a question.
std::string MiniOyun::IlerlemeAnahtari() const { return GirilenGezegen() + kategori; }

void MiniOyun::Started() {
    input().setMultiTouch(multiTouch);
    sahneYukleme = SahneYuklemeYonetimi::ornek;
    sesYonetim = SesYonetimi::Bul();
    yonetim = OyunYonetimi::Bul();
    OyunuResetle();
    if (sesYonetim) start(sesYonetim->AnaMuzigiKis(0.1f));
    tetikle(pofito, "Kaybol");
    // Anlat writes this key near its end, so a narration heard that far is skipped on later
    // starts.
    if (engine::prefs().has(AnlatimAnahtari())) Basla();
    else anlatim_ = start(Anlat());
}

Sequence MiniOyun::Anlat(bool sonraBasla) {
    anlatiyor = true;
    if (anlaticiPanel) anlaticiPanel->show();
    if (anlatimYazi) anlatimYazi->text.clear();
    ekran::Yaz(ekran::PofitoAnlatiyor);
    co_await wait(gorunBekleme);
    tetikle(pofito, "Gorun");
    co_await wait(anlatBekleme);
    tetikle(pofito, "SimdiAnlat");
    tetikle(agiz, "Anlat");
    if (sesYonetim) {
        sesYonetim->AnlaticiSesCal(anlatimSes, anlatimSesSeviye);
        sesYonetim->OzelKaynaktaSesCal(harfSesKaynak, harfSes, harfSesSeviye, true);
    }
    co_await AnlatimYaziyiGoster();
    // Text and voice run side by side and either may be longer; after the text this waits for the
    // rest of the voice. A missing sound manager or source counts as finished.
    co_await until([this] {
        return !sesYonetim || !sesYonetim->pofitoAnlaticiSesKaynak || !sesYonetim->pofitoAnlaticiSesKaynak->isPlaying();
    });
    tetikle(pofito, "Kaybol");
    tetikle(agiz, "Sus");
    if (anlaticiPanel) anlaticiPanel->hide();
    if (anlatimYazi) anlatimYazi->text.clear();
    // Written only after text and voice are done, so a narration broken off earlier plays again
    // next time.
    engine::prefs().setString(AnlatimAnahtari(), tercih::Anlatildi);
    if (anlatimSonuBekleme > 0) co_await wait(anlatimSonuBekleme);
    // Kept true through the closing wait, so Update neither advances the game nor answers the back
    // key until then.
    anlatiyor = false;
    if (sonraBasla) Basla();
}

Sequence MiniOyun::AnlatimYaziyiGoster() {
    co_await Daktilo(anlatimYazi, fullText, delay, harfSesKaynak);
}

void MiniOyun::AnlatDugme() {
    stopAll();
    bekleyenDonma_ = {};
    // stopAll may have cut the typewriter short before it reached its own stop of this sound.
    if (harfSesKaynak) harfSesKaynak->stop();
    if (sesYonetim) start(sesYonetim->OyunMuzigiKis(0.1f));
    OyunuResetle();
    anlatim_ = start(Anlat());
}

void MiniOyun::Basla() {
    ekran::Yaz(ekran::Oyun);
    if (sesYonetim) start(sesYonetim->OyunMuzigiAc(0.1f, oyunMuzik, oyunMuzikSesSeviye));
    OyunaOzelBasla();
}

void MiniOyun::OyunuResetle() {
    SifirlamaIslemleri();
    if (korumaPaneli) korumaPaneli->hide();
}

void MiniOyun::OyunBitti() {
    OyunaOzelBitir();
    if (sesYonetim) {
        start(sesYonetim->OyunMuzigiKis(0.1f));
        sesYonetim->BasariBasarisizSesCal(basariliSes, basariliSesSeviye);
    }
    prefs = IlerlemeAnahtari();
    // Without an entered planet (a game opened straight from a test menu) there is no planet
    // to give the star to, and no key worth writing.
    bool gezegenVar = yonetim && !yonetim->girilengezegenadi.empty();
    // Must be read before YildizVer writes the key. A first win shows yeniYildiz, a repeated win
    // kazanilmisYildiz, and a game without a planet neither.
    bool yeni = gezegenVar && !engine::prefs().has(prefs);
    if (yeni) {
        yonetim->YildizVer(prefs);   // the star and its key in one commit
        tetikle(yildizAnimasyon, "yildizver");
    }
    if (yeniYildiz) yeniYildiz->setActive(yeni);
    if (kazanilmisYildiz) kazanilmisYildiz->setActive(gezegenVar && !yeni);
    if (Ui) Ui->hide();
    ekran::Yaz(ekran::GeciciAn);
    start(BitisEkraniniGoster());
}

Sequence MiniOyun::BitisEkraniniGoster() {
    if (korumaPaneli) korumaPaneli->show();
    co_await wait(bitisBekleme);
    if (korumaPaneli) korumaPaneli->hide();
    ekran::Yaz(ekran::BitisEkrani);
    if (yagmur) yagmur->play();
    if (sesYonetim) {
        sesYonetim->EfektSesCal(konfetiSes, konfetiSesSeviye);
        sesYonetim->Cosku1SesCal(cosku1Ses, cosku1SesSeviye);
        sesYonetim->Cosku2SesCal(cosku2Ses, cosku2SesSeviye);
    }
    // The box shows the star now: the flying one leaves, so there is one star on screen.
    if (yildizAnimasyon) yildizAnimasyon->hide();
    kit::Ac(bittiPaneli, bittiMenusu);
}

// --- pause and exit ---

void MiniOyun::PauseDugmesineBasildi() {
    if (sesYonetim && sesYonetim->oyunMuzikSesKaynak) sesYonetim->oyunMuzikSesKaynak->pause();
    kit::Ac(pausePaneli, pauseMenusu);
    // Set at once, not when the freeze comes, so a back press during the wait already closes the
    // pause.
    ekran::Yaz(ekran::OyunPauseEkran);
    OyunaOzelDonmaOncesi();
    // Two waits must not run together: the handle keeps just one, and the other could no longer be
    // stopped through it.
    bekleyenDonma_.stop();
    bekleyenDonma_ = start(Pause());
}

Sequence MiniOyun::Pause() {
    // Until this wait ends isPaused is still false and Update goes on calling OyunaOzelIlerleme,
    // so the game can still be lost meanwhile; KaybettinPaneliniAc deals with that.
    co_await wait(donmaBekleme);
    // A change of scene that began meanwhile must never be held up by a frozen clock.
    if (ekran::Oku() == ekran::SahneYuklemeAni || (sahneYukleme && sahneYukleme->degisiyor())) co_return;
    // Set even when zamaniDondur is false: the clock then runs on, but Update stops advancing the
    // game.
    isPaused = true;
    if (zamaniDondur) engine::time().setScale(0);
    OyunaOzelDonma();
}

void MiniOyun::PauseKapatDugmesineBasildi() {
    bekleyenDonma_.stop();   // closed before the freeze came: it must not come any more
    engine::time().setScale(1);
    isPaused = false;
    if (sesYonetim && sesYonetim->oyunMuzikSesKaynak) sesYonetim->oyunMuzikSesKaynak->resume();
    kit::Kapat(pausePaneli, pauseMenusu);
    ekran::Yaz(ekran::Oyun);
}

void MiniOyun::YenidenOynaDugmesineBasildi() {
    // Closing the pause first puts the time scale back to 1 and cancels a pending freeze, so the
    // new round starts on a running clock.
    PauseKapatDugmesineBasildi();
    OyunuResetle();
    Basla();
}

void MiniOyun::GeriDugmesineBasildi() {
    prefs = IlerlemeAnahtari();
    // With the star already won the game closes without asking; otherwise the exit panel opens.
    if (engine::prefs().has(prefs)) {
        engine::time().setScale(1);
        OyunKapat();
        return;
    }
    kit::Ac(cikisPaneli, cikisMenusu);
    ekran::Yaz(ekran::OyunCikisEkran);
    bekleyenDonma_.stop();
    // Without cikistaDondur the game keeps running behind the question.
    if (cikistaDondur) {
        OyunaOzelDonmaOncesi();
        bekleyenDonma_ = start(Pause());
    }
    CikisSoruldu();
}

void MiniOyun::Hayir() {
    bekleyenDonma_.stop();
    engine::time().setScale(1);
    isPaused = false;
    kit::Kapat(cikisPaneli, cikisMenusu);
    // Asked from the lose panel: back to it.
    bool kaybetti = yenidenPaneli && yenidenPaneli->activeSelf();
    ekran::Yaz(kaybetti ? ekran::KaybettinEkran : ekran::Oyun);
    CikisReddedildi();
}

void MiniOyun::Evet() {
    bekleyenDonma_.stop();
    engine::time().setScale(1);
    OyunKapat();
}

void MiniOyun::OyunKapat() {
    if (sahneYukleme && sahneYukleme->degisiyor()) return;   // a second press while leaving
    bekleyenDonma_.stop();
    if (sesYonetim) sesYonetim->AnaMuzigeGeriDon();
    ekran::Yaz(ekran::SahneYuklemeAni);
    if (sahneYukleme && yonetim) sahneYukleme->OncekiSahneyiKaldirYeniSahneYukle(yonetim->gezegenIciSahneAdi);
}

// --- losing ---

void MiniOyun::KaybettinPaneliniAc() {
    // Lost in the moment between a pause or exit press and its freeze: only the lose panel
    // stays, and no freeze comes after it.
    if (bekleyenDonma_.running()) {
        bekleyenDonma_.stop();
        // Read before either panel is closed, because closing writes a new screen state.
        std::string durum = ekran::Oku();
        // The frame's own closing: a game's version may wait for the next touch to go on.
        if (durum == ekran::OyunPauseEkran) MiniOyun::PauseKapatDugmesineBasildi();
        else if (durum == ekran::OyunCikisEkran) MiniOyun::Hayir();
    }
    if (sesYonetim) {
        start(sesYonetim->OyunMuzigiKis(0.1f));
        sesYonetim->BasariBasarisizSesCal(basarisizSes, basarisizSesSeviye);
    }
    kit::Ac(yenidenPaneli, yenidenMenusu);
    // Written last, since closing the pause or exit panel above sets a state of its own.
    ekran::Yaz(ekran::KaybettinEkran);
}

void MiniOyun::KaybettinPaneliniKapat() { kit::Kapat(yenidenPaneli, yenidenMenusu); }

// Finds the text for a reason in three steps: as a key of the text table, then as the wording of
// an entry whose key starts with "Neden", compared in capitals, and at last as the given words
// themselves. An empty reason hides both the text and the picture.
void MiniOyun::KaybetmeNedeni(const std::string& neden, const std::string& resim) {
    std::string yazi;
    if (!neden.empty()) {
        yazi = metin::Yazi(neden);
        if (yazi.empty())
            for (const auto& k : metin::Hepsi())
                if (k.anahtar.rfind("Neden", 0) == 0 && metin::BuyukHarf(k.metin) == metin::BuyukHarf(neden)) {
                    yazi = k.metin;
                    break;
                }
        if (yazi.empty()) yazi = neden;   // a reason the table lacks is still shown (and reported unvoiced)
    }
    if (kaybetmeNedeniYazi) {
        kaybetmeNedeniYazi->text = yazi;
        kaybetmeNedeniYazi->object().setActive(!yazi.empty());
    }
    if (kaybetmeResmi) {
        kaybetmeResmi->setSprite(engine::Sprite{resim});
        kaybetmeResmi->object().setActive(!resim.empty() && !yazi.empty());
    }
}

// --- each frame ---

void MiniOyun::Update() {
    if (oyunbitti || anlatiyor) return;
    if (!isPaused) OyunaOzelIlerleme();
    // OyunaOzelIlerleme may have ended the game in this very frame; a back press must not then
    // open the exit question over the ending.
    if (oyunbitti) return;
    if (!input().backPressed()) return;
    std::string durum = ekran::Oku();
    // From play the key asks to leave, and on the exit question it means no. States not handled
    // here, including a pause when pauseVar is false, go to GeriTusuDurumu.
    if (durum == ekran::Oyun) GeriDugmesineBasildi();
    else if (durum == ekran::OyunCikisEkran) Hayir();
    else if (durum == ekran::OyunPauseEkran && pauseVar) PauseKapatDugmesineBasildi();
    else GeriTusuDurumu(durum);
}

void MiniOyun::Focus(bool hasFocus) {
    if (!pauseVar || hasFocus) return;
    if (yonetim && yonetim->test) return;
    std::string durum = ekran::Oku();
    // In these states a pause is already open or play is not running, so losing focus changes
    // nothing.
    if (durum == ekran::OyunPauseEkran || durum == ekran::GeciciAn || durum == ekran::BitisEkrani ||
        durum == ekran::PofitoAnlatiyor || durum == ekran::SahneYuklemeAni || durum == ekran::KaybettinEkran)
        return;
    // The exit question is closed first, so that it and the pause panel are not open together; its
    // pending freeze is dropped and the pause starts its own.
    if (durum == ekran::OyunCikisEkran) Hayir();
    PauseDugmesineBasildi();
}

void MiniOyun::Removed() {
    // The next scene must never start on a clock this game stopped.
    if (isPaused) engine::time().setScale(1);
}

void MiniOyun::remap(const ObjectMap& m) {
    // Each object or component pointer needs a line here; one left out would keep its old target.
    anlatimYazi = m(anlatimYazi);
    anlaticiPanel = m(anlaticiPanel);
    pofito = m(pofito);
    agiz = m(agiz);
    harfSesKaynak = m(harfSesKaynak);
    korumaPaneli = m(korumaPaneli);
    cikisPaneli = m(cikisPaneli);
    cikisMenusu = m(cikisMenusu);
    pausePaneli = m(pausePaneli);
    pauseMenusu = m(pauseMenusu);
    bittiPaneli = m(bittiPaneli);
    bittiMenusu = m(bittiMenusu);
    yeniYildiz = m(yeniYildiz);
    kazanilmisYildiz = m(kazanilmisYildiz);
    yenidenPaneli = m(yenidenPaneli);
    yenidenMenusu = m(yenidenMenusu);
    kaybetmeNedeniYazi = m(kaybetmeNedeniYazi);
    kaybetmeResmi = m(kaybetmeResmi);
    yildizAnimasyon = m(yildizAnimasyon);
    yagmur = m(yagmur);
    Ui = m(Ui);
}
