#pragma once
// Small signal toolkit shared by the build-time sound tools (effects, music, voice).
// Everything is float in -1..1 at 44100 Hz; the writers (OggYaz.h, and the WAV writer below
// for the tests' uncompressed copies) turn it into files. Header-only and dependency-free.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace ses {

constexpr int kOrnekHizi = 44100;
constexpr double kPi = 3.14159265358979323846;

using Tampon = std::vector<float>;

inline int ornekSayisi(double saniye) { return int(std::lround(saniye * kOrnekHizi)); }
inline double notaFrekansi(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline float dbdenKazanc(double db) { return float(std::pow(10.0, db / 20.0)); }

// Deterministic noise: the same recipe gives the same file on every machine and every build.
struct Gurultu {
    uint32_t durum;
    explicit Gurultu(uint32_t tohum = 0x9E3779B9u) : durum(tohum ? tohum : 1u) {}
    float beyaz() {
        durum ^= durum << 13;
        durum ^= durum >> 17;
        durum ^= durum << 5;
        return float(durum) / 2147483648.0f - 1.0f;
    }
    float aralik(float a, float b) { return a + (b - a) * 0.5f * (beyaz() + 1.0f); }
};

// ---- oscillators (phase in cycles, 0..1) ----
inline float sinus(double faz) { return float(std::sin(2.0 * kPi * faz)); }
inline float ucgen(double faz) {
    double f = faz - std::floor(faz);
    return float(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
}
// PolyBLEP keeps the saw and square from aliasing into hiss on high notes.
inline double polyBlep(double t, double dt) {
    if (t < dt) { t /= dt; return t + t - t * t - 1.0; }
    if (t > 1.0 - dt) { t = (t - 1.0) / dt; return t * t + t + t + 1.0; }
    return 0.0;
}
inline float testere(double faz, double dt) {
    double t = faz - std::floor(faz);
    return float(2.0 * t - 1.0 - polyBlep(t, dt));
}
inline float kare(double faz, double dt, double genislik = 0.5) {
    double t = faz - std::floor(faz);
    double v = t < genislik ? 1.0 : -1.0;
    v += polyBlep(t, dt);
    double t2 = t + (1.0 - genislik);
    t2 -= std::floor(t2);
    v -= polyBlep(t2, dt);
    return float(v);
}

// A running oscillator whose frequency may change every sample (sweeps, vibrato).
struct Osilator {
    double faz = 0.0;
    double ilerle(double hz) {
        double f = faz;
        faz += hz / kOrnekHizi;
        faz -= std::floor(faz);
        return f;
    }
};

// ---- envelopes ----
// Attack-decay-sustain-release over a note of `uzunluk` seconds held; t in seconds.
inline float adsr(double t, double atak, double dusus, double surdurme, double birakma, double uzunluk) {
    if (t < 0) return 0.f;
    double v;
    if (t < atak) v = t / atak;
    else if (t < atak + dusus) v = 1.0 - (1.0 - surdurme) * (t - atak) / dusus;
    else v = surdurme;
    if (t > uzunluk) {
        double r = (t - uzunluk) / birakma;
        if (r >= 1.0) return 0.f;
        double tutulan = uzunluk < atak ? uzunluk / atak
                        : uzunluk < atak + dusus ? 1.0 - (1.0 - surdurme) * (uzunluk - atak) / dusus
                        : surdurme;
        v = tutulan * (1.0 - r);
    }
    return float(v);
}
// Percussive: a short linear attack then exponential decay with time constant `tau`.
inline float vurmali(double t, double atak, double tau) {
    if (t < 0) return 0.f;
    if (t < atak) return float(t / atak);
    return float(std::exp(-(t - atak) / tau));
}
inline double dogrusal(double a, double b, double x) { return a + (b - a) * std::clamp(x, 0.0, 1.0); }
inline double ussel(double a, double b, double x) { return a * std::pow(b / a, std::clamp(x, 0.0, 1.0)); }

// ---- filters ----
// RBJ biquad; coefficients may be recomputed per sample for sweeps.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    enum Tur { AlcakGecis, YuksekGecis, BantGecis };
    void ayarla(Tur tur, double hz, double q) {
        hz = std::clamp(hz, 10.0, kOrnekHizi * 0.45);
        double w = 2.0 * kPi * hz / kOrnekHizi, c = std::cos(w), s = std::sin(w), al = s / (2.0 * q);
        double a0 = 1.0 + al;
        switch (tur) {
            case AlcakGecis: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; break;
            case YuksekGecis: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; break;
            case BantGecis: b0 = al; b1 = 0; b2 = -al; break;
        }
        a1 = -2 * c; a2 = 1 - al;
        b0 /= a0; b1 /= a0; b2 /= a0; a1 /= a0; a2 /= a0;
    }
    float isle(float x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        return float(y);
    }
};
// One-pole smoother, cheap tone control for noise and plucks.
struct TekKutup {
    double a = 0, y = 0;
    void ayarla(double hz) { a = 1.0 - std::exp(-2.0 * kPi * hz / kOrnekHizi); }
    float isle(float x) { y += a * (x - y); return float(y); }
};

// ---- buffer helpers ----
inline void ekle(Tampon& hedef, const Tampon& kaynak, double baslangicSn = 0.0, float kazanc = 1.f) {
    int b = ornekSayisi(baslangicSn);
    if (b < 0) b = 0;
    if (hedef.size() < b + kaynak.size()) hedef.resize(b + kaynak.size(), 0.f);
    for (size_t i = 0; i < kaynak.size(); ++i) hedef[b + i] += kaynak[i] * kazanc;
}
inline float tepe(const Tampon& t) {
    float p = 0;
    for (float v : t) p = std::max(p, std::fabs(v));
    return p;
}
// Short-term loudness: the RMS of the loudest 50 ms (the whole clip when shorter). This is
// what the ear takes as a sound's level, so a click, a thud and a jingle can be matched.
inline double etkinRms(const Tampon& t) {
    const size_t pencere = kOrnekHizi / 20, adim = kOrnekHizi / 200;
    auto rmsAraligi = [&](size_t b, size_t n) {
        double s = 0;
        for (size_t j = 0; j < n; ++j) s += double(t[b + j]) * t[b + j];
        return n ? std::sqrt(s / n) : 0.0;
    };
    if (t.size() <= pencere) return rmsAraligi(0, t.size());
    double enCok = 0;
    for (size_t i = 0; i + pencere <= t.size(); i += adim) enCok = std::max(enCok, rmsAraligi(i, pencere));
    return enCok;
}
// Linear ramps at both ends so a clip never starts or stops on a step (a click).
inline void uclariYumusat(Tampon& t, double girisSn = 0.003, double cikisSn = 0.008) {
    size_t g = std::min(t.size() / 2, size_t(ornekSayisi(girisSn)));
    size_t c = std::min(t.size() / 2, size_t(ornekSayisi(cikisSn)));
    for (size_t i = 0; i < g; ++i) t[i] *= float(i) / g;
    for (size_t i = 0; i < c; ++i) t[t.size() - 1 - i] *= float(i) / c;
}
// A seamless loop from a buffer rendered `capraz` seconds longer than the loop: the overhang
// is faded into the head, so the sample after the last one is, in effect, the first one.
inline Tampon donguYap(const Tampon& uzun, double donguSn, double caprazSn) {
    size_t L = size_t(ornekSayisi(donguSn)), C = size_t(ornekSayisi(caprazSn));
    Tampon d(uzun.begin(), uzun.begin() + std::min(uzun.size(), L));
    d.resize(L, 0.f);
    for (size_t i = 0; i < C && L + i < uzun.size(); ++i) {
        double x = double(i) / C;
        double gir = std::sin(0.5 * kPi * x), cik = std::cos(0.5 * kPi * x);  // equal power
        d[i] = float(d[i] * gir + uzun[L + i] * cik);
    }
    return d;
}
// Soft knee above `esik`: tames transients so short sounds reach the common loudness
// without their peaks touching the ceiling.
inline void yumusakSinirla(Tampon& t, float esik, float tavan) {
    float bolge = tavan - esik;
    for (float& v : t) {
        float a = std::fabs(v);
        if (a > esik) {
            float y = esik + bolge * std::tanh((a - esik) / bolge);
            v = v < 0 ? -y : y;
        }
    }
}
// Brings a clip to the common loudness: short-term RMS target, peak below -3 dBFS.
inline void normallestir(Tampon& t, double hedefRmsDb = -14.0, double tepeDb = -3.0) {
    double r = etkinRms(t);
    if (r <= 1e-9) return;
    float tavan = dbdenKazanc(tepeDb);
    float k = float(dbdenKazanc(hedefRmsDb) / r);
    for (float& v : t) v *= k;
    if (tepe(t) > tavan * 0.7f) yumusakSinirla(t, tavan * 0.7f, tavan);
    float p = tepe(t);
    if (p > tavan) for (float& v : t) v *= tavan / p;
}

// ---- WAV files (the uncompressed copy of a clip, for the tests) ----
inline void yaz16(FILE* f, uint16_t v) { unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)}; fwrite(b, 1, 2, f); }
inline void yaz32(FILE* f, uint32_t v) {
    unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    fwrite(b, 1, 4, f);
}
// Writes 16-bit PCM (interleaved when stereo), TPDF-dithered. False (and one stderr line) on failure.
inline bool wavYaz(const std::string& yol, const Tampon& ornekler, int kanal = 1, int hiz = kOrnekHizi) {
    FILE* f = std::fopen(yol.c_str(), "wb");
    if (!f) { std::fprintf(stderr, "ses: cannot write %s\n", yol.c_str()); return false; }
    uint32_t veri = uint32_t(ornekler.size() * 2);
    fwrite("RIFF", 1, 4, f); yaz32(f, 36 + veri); fwrite("WAVE", 1, 4, f);
    fwrite("fmt ", 1, 4, f); yaz32(f, 16); yaz16(f, 1); yaz16(f, uint16_t(kanal));
    yaz32(f, uint32_t(hiz)); yaz32(f, uint32_t(hiz * kanal * 2)); yaz16(f, uint16_t(kanal * 2)); yaz16(f, 16);
    fwrite("data", 1, 4, f); yaz32(f, veri);
    Gurultu d(12345);
    std::vector<unsigned char> b(ornekler.size() * 2);
    for (size_t i = 0; i < ornekler.size(); ++i) {
        float titresim = (d.beyaz() + d.beyaz()) * 0.5f;  // +-1 LSB triangular
        double v = double(ornekler[i]) * 32767.0 + (ornekler[i] == 0.f ? 0.0 : titresim);
        int s = int(std::lround(std::clamp(v, -32767.0, 32767.0)));
        b[2 * i] = uint8_t(s & 0xFF);
        b[2 * i + 1] = uint8_t((s >> 8) & 0xFF);
    }
    fwrite(b.data(), 1, b.size(), f);
    bool tamam = std::ferror(f) == 0;
    tamam = (std::fclose(f) == 0) && tamam;
    if (!tamam) std::fprintf(stderr, "ses: write failed for %s\n", yol.c_str());
    return tamam;
}

}  // namespace ses
