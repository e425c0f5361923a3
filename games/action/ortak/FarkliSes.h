#pragma once
// Sounds that never come twice in a row: a hit, an explosion or a shot sounds different from
// the one heard just before. Collision and explosion sounds remember the last one under "SesNo"
// in the preference store, so the rule holds across a reset and from one game to the next.
#include <vector>

#include "engine/audio/SoundSource.h"

class SesYonetimi;

// An index among `adet` clips other than `onceki`: a random one that differs when there are
// two or more; with one clip that clip (0), with none -1. Never loops for ever.
int FarkliSesSec(int adet, int onceki);

// Plays a clip of `sesler` other than `onceki` as an effect; returns its index (-1: none).
int FarkliSesCal(SesYonetimi* ses, const std::vector<engine::AudioClip>& sesler, float seviye, int onceki);

// Plays a collision or explosion clip other than the one stored under "SesNo", stores it and
// returns its index (-1 when there is none to play; the store is then left as it was).
int CarpmaSesiCal(SesYonetimi* ses, const std::vector<engine::AudioClip>& sesler, float seviye);

// At a game's reset: the index under "SesNo" stays the one to avoid when it names one of
// `adet` clips; otherwise a random one is drawn and stored. Returns the index kept (-1: none).
int CarpmaSesiSifirla(int adet);
