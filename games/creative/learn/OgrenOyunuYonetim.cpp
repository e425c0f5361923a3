/*
 * Runs the learn game as a chain of facts: a lit button accepts a touch, the touch starts its
 * voice and typing together, and when both have ended the next button lights or, after the fourth,
 * the game ends. yazianimasyon holds the running sentence, so a new touch or a reset can stop it.
 * fullText is shared with the narration: a reset puts the narration text there, a touch the fact
 * in capitals.
 */
#include "games/creative/learn/OgrenOyunuYonetim.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "frame/Daktilo.h"
#include "games/creative/learn/OgrenDugme.h"
#include "planets/Gezegen.h"
#include "shell/Metinler.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"

using namespace engine;

// Gives null for an id outside 0 to 3 or a button not set, so callers test the result, not the id.
OgrenDugme* OgrenOyunuYonetim::dugme(int id) const {
    Object* d[4] = {d1, d2, d3, d4};
    return (id >= 0 && id < 4 && d[id]) ? d[id]->get<OgrenDugme>() : nullptr;
}

void OgrenOyunuYonetim::Yak(int id) {
    if (auto* b = dugme(id)) {
        b->DugmeAcik();
        if (b->efekt) b->efekt->show();
    }
}

void OgrenOyunuYonetim::Started() {
    // Only the entered planet is shown; its object holds the four facts.
    auto* oy = OyunYonetimi::Bul();
    std::string girilen = oy ? Kirp(oy->girilengezegenadi) : std::string();
    if (gezegenAdiYazi) gezegenAdiYazi->text = girilen;
    // Stays null when no child carries the entered name; DugmeTiklandi then ignores every touch.
    gezegen = nullptr;
    if (icGezegenler)
        for (Object* c : icGezegenler->children()) {
            auto* g = c->get<Gezegen>();
            bool bu = g && GezegenAdi(g->gezegenAdi) == girilen;
            c->setActive(bu);
            if (bu) gezegen = c;
        }
    MiniOyun::Started();
}

void OgrenOyunuYonetim::SifirlamaIslemleri() {
    // A sentence left running would light the next button, or end the game, after the reset.
    yazianimasyon.stop();
    for (int i = 0; i < 4; ++i)
        if (auto* b = dugme(i)) {
            b->DugmeKapali();
            if (b->efekt) b->efekt->hide();
        }
    if (yazi) {
        yazi->text.clear();
        // The fact box comes up with the first fact; empty, it would only peek out from under
        // the narration box.
        if (Object* kutu = yazi->object().parent()) kutu->hide();
    }
    currentText.clear();
    if (ogrenSesKaynak) ogrenSesKaynak->stop();
    if (harfSesKaynak) harfSesKaynak->stop();
    // The frame's typewriter types fullText while narrating; here that is the narration text.
    fullText = anlatimBilgi;
}

void OgrenOyunuYonetim::OyunaOzelBasla() { Yak(0); }

void OgrenOyunuYonetim::DugmeTiklandi(Object* d) {
    auto* b = d ? d->get<OgrenDugme>() : nullptr;
    // A touched button stays lit, so a fact can be heard again; the chain then goes on from that
    // button's id.
    if (!b || !b->aktif || !gezegen) return;
    int id = b->id;
    if (b->efekt) b->efekt->hide();
    auto* g = gezegen->get<Gezegen>();
    if (!g || id < 0 || id >= int(g->ogrenCumleler.size())) return;
    const OgrenSinif& s = g->ogrenCumleler[size_t(id)];
    if (sesYonetim) {
        sesYonetim->Sus();   // the child asked for the fact: it is heard alone
        sesYonetim->OzelKaynaktaSesCal(ogrenSesKaynak, s.cumleses, s.sesSeviyesi, false);
        sesYonetim->OzelKaynaktaSesCal(harfSesKaynak, harfSes, harfSesSeviye, true);
    }
    gecikme = s.sure;
    fullText = metin::BuyukHarf(Kirp(s.cumle));
    if (Object* kutu = yazi ? yazi->object().parent() : nullptr) kutu->show();
    // Starting again from another lit button ends the sentence that was being typed.
    yazianimasyon.stop();
    yazianimasyon = start(ShowText(id));
}

Sequence OgrenOyunuYonetim::ShowText(int id) {
    co_await Daktilo(yazi, fullText, gecikme, harfSesKaynak);
    currentText = fullText;
    // The voice can outlast the typing. A paused voice counts as unfinished, or the next button
    // would light while CumleyiTut holds the sentence.
    co_await until([this] { return !ogrenSesKaynak || (!ogrenSesKaynak->isPlaying() && !ogrenSesKaynak->isPaused()); });
    if (id < 3) {
        Yak(id + 1);
    } else {
        oyunbitti = true;
        OyunBitti();
    }
    yazianimasyon = {};
}

// Can be called again and again: it pauses only a playing voice and resumes only a paused one, so
// a finished sentence is not restarted.
void OgrenOyunuYonetim::CumleyiTut(bool tut) {
    if (!ogrenSesKaynak) return;
    if (tut && ogrenSesKaynak->isPlaying()) ogrenSesKaynak->pause();
    else if (!tut && ogrenSesKaynak->isPaused()) ogrenSesKaynak->resume();
}

void OgrenOyunuYonetim::OyunaOzelIlerleme() { CumleyiTut(sesYonetim && sesYonetim->KonusuyorMu()); }

void OgrenOyunuYonetim::remap(const ObjectMap& m) {
    MiniOyun::remap(m);
    gezegenAdiYazi = m(gezegenAdiYazi);
    icGezegenler = m(icGezegenler);
    gezegen = m(gezegen);
    d1 = m(d1);
    d2 = m(d2);
    d3 = m(d3);
    d4 = m(d4);
    yazi = m(yazi);
    ogrenSesKaynak = m(ogrenSesKaynak);
}
