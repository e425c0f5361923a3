#pragma once
// What the rest of the game needs to know of a mini-game, in one record registered beside its
// scene: the hub asks it for the star category and the icon, the shared panels for what each
// press does, the frame for the narration keys. Adding a game is its folder and this record:
//
//   MINI_OYUN(buildGokTaslarindanKacmaOyunu, .sahneAdi = "GokTaslarindanKacmaOyunu",
//             .kategori = tercih::Oyunlar, .anlatimAnahtari = ..., .paneller = {...}, .pauseVar = true);
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

// What a manager does for one panel press.
enum class PanelCagrisi { Yok, Evet, Zaman1OyunKapat, OyunKapat, Hayir, PauseKapat, YenidenOyna, TekrarDene };

// One call per press, in the order of PanelDugmesi: exit yes, exit no, pause continue,
// pause play again, finish button, lose panel's try again.
using PanelSatiri = std::array<PanelCagrisi, 6>;

struct MiniOyunTanimi {
    std::string sahneAdi;          // the scene, named after its manager class
    std::string kategori;          // star category: the progress-key suffix after the planet
    std::string anlatimAnahtari;   // narration-once key (games narrating per planet build theirs)
    std::string metinAnahtari;     // key of its narration in content/texts/anlatimlar.tsv
    PanelSatiri paneller{};        // what the shared panels call on its manager
    bool pauseVar = false;         // has the pause panel and the focus-loss freeze
    std::string ikon;              // the games panel's picture ("art/icons/<scene>.svg")
};

namespace MiniOyunlar {
// Registers a descriptor; a second one under the same scene name replaces the first.
void Kaydet(MiniOyunTanimi tanim);
// Forgets one (tests that register a throwaway game).
void Sil(std::string_view sahneAdi);
// The descriptor of a scene, or nullptr when the scene is no registered mini-game.
const MiniOyunTanimi* Bul(std::string_view sahneAdi);
std::vector<const MiniOyunTanimi*> Hepsi();
}  // namespace MiniOyunlar

struct MiniOyunKaydi {
    MiniOyunKaydi(MiniOyunTanimi tanim, engine::SceneBuilder kur);
};

#define MINI_OYUN_CAT2(a, b) a##b
#define MINI_OYUN_CAT(a, b) MINI_OYUN_CAT2(a, b)
// Registers the scene builder and the descriptor together.
#define MINI_OYUN(kur, ...) \
    static ::MiniOyunKaydi MINI_OYUN_CAT(miniOyunKaydi_, __LINE__)(::MiniOyunTanimi{__VA_ARGS__}, kur)
