// Rasterises the app icon (an SVG) into the desktop's hicolor sizes, at build time:
//   pofito_icon <icon.svg> <out-dir> <name> <size>...
// writes <out-dir>/<size>x<size>/apps/<name>.png for each size.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Takes the sizes one by one and, for each, loads the SVG afresh at that size and saves it as a
// PNG in a folder named after the size. A bad size or an unreadable picture ends the run at once,
// leaving the sizes already written in place, while a failed save only marks the exit status and
// the loop goes on.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: pofito_icon <icon.svg> <out-dir> <name> <size>...\n");
        return 2;
    }
    int hata = 0;
    for (int i = 4; i < argc; ++i) {
        int boyut = std::atoi(argv[i]);
        if (boyut < 8 || boyut > 1024) {
            std::fprintf(stderr, "pofito_icon: bad size %s\n", argv[i]);
            return 2;
        }
        SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, boyut, boyut) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!s) {
            std::fprintf(stderr, "pofito_icon: cannot read %s: %s\n", argv[1], SDL_GetError());
            return 1;
        }
        std::filesystem::path klasor = std::filesystem::path(argv[2]) / (std::to_string(boyut) + "x" + std::to_string(boyut)) / "apps";
        // With an error code this call does not throw; a folder that could not be made shows up as
        // a failed save below.
        std::error_code ec;
        std::filesystem::create_directories(klasor, ec);
        std::string yol = (klasor / (std::string(argv[3]) + ".png")).string();
        if (IMG_SavePNG(s, yol.c_str()) != 0) {
            std::fprintf(stderr, "pofito_icon: cannot write %s: %s\n", yol.c_str(), SDL_GetError());
            hata = 1;
        }
        SDL_FreeSurface(s);
    }
    return hata;
}
