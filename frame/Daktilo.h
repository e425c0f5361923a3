#pragma once
// The typewriter: a text appears one character (Unicode code point) at a time.
#include <cstddef>
#include <string>

#include "engine/core/Sequence.h"

namespace engine {
class SoundSource;
namespace ui {
class Text;
}
}  // namespace engine

// Code points in a UTF-8 text (a broken byte counts as one character).
size_t KarakterSayisi(const std::string& utf8);
// The first `n` code points of a UTF-8 text (all of it when it is shorter).
std::string IlkKarakterler(const std::string& utf8, size_t n);

// For i = 0 .. length: show the first i characters in `yazi`, wait `delay` seconds (game time).
// Then stop `harfSesKaynak` (may be null). The label starts empty, is complete after
// length x delay and the sequence ends one delay later. Start it on the owning component:
//   co_await Daktilo(anlatimYazi, fullText, delay, harfSesKaynak);
// `yazi` must live as long as the owner (same scene).
engine::Sequence Daktilo(engine::ui::Text* yazi, std::string metin, float delay, engine::SoundSource* harfSesKaynak);
