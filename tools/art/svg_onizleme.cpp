// Rasterises SVG pictures with the same loader the game uses and writes PNGs, so the artist
// sees exactly what a child will see (the loader ignores parts of SVG that browsers draw).
// With --sayfa it lays many pictures, each alone in its cell, on contact sheets over a pink
// checkerboard, so that a missing wedge or a hole (the checkerboard showing through) stands out
// when the artist looks over every picture at once.
// Build: g++ -std=c++20 svg_onizleme.cpp $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf) -o svg_onizleme
// Use:   svg_onizleme <height-px> <out-dir> file.svg...
//        svg_onizleme --sayfa <out-prefix> <font.ttf> file.svg...   (<out-prefix>-1.png, -2.png, ...)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

SDL_Surface* yukle(const std::string& path, int height) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 0, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) std::fprintf(stderr, "%s: cannot rasterise (%s)\n", path.c_str(), SDL_GetError());
    return s;
}

// "folder/file.svg" of a path.
std::string kisaAd(const std::string& path) {
    size_t son = path.find_last_of('/');
    size_t klasor = son == std::string::npos || son == 0 ? std::string::npos : path.find_last_of('/', son - 1);
    return klasor == std::string::npos ? path : path.substr(klasor + 1);
}

constexpr int kSutun = 8, kSatir = 6, kHucre = 200, kResim = 160;

void damali(SDL_Surface* s, SDL_Rect r) {
    for (int y = r.y; y < r.y + r.h; y += 10)
        for (int x = r.x; x < r.x + r.w; x += 10) {
            bool koyu = ((x - r.x) / 10 + (y - r.y) / 10) % 2;
            SDL_Rect k{x, y, std::min(10, r.x + r.w - x), std::min(10, r.y + r.h - y)};
            SDL_FillRect(s, &k, koyu ? SDL_MapRGB(s->format, 230, 120, 200) : SDL_MapRGB(s->format, 250, 200, 235));
        }
}

int sayfalar(const std::string& onEk, const char* font, char** yollar, int adet) {
    TTF_Init();
    TTF_Font* yazi = TTF_OpenFont(font, 13);
    const int sayfaBasi = kSutun * kSatir;
    int hata = 0;
    for (int sayfa = 0; sayfa * sayfaBasi < adet; ++sayfa) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSutun * kHucre, kSatir * kHucre, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 40, 40, 40));
        for (int i = 0; i < sayfaBasi && sayfa * sayfaBasi + i < adet; ++i) {
            std::string yol = yollar[sayfa * sayfaBasi + i];
            SDL_Rect hucre{(i % kSutun) * kHucre + 4, (i / kSutun) * kHucre + 4, kHucre - 8, kHucre - 8};
            damali(s, hucre);
            if (SDL_Surface* r = yukle(yol, kResim)) {
                // A wide picture is fitted into the cell by its width.
                float k = std::min(1.f, float(kResim) / float(r->w));
                SDL_Rect hedef{hucre.x + (hucre.w - int(r->w * k)) / 2, hucre.y + 4, int(r->w * k), int(r->h * k)};
                SDL_SetSurfaceBlendMode(r, SDL_BLENDMODE_BLEND);
                SDL_BlitScaled(r, nullptr, s, &hedef);
                SDL_FreeSurface(r);
            } else {
                ++hata;
            }
            if (!yazi) continue;
            if (SDL_Surface* t = TTF_RenderUTF8_Blended(yazi, kisaAd(yol).c_str(), SDL_Color{0, 0, 0, 255})) {
                SDL_Rect y{hucre.x + 2, hucre.y + hucre.h - t->h - 2, t->w, t->h};
                SDL_BlitSurface(t, nullptr, s, &y);
                SDL_FreeSurface(t);
            }
        }
        std::string cikti = onEk + "-" + std::to_string(sayfa + 1) + ".png";
        if (IMG_SavePNG(s, cikti.c_str()) != 0) ++hata;
        SDL_FreeSurface(s);
    }
    return hata ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::strcmp(argv[1], "--sayfa") == 0) return sayfalar(argv[2], argv[3], argv + 4, argc - 4);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <height-px> <out-dir> file.svg...\n"
                             "       %s --sayfa <out-prefix> <font.ttf> file.svg...\n", argv[0], argv[0]);
        return 2;
    }
    int height = std::atoi(argv[1]);
    std::string outDir = argv[2];
    int failures = 0;
    for (int i = 3; i < argc; ++i) {
        std::string path = argv[i];
        SDL_Surface* s = yukle(path, height);
        if (!s) {
            ++failures;
            continue;
        }
        std::string base = path.substr(path.find_last_of('/') + 1);
        std::string dir = path.substr(0, path.find_last_of('/'));
        std::string folder = dir.substr(dir.find_last_of('/') + 1);
        std::string out = outDir + "/" + folder + "__" + base.substr(0, base.size() - 4) + ".png";
        IMG_SavePNG(s, out.c_str());
        SDL_FreeSurface(s);
    }
    return failures ? 1 : 0;
}
