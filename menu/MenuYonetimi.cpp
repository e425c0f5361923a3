#include "menu/MenuYonetimi.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "frame/UiKit.h"
#include "hub/Madalyon.h"
#include "frame/EbeveynKapisi.h"
#include "menu/El.h"
#include "menu/MenuGezegen.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "shell/Seslendirici.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "shell/SesYonetimi.h"

using namespace engine;

namespace {
void AcilAyarla(Object* kutu, bool acik) {
    if (!kutu) return;
    if (auto* a = kutu->get<Animator>()) a->setBool("Acil", acik);
}

void Goster(Object* o, bool acik) {
    if (o) o->setActive(acik);
}
}  // namespace

MenuYonetimi::MenuYonetimi() {
    auto& s = settings();
    gizlilikLink = s.get("gizlilikLink", "https://pofito.example/gizlilik");
    email = s.get("email", "destek@pofito.example");
    gezegenlerAdres = s.get("gezegenlerAdres", "");
    gezegenlerAdres2 = s.get("gezegenlerAdres2", "");
    tercihleriSil = s.getBool("tercihleriSil", false);
}

void MenuYonetimi::remap(const ObjectMap& m) {
    for (Object** o : {&anaPanel, &parallaxArkaPlanlar, &zemin, &ayarlarPaneli, &ayarlarMenusu, &internetPanel,
                       &internetMenusu, &cikisPanel, &cikisMenusu, &videoPanel, &kameraPanel,
                       &gezegenlerSarkisiAcilirMenu, &pofito, &el, &gunes, &aciklamaYazi, &madalyon})
        *o = m(*o);
    for (auto*& s : madalyonlar) s = m(s);
    for (auto*& s : solukMadalyonlar) s = m(s);
    youtubePlayer = m(youtubePlayer);
    ebeveynKapisi = m(ebeveynKapisi);
    videoResmi = m(videoResmi);
    videoYukleniyor = m(videoYukleniyor);
    videoHataMesaji = m(videoHataMesaji);
}

// The clean-start switch erases the store as a run starts, before the services are made: the
// sound manager then finds no settings and stores its first-run ones, so every start is
// exactly a first run. A return to the menu within the run keeps what the run has earned
// (a star or a medal just won among it).
void MenuYonetimi::TercihleriSilinecekseSil() {
    if (settings().getBool("tercihleriSil", false)) prefs().clear();
}

void MenuYonetimi::Created() {
    if (!prefs().has(tercih::GezegenSiraNo)) prefs().setInt(tercih::GezegenSiraNo, 0);
}

bool MenuYonetimi::ElYardimiGerekli() const { return prefs().getInt(tercih::GirisElYardim, 0) != 1; }

void MenuYonetimi::Started() {
    input().setMultiTouch(false);
    device().keepScreenAwake(true);
    ekran::Yaz(ekran::AnaEkran);
    sahneYukleme = SahneYuklemeYonetimi::ornek;
    yonetim = OyunYonetimi::Bul();
    sesYonetim = SesYonetimi::Bul();

    Goster(anaPanel, true);
    Goster(parallaxArkaPlanlar, true);
    Goster(zemin, true);
    Goster(cikisPanel, false);
    Goster(kameraPanel, false);
    Goster(videoPanel, false);
    Goster(ayarlarPaneli, false);
    Goster(internetPanel, false);

    if (!prefs().has(tercih::GirisElYardim)) {
        elYardimiIcinGecenSure = 0;
        YardimEt();
        // A child who cannot read yet hears what the line above the planets says.
        if (aciklamaYazi)
            if (auto* t = aciklamaYazi->get<ui::Text>()) seslendirici::Soyle(t->text);
    } else {
        // The explanation is for a child who has never chosen a planet.
        Goster(aciklamaYazi, false);
        Goster(el, false);
    }

    MadalyalariBosalt();
    if (yonetim && yonetim->madalyaaldi)
        start(SonraMadalya());
    else
        MadalyalariDoldur();
}

Sequence MenuYonetimi::SonraMadalya() {
    co_await wait(1.0);
    Madalya();
}

void MenuYonetimi::Update() {
    if (input().backPressed()) GeriTusu();

    if (videoResmi && youtubePlayer && videoPanel && videoPanel->activeSelf())
        videoResmi->picture = youtubePlayer->picture();

    if (!ElYardimiGerekli()) return;
    auto* hand = el ? el->get<El>() : nullptr;
    const auto& in = input();
    if (in.touchBegan()) {
        if (hand) hand->Kaybol();
        elYardimiIcinGecenSure = 0;
        return;
    }
    if (in.touchEnded()) elYardimiIcinGecenSure = time().now();
    if (elYardimiIcinGecenSure != 0 && time().now() - elYardimiIcinGecenSure > 1.0) {
        elYardimiIcinGecenSure = 0;
        YardimEt();
    }
}

// The back key is read on every platform: Escape and the mouse's back button stand for it.
void MenuYonetimi::GeriTusu() {
    const std::string durum = ekran::Oku();
    if (durum == ekran::AnaEkran) UygulamayiKapat();
    else if (durum == ekran::AyarlarEkran) AyarlarPaneliniKapat();
    else if (durum == ekran::CikisEkran) Iptal();
    else if (durum == ekran::InternetPanel) InternetPaneliniKapat();
    else if (durum == ekran::GezegenlerSarkisi) VideoKapatTiklandi();
    else if (durum == ekran::KameraEkran) { if (KameraAcKapat) KameraAcKapat(); }
    else if (durum == ekran::IzinEkran) { if (IzinIptalTiklandi) IzinIptalTiklandi(); }
    else if (durum == ekran::EbeveynKapisi) { if (ebeveynKapisi) ebeveynKapisi->Kapat(); }
    // "SahneYuklemeAni" and anything else: nothing
}

// --- overlays ---

void MenuYonetimi::UygulamayiKapat() {
    pause = true;
    Goster(cikisPanel, true);
    AcilAyarla(cikisMenusu, true);
    ekran::Yaz(ekran::CikisEkran);
}

void MenuYonetimi::Cikis() { device().quitApp(); }

void MenuYonetimi::Iptal() {
    pause = false;
    Goster(cikisPanel, false);
    AcilAyarla(cikisMenusu, false);
    ekran::Yaz(ekran::AnaEkran);
}

void MenuYonetimi::AyarlarPaneliniAc() {
    pause = true;
    Goster(ayarlarPaneli, true);
    AcilAyarla(ayarlarMenusu, true);
    ekran::Yaz(ekran::AyarlarEkran);
}

void MenuYonetimi::AyarlarPaneliniKapat() {
    pause = false;
    Goster(ayarlarPaneli, false);
    AcilAyarla(ayarlarMenusu, false);
    ekran::Yaz(ekran::AnaEkran);
}

void MenuYonetimi::InternetPaneliniAc() {
    pause = true;
    Goster(internetPanel, true);
    AcilAyarla(internetMenusu, true);
    ekran::Yaz(ekran::InternetPanel);
}

void MenuYonetimi::InternetPaneliniKapat() {
    pause = false;
    Goster(internetPanel, false);
    AcilAyarla(internetMenusu, false);
    ekran::Yaz(ekran::AnaEkran);
}

bool MenuYonetimi::InternetVarMi() { return device().networkReachable(); }

void MenuYonetimi::GezegenlerSarkisiMenusunuAcKapat() {
    if (sesYonetim) {
        if (gezegenlersarkisimenusuacik)
            sesYonetim->DugmeSesCal(sesYonetim->gezenSarkisiKapanSes, sesYonetim->gezegenSarkisiKapanSesSeviyesi);
        else
            sesYonetim->DugmeSesCal(sesYonetim->gezenSarkisiAcilSes, sesYonetim->gezegenSarkisiAcilSesSeviyesi);
    }
    gezegenlersarkisimenusuacik = !gezegenlersarkisimenusuacik;
    AcilAyarla(gezegenlerSarkisiAcilirMenu, gezegenlersarkisimenusuacik);
}

void MenuYonetimi::GezegenlerSarkisiMenusunuAciksaKapat() {
    if (!gezegenlersarkisimenusuacik) return;
    AcilAyarla(gezegenlerSarkisiAcilirMenu, false);
    gezegenlersarkisimenusuacik = false;
}

void MenuYonetimi::Izle() { VideoAc(gezegenlerAdres); }
void MenuYonetimi::Soyle() { VideoAc(gezegenlerAdres2); }

void MenuYonetimi::VideoAc(const std::string& adres) {
    if (!InternetVarMi()) {
        InternetPaneliniAc();
        return;
    }
    if (sesYonetim) sesYonetim->start(sesYonetim->AnaMuzigiKis(0.1f));
    if (youtubePlayer) youtubePlayer->clearPicture();
    pause = true;
    Goster(videoPanel, true);
    if (youtubePlayer) {
        youtubePlayer->setAddress(Kirp(adres));
        youtubePlayer->play();
    }
    ekran::Yaz(ekran::GezegenlerSarkisi);
    sarkiBekleme_.stop();
    sarkiBekleme_ = start(SarkiyiBekle());
}

// The spinner turns while the song is on its way. A song that fails (a wrong address, a removed
// video) or shows nothing within `sarkiBeklemeSuresi` (no answer) is given up: a short message,
// then the panel closes by itself, so a child never sits before an endless spinner.
Sequence MenuYonetimi::SarkiyiBekle() {
    using Durum = StreamingVideoPlayer::State;
    Goster(videoHataMesaji, false);
    Goster(videoYukleniyor, true);
    const double baslangic = time().now();
    while (youtubePlayer && youtubePlayer->state() == Durum::Loading && time().now() - baslangic < sarkiBeklemeSuresi)
        co_await nextFrame();
    if (youtubePlayer && youtubePlayer->state() == Durum::Playing) {
        Goster(videoYukleniyor, false);
        co_return;
    }
    if (youtubePlayer) youtubePlayer->stop();
    Goster(videoYukleniyor, false);
    Goster(videoHataMesaji, true);
    co_await wait(sarkiHataSuresi);
    VideoKapatTiklandi();
}

void MenuYonetimi::VideoKapatTiklandi() {
    sarkiBekleme_.stop();
    Goster(videoHataMesaji, false);
    pause = false;
    if (sesYonetim) sesYonetim->start(sesYonetim->AnaMuzigiAc(0.1f));
    ekran::Yaz(ekran::AnaEkran);
    if (youtubePlayer) {
        youtubePlayer->stop();
        youtubePlayer->setAddress("");
    }
    Goster(videoPanel, false);
}

// --- opening a planet ---

void MenuYonetimi::GezegenAc(Object* gezegen) {
    auto* g = gezegen ? gezegen->get<MenuGezegen>() : nullptr;
    if (!g) return;
    if (sesYonetim) sesYonetim->EfektSesCal(sesYonetim->pofitoGezegeneGirdi, sesYonetim->pofitoGezegeneGirdiSesSeviyesi);
    ekran::Yaz(ekran::SahneYuklemeAni);
    GezegenlerSarkisiMenusunuAciksaKapat();
    if (yonetim) yonetim->girilengezegenadi = GezegenAdi(g->gezegenAdi);
    if (sahneYukleme && yonetim) sahneYukleme->OncekiSahneyiKaldirYeniSahneYukle(yonetim->gezegenIciSahneAdi);
}

// --- links ---
// A child should not land on a store page or in a mail program alone: each link asks a grown-up
// first (EbeveynKapisi) and opens once the question is answered.

void MenuYonetimi::EbeveynKapisindanGec(std::function<void()> ac) {
    if (!ebeveynKapisi) return;
    pause = true;
    ebeveynKapisi->Sor(std::move(ac));
    ekran::Yaz(ekran::EbeveynKapisi);
}

void MenuYonetimi::EbeveynKapisiKapandi() {
    pause = false;
    ekran::Yaz(ekran::AnaEkran);
}

void MenuYonetimi::OyVer() {
    EbeveynKapisindanGec([] { device().openUrl("market://details?id=" + device().packageId()); });
}

void MenuYonetimi::GizlilikPlitikasi() {
    const std::string adres = Kirp(gizlilikLink);
    if (adres.empty()) return;
    EbeveynKapisindanGec([adres] { device().openUrl(adres); });
}

std::string MenuYonetimi::EpostaAdresi() const {
    const std::string konu = "Pofito Gezegenler Geribildirim";
    const std::string govde = "Lütfen mesajınızı yazın.________\n\nLütfen bu bilgileri değiştirmeyin.\n\nCihaz Modeli: " +
                              device().deviceModel() + "\n\nİşletim Sistemi: " + device().osNameVersion() +
                              "\n\n________";
    return "mailto:" + Kirp(email) + "?subject=" + MyEscapeURL(konu) + "&body=" + MyEscapeURL(govde);
}

void MenuYonetimi::EmailUs() {
    if (Kirp(email).empty()) return;
    EbeveynKapisindanGec([this] { device().openUrl(EpostaAdresi()); });
}

// Form encoding (letters, digits and "*-._" stay, a space becomes "+", every other byte of the
// UTF-8 text becomes %XX), then "+" -> "%20": mail programs do not read "+" as a space.
std::string MenuYonetimi::MyEscapeURL(const std::string& url) {
    std::string form;
    form.reserve(url.size() * 3);
    for (unsigned char c : url) {
        const bool duz = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
                         c == '-' || c == '.' || c == '_';
        if (duz) {
            form += char(c);
        } else if (c == ' ') {
            form += '+';
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            form += buf;
        }
    }
    std::string out;
    out.reserve(form.size() + 8);
    for (char c : form) {
        if (c == '+') out += "%20";
        else out += c;
    }
    return out;
}

// --- help hand ---

void MenuYonetimi::YardimEt() {
    if (!el || !pofito) return;
    auto* hand = el->get<El>();
    if (!hand) return;
    const Vec3 p = pofito->position();
    const Vec3 e = el->position();
    el->setPosition({p.x, p.y, e.z});
    hand->baslangicpoz = el->position();
    hand->HedefeKaydir(gunes ? gunes->position() : el->position());
}

// --- medals board ---

Object* MenuYonetimi::Slot(int sira) const {
    if (sira < 0 || sira >= int(madalyonlar.size())) return nullptr;
    return madalyonlar[size_t(sira)];
}

void MenuYonetimi::MadalyalariBosalt() {
    for (Object* s : madalyonlar)
        if (s)
            if (auto* g = s->get<Graphic>()) g->setEnabled(false);
    for (Object* s : solukMadalyonlar)
        if (s)
            if (auto* g = s->get<Graphic>()) g->setEnabled(false);
}

// The medals not won yet, in the order of the medal list, fill the slots that no won medal
// holds (a slot whose medal is still flying counts as held: it stays empty until it lands).
void MenuYonetimi::SoluklariGoster() {
    auto* m = madalyon ? madalyon->get<Madalyon>() : nullptr;
    if (!m) return;
    std::vector<bool> dolu(madalyonlar.size(), false);
    std::vector<const MadalyonSinif*> kalan;
    for (const MadalyonSinif& kayit : m->madalyonlar) {
        const std::string anahtar = std::string(GezegenAdi(kayit.isim)) + tercih::Madalyon;
        if (!prefs().has(anahtar)) {
            kalan.push_back(&kayit);
            continue;
        }
        const int sira = prefs().getInt(anahtar);
        if (sira >= 0 && sira < int(dolu.size())) dolu[size_t(sira)] = true;
    }
    size_t k = 0;
    for (size_t i = 0; i < solukMadalyonlar.size(); ++i) {
        auto* g = solukMadalyonlar[i] ? solukMadalyonlar[i]->get<Graphic>() : nullptr;
        if (!g) continue;
        const bool goster = i < dolu.size() && !dolu[i] && k < kalan.size();
        if (goster) g->setSprite(kalan[k++]->resim);
        g->setEnabled(goster);
    }
}

void MenuYonetimi::MadalyalariDoldur() {
    auto* m = madalyon ? madalyon->get<Madalyon>() : nullptr;
    if (!m) return;
    for (const MadalyonSinif& kayit : m->madalyonlar) {
        const std::string anahtar = std::string(GezegenAdi(kayit.isim)) + tercih::Madalyon;
        if (!prefs().has(anahtar)) continue;
        Object* slot = Slot(prefs().getInt(anahtar));
        if (!slot) continue;   // a slot that is not on the board: the medal stays stored, unseen
        if (auto* g = slot->get<Graphic>()) {
            g->setSprite(kayit.resim);
            g->setEnabled(true);
        }
    }
    SoluklariGoster();
}

void MenuYonetimi::Madalya() {
    MadalyalariDoldur();
    auto* m = madalyon ? madalyon->get<Madalyon>() : nullptr;
    if (m && yonetim) {
        for (const MadalyonSinif& kayit : m->madalyonlar) {
            const std::string anahtar = std::string(GezegenAdi(kayit.isim)) + tercih::Madalyon;
            if (anahtar != yonetim->alinanmadalyonprefs) continue;
            if (Object* slot = Slot(prefs().getInt(anahtar))) {
                if (auto* g = slot->get<Graphic>()) g->setEnabled(false);
                m->Git(slot);
            }
            break;
        }
    }
    if (yonetim) {
        yonetim->madalyaaldi = false;
        yonetim->alinanmadalyonprefs.clear();
    }
}
