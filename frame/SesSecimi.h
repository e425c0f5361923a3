#pragma once
// The games that play one of several similar sounds (hits, dots) never play the same one twice
// in a row, also not across games and runs: the last one is kept under "SesNo".
//
// A random index in [0, adet) other than the one stored under "SesNo", stored there in turn.
// With fewer than two sounds there is nothing to vary: 0 (and the draw cannot loop forever).
int SonSestenFarkliSesNo(int adet);

// A random index in [0, adet) other than `onceki` (a sound a game remembers itself, such as
// the last shot); with fewer than two sounds 0.
int OncekindenFarkliSesNo(int adet, int onceki);

// At a reset: the index stored under "SesNo" while it names one of `adet` sounds (the last
// sound heard stays the one to avoid, also across a reset), else a random one; stored again.
int KayitliSesNo(int adet);
