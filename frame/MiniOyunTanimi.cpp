#include "frame/MiniOyunTanimi.h"

#include <map>
#include <memory>

namespace {
// Keyed by scene name; records are kept by pointer so a found record stays valid while others
// are added (registration runs during static initialisation, lookups long after).
std::map<std::string, std::unique_ptr<MiniOyunTanimi>, std::less<>>& kayitlar() {
    static std::map<std::string, std::unique_ptr<MiniOyunTanimi>, std::less<>> k;
    return k;
}
}  // namespace

void MiniOyunlar::Kaydet(MiniOyunTanimi tanim) {
    if (tanim.ikon.empty()) tanim.ikon = "art/icons/" + tanim.sahneAdi + ".svg";
    if (tanim.metinAnahtari.empty()) tanim.metinAnahtari = tanim.sahneAdi;
    std::string ad = tanim.sahneAdi;
    kayitlar()[ad] = std::make_unique<MiniOyunTanimi>(std::move(tanim));
}

void MiniOyunlar::Sil(std::string_view sahneAdi) {
    auto it = kayitlar().find(sahneAdi);
    if (it != kayitlar().end()) kayitlar().erase(it);
}

const MiniOyunTanimi* MiniOyunlar::Bul(std::string_view sahneAdi) {
    auto it = kayitlar().find(sahneAdi);
    return it == kayitlar().end() ? nullptr : it->second.get();
}

std::vector<const MiniOyunTanimi*> MiniOyunlar::Hepsi() {
    std::vector<const MiniOyunTanimi*> v;
    for (auto& [ad, t] : kayitlar()) v.push_back(t.get());
    return v;
}

MiniOyunKaydi::MiniOyunKaydi(MiniOyunTanimi tanim, engine::SceneBuilder kur) {
    engine::SceneManager::registerBuilder(tanim.sahneAdi, std::move(kur));
    MiniOyunlar::Kaydet(std::move(tanim));
}
