/*
 * Writes a finished picture to storage under a name made from the local time, reports the result
 * on the owner's label, and can then offer the file to the family behind the grown-ups' gate.
 * FotoyuKaydet returns the path that FotoyuAileyeSun takes, and an empty path means a failed write
 * and ends the chain there. The prompt panel built at the end only supplies parts; the owner
 * stores them and binds its IzinIstemi to them.
 */
#include "games/creative/photo_saving/FotoKaydetme.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "frame/EbeveynKapisi.h"
#include "frame/Paneller.h"
#include "frame/UiKit.h"
#include "shell/Sabitler.h"

using namespace engine;

std::string FotoDosyaAdi() {
    using namespace std::chrono;
    auto simdi = system_clock::now();
    std::time_t t = system_clock::to_time_t(simdi);
    std::tm yerel{};
    // Called for `tm_gmtoff`, the zone's offset in seconds, daylight saving included.
    localtime_r(&t, &yerel);
    // Ticks from 0001-01-01 to 1970-01-01, then the local clock (UTC plus the zone's offset).
    constexpr long long kDevirdenOnce = 621355968000000000LL;
    // Nanoseconds divided by 100 and seconds times 10,000,000 are both ticks. At UTC+3 the offset
    // is 10800 s, which adds 108,000,000,000 ticks.
    long long ticks = kDevirdenOnce + duration_cast<nanoseconds>(simdi.time_since_epoch()).count() / 100 +
                      (long long)yerel.tm_gmtoff * 10000000LL;
    return std::to_string(ticks) + ".png";
}

std::string FotoyuKaydet(const Picture& resim, ApplicationPath ApplicationPath, EkranaMesajYazma* mesajyonetimi,
                         ui::Text* mesajYazi, Object* dugme1, Object* dugme2) {
    // Marks the storage permission as granted, so later saves skip the prompt. It is stored before
    // the write, so a failed write does not bring the prompt back.
    engine::prefs().setInt(tercih::FotoKaydetmeBilgi, -1);
    std::string ad = FotoDosyaAdi();
    // Two saves within one tick would share a name; the later one takes the next tick.
    std::string klasor = storageDirectory(ApplicationPath);
    if (!klasor.empty()) {
        std::error_code ec;
        // The name on disk ends in ".png.jpg", hence the added suffix. `stoll` stops at the dot,
        // so only the digits are raised by one. With `ec`, a folder that cannot be read ends the
        // loop instead of throwing.
        while (std::filesystem::exists(std::filesystem::path(klasor) / foto::AltKlasor / (ad + ".jpg"), ec))
            ad = std::to_string(std::stoll(ad) + 1) + ".png";
    }
    std::string yol = savePictureJpeg(resim, ApplicationPath, foto::AltKlasor, ad, foto::Kalite);
    if (mesajYazi) mesajYazi->object().show();
    // The buttons are hidden after a failed write too; the owner brings them back.
    if (dugme1) dugme1->hide();
    if (dugme2) dugme2->hide();
    if (mesajyonetimi)
        mesajyonetimi->showToast(yol.empty() ? foto::Kaydedilemedi : foto::Kaydedildi, mesajYazi, foto::ToastSuresi);
    return yol;
}

void FotoyuAileyeSun(EbeveynKapisi* kapi, const std::string& yol) {
    if (!kapi || yol.empty() || !engine::canOfferPicture()) return;
    // Read before the gate's own state is written below, and captured by value because the gate
    // closes after this function has returned.
    const std::string onceki = ekran::Oku();
    kapi->kapandi = [onceki] { ekran::Yaz(onceki); };
    kapi->Sor([yol] { engine::offerPicture(yol); });
    ekran::Yaz(ekran::EbeveynKapisi);
}

IzinPaneli IzinPaneliKur(Object* parent, std::function<void()> anladim, std::function<void()> iptal) {
    kit::Overlay ov = kit::OverlayPanel(parent, "kameraIzinPanel", "kameraIzinMesajKutusu", "", {1200, 620});
    IzinPaneli p;
    p.kameraIzinPanel = ov.panel;
    p.kameraIzinMesajKutusu = ov.kutu;
    // The label starts empty; IzinIstemi::Goster fills it on each opening.
    p.fotocekmesajyazi = kit::Yazi(ov.kutu, "fotocekmesajyazi", "", ui::UiRect({0, 90}, {1020, 320}), 46);
    kit::Dugme(ov.kutu, "IptalTiklandi", "art/ui/hayir.svg", ui::UiRect({-170, -190}, {170, 170}), std::move(iptal));
    kit::Dugme(ov.kutu, "AnladimTiklandi", "art/ui/evet.svg", ui::UiRect({170, -190}, {170, 170}), std::move(anladim));
    // the explanation is said when the prompt opens, and again from its narrator button
    PaneliSeslendir(ov, {}).yazilar.push_back(p.fotocekmesajyazi);
    return p;
}
