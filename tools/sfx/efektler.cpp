// Synthesises the game's sound effects into <out>/<name>.ogg (Ogg Vorbis, 44100 Hz, mono) and
// writes <out>/manifest.txt. Every effect is a recipe of oscillators, noise, envelopes and
// filters; all are brought to one loudness at the end so no effect jumps out of the mix.
//
//   pofito_sfx <out-dir> [manifest [wav-dir]]  write every effect; with the clip list, fail when
//                                    a listed sfx/ clip has no recipe (so the list and the tool
//                                    agree); with a wav-dir, each effect also as the 16-bit WAV
//                                    it is before compression
//   pofito_sfx --list                print the effect names
#include <filesystem>
#include <functional>
#include <iostream>

#include "OggYaz.h"

using namespace ses;

namespace {

// Renders `sn` seconds from a per-sample function of time.
Tampon uret(double sn, const std::function<float(double)>& f) {
    Tampon t(size_t(ornekSayisi(sn)));
    for (size_t i = 0; i < t.size(); ++i) t[i] = f(double(i) / kOrnekHizi);
    return t;
}

// A struck bell/celesta: inharmonic partials that die away at different speeds.
Tampon zil(double hz, double sn, double tau = 0.5, float parlaklik = 0.5f) {
    static const double oran[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    static const double genlik[] = {1.0, 0.45, 0.3, 0.18, 0.12};
    return uret(sn, [=](double t) {
        double v = 0;
        for (int k = 0; k < 5; ++k) {
            double a = genlik[k] * (k == 0 ? 1.0 : parlaklik);
            v += a * std::sin(2 * kPi * hz * oran[k] * t) * std::exp(-t / (tau / (1 + 0.6 * k)));
        }
        return float(v * std::min(1.0, t / 0.002));
    });
}

// Mallet on wood: fundamental plus a quickly fading fourth-harmonic knock.
Tampon marimba(double hz, double sn, double tau = 0.18) {
    return uret(sn, [=](double t) {
        double a = std::min(1.0, t / 0.0015);
        double v = std::sin(2 * kPi * hz * t) * std::exp(-t / tau)
                 + 0.35 * std::sin(2 * kPi * hz * 3.99 * t) * std::exp(-t / (tau * 0.18))
                 + 0.15 * std::sin(2 * kPi * hz * 10.0 * t) * std::exp(-t / 0.004);
        return float(a * v);
    });
}

// A cloud of tiny high bell grains: the "sparkle" of stars and confetti.
Tampon parilti(double sn, int adet, uint32_t tohum, double enAz = 2200, double enCok = 6500, double yogunlukEgri = 1.5) {
    Tampon t(size_t(ornekSayisi(sn + 0.4)), 0.f);
    Gurultu g(tohum);
    for (int i = 0; i < adet; ++i) {
        double u = std::pow(g.aralik(0.f, 1.f), yogunlukEgri);  // denser at the start
        double bas = u * sn;
        double hz = g.aralik(float(enAz), float(enCok));
        float k = float(0.25 + 0.75 * (1.0 - u)) * g.aralik(0.5f, 1.f);
        ekle(t, zil(hz, 0.35, 0.12, 0.2f), bas, k);
    }
    return t;
}

// Short noise burst through a band-pass: claps, flicks, pops.
Tampon gurultuPatlat(double sn, double merkezHz, double q, double tau, uint32_t tohum) {
    Gurultu g(tohum);
    Biquad b;
    b.ayarla(Biquad::BantGecis, merkezHz, q);
    return uret(sn, [&](double t) { return b.isle(g.beyaz()) * vurmali(t, 0.0008, tau); });
}

// One hand clap: a few very close bursts, as real claps have.
Tampon alkis(uint32_t tohum, double merkezHz = 1400) {
    Tampon t;
    Gurultu g(tohum);
    for (int i = 0; i < 3; ++i) ekle(t, gurultuPatlat(0.02, merkezHz * g.aralik(0.9f, 1.2f), 1.2, 0.003, tohum + i), i * 0.009);
    ekle(t, gurultuPatlat(0.18, merkezHz, 1.0, 0.045, tohum + 7), 0.027);
    return t;
}

// A pitch glide with an optional vibrato; the shape picks sine, triangle or soft square.
enum class Dalga { Sinus, Ucgen, Kare, Testere };
Tampon kayanTon(double sn, double hz1, double hz2, Dalga d, double atak, double tau, bool ustel = true,
                double vibHz = 0, double vibDerinlik = 0) {
    Osilator o;
    return uret(sn, [=](double t) mutable {
        double x = t / sn;
        double hz = ustel ? ussel(hz1, hz2, x) : dogrusal(hz1, hz2, x);
        if (vibHz > 0) hz *= 1.0 + vibDerinlik * std::sin(2 * kPi * vibHz * t);
        double dt = hz / kOrnekHizi;
        double f = o.ilerle(hz);
        float v = d == Dalga::Sinus ? sinus(f) : d == Dalga::Ucgen ? ucgen(f) : d == Dalga::Kare ? kare(f, dt) : testere(f, dt);
        return v * vurmali(t, atak, tau);
    });
}

// A held, brass-like note: detuned saws through a low-pass that opens with the attack.
Tampon bando(double hz, double sn, double birakma = 0.15) {
    Osilator o[3];
    Biquad lp;
    const double ayar[3] = {1.0, 1.004, 0.996};
    return uret(sn + birakma, [&](double t) {
        float env = adsr(t, 0.03, 0.12, 0.75, birakma, sn);
        double kesim = 600 + 3200 * env * (0.7 + 0.3 * std::exp(-t / 0.08));
        lp.ayarla(Biquad::AlcakGecis, kesim, 0.8);
        double v = 0;
        for (int k = 0; k < 3; ++k) {
            double h = hz * ayar[k] * (1.0 + 0.003 * std::sin(2 * kPi * 5.0 * t));
            v += testere(o[k].ilerle(h), h / kOrnekHizi);
        }
        return lp.isle(float(v / 3.0)) * env;
    });
}

// Soft lead for jingles: triangle with a little square, plucked.
Tampon melodiNota(double hz, double sn, double tau = 0.35) {
    Osilator o;
    return uret(sn + 0.25, [&](double t) {
        double f = o.ilerle(hz);
        float v = 0.75f * ucgen(f) + 0.25f * kare(f, hz / kOrnekHizi);
        float env = adsr(t, 0.005, tau, 0.35, 0.2, sn);
        return v * env;
    });
}

// Low-passed noise whose cutoff follows a curve: whooshes and explosions.
Tampon suzgecliGurultu(double sn, const std::function<double(double)>& kesimHz, const std::function<float(double)>& zarf,
                       Biquad::Tur tur, double q, uint32_t tohum) {
    Gurultu g(tohum);
    Biquad b;
    return uret(sn, [&](double t) {
        b.ayarla(tur, kesimHz(t), q);
        return b.isle(g.beyaz()) * zarf(t);
    });
}

// ---- the effects ----

Tampon dugmeTik() {
    Tampon t = kayanTon(0.06, 1700, 1100, Dalga::Sinus, 0.0008, 0.012);
    ekle(t, gurultuPatlat(0.02, 4200, 2.0, 0.002, 11), 0.0, 0.35f);
    return t;
}

Tampon yildiz() {
    Tampon t;
    const double notalar[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) ekle(t, zil(notaFrekansi(notalar[i]), 1.0, 0.45), i * 0.065, 0.6f);
    ekle(t, parilti(0.9, 28, 77), 0.12, 0.45f);
    return t;
}

Tampon yildizCik() {
    Tampon t = kayanTon(0.7, 380, 1500, Dalga::Sinus, 0.15, 10.0, true, 7.0, 0.02);
    for (size_t i = 0; i < t.size(); ++i) t[i] *= float(std::min(1.0, (0.7 - double(i) / kOrnekHizi) / 0.15));
    for (float& v : t) v *= 0.4f;
    ekle(t, parilti(0.7, 22, 91, 1800, 5000, 0.8), 0.05, 0.35f);
    ekle(t, zil(notaFrekansi(91), 1.0, 0.5), 0.62, 0.7f);    // G6
    ekle(t, zil(notaFrekansi(96), 1.0, 0.5), 0.68, 0.45f);   // C7
    return t;
}

Tampon basari() {
    // a bright rising figure landing on a held major chord
    struct N { double bas, midi, sn; };
    const N lead[] = {{0.00, 67, 0.12}, {0.13, 72, 0.12}, {0.26, 76, 0.12}, {0.39, 74, 0.12},
                      {0.52, 79, 0.20}, {0.78, 76, 0.12}, {0.91, 84, 0.70}};
    Tampon t;
    for (auto& n : lead) ekle(t, melodiNota(notaFrekansi(n.midi), n.sn), n.bas, 0.5f);
    for (double m : {60.0, 64.0, 67.0, 72.0}) ekle(t, melodiNota(notaFrekansi(m), 0.65, 0.6), 0.91, 0.16f);
    ekle(t, marimba(notaFrekansi(48), 0.5, 0.2), 0.0, 0.35f);
    ekle(t, marimba(notaFrekansi(43), 0.5, 0.2), 0.52, 0.35f);
    ekle(t, marimba(notaFrekansi(48), 0.8, 0.35), 0.91, 0.45f);
    ekle(t, zil(notaFrekansi(96), 0.8, 0.4), 0.91, 0.15f);
    ekle(t, parilti(0.5, 14, 5), 1.0, 0.25f);
    return t;
}

Tampon basarisiz() {
    // "oh-oh": two soft falling notes, the last one sagging a little, no harsh edges
    Tampon t;
    ekle(t, kayanTon(0.32, notaFrekansi(67), notaFrekansi(66.6), Dalga::Ucgen, 0.02, 0.25, true, 5.0, 0.006), 0.0, 0.8f);
    ekle(t, kayanTon(0.75, notaFrekansi(64), notaFrekansi(61), Dalga::Ucgen, 0.03, 0.4, true, 4.5, 0.012), 0.32, 0.8f);
    Tampon alt = kayanTon(1.05, notaFrekansi(48), notaFrekansi(45), Dalga::Sinus, 0.05, 0.5);
    ekle(t, alt, 0.0, 0.3f);
    return t;
}

Tampon konfeti() {
    Tampon t = gurultuPatlat(0.25, 1300, 0.9, 0.025, 301);
    ekle(t, kayanTon(0.15, 220, 70, Dalga::Sinus, 0.001, 0.04), 0.0, 0.9f);
    ekle(t, parilti(1.0, 40, 303, 2500, 7500, 1.3), 0.04, 0.5f);
    // paper rustle settling
    ekle(t, suzgecliGurultu(0.9, [](double) { return 5000.0; }, [](double x) { return float(0.12 * std::exp(-x / 0.3)); },
                            Biquad::YuksekGecis, 0.7, 305), 0.05);
    return t;
}

// Crowd cheer: a dozen voices singing "yaaay" through moving vowel formants, then claps.
Tampon cosku1() {
    const double sure = 2.0;
    Tampon t(size_t(ornekSayisi(sure + 0.3)), 0.f);
    Gurultu g(401);
    for (int s = 0; s < 14; ++s) {
        double bas = g.aralik(0.f, 0.18f), uzun = g.aralik(1.0f, 1.5f);
        double taban = g.aralik(210.f, 420.f);
        Osilator o;
        Biquad f1, f2, f3;
        Gurultu nefes(500 + s);
        Tampon ses = uret(uzun, [&](double tt) {
            double x = tt / uzun;
            // pitch rises then falls, as a cheering voice does
            double hz = taban * (1.0 + 0.25 * std::sin(kPi * std::min(1.0, x * 1.6)) - 0.15 * x) * (1 + 0.01 * std::sin(2 * kPi * 6 * tt));
            // formants glide i -> a -> e ("y-aa-y")
            double a = std::min(1.0, x * 6.0), e = std::clamp((x - 0.6) / 0.4, 0.0, 1.0);
            double F1 = dogrusal(dogrusal(300, 800, a), 450, e), F2 = dogrusal(dogrusal(2300, 1250, a), 1900, e);
            double F3 = dogrusal(dogrusal(3000, 2600, a), 2600, e);
            f1.ayarla(Biquad::BantGecis, F1, 6); f2.ayarla(Biquad::BantGecis, F2, 8); f3.ayarla(Biquad::BantGecis, F3, 10);
            float kaynak = testere(o.ilerle(hz), hz / kOrnekHizi) + 0.3f * nefes.beyaz();
            float v = f1.isle(kaynak) + 0.6f * f2.isle(kaynak) + 0.3f * f3.isle(kaynak);
            return v * adsr(tt, 0.08, 0.2, 0.8, 0.35, uzun - 0.35);
        });
        ekle(t, ses, bas, g.aralik(0.5f, 1.f));
    }
    for (int i = 0; i < 22; ++i) {
        double bas = 0.3 + g.aralik(0.f, 1.6f);
        ekle(t, alkis(600 + i, g.aralik(1100, 1900)), bas, g.aralik(0.3f, 0.6f) * float(1.0 - (bas - 0.3) / 2.2));
    }
    return t;
}

// Party horn: two buzzy toots with the paper unrolling (a rising wobble), then rhythmic claps.
Tampon cosku2() {
    auto duduk = [](double sn, double hz1, double hz2) {
        Osilator o;
        Biquad bp, lp;
        bp.ayarla(Biquad::BantGecis, 1400, 1.2);
        lp.ayarla(Biquad::AlcakGecis, 3500, 0.7);
        return uret(sn, [=](double t) mutable {
            double x = t / sn;
            double hz = ussel(hz1, hz2, std::min(1.0, x * 2.5)) * (1 + 0.03 * std::sin(2 * kPi * 9 * t));
            float v = kare(o.ilerle(hz), hz / kOrnekHizi, 0.3);
            v = lp.isle(0.6f * v + bp.isle(v) * 1.5f);
            return v * adsr(t, 0.02, 0.05, 0.9, 0.08, sn - 0.08);
        });
    };
    Tampon t;
    ekle(t, duduk(0.28, 330, 420), 0.0, 0.7f);
    ekle(t, duduk(0.75, 330, 500), 0.34, 0.7f);
    const double alkislar[] = {0.5, 0.75, 1.0, 1.125, 1.25, 1.5, 1.75};
    int i = 0;
    for (double a : alkislar) {
        ekle(t, alkis(700 + i * 3, 1300), a, 0.55f);
        ekle(t, alkis(740 + i * 3, 1700), a + 0.012, 0.4f);
        ++i;
    }
    ekle(t, parilti(0.8, 18, 777), 1.1, 0.3f);
    ekle(t, zil(notaFrekansi(88), 0.9, 0.4), 1.75, 0.35f);
    return t;
}

// Typewriter ticks for the letter-by-letter text; uneven spacing sounds like real typing.
// Each tick has died out before the next and before the loop's end, so the loop is seamless.
Tampon harf() {
    Tampon t(size_t(ornekSayisi(0.48)), 0.f);
    const double zaman[] = {0.0, 0.125, 0.235, 0.36};
    const double hz[] = {2100, 2350, 1950, 2250};
    for (int i = 0; i < 4; ++i) {
        Tampon tik = kayanTon(0.05, hz[i], hz[i] * 0.8, Dalga::Sinus, 0.0006, 0.006);
        ekle(tik, gurultuPatlat(0.03, 3500, 1.5, 0.0025, 900 + i), 0.0, 0.4f);
        ekle(t, tik, zaman[i]);
    }
    t.resize(size_t(ornekSayisi(0.48)));
    return t;
}

Tampon carpma1() {  // heavy soft thud
    Tampon t = kayanTon(0.4, 130, 45, Dalga::Sinus, 0.002, 0.12);
    ekle(t, suzgecliGurultu(0.2, [](double) { return 700.0; }, [](double x) { return float(0.6 * std::exp(-x / 0.03)); },
                            Biquad::AlcakGecis, 0.7, 1001));
    return t;
}
Tampon carpma2() {  // wooden bonk
    Tampon t = kayanTon(0.3, 330, 210, Dalga::Sinus, 0.001, 0.07);
    ekle(t, kayanTon(0.2, 330 * 2.7, 210 * 2.7, Dalga::Sinus, 0.001, 0.03), 0.0, 0.35f);
    ekle(t, gurultuPatlat(0.05, 2000, 1.0, 0.005, 1011), 0.0, 0.5f);
    return t;
}
Tampon carpma3() {  // springy boing-thud
    Tampon t = kayanTon(0.15, 160, 60, Dalga::Sinus, 0.001, 0.05);
    ekle(t, kayanTon(0.5, 240, 180, Dalga::Ucgen, 0.004, 0.15, true, 14.0, 0.12), 0.03, 0.45f);
    ekle(t, gurultuPatlat(0.08, 900, 0.8, 0.012, 1021), 0.0, 0.5f);
    return t;
}

Tampon ates1() {  // laser "pew"
    Tampon t = kayanTon(0.28, 1500, 260, Dalga::Kare, 0.002, 0.11);
    Biquad lp;
    lp.ayarla(Biquad::AlcakGecis, 3000, 0.7);
    for (float& v : t) v = lp.isle(v) * 0.8f;
    ekle(t, kayanTon(0.2, 3000, 520, Dalga::Sinus, 0.001, 0.06), 0.0, 0.3f);
    return t;
}
Tampon ates2() {  // soft cannon "puff" with a bubbly rise
    Tampon t = suzgecliGurultu(0.35, [](double x) { return ussel(2500, 300, x / 0.35); },
                               [](double x) { return vurmali(x, 0.002, 0.07); }, Biquad::AlcakGecis, 0.9, 1101);
    ekle(t, kayanTon(0.25, 150, 60, Dalga::Sinus, 0.001, 0.07), 0.0, 0.8f);
    ekle(t, kayanTon(0.14, 500, 1100, Dalga::Ucgen, 0.003, 0.05), 0.01, 0.35f);
    return t;
}

// Engine hum: every periodic part completes whole cycles in the loop; the rumble noise is
// crossfaded over the seam.
Tampon motor() {
    const double dongu = 2.0, capraz = 0.25;
    Gurultu g(1201);
    Biquad lp;
    lp.ayarla(Biquad::AlcakGecis, 380, 0.9);
    Tampon uzun = uret(dongu + capraz, [&](double t) {
        double am = 1.0 + 0.22 * std::sin(2 * kPi * 11.0 * t) + 0.08 * std::sin(2 * kPi * 2.5 * t);
        double v = 0.55 * testere(55.0 * t, 55.0 / kOrnekHizi) + 0.35 * std::sin(2 * kPi * 110.0 * t)
                 + 0.2 * std::sin(2 * kPi * 165.0 * t + 0.7);
        return lp.isle(float(v * am + 0.35 * g.beyaz()));
    });
    // let the filter settle before the loop starts, so its start-up is not part of the loop
    Tampon isinmis(uzun.begin() + ornekSayisi(capraz) / 2, uzun.end());
    isinmis.resize(size_t(ornekSayisi(dongu + capraz)) - ornekSayisi(capraz) / 2);
    return donguYap(isinmis, dongu, capraz / 2);
}

Tampon patlama() {  // soft cartoon explosion
    Tampon t = suzgecliGurultu(1.2, [](double x) { return ussel(3200, 180, x / 1.0); },
                               [](double x) { return vurmali(x, 0.004, 0.28); }, Biquad::AlcakGecis, 0.8, 1301);
    ekle(t, kayanTon(0.8, 95, 35, Dalga::Sinus, 0.003, 0.25), 0.0, 0.9f);
    ekle(t, suzgecliGurultu(0.6, [](double) { return 900.0; }, [](double x) { return vurmali(x, 0.05, 0.15) * 0.5f; },
                            Biquad::BantGecis, 1.5, 1303), 0.08);
    return t;
}

Tampon giris() {  // whoosh into the planet
    const double sn = 1.0;
    Tampon t = suzgecliGurultu(sn, [=](double x) { return ussel(250, 3500, std::sin(kPi * 0.5 * x / sn)); },
                               [=](double x) { return float(std::pow(std::sin(kPi * x / sn), 2.0)); }, Biquad::BantGecis, 2.0, 1401);
    Tampon tini = kayanTon(sn, 300, 1200, Dalga::Sinus, 0.3, 10.0, true, 6.0, 0.015);
    for (size_t i = 0; i < tini.size(); ++i) tini[i] *= float(std::sin(kPi * double(i) / tini.size()));
    ekle(t, tini, 0.0, 0.25f);
    ekle(t, zil(notaFrekansi(88), 0.8, 0.3), 0.85, 0.3f);
    return t;
}

Tampon acilir() {
    Tampon t = kayanTon(0.2, 420, 950, Dalga::Sinus, 0.004, 0.08);
    ekle(t, gurultuPatlat(0.03, 3000, 1.5, 0.003, 1501), 0.0, 0.3f);
    return t;
}
Tampon kapanir() {
    Tampon t = kayanTon(0.2, 950, 420, Dalga::Sinus, 0.004, 0.08);
    ekle(t, gurultuPatlat(0.03, 2200, 1.5, 0.003, 1511), 0.13, 0.3f);
    return t;
}

Tampon kartCevir() {
    Tampon t = gurultuPatlat(0.04, 3200, 1.3, 0.006, 1601);
    ekle(t, gurultuPatlat(0.05, 2400, 1.3, 0.008, 1603), 0.045);
    ekle(t, kayanTon(0.1, 700, 900, Dalga::Sinus, 0.002, 0.03), 0.02, 0.25f);
    return t;
}

// The next presses of a try: the same flick a little higher each time, so turns sound in turn.
Tampon kartCevirAdim(double kat) {
    Tampon t = gurultuPatlat(0.04, 3200 * kat, 1.3, 0.006, 1611);
    ekle(t, gurultuPatlat(0.05, 2400 * kat, 1.3, 0.008, 1613), 0.045);
    ekle(t, kayanTon(0.1, 700 * kat, 900 * kat, Dalga::Sinus, 0.002, 0.03), 0.02, 0.25f);
    return t;
}

Tampon eslesme() {
    Tampon t = zil(notaFrekansi(88), 1.0, 0.5);        // E6
    ekle(t, zil(notaFrekansi(95), 1.0, 0.5), 0.09);   // B6
    ekle(t, parilti(0.5, 10, 1701), 0.12, 0.3f);
    return t;
}

Tampon nokta(int i) {  // C5 E5 G5 C6: each joined dot climbs a step
    const double midi[] = {72, 76, 79, 84};
    Tampon t = marimba(notaFrekansi(midi[i]), 0.45, 0.16);
    ekle(t, zil(notaFrekansi(midi[i] + 12), 0.4, 0.15, 0.2f), 0.0, 0.2f);
    return t;
}

Tampon parcaYerlesti() {
    Tampon t = marimba(notaFrekansi(55), 0.3, 0.07);
    ekle(t, gurultuPatlat(0.04, 1200, 1.0, 0.006, 1801), 0.0, 0.6f);
    ekle(t, zil(notaFrekansi(91), 0.6, 0.3), 0.04, 0.25f);
    return t;
}

Tampon dagit() {  // pieces flying apart: quick whooshes fanning out, a light tinkle
    Tampon t;
    Gurultu g(1901);
    for (int i = 0; i < 5; ++i) {
        double hz1 = g.aralik(600, 1200), hz2 = hz1 * 4;
        Tampon w = suzgecliGurultu(0.22, [=](double x) { return ussel(hz1, hz2, x / 0.22); },
                                   [](double x) { return float(std::sin(kPi * x / 0.22)); }, Biquad::BantGecis, 2.5, 1910 + i);
        ekle(t, w, i * 0.09, 0.8f);
    }
    ekle(t, parilti(0.5, 14, 1931, 1800, 5000, 1.0), 0.1, 0.3f);
    return t;
}

// Direction-key hum: soft filtered air and a quiet tone, both periodic in the 1 s loop.
Tampon yon() {
    const double dongu = 1.0, capraz = 0.2;
    Gurultu g(2001);
    Biquad bp;
    bp.ayarla(Biquad::BantGecis, 650, 1.2);
    Tampon uzun = uret(dongu + capraz + 0.1, [&](double t) {
        double sallanma = 1.0 + 0.25 * std::sin(2 * kPi * 2.0 * t);
        double ton = 0.3 * std::sin(2 * kPi * 220.0 * t) + 0.12 * std::sin(2 * kPi * 330.0 * t);
        return float((bp.isle(g.beyaz()) * 0.9 + ton) * sallanma);
    });
    Tampon isinmis(uzun.begin() + ornekSayisi(0.1), uzun.end());
    return donguYap(isinmis, dongu, capraz);
}

// Medal fanfare: brass with timpani, ending on a bright chord with a cymbal shimmer.
Tampon madalya() {
    const double vurus = 0.3;  // 200 bpm eighths
    struct N { double vurus, midi, uzun; };
    const N lead[] = {{0, 67, 0.5}, {0.5, 67, 0.5}, {1, 72, 1}, {2, 76, 0.5}, {2.5, 74, 0.5}, {3, 72, 0.5}, {3.5, 76, 0.5},
                      {4, 79, 1.5}, {5.5, 77, 0.5}, {6, 76, 0.5}, {6.5, 74, 0.5}, {7, 79, 0.5}, {7.5, 83, 0.5}, {8, 84, 4}};
    Tampon t;
    for (auto& n : lead) ekle(t, bando(notaFrekansi(n.midi), n.uzun * vurus * 0.92), n.vurus * vurus, 0.5f);
    // harmony under the final chord and the middle
    for (double m : {60.0, 64.0, 67.0}) ekle(t, bando(notaFrekansi(m), 4 * vurus * 0.95, 0.6), 8 * vurus, 0.25f);
    for (double m : {55.0, 59.0, 62.0}) ekle(t, bando(notaFrekansi(m), 1.5 * vurus, 0.1), 4 * vurus, 0.2f);
    auto timpani = [](double hz) {
        Tampon d = kayanTon(0.8, hz * 1.03, hz, Dalga::Sinus, 0.002, 0.3);
        ekle(d, gurultuPatlat(0.1, 300, 0.8, 0.02, 2101), 0.0, 0.4f);
        return d;
    };
    for (double b : {0.0, 1.0, 4.0, 7.0, 7.5}) ekle(t, timpani(b == 7.5 ? 98.0 : 65.4), b * vurus, 0.5f);
    ekle(t, timpani(65.4), 8 * vurus, 0.7f);
    Tampon zilSesi = suzgecliGurultu(2.0, [](double) { return 6000.0; }, [](double x) { return vurmali(x, 0.003, 0.6) * 0.3f; },
                                     Biquad::YuksekGecis, 0.7, 2111);
    ekle(t, zilSesi, 8 * vurus);
    ekle(t, parilti(1.2, 26, 2121), 8 * vurus, 0.25f);
    return t;
}

struct Efekt {
    const char* ad;
    std::function<Tampon()> tarif;
    bool dongu;
};

std::vector<Efekt> efektler() {
    return {
        {"dugme_tik", dugmeTik, false},   {"yildiz", yildiz, false},       {"yildiz_cik", yildizCik, false},
        {"basari", basari, false},        {"basarisiz", basarisiz, false}, {"konfeti", konfeti, false},
        {"cosku_1", cosku1, false},       {"cosku_2", cosku2, false},      {"harf", harf, true},
        {"carpma_1", carpma1, false},     {"carpma_2", carpma2, false},    {"carpma_3", carpma3, false},
        {"ates_1", ates1, false},         {"ates_2", ates2, false},        {"motor", motor, true},
        {"patlama", patlama, false},      {"giris", giris, false},         {"acilir", acilir, false},
        {"kapanir", kapanir, false},      {"kart_cevir", kartCevir, false}, {"eslesme", eslesme, false},
        {"kart_cevir_2", [] { return kartCevirAdim(1.12); }, false},
        {"kart_cevir_3", [] { return kartCevirAdim(1.26); }, false},
        {"nokta_1", [] { return nokta(0); }, false}, {"nokta_2", [] { return nokta(1); }, false},
        {"nokta_3", [] { return nokta(2); }, false}, {"nokta_4", [] { return nokta(3); }, false},
        {"parca_yerlesti", parcaYerlesti, false},    {"dagit", dagit, false},
        {"yon", yon, true},               {"madalya", madalya, false},
    };
}

// Trailing near-silence left by the decays is trimmed so clips end when they are heard to.
void sessizSonuKirp(Tampon& t) {
    float esik = tepe(t) * 0.0015f;
    size_t son = t.size();
    while (son > 1 && std::fabs(t[son - 1]) < esik) --son;
    t.resize(std::min(t.size(), son + size_t(ornekSayisi(0.01))));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: pofito_sfx <out-dir> [manifest [wav-dir]] | --list\n";
        return 2;
    }
    auto liste = efektler();
    if (std::string(argv[1]) == "--list") {
        for (auto& e : liste) std::cout << e.ad << "\n";
        return 0;
    }
    if (argc >= 3) {
        FILE* m = std::fopen(argv[2], "rb");
        if (!m) { std::cerr << "pofito_sfx: cannot open " << argv[2] << "\n"; return 1; }
        char satir[512];
        bool eksik = false;
        while (std::fgets(satir, sizeof satir, m)) {
            std::string s = satir;
            if (s.rfind("sfx/", 0) != 0) continue;
            std::string ad = s.substr(4, s.find(".ogg") - 4);
            bool var = false;
            for (auto& e : liste) var = var || ad == e.ad;
            if (!var) { std::cerr << argv[2] << ": no recipe for " << ad << "\n"; eksik = true; }
        }
        std::fclose(m);
        if (eksik) return 1;
    }
    std::filesystem::path cikis = argv[1];
    // a short effect's attack is what it is: a little more room for it than the music needs
    KlipCikisi yaz{cikis, argc == 4 ? argv[3] : "", 5.f};
    std::error_code ec;
    std::filesystem::create_directories(cikis, ec);
    if (ec) {
        std::cerr << "pofito_sfx: cannot create " << cikis << ": " << ec.message() << "\n";
        return 1;
    }
    std::string manifest;
    for (auto& e : liste) {
        Tampon t = e.tarif();
        if (!e.dongu) {
            sessizSonuKirp(t);
            uclariYumusat(t);
        }
        normallestir(t, -14.0, -3.0);
        if (!klipYaz(yaz, e.ad, t, 1, kOrnekHizi)) return 1;
        manifest += std::string("sfx/") + e.ad + ".ogg\n";
    }
    FILE* f = std::fopen((cikis / "manifest.txt").string().c_str(), "wb");
    if (!f || std::fwrite(manifest.data(), 1, manifest.size(), f) != manifest.size()) {
        std::cerr << "pofito_sfx: cannot write " << (cikis / "manifest.txt") << "\n";
        if (f) std::fclose(f);
        return 1;
    }
    std::fclose(f);
    return 0;
}
