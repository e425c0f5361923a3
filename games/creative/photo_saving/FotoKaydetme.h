#pragma once
// Saving a finished picture as a photo, the same for every owner (the colouring game's
// drawing, the photo booth's photo), and the prompt's panel that each owner builds for itself.
//
//   // the protected action of izin::Depolama, once the picture is there:
//   std::string yol = FotoyuKaydet(*resim, ApplicationPath, mesajyonetimi, mesajYazi, kaydetDugme, temizleDugme);
//   start(MesajVerildi());   // the owner's own: 2 s later it brings its buttons back
#include <functional>
#include <string>

#include "engine/platform/PhotoSaver.h"
#include "engine/render/Picture.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine
class EkranaMesajYazma;
class EbeveynKapisi;

namespace foto {
inline constexpr const char* AltKlasor = "PofitoGezegenler";
inline constexpr int Kalite = 90;
inline constexpr const char* Kaydedildi = "KAYDEDİLDİ.";
inline constexpr const char* Kaydedilemedi = "KAYDEDİLEMEDİ!";
inline constexpr int ToastSuresi = 1;
inline constexpr float DugmeBekleme = 2.f;   // MesajVerildi: the owner's buttons come back
}  // namespace foto

// "<ticks>.png": the local date and time in 100-nanosecond ticks since 1 January of year 1
// (the saver adds ".jpg").
std::string FotoDosyaAdi();

// Stores -1 under "FotoKaydetmeBilgi", writes the picture as JPEG (quality 90) under
// `ApplicationPath`/PofitoGezegenler, shows `mesajYazi`, hides the owner's two photo buttons and
// toasts "KAYDEDİLDİ." or "KAYDEDİLEMEDİ!". Returns the written path (empty: nothing written).
std::string FotoyuKaydet(const engine::Picture& resim, engine::ApplicationPath ApplicationPath,
                         EkranaMesajYazma* mesajyonetimi, engine::ui::Text* mesajYazi, engine::Object* dugme1,
                         engine::Object* dugme2);

// Where a saved picture still has to leave the app by hand (the browser), the grown-ups' gate
// opens; once it is answered the picture goes to the share sheet or the downloads. While the
// gate is open the screen state is "EbeveynKapısı", and the one before comes back when it closes.
// Nothing happens for an empty path, without a gate, or where the save already put the picture
// where the family finds it (the desktop).
void FotoyuAileyeSun(EbeveynKapisi* kapi, const std::string& yol);

// The prompt's panel in the owner's scene: a dimmer "kameraIzinPanel" (hidden), the animated
// message box "kameraIzinMesajKutusu", the message label "fotocekmesajyazi" and the buttons
// "AnladimTiklandi" (go on) and "IptalTiklandi" (cancel).
struct IzinPaneli {
    engine::Object* kameraIzinPanel = nullptr;
    engine::Object* kameraIzinMesajKutusu = nullptr;
    engine::ui::Text* fotocekmesajyazi = nullptr;
};
IzinPaneli IzinPaneliKur(engine::Object* parent, std::function<void()> anladim, std::function<void()> iptal);
