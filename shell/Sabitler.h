#pragma once
// The program-wide vocabularies: every screen-state value of "GeriTuşuBilgi", every preference
// key and suffix, and the planet names. Spelled here once; everyone else uses these names.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ekran {
// The screen-state key: names what stands in front of the child.
inline constexpr const char* Anahtar = "GeriTuşuBilgi";

inline constexpr const char* AnaEkran = "AnaEkran";
inline constexpr const char* CikisEkran = "ÇıkışEkran";
inline constexpr const char* AyarlarEkran = "AyarlarEkran";
inline constexpr const char* InternetPanel = "InternetPanel";
inline constexpr const char* GezegenlerSarkisi = "GezegenlerSarkisi";
inline constexpr const char* KameraEkran = "KameraEkran";
inline constexpr const char* IzinEkran = "İzinEkran";
inline constexpr const char* SahneYuklemeAni = "SahneYuklemeAni";
inline constexpr const char* GezegenEkran = "GezegenEkran";
inline constexpr const char* OyunlarEkran = "OyunlarEkran";
inline constexpr const char* PofitoAnlatiyor = "PofitoAnlatıyor";
inline constexpr const char* Oyun = "Oyun";
inline constexpr const char* OyunCikisEkran = "OyunÇıkışEkran";
inline constexpr const char* OyunPauseEkran = "OyunPauseEkran";
inline constexpr const char* GeciciAn = "GeciciAn";
inline constexpr const char* BitisEkrani = "BitişEkranı";
inline constexpr const char* KaybettinEkran = "KaybettinEkran";
inline constexpr const char* EbeveynKapisi = "EbeveynKapısı";   // the grown-ups' gate of the menu's links

std::string Oku();                       // the stored value ("" when absent)
void Yaz(const std::string& deger);
}  // namespace ekran

namespace tercih {
// Per-planet keys are the planet name followed directly by one of these suffixes.
inline constexpr const char* Oyunlar = "Oyunlar";
inline constexpr const char* BoyamaOyunu = "BoyamaOyunu";
inline constexpr const char* TasToplamaOyunu = "TaşToplamaOyunu";
inline constexpr const char* OgrenOyunu = "ÖğrenOyunu";
inline constexpr const char* DinleVideo = "DinleVideo";
inline constexpr const char* SoyleVideo = "SöyleVideo";
inline constexpr const char* Madalyon = "Madalyon";
inline constexpr const char* DinleAnlatim = "DinleAnlatım";
inline constexpr const char* SoyleAnlatim = "SöyleAnlatım";

inline constexpr const char* GezegenSiraNo = "gezegensirano";
inline constexpr const char* GezegenIciAnlatim = "GezegenİçiAnlatım";
inline constexpr const char* SesYonetimi = "SesYönetimi";
inline constexpr const char* OyunMuzikSesSeviyesi = "OyunMüzikSesSeviyesi";
inline constexpr const char* SesEfektleriAcik = "SesEfektleriAcik";
inline constexpr const char* SesNo = "SesNo";
inline constexpr const char* GirisElYardim = "giriselyardim";
inline constexpr const char* KameraBilgi = "KameraBilgi";
inline constexpr const char* KameraNo = "KameraNo";
inline constexpr const char* ScaleX = "scaleX";
inline constexpr const char* FotoKaydetmeBilgi = "FotoKaydetmeBilgi";

// The game narration-once keys.
inline constexpr const char* AtestenKacmaOyunuAnlatim = "AtestenKacmaOyunuAnlatım";
inline constexpr const char* GokTaslarindanKacmaOyunuAnlatim = "GökTaşlarındanKacmaOyunuAnlatım";
inline constexpr const char* FlappyOyunuAnlatim = "FlappyOyunuAnlatım";
inline constexpr const char* GezegeneIndirOyunuAnlatim = "GezegeneİndirOyunuAnlatım";
inline constexpr const char* GezegenKorumaOyunuAnlatim = "GezegenKorumaOyunuAnlatım";
inline constexpr const char* TasToplamaOyunuAnlatim = "TaşToplamaOyunuAnlatım";
inline constexpr const char* BoyamaOyunuAnlatim = "BoyamaOyunuAnlatım";
inline constexpr const char* GiydirmeOyunuAnlatim = "GiydirmeOyunuAnlatım";
inline constexpr const char* NoktaBirlestirmeOyunuAnlatim = "NoktaBirleştirmeOyunuAnlatım";
inline constexpr const char* OgrenOyunuAnlatim = "ÖğrenOyunuAnlatım";

// Stored values; readers only test whether such a key exists.
inline constexpr const char* Anlatildi = "Anlatıldı";
inline constexpr const char* BirKereYildizVerildi = "BirKereYildizVerildi";
inline constexpr const char* Var = "Var";
}  // namespace tercih

// The bodies of the game, in this order; the text of each is the planet key of the app.
enum class gezegenisimleri { AY, DUNYA, GUNES, JUPITER, MARS, MERKUR, NEPTUN, PLUTON, SATURN, URANUS, VENUS, YILDIZLAR };

inline constexpr std::array<const char*, 12> GezegenAdlari = {
    "AY", "DÜNYA", "GÜNEŞ", "JÜPİTER", "MARS", "MERKÜR", "NEPTÜN", "PLÜTON", "SATÜRN", "URANÜS", "VENÜS", "YILDIZLAR"};

inline const char* GezegenAdi(gezegenisimleri g) { return GezegenAdlari[size_t(g)]; }
std::optional<gezegenisimleri> GezegenBul(std::string_view ad);   // from the planet key
std::string Kirp(const std::string& s);                           // surrounding white space removed
