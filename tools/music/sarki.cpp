// Our small sequencer: reads a song written as text (chords, melody lines, bass, arpeggio and
// drum patterns) and renders it to a seamless stereo loop (Ogg Vorbis, 44100 Hz) at the music's
// loudness.
//
//   pofito_music <song.sarki> <out.ogg> [out.wav]   (the WAV: the same before compression)
//
// Song format, one statement per line, a word starting with '#' starts a comment, '|' is a bar line that is checked:
//   tempo 76                         beats per minute
//   olcu 4                           beats per bar
//   yanki 0.3                        reverb return level
//   iz <name> <instrument> [ses=0.5] [pan=-0.2] [yanki=0.4] [kaydir=-12]
//   akor Fmaj7 Am7 C7sus4*2 G*2 ...  the harmony, a bar each unless *beats is given
//   nota <track> [@bar] C5:1 E5:0.5 -:0.5 | ...   notes (name+octave:beats), '-' is a rest
//   bas  <track> <a-b> 1:2 5:1.5 8:0.5            chord degrees (1 3 5 7 8) per bar, bars a..b
//   arp  <track> <a-b> <step-beats> 0 1 2 3 2 1   chord-tone indices cycled in steps
//   ped  <track> <a-b>                            the chord held, one voicing per chord
//   davul <track> <a-b> x..o..x.                  one bar of steps: x hit, o soft hit, . rest
// Bars are numbered from 1. The song's length is the length of its harmony.
#include <array>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "../sfx/OggYaz.h"
#include "../sfx/Yukseklik.h"

using namespace ses;

namespace {

// Turns the song text into timed notes and the notes into sound. oku fills a Sarki line by line;
// isle renders its notes with cal, mixes them, adds echo and room and folds the tail onto the
// start; main then sets the loudness and writes the files. Times stay in beats until isle, so a
// tempo line may stand anywhere, while olcu is used during reading and must come before the lines
// it governs. Tracks must be declared before use, and harmony before the patterns built on it.
// Errors travel up to main as Hata.
struct Olay {
    double basVurus, uzunVurus;
    int midi;       // drums: ignored
    float hiz;      // velocity 0..1
};

struct Iz {
    std::string enstruman;
    // pan runs from -1 (left) to 1 (right); yanki is the share of the track sent to the echo and
    // the room.
    float ses = 0.5f, pan = 0.f, yanki = 0.3f;
    // Semitones added to the stored pitch at render time, so -12 sounds an octave lower.
    int kaydir = 0;
    std::vector<Olay> olaylar;
};

// Start and length are in beats from the start of the song. Chords lie end to end without gaps,
// which akorAt and uzunlukVurus rely on.
struct Akor {
    double bas, uzun;
    int kok;                    // pitch class 0..11
    std::vector<int> aralik;    // semitones above the root
    int basNota = -1;           // slash bass pitch class
};

struct Sarki {
    double tempo = 100, olcu = 4, yanki = 0.3;
    std::vector<Akor> akorlar;
    std::map<std::string, Iz> izler;
    std::vector<std::string> sira;   // tracks in the order they were declared
    // The end of the last chord is the end of the song: if it starts at beat 12 and lasts 4, the
    // song has 16 beats.
    double uzunlukVurus() const { return akorlar.empty() ? 0 : akorlar.back().bas + akorlar.back().uzun; }
};

// Thrown with the bare message; oku catches it, puts the line number in front and throws it again.
struct Hata {
    std::string mesaj;
};

// Reads a letter and an optional # or b starting at i, and leaves i just after them, so that the
// caller can go on with the octave or the chord kind.
int perdeSinifi(const std::string& s, size_t& i) {
    static const int harf[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (i >= s.size() || s[i] < 'A' || s[i] > 'G') throw Hata{"bad note name '" + s + "'"};
    int p = harf[s[i] - 'A'];
    ++i;
    if (i < s.size() && s[i] == '#') { ++p; ++i; }
    else if (i < s.size() && s[i] == 'b') { --p; ++i; }
    // Adding 12 first keeps the remainder from going negative: Cb is (0 - 1 + 12) % 12 = 11.
    return (p + 12) % 12;
}

// Octaves start at C, with C4 as 60, so A4 is 12 * 5 + 9 = 69. An octave that is not a number
// makes stoi throw, which oku reports as a bad number.
int notaMidi(const std::string& s) {
    size_t i = 0;
    int p = perdeSinifi(s, i);
    if (i >= s.size()) throw Hata{"note without octave '" + s + "'"};
    int oktav = std::stoi(s.substr(i));
    // B#/Cb cross the octave line in name only
    return 12 * (oktav + 1) + p + (s[1] == 'b' && s[0] == 'C' ? 12 : 0) - (s[1] == '#' && s[0] == 'B' ? 12 : 0);
}

// Cuts off the slash bass, reads the root, and looks up all that remains as the chord kind, so
// "7sus4" cannot be taken for "7". Am7/G gives root 9, intervals 0 3 7 10 and bass 7. Start and
// length are left for the caller to fill in.
Akor akorCoz(const std::string& ad) {
    static const std::map<std::string, std::vector<int>> tur = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},    {"sus2", {0, 2, 7}},       {"sus4", {0, 5, 7}},      {"add9", {0, 4, 7, 14}},
        {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},      {"maj9", {0, 4, 7, 11, 14}}, {"m9", {0, 3, 7, 10, 14}},
        {"7sus4", {0, 5, 7, 10}},
    };
    Akor a{};
    std::string govde = ad, egik;
    if (auto k = ad.find('/'); k != std::string::npos) { govde = ad.substr(0, k); egik = ad.substr(k + 1); }
    size_t i = 0;
    a.kok = perdeSinifi(govde, i);
    auto t = tur.find(govde.substr(i));
    if (t == tur.end()) throw Hata{"unknown chord '" + ad + "'"};
    a.aralik = t->second;
    if (!egik.empty()) { size_t j = 0; a.basNota = perdeSinifi(egik, j); }
    return a;
}

// Both ends are inclusive. A reversed range such as 5-2 is not refused here; it makes an empty
// stretch to which the patterns add no notes.
std::pair<int, int> barAraligi(const std::string& s) {
    auto k = s.find('-');
    if (k == std::string::npos) throw Hata{"expected a bar range a-b, got '" + s + "'"};
    return {std::stoi(s.substr(0, k)), std::stoi(s.substr(k + 1))};
}

// Needs at least one chord, which oku makes sure of before any pattern is read. The small
// tolerance lets a time that rounding left just short of a boundary count as the next chord, and a
// time past the end gets the last chord.
const Akor& akorAt(const Sarki& s, double vurus) {
    for (auto& a : s.akorlar)
        if (vurus < a.bas + a.uzun - 1e-9) return a;
    return s.akorlar.back();
}

// Chord tones from middle C upward, the way a pianist's right hand would hold them.
int akorTonu(const Akor& a, int indeks) {
    // Roots from F# to B drop an octave, which keeps each root between 54 and 65 and neighbouring
    // chords close together. An index beyond the chord's tones climbs an octave: for Am7 the root
    // is 57, and index 5 gives 57 + 3 + 12 = 72.
    int n = int(a.aralik.size());
    int kok = 60 + a.kok;
    if (kok > 65) kok -= 12;
    return kok + a.aralik[size_t(indeks % n)] + 12 * (indeks / n);
}

int basTonu(const Akor& a, int derece) {
    // The slash bass replaces the root for degree 1 only; the other degrees still count from the
    // chord's own root. With C/E, degree 1 is 36 + 4 = 40 and degree 5 is 36 + 7 = 43.
    int kok = 36 + (a.basNota >= 0 && derece == 1 ? a.basNota : a.kok);
    if (kok > 45) kok -= 12;
    auto ara = [&](int yari) { return kok + yari; };
    bool minor = std::find(a.aralik.begin(), a.aralik.end(), 3) != a.aralik.end();
    switch (derece) {
        case 1: return kok;
        case 3: return ara(minor ? 3 : 4);
        case 5: return ara(7);
        // Takes the seventh the chord really has, minor or major, and plays the octave when it has
        // none, so that one pattern fits triads too.
        case 7: {
            for (int x : a.aralik) if (x == 10 || x == 11) return ara(x);
            return ara(12);
        }
        case 8: return ara(12);
        default: throw Hata{"bass degree must be 1, 3, 5, 7 or 8"};
    }
}

Sarki oku(const std::string& yol) {
    std::ifstream f(yol);
    if (!f) throw Hata{"cannot open"};
    Sarki s;
    std::string satir;
    int no = 0;
    std::map<std::string, double> imlec;   // where each melody track continues
    // Everything thrown while reading lines passes through the handlers below to get its line
    // number; stoi and stod report bad input with standard exceptions.
    try {
        while (std::getline(f, satir)) {
            ++no;
            // '#' opens a comment only at the start of a word, so F#5 stays a note
            for (size_t k = 0; k < satir.size(); ++k)
                if (satir[k] == '#' && (k == 0 || std::isspace((unsigned char)satir[k - 1]))) { satir.erase(k); break; }
            std::istringstream in(satir);
            std::string kom;
            if (!(in >> kom)) continue;
            std::vector<std::string> p;
            for (std::string w; in >> w;) p.push_back(w);
            // Uses find, not operator[], so a misspelled track name is an error and does not
            // create a new track.
            auto iz = [&](const std::string& ad) -> Iz& {
                auto it = s.izler.find(ad);
                if (it == s.izler.end()) throw Hata{"unknown track '" + ad + "'"};
                return it->second;
            };
            auto gerek = [&](size_t n) { if (p.size() < n) throw Hata{"'" + kom + "' needs more arguments"}; };
            if (kom == "tempo") { gerek(1); s.tempo = std::stod(p[0]); }
            else if (kom == "olcu") { gerek(1); s.olcu = std::stod(p[0]); }
            else if (kom == "yanki") { gerek(1); s.yanki = std::stod(p[0]); }
            else if (kom == "iz") {
                gerek(2);
                Iz z;
                z.enstruman = p[1];
                for (size_t i = 2; i < p.size(); ++i) {
                    auto e = p[i].find('=');
                    if (e == std::string::npos) throw Hata{"expected key=value, got '" + p[i] + "'"};
                    std::string k = p[i].substr(0, e);
                    double v = std::stod(p[i].substr(e + 1));
                    if (k == "ses") z.ses = float(v);
                    else if (k == "pan") z.pan = float(v);
                    else if (k == "yanki") z.yanki = float(v);
                    else if (k == "kaydir") z.kaydir = int(v);
                    else throw Hata{"unknown track setting '" + k + "'"};
                }
                s.izler[p[0]] = z;
                s.sira.push_back(p[0]);
            } else if (kom == "akor") {
                for (auto& w : p) {
                    if (w == "|") continue;
                    // A chord lasts one bar unless *beats follows: G*2 lasts 2 beats. Bar lines in
                    // the harmony are skipped without a check.
                    double uzun = s.olcu;
                    std::string ad = w;
                    if (auto k = w.find('*'); k != std::string::npos) { ad = w.substr(0, k); uzun = std::stod(w.substr(k + 1)); }
                    Akor a = akorCoz(ad);
                    // Must be read before the chord is added, while it still gives the end of the
                    // harmony so far; this is also how a second akor line continues the first.
                    a.bas = s.uzunlukVurus();
                    a.uzun = uzun;
                    s.akorlar.push_back(a);
                }
            } else if (kom == "nota") {
                gerek(1);
                Iz& z = iz(p[0]);
                // A reference into the map, so the position carries over to the track's next nota
                // line; a new track starts at beat 0.
                double& t = imlec[p[0]];
                // Each line measures its first bar from where it begins, so a bar split over two
                // lines fails the check at the next bar line.
                double barBasi = t;
                for (size_t i = 1; i < p.size(); ++i) {
                    const std::string& w = p[i];
                    // With 4 beats to a bar, @3 moves to beat 8. The bar start moves too, or the
                    // next bar line would count the jump as notes.
                    if (w[0] == '@') { t = barBasi = (std::stoi(w.substr(1)) - 1) * s.olcu; continue; }
                    if (w == "|") {
                        // The tolerance absorbs rounding in the sums, not rounding in the text:
                        // three notes of 0.333 fall 0.001 short of a beat and are refused. Beats
                        // after the last bar line go unchecked.
                        if (std::fabs(t - barBasi - s.olcu) > 1e-6)
                            throw Hata{"bar of track '" + p[0] + "' lasts " + std::to_string(t - barBasi) + " beats"};
                        barBasi = t;
                        continue;
                    }
                    auto k = w.find(':');
                    if (k == std::string::npos) throw Hata{"expected note:beats, got '" + w + "'"};
                    double uzun = std::stod(w.substr(k + 1));
                    std::string ad = w.substr(0, k);
                    if (ad != "-") z.olaylar.push_back({t, uzun, notaMidi(ad), 0.8f});
                    t += uzun;
                }
            } else if (kom == "bas" || kom == "arp" || kom == "ped" || kom == "davul") {
                gerek(2);
                if (s.akorlar.empty()) throw Hata{"write the harmony (akor) before '" + kom + "'"};
                Iz& z = iz(p[0]);
                auto [a, b] = barAraligi(p[1]);
                // Bars 2-3 with 4 beats each span beats 4 to 12. The end is cut to the harmony
                // read so far, because patterns become notes right here; akor lines further down
                // do not lengthen them.
                double bas = (a - 1) * s.olcu, son = std::min(b * s.olcu, s.uzunlukVurus());
                if (kom == "ped") {
                    for (auto& ak : s.akorlar) {
                        // Only the part of the chord inside the range is held: a chord over beats
                        // 6 to 10 in a range starting at 8 sounds from 8 to 10.
                        double x = std::max(bas, ak.bas), y = std::min(son, ak.bas + ak.uzun);
                        if (y <= x) continue;
                        for (int i = 0; i < int(ak.aralik.size()); ++i) z.olaylar.push_back({x, y - x, akorTonu(ak, i), 0.6f});
                    }
                } else if (kom == "arp") {
                    gerek(4);
                    double adim = std::stod(p[2]);
                    std::vector<int> desen;
                    for (size_t i = 3; i < p.size(); ++i) desen.push_back(std::stoi(p[i]));
                    size_t j = 0;
                    // The pattern runs on across bars and chords without restarting. Six indices
                    // in half-beat steps over a 4-beat bar leave the second bar starting at the
                    // third index. Each step asks for the chord at its own time, and every second
                    // step is softer.
                    for (double t = bas; t < son - 1e-9; t += adim, ++j)
                        z.olaylar.push_back({t, adim, akorTonu(akorAt(s, t), desen[j % desen.size()]), j % 2 ? 0.6f : 0.8f});
                } else if (kom == "bas") {
                    struct D { int derece; double uzun; };
                    std::vector<D> desen;
                    double toplam = 0;
                    for (size_t i = 2; i < p.size(); ++i) {
                        auto k = p[i].find(':');
                        if (k == std::string::npos) throw Hata{"expected degree:beats, got '" + p[i] + "'"};
                        std::string d = p[i].substr(0, k);
                        // A rest is stored as degree 0, which the loop below skips while still
                        // moving the time on.
                        desen.push_back({d == "-" ? 0 : std::stoi(d), std::stod(p[i].substr(k + 1))});
                        toplam += desen.back().uzun;
                    }
                    // The pattern is restarted every olcu beats, so any other length would overlap
                    // itself or leave a gap.
                    if (std::fabs(toplam - s.olcu) > 1e-6) throw Hata{"bass pattern must fill one bar"};
                    for (double bar = bas; bar < son - 1e-9; bar += s.olcu) {
                        double t = bar;
                        for (auto& d : desen) {
                            // The chord is looked up for each note, not for each bar, so the bass
                            // follows a change in the middle of a bar.
                            if (d.derece) z.olaylar.push_back({t, d.uzun, basTonu(akorAt(s, t), d.derece), 0.8f});
                            t += d.uzun;
                        }
                    }
                } else {  // davul
                    gerek(3);
                    const std::string& d = p[2];
                    // The number of characters sets the step: 8 characters in a 4-beat bar are
                    // half a beat each.
                    double adim = s.olcu / double(d.size());
                    for (double bar = bas; bar < son - 1e-9; bar += s.olcu)
                        for (size_t i = 0; i < d.size(); ++i)
                            if (d[i] == 'x' || d[i] == 'o') z.olaylar.push_back({bar + i * adim, adim, 0, d[i] == 'x' ? 1.f : 0.5f});
                }
            } else {
                throw Hata{"unknown statement '" + kom + "'"};
            }
        }
    } catch (const Hata& h) {
        throw Hata{"line " + std::to_string(no) + ": " + h.mesaj};
    } catch (const std::exception& e) {
        throw Hata{"line " + std::to_string(no) + ": bad number (" + e.what() + ")"};
    }
    // The harmony gives the song its length, so without it there would be nothing to render.
    if (s.akorlar.empty()) throw Hata{"the song has no harmony (akor)"};
    return s;
}

// ---- instruments: each renders one note (mono) for `sn` seconds held ----

Tampon uret(double sn, const std::function<float(double)>& f) {
    Tampon t(size_t(std::max(1, ornekSayisi(sn))));
    // Calls f once per sample in time order; the oscillators and filters captured by the
    // instruments keep state between calls and depend on that.
    for (size_t i = 0; i < t.size(); ++i) t[i] = f(double(i) / kOrnekHizi);
    return t;
}

// Pitched instruments render longer than sn so that the sound can die away; drums have fixed
// lengths and ignore hz and sn. hiz only scales the level. The seed matters just to instruments
// that use noise.
Tampon cal(const std::string& e, double hz, double sn, float hiz, uint32_t tohum) {
    Gurultu g(tohum);
    if (e == "zil") {  // celesta: soft bell with a warm body
        return uret(sn + 1.2, [&](double t) {
            double v = std::sin(2 * kPi * hz * t) * std::exp(-t / 0.9) + 0.3 * std::sin(2 * kPi * hz * 2 * t) * std::exp(-t / 0.35)
                     + 0.12 * std::sin(2 * kPi * hz * 4.2 * t) * std::exp(-t / 0.08);
            // After the key is released the sound fades quickly; by the end of the extra 1.2 s
            // this factor is down to about 0.008, so the cut is not heard.
            double birak = t > sn ? std::exp(-(t - sn) / 0.25) : 1.0;
            return float(v * birak * std::min(1.0, t / 0.003) * hiz);
        });
    }
    if (e == "flut") {  // breathy sine lead, vibrato arriving after the attack
        Osilator o;
        Biquad nefesFiltre;
        nefesFiltre.ayarla(Biquad::BantGecis, hz * 2, 3);
        return uret(sn + 0.3, [&](double t) {
            // The vibrato takes 0.4 s to reach its full depth of half a percent, so short notes
            // stay nearly straight.
            double vib = 1 + 0.005 * std::min(1.0, t / 0.4) * std::sin(2 * kPi * 5.2 * t);
            double f = o.ilerle(hz * vib);
            double v = sinus(f) + 0.15 * sinus(2 * f) + 0.05 * sinus(3 * f) + 0.25 * nefesFiltre.isle(g.beyaz());
            return float(v * adsr(t, 0.06, 0.2, 0.8, 0.25, sn) * hiz);
        });
    }
    if (e == "kare") {  // bright bouncy pulse, plucked and filtered
        Osilator o;
        Biquad lp;
        return uret(sn + 0.15, [&](double t) {
            // Set anew for each sample: the cutoff falls from 4700 Hz at the start towards 1200
            // Hz, which gives the bright pluck.
            lp.ayarla(Biquad::AlcakGecis, 1200 + 3500 * std::exp(-t / 0.12), 0.9);
            double f = o.ilerle(hz);
            float v = kare(f, hz / kOrnekHizi, 0.3);
            return lp.isle(v) * adsr(t, 0.004, 0.15, 0.55, 0.1, sn * 0.85) * hiz * 0.6f;
        });
    }
    if (e == "marimba") {
        // There is no release here: the bar rings down on its own however long the note is held,
        // and sn only sets the buffer length.
        return uret(sn + 0.6, [&](double t) {
            double v = std::sin(2 * kPi * hz * t) * std::exp(-t / 0.3) + 0.3 * std::sin(2 * kPi * hz * 3.99 * t) * std::exp(-t / 0.05);
            return float(v * std::min(1.0, t / 0.002) * hiz);
        });
    }
    if (e == "bas") {  // round bass: sine with a little triangle bite
        Osilator o;
        return uret(sn + 0.15, [&](double t) {
            double f = o.ilerle(hz);
            double v = 0.8 * sinus(f) + 0.3 * ucgen(f) * std::exp(-t / 0.15);
            return float(v * adsr(t, 0.008, 0.3, 0.7, 0.1, sn * 0.9) * hiz);
        });
    }
    if (e == "zipbas") {  // bouncy plucked bass
        Osilator o;
        Biquad lp;
        return uret(sn + 0.1, [&](double t) {
            lp.ayarla(Biquad::AlcakGecis, 300 + 1500 * std::exp(-t / 0.06), 1.2);
            double f = o.ilerle(hz);
            float v = 0.6f * testere(f, hz / kOrnekHizi) + 0.6f * sinus(f);
            return lp.isle(v) * adsr(t, 0.004, 0.12, 0.5, 0.06, sn * 0.8) * hiz;
        });
    }
    if (e == "ped") {  // warm pad: detuned saws, slow swell, dark filter
        // Each saw needs its own oscillator, since each runs at its own frequency and keeps its
        // own phase.
        Osilator o[3];
        Biquad lp;
        lp.ayarla(Biquad::AlcakGecis, 1100, 0.6);
        // About 10 cents up and down. At 440 Hz the outer saws sit some 2.6 Hz from the middle
        // one, and the slow beating between them makes the pad wide.
        const double ayar[3] = {1.0, 1.006, 0.994};
        return uret(sn + 1.0, [&](double t) {
            double v = 0;
            for (int k = 0; k < 3; ++k) v += testere(o[k].ilerle(hz * ayar[k]), hz / kOrnekHizi);
            return lp.isle(float(v / 3)) * adsr(t, 0.6, 0.5, 0.8, 0.9, sn) * hiz;
        });
    }
    if (e == "arp") {  // soft triangle pluck
        Osilator o;
        return uret(sn + 0.4, [&](double t) {
            return ucgen(o.ilerle(hz)) * vurmali(t, 0.003, 0.22) * hiz;
        });
    }
    // drums
    if (e == "kick") {
        Osilator o;
        return uret(0.4, [&](double t) {
            // The pitch drops from 155 Hz to 45 Hz, reaching about 85 Hz after 0.04 s; this fall
            // is the thump.
            double hzt = 45 + 110 * std::exp(-t / 0.04);
            return sinus(o.ilerle(hzt)) * vurmali(t, 0.001, 0.12) * hiz;
        });
    }
    if (e == "trampet") {
        Biquad bp;
        bp.ayarla(Biquad::BantGecis, 1800, 0.8);
        return uret(0.3, [&](double t) {
            return (0.7f * bp.isle(g.beyaz()) * vurmali(t, 0.001, 0.06) + 0.4f * float(std::sin(2 * kPi * 190 * t)) * vurmali(t, 0.001, 0.04)) * hiz;
        });
    }
    if (e == "alkis") {
        Biquad bp;
        bp.ayarla(Biquad::BantGecis, 1300, 1.1);
        return uret(0.25, [&](double t) {
            // Three strikes 10 ms apart, the last with a longer decay, sound like several hands.
            double z = vurmali(t, 0.0005, 0.004) + vurmali(t - 0.01, 0.0005, 0.004) + vurmali(t - 0.02, 0.0005, 0.05);
            return bp.isle(g.beyaz()) * float(z) * hiz;
        });
    }
    if (e == "hat" || e == "shaker") {
        Biquad hp;
        hp.ayarla(Biquad::YuksekGecis, e == "hat" ? 7000 : 5000, 0.7);
        double tau = e == "hat" ? 0.03 : 0.05, atak = e == "hat" ? 0.0005 : 0.012;
        return uret(0.2, [&](double t) { return hp.isle(g.beyaz()) * vurmali(t, atak, tau) * hiz; });
    }
    // Instrument names are first checked here, while rendering, so the message carries no line
    // number.
    throw Hata{"unknown instrument '" + e + "'"};
}

// A small stereo room: parallel combs into series all-passes, slightly different per side.
struct Yanki {
    // b is a ring buffer whose length is the delay. What comes out is smoothed by sonum and fed
    // back, so each round is duller and quieter; fb must stay below 1 or the sound would never
    // die.
    struct Tarak { std::vector<float> b; size_t i = 0; float fb, sonum = 0, d = 0.25f;
        float isle(float x) { float y = b[i]; sonum = y * (1 - d) + sonum * d; b[i] = x + sonum * fb; if (++i == b.size()) i = 0; return y; } };
    struct Tum { std::vector<float> b; size_t i = 0;
        float isle(float x) { float y = b[i]; float v = -x + y; b[i] = x + y * 0.5f; if (++i == b.size()) i = 0; return v; } };
    std::array<Tarak, 4> tarak[2];
    std::array<Tum, 2> tum[2];
    Yanki() {
        // Unequal delays keep the echoes from falling together and ringing at one pitch.
        const int uzun[4] = {1557, 1617, 1491, 1422}, tumUzun[2] = {556, 441};
        for (int k = 0; k < 2; ++k) {
            // The right side is 37 samples longer: the first comb has 2491 samples on the left and
            // 2528 on the right. This difference turns the mono input into a stereo room.
            for (int i = 0; i < 4; ++i) tarak[k][i] = {std::vector<float>(size_t(uzun[i] * 1.6 + k * 37), 0.f), 0, 0.84f};
            for (int i = 0; i < 2; ++i) tum[k][i] = {std::vector<float>(size_t(tumUzun[i] + k * 23), 0.f), 0};
        }
    }
    // Advances every buffer by one sample, so it must be called exactly once per output sample, in
    // order.
    void isle(float x, float& l, float& r) {
        float out[2];
        for (int k = 0; k < 2; ++k) {
            float s = 0;
            for (auto& c : tarak[k]) s += c.isle(x);
            for (auto& a : tum[k]) s = a.isle(s);
            out[k] = s * 0.25f;
        }
        l = out[0]; r = out[1];
    }
};

Tampon isle(const Sarki& s) {
    const double vurusSn = 60.0 / s.tempo;
    // The extra 5 seconds catch releases, echoes and reverb that last beyond the final beat; they
    // are folded back below.
    const double uzunSn = s.uzunlukVurus() * vurusSn, kuyrukSn = 5.0;
    const size_t N = size_t(ornekSayisi(uzunSn + kuyrukSn));
    std::vector<float> L(N, 0.f), R(N, 0.f), gonder(N, 0.f);
    uint32_t tohum = 1;
    for (auto& ad : s.sira) {
        const Iz& z = s.izler.at(ad);
        // Keeps the power equal across the field: pan 0 gives about 0.707 on both sides, -1 gives
        // 1 and 0.
        float pl = float(std::cos((z.pan + 1) * kPi / 4)), pr = float(std::sin((z.pan + 1) * kPi / 4));
        for (auto& o : z.olaylar) {
            // Each note gets its own seed, so repeated hits do not sound identical, yet the same
            // song renders the same way every time.
            Tampon n = cal(z.enstruman, notaFrekansi(o.midi + z.kaydir), o.uzunVurus * vurusSn, o.hiz, ++tohum);
            size_t b = size_t(ornekSayisi(o.basVurus * vurusSn));
            for (size_t i = 0; i < n.size() && b + i < N; ++i) {
                float v = n[i] * z.ses;
                L[b + i] += v * pl;
                R[b + i] += v * pr;
                // The send is mono and taken before panning, after the track's level.
                gonder[b + i] += v * z.yanki;
            }
        }
    }
    Yanki y;
    // a gentle dotted-eighth echo feeds the room too, for the spacey shimmer
    size_t gecikme = size_t(ornekSayisi(0.75 * vurusSn));
    // At tempo 76 the delay is 0.75 * 60 / 76, about 0.59 s.
    std::vector<float> eko(N, 0.f);
    for (size_t i = 0; i < N; ++i) {
        // Reads the echo's own earlier output, so echoes repeat at 0.35, then about 0.12, then
        // 0.04 of the first level.
        float e = i >= gecikme ? eko[i - gecikme] * 0.35f : 0.f;
        eko[i] = gonder[i] + e;
        float l, r;
        y.isle(eko[i], l, r);
        // The echo itself is also heard dry, on the left only, and is not scaled by the song's
        // yanki.
        L[i] += float(s.yanki) * l + (i >= gecikme ? 0.25f * eko[i - gecikme] : 0.f);
        R[i] += float(s.yanki) * r;
    }
    // Fold everything that rings past the loop point onto the start: in a looping player the
    // end is heard over the beginning, so this is exactly what a seamless loop sounds like.
    const size_t D = size_t(ornekSayisi(uzunSn));
    for (size_t i = D; i < N; ++i) { L[i - D] += L[i]; R[i - D] += R[i]; }
    // Left and right samples alternate, which is why the calls in main pass 2 channels.
    Tampon lr(2 * D);
    for (size_t i = 0; i < D; ++i) { lr[2 * i] = L[i]; lr[2 * i + 1] = R[i]; }
    return lr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: pofito_music <song.sarki> <out.ogg> [out.wav]\n";
        return 2;
    }
    try {
        Sarki s = oku(argv[1]);
        Tampon lr = isle(s);
        // Done after the fold, so the loudness is set on the loop as it will be heard.
        if (!yukseklikAyarla(lr, 2, kOrnekHizi, kMuzikLufs, -1.5)) {
            std::cerr << argv[1] << ": the song is silent\n";
            return 1;
        }
        namespace fs = std::filesystem;
        fs::path ogg = argv[2], wav = argc == 4 ? argv[3] : "";
        // klipYaz takes a single name and two folders, so both files must share their stem and
        // have the usual endings.
        if (ogg.extension() != ".ogg" || (!wav.empty() && wav.extension() != ".wav") ||
            (!wav.empty() && wav.stem() != ogg.stem())) {
            std::cerr << "pofito_music: the outputs are <name>.ogg and <name>.wav\n";
            return 2;
        }
        std::error_code ec;
        if (!wav.empty()) fs::create_directories(wav.parent_path(), ec);
        KlipCikisi yaz{ogg.parent_path(), wav.empty() ? fs::path() : wav.parent_path(), 3.f};
        return klipYaz(yaz, ogg.stem().string(), lr, 2, kOrnekHizi) ? 0 : 1;
    } catch (const Hata& h) {
        std::cerr << argv[1] << ": " << h.mesaj << "\n";
        return 1;
    }
}
