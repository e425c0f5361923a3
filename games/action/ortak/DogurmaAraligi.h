#pragma once
// The flight games send things faster as the goal nears: one every 2 s until a third of the
// way, every second until half of it, every half second after that.
inline float DogurmaAraligi(float dist, float mesafe) {
    if (dist > mesafe / 2) return 0.5f;
    if (dist > mesafe / 3) return 1.f;
    return 2.f;
}
