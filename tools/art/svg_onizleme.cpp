// Rasterises SVG pictures with the same loader the game uses and writes PNGs, so the artist
// sees exactly what a child will see (the loader ignores parts of SVG that browsers draw).
// Build: g++ -std=c++20 svg_onizleme.cpp $(pkg-config --cflags --libs sdl2 SDL2_image) -o svg_onizleme
// Use:   svg_onizleme <height-px> <out-dir> file.svg...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <height-px> <out-dir> file.svg...\n", argv[0]);
        return 2;
    }
    int height = std::atoi(argv[1]);
    std::string outDir = argv[2];
    int failures = 0;
    for (int i = 3; i < argc; ++i) {
        std::string path = argv[i];
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 0, height) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!s) {
            std::fprintf(stderr, "%s: cannot rasterise (%s)\n", path.c_str(), SDL_GetError());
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
