// Rasterises many SVG pictures with the game's own loader, each alone in its cell of a contact
// sheet on a pink checkerboard, so that a missing wedge or a hole (the checkerboard showing
// through) stands out when the artist looks over every picture at once.
// Build: g++ -std=c++20 svg_sayfa.cpp $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf) -o svg_sayfa
// Use:   svg_sayfa <out-prefix> <font.ttf> file.svg...   (writes <out-prefix>-1.png, -2.png, ...)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kSutun = 8, kSatir = 6, kHucre = 200, kResim = 160;

void damali(SDL_Surface* s, SDL_Rect r) {
    for (int y = r.y; y < r.y + r.h; y += 10)
        for (int x = r.x; x < r.x + r.w; x += 10) {
            bool koyu = ((x - r.x) / 10 + (y - r.y) / 10) % 2;
            SDL_Rect k{x, y, std::min(10, r.x + r.w - x), std::min(10, r.y + r.h - y)};
            SDL_FillRect(s, &k, koyu ? SDL_MapRGB(s->format, 230, 120, 200) : SDL_MapRGB(s->format, 250, 200, 235));
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <out-prefix> <font.ttf> file.svg...\n", argv[0]);
        return 2;
    }
    SDL_Init(0);
    TTF_Init();
    TTF_Font* yazi = TTF_OpenFont(argv[2], 13);
    const int adet = argc - 3, sayfaBasi = kSutun * kSatir;
    int hata = 0;
    for (int sayfa = 0; sayfa * sayfaBasi < adet; ++sayfa) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSutun * kHucre, kSatir * kHucre, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 40, 40, 40));
        for (int i = 0; i < sayfaBasi && sayfa * sayfaBasi + i < adet; ++i) {
            std::string yol = argv[3 + sayfa * sayfaBasi + i];
            SDL_Rect hucre{(i % kSutun) * kHucre + 4, (i / kSutun) * kHucre + 4, kHucre - 8, kHucre - 8};
            damali(s, hucre);
            SDL_RWops* rw = SDL_RWFromFile(yol.c_str(), "rb");
            SDL_Surface* r = rw ? IMG_LoadSizedSVG_RW(rw, 0, kResim) : nullptr;
            if (rw) SDL_RWclose(rw);
            if (!r) {
                std::fprintf(stderr, "%s: cannot rasterise (%s)\n", yol.c_str(), SDL_GetError());
                ++hata;
            } else {
                // A wide picture is fitted into the cell by its width.
                float k = std::min(1.f, float(kResim) / float(r->w));
                SDL_Rect hedef{hucre.x + (hucre.w - int(r->w * k)) / 2, hucre.y + 4, int(r->w * k), int(r->h * k)};
                SDL_SetSurfaceBlendMode(r, SDL_BLENDMODE_BLEND);
                SDL_BlitScaled(r, nullptr, s, &hedef);
                SDL_FreeSurface(r);
            }
            if (yazi) {
                std::string ad = yol.substr(yol.find_last_of('/') + 1);
                size_t klasor = yol.find_last_of('/', yol.find_last_of('/') - 1);
                if (klasor != std::string::npos) ad = yol.substr(klasor + 1);
                if (SDL_Surface* t = TTF_RenderUTF8_Blended(yazi, ad.c_str(), SDL_Color{0, 0, 0, 255})) {
                    SDL_Rect y{hucre.x + 2, hucre.y + hucre.h - t->h - 2, t->w, t->h};
                    SDL_BlitSurface(t, nullptr, s, &y);
                    SDL_FreeSurface(t);
                }
            }
        }
        std::string cikti = std::string(argv[1]) + "-" + std::to_string(sayfa + 1) + ".png";
        if (IMG_SavePNG(s, cikti.c_str()) != 0) ++hata;
        SDL_FreeSurface(s);
    }
    return hata ? 1 : 0;
}
