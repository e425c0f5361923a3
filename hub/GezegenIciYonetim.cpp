#include "hub/GezegenIciYonetim.h"

#include "frame/MiniOyunTanimi.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/Daktilo.h"
#include "frame/MiniOyunTanimi.h"
#include "planets/Gezegen.h"
#include "hub/GezegenPaneliYildiz.h"
#include "hub/Madalyon.h"
#include "hub/PofitoTik.h"
#include "shell/Metinler.h"
#include "shell/OyunYonetimi.h"
#include "shell/Seslendirici.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "shell/SesYonetimi.h"

using namespace engine;

namespace {
void Tetikle(Object* o, const char* tetik) {
    if (!o) return;
    if (auto* a = o->get<Animator>()) a->setTrigger(tetik);
}
// The scene a game button opens: its name is "OyunuAc:<scene>".
std::string DugmeninSahnesi(const Object& dugme) {
    const std::string onek = "OyunuAc:";
    return dugme.name.rfind(onek, 0) == 0 ? dugme.name.substr(onek.size()) : std::string();
}
}  // namespace

void GezegenIciYonetim::remap(const ObjectMap& m) {
    gezegenler = m(gezegenler);
    gezegenAdiYazi = m(gezegenAdiYazi);
    gezegenMadalyon = m(gezegenMadalyon);
    for (auto& g : oyunlarDugmeleri) g.dugmeGurubu = m(g.dugmeGurubu);
    oyunlarPaneli = m(oyunlarPaneli);
    oyunlarMenusu = m(oyunlarMenusu);
    for (auto& y : yildizlar) y = m(y);
    korumaPanel = m(korumaPanel);
    player = m(player);
    filmPanel = m(filmPanel);
    sabitAnlatimYazi = m(sabitAnlatimYazi);
    sabitanlaticiPanel = m(sabitanlaticiPanel);
    anlaticiPofito = m(anlaticiPofito);
    agiz = m(agiz);
    anlaticiPofitoDugme = m(anlaticiPofitoDugme);
    harfSesKaynak = m(harfSesKaynak);
}

void GezegenIciYonetim::Started() {
    ekran::Yaz(ekran::GezegenEkran);
    input().setMultiTouch(false);

    sahneYukleme = SahneYuklemeYonetimi::ornek;
    sesYonetim = SesYonetimi::Bul();
    yonetim = OyunYonetimi::Bul();

    const std::string girilen = Kirp(yonetim ? yonetim->girilengezegenadi : std::string());
    if (gezegenAdiYazi) gezegenAdiYazi->text = girilen;

    if (gezegenler) {
        for (Object* c : gezegenler->children()) {
            auto* g = c->get<Gezegen>();
            bool bu = g && Kirp(GezegenAdi(g->gezegenAdi)) == girilen;
            c->setActive(bu);
        }
    }

    if (gezegenMadalyon) {
        auto* m = gezegenMadalyon->get<Madalyon>();
        auto* resim = gezegenMadalyon->get<Graphic>();
        if (m && resim) {
            for (const auto& e : m->madalyonlar) {
                if (GezegenAdi(e.isim) == girilen) {
                    resim->setSprite(e.resim);
                    break;
                }
            }
            // A medal still to be won is shown faded, as something to play for.
            bool kazanildi = prefs().has(girilen + tercih::Madalyon);
            resim->color = kazanildi ? Color{1, 1, 1, 1} : Color{0.55f, 0.55f, 0.7f, 0.55f};
        }
    }

    for (auto& g : oyunlarDugmeleri) {
        if (!g.dugmeGurubu) continue;
        bool bu = GezegenAdi(g.isim) == girilen;
        g.dugmeGurubu->setActive(bu);
        if (bu) OyunDugmeleriniDiz(g.dugmeGurubu);
    }

    yildizsayisi = prefs().getInt(girilen, 0);

    if (yonetim && yonetim->yildizaldi) {
        if (korumaPanel) korumaPanel->show();
        yildizGosteriliyor_ = true;
        if (sesYonetim) sesYonetim->EfektSesCal(yildizcikSes, yildizcikSesSeviyesi);
        YildizlariDoldur(yildizsayisi - 1);
        start(Sonra(1.f, &GezegenIciYonetim::Patlat));
    } else {
        if (korumaPanel) korumaPanel->hide();
        YildizlariDoldur(yildizsayisi);
        // Five stars and no medal: the game stopped (killed, a flat battery) between the fifth
        // star and its medal. It is given now, quietly, and flies in on the menu.
        if (yildizsayisi == 5 && !prefs().has(girilen + tercih::Madalyon)) MadalyonuSessizceVer();
    }

    if (player && filmPanel)
        if (auto* raw = filmPanel->getInChildren<ui::RawImage>(true)) raw->picture = player->picture();

    if (prefs().has(tercih::GezegenIciAnlatim)) {
        if (anlaticiPofitoDugme) anlaticiPofitoDugme->tiklanabilir = true;
        // The first visit's greeting names the body; later visits hear its name alone.
        if (gezegenAdiYazi) seslendirici::Soyle(gezegenAdiYazi->text);
    } else {
        anlatim_ = start(GezegenIciAnlat());
    }
}

// Only the registered mini-games are shown; the others appear by themselves once their folder
// registers them. The shown ones are spread evenly across the panel.
void GezegenIciYonetim::OyunDugmeleriniDiz(Object* grup) {
    std::vector<Object*> gorunen;
    for (Object* d : grup->children()) {
        std::string sahne = DugmeninSahnesi(*d);
        bool var = MiniOyunlar::Bul(sahne) && SceneManager::exists(sahne);
        d->setActive(var);
        if (var) gorunen.push_back(d);
    }
    // Up to five sit 250 apart; more share the panel's width, each a little smaller (a seven-game
    // planet's buttons are still 180 reference pixels, well above a finger's size).
    const float genislik = 1240.f;
    const float aralik = gorunen.empty() ? 250.f : std::min(250.f, genislik / float(gorunen.size()));
    const float olcek = std::min(1.f, aralik / 250.f);
    const float bas = -aralik * float(gorunen.size() - 1) * 0.5f;
    for (size_t i = 0; i < gorunen.size(); ++i) {
        if (auto* r = gorunen[i]->get<ui::UiRect>()) r->anchoredPosition.x = bas + aralik * float(i);
        gorunen[i]->localScale = {olcek, olcek, 1};
    }
}

void GezegenIciYonetim::Update() {
    const bool degisiyor = sahneYukleme && sahneYukleme->degisiyor();
    // A back key taken while the overlay of our arrival still fades out is carried out as soon
    // as it has gone, if the main view is still what stands in front.
    if (bekleyenGeri_ && !degisiyor) {
        bekleyenGeri_ = false;
        if (ekran::Oku() == ekran::GezegenEkran) GezegenKapat();
        return;
    }
    if (!input().backPressed()) return;
    const std::string durum = ekran::Oku();
    if (durum == ekran::GezegenEkran) {
        if (degisiyor) bekleyenGeri_ = true;
        else GezegenKapat();
    } else if (durum == ekran::OyunlarEkran) {
        OyunlarPaneliniKapat();
    }
}

void GezegenIciYonetim::YildizlariDoldur(int adet) {
    for (Object* y : yildizlar)
        if (auto* s = y ? y->get<GezegenPaneliYildiz>() : nullptr) s->Bosalt();
    for (int i = 0; i < adet && i < int(yildizlar.size()); ++i)
        if (auto* s = yildizlar[i] ? yildizlar[i]->get<GezegenPaneliYildiz>() : nullptr) s->Doldur();
}

Sequence GezegenIciYonetim::Sonra(float saniye, void (GezegenIciYonetim::*is)()) {
    co_await wait(saniye);
    (this->*is)();
}

void GezegenIciYonetim::Patlat() {
    yildizGosteriliyor_ = false;
    YildizlariDoldur(yildizsayisi);
    if (yonetim) yonetim->yildizaldi = false;

    int i = yildizsayisi - 1;
    if (i >= 0 && i < int(yildizlar.size()) && yildizlar[i]) {
        Tetikle(yildizlar[i], "doldu");
        auto* s = yildizlar[i]->get<GezegenPaneliYildiz>();
        Object* merkez = s && s->merkez ? s->merkez : yildizlar[i];
        hedefpoz = merkez->position();
        if (yildizpatlama) World::copy(*yildizpatlama, {hedefpoz.x, hedefpoz.y, hedefpoz.z - 1.f});
    }

    const std::string girilen = Kirp(yonetim ? yonetim->girilengezegenadi : std::string());
    const std::string madalyonprefs = girilen + tercih::Madalyon;
    const int gezegensirano = prefs().getInt(tercih::GezegenSiraNo, 0);
    if (yildizsayisi == 5 && !prefs().has(madalyonprefs)) {
        if (sesYonetim) start(sesYonetim->AnaMuzigiKis(0.1f));
        start(MadolyonAldi(madalyonprefs, gezegensirano));
    } else {
        start(Sonra(1.f, &GezegenIciYonetim::KpanelPasif));
    }
}

void GezegenIciYonetim::KpanelPasif() {
    if (korumaPanel) korumaPanel->hide();
}

Sequence GezegenIciYonetim::MadolyonAldi(std::string madalyonprefs, int gezegensirano) {
    filmde_ = true;
    if (yonetim) {
        yonetim->madalyaaldi = true;
        yonetim->alinanmadalyonprefs = madalyonprefs;
    }
    {
        Prefs::Batch birlikte(prefs());   // the medal and the counter, both or neither
        prefs().setInt(madalyonprefs, gezegensirano);
        prefs().setInt(tercih::GezegenSiraNo, gezegensirano + 1);
    }
    co_await wait(1.0);

    if (player) {
        // A film that cannot come (no file, no video library) is not waited for: the medal
        // still flies into its slot on the menu.
        player->prepare();
        if (filmPanel && !player->cannotPlay()) filmPanel->show();
        const double hazirlikSonu = engine::time().now() + filmHazirlikSiniri;
        co_await until([&] {
            return player->isPrepared() || player->cannotPlay() || engine::time().now() >= hazirlikSonu;
        });
        if (player->isPrepared()) {
            player->play();
            seslendirici::Soyle({metin::Yazi("FilmTebrikler"), metin::Yazi("FilmMadalya")});   // the film's words
            const double oynamaSonu = engine::time().now() + filmOynamaSiniri;
            co_await wait(0.5);
            co_await until([&] { return !player->isPlaying() || engine::time().now() >= oynamaSonu; });
        }
        player->stop();
    }
    filmde_ = false;
    if (sesYonetim) sesYonetim->start(sesYonetim->AnaMuzigiAc(0.1f));
    if (korumaPanel) korumaPanel->hide();
    MenuyeDon();
}

void GezegenIciYonetim::MenuyeDon() {
    ekran::Yaz(ekran::SahneYuklemeAni);
    if (yonetim) yonetim->girilengezegenadi.clear();
    if (sahneYukleme && yonetim) sahneYukleme->OncekiSahneyiKaldirYeniSahneYukle(yonetim->anaSahneAdi);
}

// Leaving before the new star has been shown: the star is already counted; a fifth star still
// earns its medal (without the film), so the menu flies it in and nothing is lost.
void GezegenIciYonetim::MadalyonuSessizceVer() {
    yildizGosteriliyor_ = false;
    if (!yonetim) return;
    yonetim->yildizaldi = false;
    const std::string madalyonprefs = Kirp(yonetim->girilengezegenadi) + tercih::Madalyon;
    if (yildizsayisi == 5 && !prefs().has(madalyonprefs)) {
        const int sira = prefs().getInt(tercih::GezegenSiraNo, 0);
        yonetim->madalyaaldi = true;
        yonetim->alinanmadalyonprefs = madalyonprefs;
        Prefs::Batch birlikte(prefs());
        prefs().setInt(madalyonprefs, sira);
        prefs().setInt(tercih::GezegenSiraNo, sira + 1);
    }
}

void GezegenIciYonetim::GezegenKapat() {
    if (sahneYukleme && sahneYukleme->degisiyor()) return;
    if (yildizGosteriliyor_) MadalyonuSessizceVer();
    if (filmde_) {
        // Skipping the film: the music that went quiet for it comes back on the menu.
        filmde_ = false;
        if (player) player->stop();
        if (sesYonetim) sesYonetim->start(sesYonetim->AnaMuzigiAc(0.1f));
    }
    MenuyeDon();
}

void GezegenIciYonetim::GeriDugmesineBasildi() { GezegenKapat(); }

void GezegenIciYonetim::OyunuAc(const std::string& isim) {
    if (sahneYukleme && sahneYukleme->degisiyor()) return;
    ekran::Yaz(ekran::SahneYuklemeAni);
    if (sahneYukleme) sahneYukleme->OncekiSahneyiKaldirYeniSahneYukle(isim);
}

void GezegenIciYonetim::OyunlarPaneliniAc() {
    if (anlaticiPofitoDugme) anlaticiPofitoDugme->tiklanabilir = false;
    if (oyunlarPaneli) oyunlarPaneli->show();
    if (oyunlarMenusu)
        if (auto* a = oyunlarMenusu->get<Animator>()) a->setBool("Acil", true);
    if (sesYonetim) sesYonetim->EfektSesCal(panelAcilSes, panelSesSeviyesi);
    ekran::Yaz(ekran::OyunlarEkran);
}

// The main view is in front again, also while the narrator still talks: the back key leaves
// the hub at once (the narration goes with the scene), and the narrator button is back
// (a tap on it while the narrator talks changes nothing).
void GezegenIciYonetim::OyunlarPaneliniKapat() {
    if (oyunlarMenusu)
        if (auto* a = oyunlarMenusu->get<Animator>()) a->setBool("Acil", false);
    if (oyunlarPaneli) oyunlarPaneli->hide();
    if (sesYonetim) sesYonetim->EfektSesCal(panelKapanSes, panelSesSeviyesi);
    if (anlaticiPofitoDugme) anlaticiPofitoDugme->tiklanabilir = true;
    ekran::Yaz(ekran::GezegenEkran);
}

void GezegenIciYonetim::PofitoTiklandi() {
    if (anlatiyor_) return;
    anlatim_ = start(PofitoTikAnlat());
}

Sequence GezegenIciYonetim::GezegenIciAnlat() { co_await Anlat(true); }
Sequence GezegenIciYonetim::PofitoTikAnlat() { co_await Anlat(false); }

Sequence GezegenIciYonetim::SabitAnlatimYaziyiGoster() {
    co_await Daktilo(sabitAnlatimYazi, gezegenIciFullText, sabitDelay, harfSesKaynak);
}

Sequence GezegenIciYonetim::Anlat(bool ilkKez) {
    anlatiyor_ = true;
    if (anlaticiPofitoDugme) anlaticiPofitoDugme->tiklanabilir = false;
    Tetikle(agiz, "Anlat");
    if (sabitanlaticiPanel) sabitanlaticiPanel->show();
    ekran::Yaz(ekran::PofitoAnlatiyor);
    Tetikle(anlaticiPofito, "Anlat");
    if (sesYonetim) {
        sesYonetim->AnlaticiSesCal(sabitAnlatimSes, sabitAnlatimSesSeviye);
        sesYonetim->OzelKaynaktaSesCal(harfSesKaynak, harfSes, harfSesSeviye, true);
    }
    co_await SabitAnlatimYaziyiGoster();

    co_await until([this] {
        return !sesYonetim || !sesYonetim->pofitoAnlaticiSesKaynak || !sesYonetim->pofitoAnlaticiSesKaynak->isPlaying();
    });

    if (ilkKez) prefs().setString(tercih::GezegenIciAnlatim, tercih::Anlatildi);

    Tetikle(agiz, "Sus");
    Tetikle(anlaticiPofito, "Bekle");
    if (sabitanlaticiPanel) sabitanlaticiPanel->hide();
    if (sabitAnlatimYazi) sabitAnlatimYazi->text.clear();
    anlatiyor_ = false;
    const bool panelAcik = oyunlarPaneli && oyunlarPaneli->activeSelf();
    if (anlaticiPofitoDugme) anlaticiPofitoDugme->tiklanabilir = !panelAcik;
    // Whatever came in front meanwhile (the games panel, a scene change) keeps the key.
    if (ekran::Oku() == ekran::PofitoAnlatiyor) ekran::Yaz(panelAcik ? ekran::OyunlarEkran : ekran::GezegenEkran);
}
