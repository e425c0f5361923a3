#pragma once
// The permission prompt, written once for every place that needs a runtime permission (the
// colouring game's save, the photo booth's camera and save). Before the system is asked, a
// short first-person message says what is coming; how far each permission has got is kept in
// the preference store under the use's prompt state key:
//
//   absent  never asked                  -> the first explanation
//   0       first explanation shown      -> the second explanation next time
//   1       second explanation shown     -> the second explanation again
//   2       refused for good             -> asked silently; refused: the settings message
//   -1      granted, the action has run  -> the action runs at once
//
// Each owner (a scene's manager) holds its own panel and one IzinIstemi over it, names its
// protected actions once and forwards its buttons:
//
//   // in the owner's Started() (a Component whose builder set kameraIzinPanel & co.):
//   izinIstemi.Bagla(*this, &kameraIzinPanel, &kameraIzinMesajKutusu, &fotocekmesajyazi);
//   izinIstemi.Koru(izin::Depolama, [this] { start(Screenshot()); });
//   void FotoKaydet()      { izinIstemi.Eylem(izin::Depolama); }
//   void AnladimTiklandi() {
//       switch (izinIstemi.Anladim(izin::Depolama)) {
//           case IzinAdimi::IlkIstek:    start(FotoKaydetmeIzniIste()); break;
//           case IzinAdimi::IkinciIstek: start(FotoKaydetmeIzniIste2()); break;
//           default: break;
//       }
//   }
//   engine::Sequence FotoKaydetmeIzniIste()  { return izinIstemi.IzniIste(izin::Depolama); }
//   engine::Sequence FotoKaydetmeIzniIste2() { return izinIstemi.IzniIste2(izin::Depolama); }
//   void IptalTiklandi()   { izinIstemi.Iptal(); ekran::Yaz(<the owner's own screen state>); }
//
// A prompt serving two permissions (the booth's camera, then its save) asks Anladim for the
// first use and, when that one is granted (-1), for the second. `gosterildiginde` runs each
// time the prompt opens (the booth stops the menu's drags there). Showing the prompt sets the
// screen-state key to "İzinEkran"; closing it leaves the key alone, so the owner's back key
// runs its IptalTiklandi until a later step writes another value.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Sequence.h"

namespace engine {
class Component;
class Object;
namespace ui {
class Text;
}
}  // namespace engine

// One permission the prompt asks for, with its three explanations.
struct IzinKullanimi {
    const char* anahtar;          // the prompt state key in the preference store
    const char* izin;             // the system permission's name
    const char* ilkAciklama;
    const char* ikinciAciklama;
    const char* ayarlarMesaji;    // after a refusal for good
};

namespace izin {
extern const IzinKullanimi Depolama;   // saving a photo into the device's storage
extern const IzinKullanimi Kamera;     // opening the device camera
}  // namespace izin

// What going on from the prompt leads to.
enum class IzinAdimi {
    Yok,          // the stored state allows no step: nothing happened
    Kapatildi,    // closed only (refused for good)
    IlkIstek,     // closed; the first system request is to be started
    IkinciIstek,  // closed; the second system request is to be started
};

class IzinIstemi {
public:
    // Binds the prompt to its owner, whose component runs the requests, and to the owner's
    // prompt parts (pointers to its own fields): `panel` shown and hidden, `mesajKutusu`
    // animated open by the flag "Acil", `yazi` holding the message. Done when the owner starts,
    // so a copied owner binds its own.
    void Bagla(engine::Component& sahip, engine::Object** panel, engine::Object** mesajKutusu, engine::ui::Text** yazi);

    // The protected action of a use (run when the permission allows it).
    void Koru(const IzinKullanimi& k, std::function<void()> korunanEylem);
    std::function<void()> gosterildiginde;

    // The owner's action (save, open the camera) asking for the use's permission first.
    void Eylem(const IzinKullanimi& k);
    // Going on, decided by the use's stored state.
    IzinAdimi Anladim(const IzinKullanimi& k);
    // Cancel: each state key holding 0 is deleted (a first explanation cancelled is forgotten),
    // then the prompt closes. The owner then sets its own screen state.
    void Iptal();

    // The system requests, 0.01 s after the prompt closed. First: granted runs the action,
    // any other answer changes nothing. Second: denied stores 2, granted runs the action,
    // may-ask-again changes nothing.
    engine::Sequence IzniIste(const IzinKullanimi& k);
    engine::Sequence IzniIste2(const IzinKullanimi& k);

    void Goster(const std::string& mesaj);
    void Kapat();
    bool acik() const;

    static constexpr float istekBekleme = 0.01f;

private:
    engine::Sequence SessizIste(const IzinKullanimi& k);   // state 2: asked at once, no prompt
    void Calistir(const IzinKullanimi& k);

    engine::Object* panel() const { return panel_ ? *panel_ : nullptr; }
    engine::Object* kutu() const { return kutu_ ? *kutu_ : nullptr; }
    engine::ui::Text* yazi() const { return yazi_ ? *yazi_ : nullptr; }

    engine::Component* sahip_ = nullptr;
    engine::Object** panel_ = nullptr;
    engine::Object** kutu_ = nullptr;
    engine::ui::Text** yazi_ = nullptr;
    std::map<std::string, std::function<void()>> eylemler_;
};
