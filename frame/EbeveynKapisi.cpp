/*
 * Holds back an action until a multiplication is answered correctly. Sor stores the action and
 * shows a fresh question, RakamTiklandi collects digits and judges the answer at the second one,
 * and Kapat closes without running the action. Both closing paths end in KapatVeBildir, which
 * drops the action and the typed digits, so whatever is still needed must be taken out before it
 * is called. EbeveynKapisiKur builds the panel and wires its keys to these methods.
 */
#include "frame/EbeveynKapisi.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "frame/UiKit.h"
#include "shell/Metinler.h"
#include "shell/Seslendirici.h"

using namespace engine;

namespace {
const std::array<const char*, 10> kSayilar = {"sıfır", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
const std::array<const char*, 10> kBuyukHarfle = {"Sıfır", "Bir", "İki", "Üç", "Dört", "Beş", "Altı", "Yedi", "Sekiz", "Dokuz"};

void AcilAyarla(Object* kutu, bool acik) {
    if (kutu)
        if (auto* a = kutu->get<Animator>()) a->setBool("Acil", acik);
}
}  // namespace

std::string EbeveynKapisi::SoruMetni(int a, int b) {
    // Numbers outside 0 to 9 have no word in the tables; they give an empty text instead of an
    // index past the end.
    if (a < 0 || a > 9 || b < 0 || b > 9) return {};
    return std::string(kBuyukHarfle[size_t(a)]) + " çarpı " + kSayilar[size_t(b)] + " kaç eder?";
}

// The object's own active flag is the open state; there is no second flag to keep in step.
bool EbeveynKapisi::acik() const { return object().activeSelf(); }

void EbeveynKapisi::Sor(std::function<void()> gecince) {
    gecince_ = std::move(gecince);
    if (acik()) return;
    YeniSoru();
    object().show();
    AcilAyarla(kutu, true);
}

// Factors from 3 to 9: the product always has two digits (3 x 3 aside, which is drawn again),
// and a product of two such factors never has two equal digits.
void EbeveynKapisi::YeniSoru() {
    do {
        // The upper bound 10 is not drawn, so both factors end at 9 and the largest product is 81.
        carpan1 = engine::random().range(3, 10);
        carpan2 = engine::random().range(3, 10);
    } while (carpan1 * carpan2 < 10);
    if (soruYazi) soruYazi->text = SoruMetni(carpan1, carpan2);
    girilen_.clear();
    GirileniGoster();
}

void EbeveynKapisi::GirileniGoster() {
    if (!cevapYazi) return;
    std::string s;
    for (size_t i = 0; i < 2; ++i) {
        if (i) s += ' ';
        // Places not typed yet show an underscore: nothing typed gives "_ _", and after a 2 it
        // reads "2 _".
        s += i < girilen_.size() ? girilen_[i] : '_';
    }
    cevapYazi->text = s;
}

void EbeveynKapisi::RakamTiklandi(int rakam) {
    if (!acik() || rakam < 0 || rakam > 9) return;
    girilen_ += char('0' + rakam);
    GirileniGoster();
    if (girilen_.size() < 2) return;
    // Judged before closing, which clears girilen_. For 7 x 4 the keys 2 and 8 make "28", which
    // equals the product.
    const bool dogru = std::stoi(girilen_) == carpan1 * carpan2;
    // Moved into a local because KapatVeBildir empties gecince_. The action runs after the gate is
    // hidden, so it may even call Sor again.
    std::function<void()> islem = std::move(gecince_);
    KapatVeBildir();
    if (dogru && islem) islem();
}

void EbeveynKapisi::Kapat() {
    if (!acik()) return;
    KapatVeBildir();
}

void EbeveynKapisi::KapatVeBildir() {
    gecince_ = nullptr;
    girilen_.clear();
    GirileniGoster();
    AcilAyarla(kutu, false);
    object().hide();
    // Called last, so the listener already finds acik() false.
    if (kapandi) kapandi();
}

void EbeveynKapisi::remap(const ObjectMap& m) {
    // Every object pointer of the component goes through the map; a new pointer field needs its
    // own line here.
    kutu = m(kutu);
    soruYazi = m(soruYazi);
    cevapYazi = m(cevapYazi);
}

EbeveynKapisi& EbeveynKapisiKur(Object* ui) {
    kit::Overlay ov = kit::OverlayPanel(ui, "ebeveynKapisi", "ebeveynKapisiKutusu", metin::Yazi("EbeveynKapisiBaslik"),
                                        {1150, 760});
    ov.baslik->object().get<ui::UiRect>()->anchoredPosition = {0, 262};
    ov.panel->add<SesliPanel>().yazilar.push_back(ov.baslik);
    auto& kapi = ov.panel->add<EbeveynKapisi>();
    kapi.kutu = ov.kutu;
    kit::Yazi(ov.kutu, "ebeveynAciklama", "Devam etmek için soruyu yanıtlayın:", ui::UiRect({0, 178}, {980, 60}), 38);
    kapi.soruYazi = kit::Yazi(ov.kutu, "soruYazi", "", ui::UiRect({0, 100}, {1000, 80}), 58, Color::rgb(0xFFD23F));
    kit::Resim(ov.kutu, "cevapKutusu", "art/ui/kutu_sayi.svg", ui::UiRect({0, -2}, {210, 120}));
    kapi.cevapYazi = kit::Yazi(ov.kutu, "cevapYazi", "_ _", ui::UiRect({0, -2}, {200, 110}), 66);
    EbeveynKapisi* k = &kapi;
    for (int r = 0; r < 10; ++r) {
        // Key 1 gets place 0, key 6 place 5 and key 0 place 9. Place 9 is column 4 of the lower
        // row: x = -360 + 4 x 180 = 360, y = -272.
        const int sira = r == 0 ? 9 : r - 1;   // 1 2 3 4 5 / 6 7 8 9 0
        const float x = -360.f + 180.f * float(sira % 5), y = sira < 5 ? -140.f : -272.f;
        Object* tus = kit::Dugme(ov.kutu, "RakamTiklandi:" + std::to_string(r), "art/ui/kutu_sayi.svg",
                                 ui::UiRect({x, y}, {156, 108}), [k, r] { k->RakamTiklandi(r); });
        tus->get<ui::Image>()->preserveAspect = false;
        kit::Yazi(tus, "rakam", std::to_string(r), ui::UiRect().fill(), 60);
    }
    kit::Dugme(ov.kutu, "EbeveynKapisiniKapat", "art/ui/hayir.svg", ui::UiRect({500, 305}, {120, 120}), [k] { k->Kapat(); });
    return kapi;
}
