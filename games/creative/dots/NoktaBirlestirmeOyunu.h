#pragma once
// Connect-the-dots: the child joins the dots of a figure in order by dragging a finger from one
// to the next; each joined pair leaves a straight line. A figure is made of chains; when all of
// them are drawn its picture comes alive, its name is heard and its title fades in, and the
// next figure opens. Next and previous buttons switch figures at any time; each figure keeps
// its progress for the visit. All figures finished: the game is over.
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Math.h"
#include "frame/MiniOyun.h"

namespace engine {
class LineRenderer;
}
class Nokta;

class NoktaBirlestirmeOyunu : public engine::Comp<NoktaBirlestirmeOyunu, MiniOyun> {
public:
    struct gurup {
        std::vector<engine::Object*> noktalar;   // dots in joining order (a dot may come back)
    };
    struct blmler {
        std::string isim;
        engine::AudioClip yildizAdiSesi;
        float yildizAdiSesSeviye = 1.f;
        engine::Object* yazi = nullptr;        // the title, faded in at the end
        bool tamamlandi = false;
        engine::Object* cizgiler = nullptr;    // the figure's drawn lines
        int32_t gurupno = 0;
        int32_t noktaSirasi = 0;
        engine::Object* aktifNokta = nullptr;
        engine::Object* siradakiNokta = nullptr;
        engine::Object* tum = nullptr;         // dots, picture and lines; trigger "goster"
        std::vector<gurup> guruplar;
    };

    std::vector<blmler> bolumler;
    std::vector<engine::Object*> basliklar;   // one heading per figure
    int32_t bolumNo = 0;
    int32_t gurupno = 0;
    int32_t noktaSirasi = 0;
    engine::Object* aktifNokta = nullptr;
    engine::Object* siradakiNokta = nullptr;
    engine::LineRenderer* cizgi = nullptr;
    engine::Color metaryel = engine::Color::rgb(0xFFD23F);   // the colour of every line
    engine::Vec3 farepoz;
    std::vector<engine::AudioClip> dokunmaSesleri;
    float dokunmaSesSeviye = 1.f;
    int32_t patlamasesno = 0;
    bool bolumgeciyor = false;
    engine::Object* buyukEfekt = nullptr;

    // Line look, and the waits of a finished figure (seconds).
    float cizgiKalinligi = 0.05f;
    float resimBekleme = 1.f;     // figure finished -> picture comes alive
    float isimBekleme = 1.f;      // picture -> name and title
    float yaziKalmaSuresi = 2.f;  // title shown -> next figure

    NoktaBirlestirmeOyunu();

    void SeviyeIlerlet();
    void SeviyeGeri();
    void SeviyeAc(int seviye);
    void CizgiCiz();
    void Bitti();
    engine::Sequence Ilerle();
    engine::Sequence BitiseIlerle();
    engine::Sequence YaziyiGoster();

    void SifirlamaIslemleri() override;
    void remap(const engine::ObjectMap& m) override;

    // The dot at (chain, index) of the open figure, or nullptr.
    engine::Object* NoktaAt(int gurupNo, int sira) const;

protected:
    void OyunaOzelIlerleme() override;

private:
    void NoktaSesiCal();
    void NoktayiBagla(engine::Object* n);    // joining a dot
    void SiradakiniHazirla(engine::Object* n);   // arming the next dot
    void DokunmaBasladi();
    void ParmakKaydi();
    void ParmakKalkti();
    void KaydiFigureYaz();   // the working chain and index into the open figure's record
    blmler* acik();
    engine::Sequence GecisSirasi(bool son);
};
