/*
 * Encodes float samples to Ogg Vorbis with libvorbis, decodes them back, and searches for the gain
 * that makes the encoded clip measure as loud as its source. klipYaz drives the rest: each try
 * scales a copy, writes it through oggYaz to a temporary file, reads that back with oggOku and
 * compares the two levels. Only after the search does yerineKoy rename the temporary file onto the
 * final name.
 */
#include "OggYaz.h"

#include "Yukseklik.h"

#include <vorbis/vorbisenc.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdio>

namespace ses {

namespace {

// Drains pages from the stream to the file. With hepsi false a page comes out only once libogg has
// gathered enough for one; with true the remaining packets are forced out, even as a short page.
bool sayfalariYaz(ogg_stream_state& os, FILE* f, bool hepsi) {
    ogg_page sayfa;
    while (hepsi ? ogg_stream_flush(&os, &sayfa) : ogg_stream_pageout(&os, &sayfa)) {
        if (std::fwrite(sayfa.header, 1, size_t(sayfa.header_len), f) != size_t(sayfa.header_len)) return false;
        if (std::fwrite(sayfa.body, 1, size_t(sayfa.body_len), f) != size_t(sayfa.body_len)) return false;
    }
    return true;
}

// The renamed-into-place write shared by both formats.
bool yerineKoy(const std::filesystem::path& gecici, const std::filesystem::path& hedef, bool yazildi) {
    std::error_code ec;
    if (yazildi) std::filesystem::rename(gecici, hedef, ec);
    if (!yazildi || ec) {
        std::fprintf(stderr, "ses: cannot write %s%s%s\n", hedef.string().c_str(), ec ? ": " : "", ec ? ec.message().c_str() : "");
        std::filesystem::remove(gecici, ec);
        return false;
    }
    return true;
}

}  // namespace

bool oggYaz(const std::string& yol, const Tampon& ornekler, int kanal, int hiz, float kalite) {
    if (kanal < 1 || hiz <= 0) return false;
    FILE* f = std::fopen(yol.c_str(), "wb");
    if (!f) { std::fprintf(stderr, "ses: cannot write %s\n", yol.c_str()); return false; }

    vorbis_info vi;
    vorbis_info_init(&vi);
    // The encoder takes quality as -0.1..1, so a kalite of 4 becomes 0.4.
    if (vorbis_encode_init_vbr(&vi, kanal, hiz, kalite / 10.f) != 0) {
        std::fprintf(stderr, "ses: the Vorbis encoder refuses %d channels at %d Hz\n", kanal, hiz);
        vorbis_info_clear(&vi);
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // A fixed serial number: the same sound gives the same bytes on every build.
    ogg_stream_init(&os, 0x506f6669);

    bool tamam = true;
    {
        ogg_packet kimlik, yorum, kod;
        vorbis_analysis_headerout(&vd, &vc, &kimlik, &yorum, &kod);
        ogg_stream_packetin(&os, &kimlik);
        ogg_stream_packetin(&os, &yorum);
        ogg_stream_packetin(&os, &kod);
        tamam = sayfalariYaz(os, f, true);   // the audio starts on a page of its own
    }

    // A frame is one sample per channel: 10000 stereo floats make 5000 frames, sent as 4096, then
    // 904, then a zero-length round that ends the stream. A leftover partial frame is not encoded.
    const size_t kare = ornekler.size() / size_t(kanal), parca = 4096;
    size_t i = 0;
    bool bitti = false;
    while (tamam && !bitti) {
        size_t n = std::min(parca, kare - i);
        if (n > 0) {
            float** tampon = vorbis_analysis_buffer(&vd, int(n));
            for (size_t k = 0; k < n; ++k)
                for (int c = 0; c < kanal; ++c) tampon[c][k] = ornekler[(i + k) * size_t(kanal) + size_t(c)];
            vorbis_analysis_wrote(&vd, int(n));
            i += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);   // the end: the last page carries the exact length
            bitti = true;
        }
        // One write can complete several blocks or none, so whatever is ready is drained before
        // more samples go in.
        while (tamam && vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet p;
            while (vorbis_bitrate_flushpacket(&vd, &p)) {
                ogg_stream_packetin(&os, &p);
                tamam = tamam && sayfalariYaz(os, f, false);
            }
        }
    }
    tamam = tamam && sayfalariYaz(os, f, true);

    // vorbis_info goes last because the encoder state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    tamam = std::ferror(f) == 0 && tamam;
    // fclose flushes buffered data and can itself fail; it stands left of && so the file is closed
    // even after an earlier error.
    tamam = std::fclose(f) == 0 && tamam;
    if (!tamam) std::fprintf(stderr, "ses: write failed for %s\n", yol.c_str());
    return tamam;
}

bool oggOku(const std::string& yol, Tampon& t, int& kanal, int& hiz) {
    OggVorbis_File vf;
    if (ov_fopen(yol.c_str(), &vf) != 0) return false;
    const vorbis_info* vi = ov_info(&vf, -1);
    kanal = vi ? vi->channels : 0;
    hiz = vi ? int(vi->rate) : 0;
    t.clear();
    bool tamam = kanal > 0;
    while (tamam) {
        float** pcm = nullptr;
        int bolum = 0;
        // Gives frames per channel, 0 at the end and a negative value on an error, in which case
        // the samples decoded so far stay in t.
        long n = ov_read_float(&vf, &pcm, 4096, &bolum);
        if (n == 0) break;
        if (n < 0) { tamam = false; break; }
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < kanal; ++c) t.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    return tamam;
}

bool klipYaz(const KlipCikisi& c, const std::string& ad, const Tampon& ornekler, int kanal, int hiz) {
    std::filesystem::path ogg = c.klasor / (ad + ".ogg"), oggGecici = c.klasor / (ad + ".ogg.tmp");
    const double hedef = duyulanSeviye(ornekler, kanal, hiz);
    // How far the encoded clip's level is off for a correction of `db` before encoding. The
    // codec's choices shift with the gain, so the answer is not smooth: a step that overshoots
    // is halved back (bisection), and the best correction found is the one kept.
    auto kodla = [&](double db, double& fark) {
        Tampon kodlanan = ornekler;
        const float kazanc = dbdenKazanc(db);
        for (float& v : kodlanan) v *= kazanc;
        if (!oggYaz(oggGecici.string(), kodlanan, kanal, hiz, c.kalite)) return false;
        Tampon geri;
        int k = 0, h = 0;
        // A positive fark means the clip came out too quiet, in dB. When a level can't be measured
        // or the file can't be read it becomes 0, which the search takes as on target.
        fark = std::isfinite(hedef) && oggOku(oggGecici.string(), geri, k, h) ? hedef - duyulanSeviye(geri, k, h) : 0.0;
        if (!std::isfinite(fark)) fark = 0;
        return true;
    };
    double db = 0, fark = 0;
    bool yazildi = kodla(db, fark);
    double enIyi = db, enIyiFark = fark;
    // corrections known to leave the clip too quiet (alt) and too loud (ust), once both are
    bool altVar = fark > 0, ustVar = fark < 0;
    double alt = db, ust = db;
    for (int tur = 0; yazildi && tur < 8 && std::fabs(enIyiFark) >= 0.02; ++tur) {
        // Until both sides are known, step by the measured error; afterwards halve the interval.
        // With a target of -16, a first result of -16.3 makes db 0.3; if that measures -15.9, the
        // next try is 0.15.
        db = altVar && ustVar ? (alt + ust) / 2 : db + fark;
        yazildi = kodla(db, fark);
        if (std::fabs(fark) < std::fabs(enIyiFark)) { enIyi = db; enIyiFark = fark; }
        if (fark > 0) { alt = db; altVar = true; }
        else { ust = db; ustVar = true; }
    }
    // The temporary file holds the last try, so the best one is encoded again when they differ.
    if (yazildi && db != enIyi) yazildi = kodla(enIyi, fark);
    if (!yerineKoy(oggGecici, ogg, yazildi)) return false;
    if (c.wavKlasoru.empty()) return true;
    std::filesystem::path wav = c.wavKlasoru / (ad + ".wav"), wavGecici = c.wavKlasoru / (ad + ".wav.tmp");
    std::error_code ec;
    std::filesystem::create_directories(wav.parent_path(), ec);
    // The WAV gets the samples without the correction gain. If it fails, the result is false
    // although the new Ogg is already in place.
    return yerineKoy(wavGecici, wav, wavYaz(wavGecici.string(), ornekler, kanal, hiz));
}

}  // namespace ses
