#pragma once
// Beside a colour's counter ("1/3"), as many small rocks as are wanted: faint while missing,
// bright once in the bay. A child who cannot read counts the pictures; one rock too many shows
// as a bright rock past the row's end.
#include <cstdint>

namespace engine {
class Object;
}

// `sayac`: the counter's box (its picture of the colour's rock is its child "tas").
void SayacResimleriniGuncelle(engine::Object* sayac, int32_t sayi, int32_t maks);
// The small rock for the `sayi`-th rock counted (1 the first), the counter's own picture when
// there is no such one yet; none without a counter.
engine::Object* SayacinResmi(engine::Object* sayac, int32_t sayi);
