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

// Character i (from 1) is due `i` x `delay` seconds (game time) after the start; each frame the
// label shows every character due by then, so the text keeps to its clock at any frame rate,
// also when several characters fall into one frame. The label starts empty, is complete after
// length x delay, and one delay later the sequence stops `harfSesKaynak` (may be null) and
// ends. Start it on the owning component:
//   co_await Daktilo(anlatimYazi, fullText, delay, harfSesKaynak);
// `yazi` must live as long as the owner (same scene).
engine::Sequence Daktilo(engine::ui::Text* yazi, std::string metin, float delay, engine::SoundSource* harfSesKaynak);
