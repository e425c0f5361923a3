#pragma once
// The figures of the connect-the-dots game, as the artist wrote them beside their pictures
// (art/dots/figurler.txt): for each, the key of its title in texts/noktalar.tsv, its picture
// and its chains of dots in the picture's pixels (y down), in joining order:
//
//   NoktaRoket<TAB>art/dots/roket.svg|300,36 372,150 ...|258,478 300,574 342,478
//
// A figure that a child could never finish (no chain, a chain without dots, a point that is
// not a number pair) is refused here, with the reason, so the scene never offers it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct NoktaFiguru {
    std::string anahtar;                           // title key: text and voice
    std::string resim;                             // the picture revealed at the end
    std::vector<std::vector<engine::Vec2>> guruplar;   // chains of dot positions (pixels, y down)
};

struct NoktaFiguruOkuma {
    std::vector<NoktaFiguru> figurler;   // the playable ones, in file order
    std::vector<std::string> sorunlar;   // one line per refused figure or unreadable line
};

NoktaFiguruOkuma NoktaFigurleriniOku(std::string_view icerik);

// Why this figure could never be finished; empty when it can.
std::string BitirilemezSebebi(const NoktaFiguru& f);

// Reads the figures file of the content folder; a missing file is one problem line.
NoktaFiguruOkuma NoktaFigurDosyasiniOku(const std::string& goreliYol = "art/dots/figurler.txt");
