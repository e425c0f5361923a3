/*
 * Builds the exit confirmation, gives panels their voice, routes panel presses to the manager and
 * runs the toast. A press goes from the panel component through Gonder, which tries handlers
 * registered by component kind first and then the row in the mini-game's descriptor, so both must
 * be registered before the press can act. The row's entry is turned into a call on MiniOyun. The
 * toast is separate: a coroutine that borrows a label, fades it on game time and puts its colour
 * back.
 */
#include "frame/Paneller.h"

#include <map>
#include <tuple>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "frame/MiniOyun.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/UiKit.h"
#include "shell/Metinler.h"
#include "shell/Seslendirici.h"

using namespace engine;

namespace {

// A function-local static is built on first use, so Kaydet works even when called during another
// file's static initialisation.
std::map<std::pair<std::string, PanelDugmesi>, PanelDagitimi::Islem>& kayitlar() {
    static std::map<std::pair<std::string, PanelDugmesi>, PanelDagitimi::Islem> k;
    return k;
}

// Returns whether a call was made. Yok is the zero value, so an entry a descriptor leaves out
// lands there and the press does nothing.
bool cagir(MiniOyun& m, PanelCagrisi c) {
    switch (c) {
        case PanelCagrisi::Yok: return false;
        case PanelCagrisi::Evet: m.Evet(); return true;
        // The clock is set running before the close, because a panel may have stopped it and the
        // scale is global to the engine.
        case PanelCagrisi::Zaman1OyunKapat: engine::time().setScale(1); m.OyunKapat(); return true;
        case PanelCagrisi::OyunKapat: m.OyunKapat(); return true;
        case PanelCagrisi::Hayir: m.Hayir(); return true;
        case PanelCagrisi::PauseKapat: m.PauseKapatDugmesineBasildi(); return true;
        case PanelCagrisi::YenidenOyna: m.YenidenOynaDugmesineBasildi(); return true;
        case PanelCagrisi::TekrarDene: m.TekararDeneDugmesineBasildi(); return true;
    }
    return false;
}
}  // namespace

// Registering the same kind and press again replaces the earlier handler. An empty function counts
// as no handler in Gonder.
void PanelDagitimi::Kaydet(const std::string& yoneticiTuru, PanelDugmesi dugme, Islem islem) {
    kayitlar()[{yoneticiTuru, dugme}] = std::move(islem);
}

bool PanelDagitimi::Gonder(Object* yonetim, PanelDugmesi dugme) {
    if (!yonetim || yonetim->removed()) return false;
    for (auto& comp : yonetim->components()) {
        std::string tur = comp->kind();
        auto k = kayitlar().find({tur, dugme});
        if (k != kayitlar().end() && k->second) {
            // Returning straight after the handler means the component list is not walked again,
            // whatever the handler did to it.
            k->second(*comp);
            return true;
        }
        auto* m = dynamic_cast<MiniOyun*>(comp.get());
        if (!m) continue;
        const MiniOyunTanimi* t = MiniOyunlar::Bul(tur);
        if (!t) continue;
        // The enum value is the index into the row, so PanelDugmesi and PanelSatiri must keep the
        // same order: BittiEvet is 4 and reads the fifth entry. The first registered mini-game
        // decides, even when its entry is Yok and the result is false.
        return cagir(*m, t->paneller[size_t(dugme)]);
    }
    return false;
}

void CikisPaneli::CikisTiklandi() { PanelDagitimi::Gonder(yonetim, PanelDugmesi::CikisTiklandi); }
void CikisPaneli::IptalTiklandi() { PanelDagitimi::Gonder(yonetim, PanelDugmesi::IptalTiklandi); }
void PausePaneli::PauseKapat() { PanelDagitimi::Gonder(yonetim, PanelDugmesi::PauseKapat); }
void PausePaneli::YenidenOyna() { PanelDagitimi::Gonder(yonetim, PanelDugmesi::PauseYenidenOyna); }
void OyunBittiPaneli::Evet() { PanelDagitimi::Gonder(yonetim, PanelDugmesi::BittiEvet); }
void YenidenOynaPaneli::YenidenOyna() { PanelDagitimi::Gonder(yonetim, PanelDugmesi::KaybettinYenidenOyna); }

// --- the voice of the panels ---

SesliPanel& PaneliSeslendir(kit::Overlay& ov, const std::vector<SesliSecenek>& secenekler) {
    auto& sp = ov.panel->add<SesliPanel>();
    if (ov.baslik) sp.yazilar.push_back(ov.baslik);
    for (const SesliSecenek& s : secenekler) {
        // An option lacking its button or its label gets no voice at all, neither on hold nor in
        // the full reading.
        if (!s.dugme || !s.yazi) continue;
        s.dugme->add<SesliDugme>().yazi = s.yazi;
        sp.dugmeYazilari.push_back(s.yazi);
    }
    // A narrator button on the box's top-right corner says it all again, the labels too.
    SesliPanel* p = &sp;
    ui::UiRect yer = ui::UiRect().anchor({1, 1}).at({-10, -10}).sized({130, 130});
    kit::Dugme(ov.kutu, "Seslendir:" + ov.panel->name, "art/ui/anlatici.svg", yer, [p] { p->Soyle(true); });
    return sp;
}

SesliSecenek SecenekDugmesi(Object* kutu, const std::string& ad, const std::string& resim, Vec2 yer, float boy,
                            const std::string& yaziAnahtari, std::function<void()> tiklaninca) {
    Object* d = kit::Dugme(kutu, ad, resim, ui::UiRect(yer, {boy, boy}), std::move(tiklaninca));
    // The label is placed 50 units beyond half the button's size: for a button at y -50 with size
    // 180 that gives -50 - 90 - 50 = -190.
    ui::Text* t = kit::Yazi(kutu, ad + ".yazi", metin::Yazi(yaziAnahtari), ui::UiRect({yer.x, yer.y - boy * 0.5f - 50}, {420, 70}), 40);
    t->wrap = false;
    return {d, t};
}

// --- the exit confirmation ---

CikisOnayi CikisOnayiKur(Object* parent, const std::string& panelAdi, const std::string& kutuAdi, Object* yonetim,
                         bool bileseniKutuya) {
    kit::Overlay ov = kit::OverlayPanel(parent, panelAdi, kutuAdi, metin::Yazi("CikisSorusu"), {1120, 620});
    ov.baslik->fontSize = 56;   // the question on one line
    auto& cp = (bileseniKutuya ? ov.kutu : ov.panel)->add<CikisPaneli>();
    // The manager is read at the moment of a press, so it can still be changed through the
    // returned bilesen.
    cp.yonetim = yonetim;
    CikisPaneli* p = &cp;
    SesliSecenek kal = SecenekDugmesi(ov.kutu, "IptalTiklandi", "art/ui/oynat.svg", {-210, -50}, 180, "CikisKal",
                                      [p] { p->IptalTiklandi(); });
    SesliSecenek cik = SecenekDugmesi(ov.kutu, "CikisTiklandi", "art/ui/cikis.svg", {210, -50}, 180, "CikisCik",
                                      [p] { p->CikisTiklandi(); });
    // the labels keep the names scripts and tests know them by
    kal.yazi->object().name = "kalYazi";
    cik.yazi->object().name = "cikYazi";
    PaneliSeslendir(ov, {kal, cik});
    return {ov.panel, ov.kutu, p};
}

// --- the toast ---

void EkranaMesajYazma::showToast(const std::string& text, ui::Text* kutu, int duration) {
    txt = kutu;
    if (!txt) return;
    start(showToastCOR(text, duration));
}

// The text is taken by value because the coroutine outlives the caller's string across its waits.
Sequence EkranaMesajYazma::showToastCOR(std::string text, int duration) {
    ui::Text* etiket = txt;   // a later toast may take txt over; this one keeps its label
    if (!etiket) co_return;
    Color renk = etiket->color;
    etiket->text = text;
    etiket->setEnabled(true);
    seslendirici::Soyle(text);   // said while it stands on screen
    co_await fadeInAndOut(etiket, true, 0.5f, renk);
    float t = 0;
    while (t < float(duration)) {
        co_await nextFrame();
        t += engine::time().delta();
    }
    co_await fadeInAndOut(etiket, false, 0.5f, renk);
    etiket->setEnabled(false);
    etiket->color = renk;
}

Sequence EkranaMesajYazma::fadeInAndOut(ui::Text* targetText, bool fadeIn, float duration, Color orginalColor) {
    float a = fadeIn ? 0.f : 1.f, b = fadeIn ? 1.f : 0.f;
    float t = 0;
    while (t < duration) {
        t += engine::time().delta();
        if (targetText) {
            Color c = orginalColor;
            // The alpha runs between 0 and 1 whatever the label's own alpha is. With 0.1 s elapsed
            // of 0.5 s, a fade-in gives 0.2 and a fade-out 0.8; the min stops a long last frame
            // from overshooting.
            c.a = a + (b - a) * std::min(1.f, t / duration);
            targetText->color = c;
        }
        co_await nextFrame();
    }
}
