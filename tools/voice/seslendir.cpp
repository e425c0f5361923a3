// Turns every line of a texts file (key<TAB>text, '#' comments) into <out-dir>/<key>.wav with
// espeak-ng's Turkish voice, then trims, resamples to 44100 Hz mono 16-bit and brings the clip
// to the same loudness as the effects. Writes <stamp> listing the keys when all went well.
//
//   pofito_voice <texts.tsv> <out-dir> <stamp> [espeak-ng path [pronunciations.tsv]]
//
// The text spoken is the text shown on screen; only the words of the pronunciation list
// (tools/voice/soylenis.tsv) are spoken from phonemes, where espeak-ng stresses them wrongly.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#include "../../engine/core/TextTable.h"
#include "../sfx/SesAraclari.h"
#include "Soylenis.h"

extern char** environ;

using namespace ses;
namespace fs = std::filesystem;

namespace {

// The narrator's voice: a light female variant, a little high and unhurried for small children,
// with slightly longer gaps between words.
const char* const kSes = "tr+f3";
const char* const kPerde = "62";
const char* const kHiz = "135";
const char* const kKelimeAraligi = "2";

struct Satir {
    int no;
    std::string anahtar, metin;
};

bool anahtarGecerli(const std::string& a) {
    if (a.empty() || a[0] == '.') return false;
    for (unsigned char c : a)
        if (c == '/' || c == '\\' || c <= ' ') return false;
    return true;
}

bool oku(const std::string& yol, std::vector<Satir>& satirlar) {
    std::ifstream f(yol, std::ios::binary);
    if (!f) { std::cerr << "pofito_voice: cannot open " << yol << "\n"; return false; }
    std::string icerik((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    engine::TextTable t = engine::parseTextTable(icerik);
    bool tamam = t.problems.empty();
    for (auto& p : t.problems) std::cerr << yol << ":" << p << "\n";
    for (auto& r : t.rows) {
        if (!anahtarGecerli(r.key)) { std::cerr << yol << ":" << r.line << ": key '" << r.key << "' cannot name a file\n"; tamam = false; continue; }
        if (r.text.find_first_not_of(" \t") == std::string::npos) { std::cerr << yol << ":" << r.line << ": empty text\n"; tamam = false; continue; }
        satirlar.push_back({r.line, r.key, r.text});
    }
    return tamam;
}

bool soylenisOku(const std::string& yol, std::vector<Soylenis>& liste) {
    std::ifstream f(yol, std::ios::binary);
    if (!f) { std::cerr << "pofito_voice: cannot open " << yol << "\n"; return false; }
    std::string icerik((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    engine::TextTable t = engine::parseTextTable(icerik);
    for (auto& p : t.problems) std::cerr << yol << ":" << p << "\n";
    for (auto& r : t.rows) liste.push_back({r.key, r.text});
    // Longest first, so "Jüpiter'in" is taken before "Jüpiter".
    std::sort(liste.begin(), liste.end(), [](auto& a, auto& b) { return a.kelime.size() > b.kelime.size(); });
    return t.problems.empty();
}

// Runs espeak-ng without a shell, so no text or path is ever interpreted by one.
bool espeak(const std::string& program, const std::string& metinDosyasi, const std::string& wav, std::string& hata) {
    std::vector<std::string> arg = {program, "-v", kSes, "-p", kPerde, "-s", kHiz, "-g", kKelimeAraligi,
                                    "-w", wav, "-f", metinDosyasi};
    std::vector<char*> argv;
    for (auto& a : arg) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        hata = "cannot run " + program;
        return false;
    }
    int durum = 0;
    if (waitpid(pid, &durum, 0) < 0 || !WIFEXITED(durum) || WEXITSTATUS(durum) != 0) {
        hata = program + " failed";
        return false;
    }
    return true;
}

// Windowed-sinc resampling (Blackman window): speech from espeak-ng is 22050 Hz. The kernel
// is tabulated for 512 fractional positions, plenty for speech and far cheaper than sin() per tap.
Tampon yenidenOrnekle(const Tampon& x, int girisHizi, int cikisHizi) {
    if (girisHizi == cikisHizi) return x;
    const double oran = double(girisHizi) / cikisHizi;
    const double kesim = std::min(1.0, 1.0 / oran) * 0.95;
    const int yari = 24, fazlar = 512;
    std::vector<float> cekirdek(size_t(fazlar) * 2 * yari);
    for (int f = 0; f < fazlar; ++f) {
        double kesir = double(f) / fazlar, toplam = 0;
        for (int j = 0; j < 2 * yari; ++j) {
            double d = kesir + (yari - 1 - j);   // distance from tap m-yari+1+j
            double sinc = std::fabs(d) < 1e-9 ? 1.0 : std::sin(kPi * kesim * d) / (kPi * kesim * d);
            double z = (d + yari) / (2.0 * yari);
            double c = sinc * (0.42 - 0.5 * std::cos(2 * kPi * z) + 0.08 * std::cos(4 * kPi * z));
            cekirdek[size_t(f) * 2 * yari + j] = float(c);
            toplam += c;
        }
        for (int j = 0; j < 2 * yari; ++j) cekirdek[size_t(f) * 2 * yari + j] /= float(toplam);
    }
    Tampon y(size_t(double(x.size()) / oran));
    for (size_t i = 0; i < y.size(); ++i) {
        double t = i * oran;
        long m = long(std::floor(t));
        const float* c = &cekirdek[size_t(std::min(fazlar - 1, int((t - m) * fazlar))) * 2 * yari];
        double s = 0;
        for (int j = 0; j < 2 * yari; ++j) {
            long k = m - yari + 1 + j;
            if (k >= 0 && k < long(x.size())) s += x[size_t(k)] * c[j];
        }
        y[i] = float(s);
    }
    return y;
}

// Leaves a short breath of silence at each end instead of espeak-ng's long pauses.
void sessizlikKirp(Tampon& t) {
    float esik = tepe(t) * 0.01f;
    size_t b = 0, e = t.size();
    while (b < e && std::fabs(t[b]) < esik) ++b;
    while (e > b && std::fabs(t[e - 1]) < esik) --e;
    size_t onu = size_t(ornekSayisi(0.04)), arkasi = size_t(ornekSayisi(0.12));
    b = b > onu ? b - onu : 0;
    e = std::min(t.size(), e + arkasi);
    t = Tampon(t.begin() + long(b), t.begin() + long(e));
}

bool seslendir(const Satir& r, const std::string& tsv, const fs::path& cikis, const std::string& program,
               const std::vector<Soylenis>& soylenis) {
    fs::path metin = cikis / (r.anahtar + ".txt.tmp"), ham = cikis / (r.anahtar + ".espeak.tmp.wav");
    fs::path parca = cikis / (r.anahtar + ".wav.tmp"), hedef = cikis / (r.anahtar + ".wav");
    auto temizle = [&] { std::error_code ec; fs::remove(metin, ec); fs::remove(ham, ec); fs::remove(parca, ec); };
    {
        std::ofstream f(metin, std::ios::binary);
        f << soylenisUygula(r.metin, soylenis) << "\n";
        if (!f) { std::cerr << "pofito_voice: cannot write " << metin << "\n"; temizle(); return false; }
    }
    std::string hata;
    WavBilgi w;
    if (!espeak(program, metin.string(), ham.string(), hata) || !wavOku(ham.string(), w, hata)) {
        std::cerr << tsv << ":" << r.no << ": " << r.anahtar << ": " << hata << "\n";
        temizle();
        return false;
    }
    Tampon mono(w.ornekler.size() / size_t(w.kanal));
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = w.ornekler[i * size_t(w.kanal)];
    Tampon t = yenidenOrnekle(mono, w.hiz, kOrnekHizi);
    if (tepe(t) <= 0) { std::cerr << tsv << ":" << r.no << ": " << r.anahtar << ": espeak-ng produced silence\n"; temizle(); return false; }
    sessizlikKirp(t);
    uclariYumusat(t, 0.005, 0.02);
    normallestir(t, -14.0, -3.0);
    // written aside and renamed, so an interrupted build never leaves a half clip behind
    bool tamam = wavYaz(parca.string(), t);
    std::error_code ec;
    if (tamam) fs::rename(parca, hedef, ec);
    if (ec) { std::cerr << "pofito_voice: cannot write " << hedef << ": " << ec.message() << "\n"; tamam = false; }
    temizle();
    return tamam;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 6) {
        std::cerr << "usage: pofito_voice <texts.tsv> <out-dir> <stamp> [espeak-ng [pronunciations.tsv]]\n";
        return 2;
    }
    const std::string tsv = argv[1], program = argc >= 5 ? argv[4] : "espeak-ng";
    std::vector<Soylenis> soylenis;
    if (argc == 6 && !soylenisOku(argv[5], soylenis)) return 1;
    fs::path cikis = argv[2];
    std::vector<Satir> satirlar;
    if (!oku(tsv, satirlar)) return 1;
    std::error_code ec;
    fs::create_directories(cikis, ec);
    if (ec) { std::cerr << "pofito_voice: cannot create " << cikis << ": " << ec.message() << "\n"; return 1; }

    std::atomic<size_t> sira{0};
    std::atomic<bool> tamam{true};
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> isciler;
    for (unsigned k = 0; k < n; ++k)
        isciler.emplace_back([&] {
            for (size_t i; (i = sira++) < satirlar.size();)
                if (!seslendir(satirlar[i], tsv, cikis, program, soylenis)) tamam = false;
        });
    for (auto& t : isciler) t.join();
    if (!tamam) return 1;

    std::ofstream damga(argv[3], std::ios::binary | std::ios::trunc);
    for (auto& r : satirlar) damga << r.anahtar << "\n";
    if (!damga) { std::cerr << "pofito_voice: cannot write " << argv[3] << "\n"; return 1; }
    return 0;
}
