/*
 * Puts a multiplication in words before an action and runs the action only after the right answer.
 * Sor keeps the action and opens the gate, RakamTiklandi gathers digits and judges at the second
 * one, and every way of closing passes through KapatVeBildir.
 */
#include "menu/EbeveynKapisi.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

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
    if (a < 0 || a > 9 || b < 0 || b > 9) return {};
    return std::string(kBuyukHarfle[size_t(a)]) + " çarpı " + kSayilar[size_t(b)] + " kaç eder?";
}

bool EbeveynKapisi::acik() const { return object().activeSelf(); }

void EbeveynKapisi::Sor(std::function<void()> gecince) {
    // Stored before the open check: asking again while the gate is open keeps the question but
    // replaces the action.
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
        // The upper bound is exclusive, so 9 is the largest factor.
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
        // After one digit, 5, the field reads "5 _".
        s += i < girilen_.size() ? girilen_[i] : '_';
    }
    cevapYazi->text = s;
}

void EbeveynKapisi::RakamTiklandi(int rakam) {
    if (!acik() || rakam < 0 || rakam > 9) return;
    girilen_ += char('0' + rakam);
    GirileniGoster();
    if (girilen_.size() < 2) return;
    const bool dogru = std::stoi(girilen_) == carpan1 * carpan2;
    // Taken out first because closing clears `gecince_`. It runs after the gate has closed, so the
    // action may itself call Sor. A wrong answer closes the gate too, without running it.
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
    // Runs after right, wrong and cancelled answers alike, and before the action.
    if (kapandi) kapandi();
}

void EbeveynKapisi::remap(const ObjectMap& m) {
    kutu = m(kutu);
    soruYazi = m(soruYazi);
    cevapYazi = m(cevapYazi);
}
