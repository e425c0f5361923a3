#include "engine/render/PictureCache.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace engine {

uint64_t contentHash(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

namespace {

constexpr char kMagic[4] = {'P', 'F', 'R', 'S'};
constexpr uint32_t kVersion = 2;   // 2: the check covers the header too

struct Header {
    char magic[4];
    uint32_t version;
    uint64_t content;     // the picture file's hash
    uint32_t w, h;
    uint32_t format;      // SDL pixel format of the pixels
    uint32_t payload;     // bytes of coded pixels after the header
    uint64_t check;       // hash of the header's fields above and of the coded pixels
};
static_assert(sizeof(Header) == 40);

// A header that lies (another pixel format, another size) would pass a check of the pixels
// alone and draw every picture wrong, so the check covers everything before it as well.
uint64_t entryCheck(const Header& hd, const std::vector<uint32_t>& coded) {
    std::string all(reinterpret_cast<const char*>(&hd), offsetof(Header, check));
    all.append(reinterpret_cast<const char*>(coded.data()), coded.size() * 4);
    return contentHash(all);
}

// Runs of equal pixels, the rest as literals: flat vector art shrinks to a few percent and
// decodes at memory speed. A control word n < 0x80000000 is n literal pixels that follow;
// otherwise (n & 0x7fffffff) copies of the one pixel that follows.
void encode(const uint32_t* px, size_t n, std::vector<uint32_t>& out) {
    size_t i = 0;
    while (i < n) {
        size_t run = 1;
        while (i + run < n && px[i + run] == px[i] && run < 0x7fffffff) ++run;
        if (run >= 3) {
            out.push_back(0x80000000u | uint32_t(run));
            out.push_back(px[i]);
            i += run;
            continue;
        }
        size_t start = i, lit = 0;
        while (i < n) {   // literals up to the next run of three
            if (i + 2 < n && px[i] == px[i + 1] && px[i] == px[i + 2]) break;
            ++i;
            ++lit;
        }
        out.push_back(uint32_t(lit));
        out.insert(out.end(), px + start, px + start + lit);
    }
}

bool decode(const uint32_t* in, size_t words, uint32_t* px, size_t n) {
    size_t at = 0, o = 0;
    while (at < words) {
        uint32_t c = in[at++];
        size_t count = c & 0x7fffffffu;
        if (count == 0 || count > n - o) return false;
        if (c & 0x80000000u) {
            if (at >= words) return false;
            uint32_t v = in[at++];
            std::fill(px + o, px + o + count, v);
        } else {
            if (count > words - at) return false;
            std::memcpy(px + o, in + at, count * 4);
            at += count;
        }
        o += count;
    }
    return o == n;
}

}  // namespace

PictureCache::PictureCache(std::string folder) : folder_(std::move(folder)) {}

std::string PictureCache::entryPath(uint64_t content, int w, int h) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.px", static_cast<unsigned long long>(content), w, h);
    return folder_ + "/" + name;
}

SDL_Surface* PictureCache::load(uint64_t content, int w, int h) const {
    if (!enabled() || w <= 0 || h <= 0) return nullptr;
    std::string path = entryPath(content, w, h);
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    Header hd{};
    Sint64 size = SDL_RWsize(rw);
    bool ok = size >= Sint64(sizeof hd) && SDL_RWread(rw, &hd, sizeof hd, 1) == 1 &&
              std::memcmp(hd.magic, kMagic, 4) == 0 && hd.version == kVersion && hd.content == content &&
              hd.w == uint32_t(w) && hd.h == uint32_t(h) && hd.payload % 4 == 0 &&
              Sint64(sizeof hd) + Sint64(hd.payload) == size && SDL_BITSPERPIXEL(hd.format) == 32;
    std::vector<uint32_t> coded;
    if (ok) {
        coded.resize(hd.payload / 4);
        ok = coded.empty() || SDL_RWread(rw, coded.data(), hd.payload, 1) == 1;
    }
    SDL_RWclose(rw);
    SDL_Surface* s = nullptr;
    if (ok) ok = entryCheck(hd, coded) == hd.check;
    if (ok) ok = (s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, hd.format)) != nullptr;
    if (ok && s->pitch == w * 4) ok = decode(coded.data(), coded.size(), static_cast<uint32_t*>(s->pixels), size_t(w) * h);
    else if (ok) ok = false;
    if (!ok) {
        if (s) SDL_FreeSurface(s);
        std::remove(path.c_str());   // torn or stale: rasterise again and write it anew
        return nullptr;
    }
    return s;
}

bool PictureCache::store(uint64_t content, SDL_Surface* s) const {
    if (!enabled() || !s || s->format->BytesPerPixel != 4 || s->w <= 0 || s->h <= 0) return false;
    std::vector<uint32_t> coded;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // rows are coded one after the other, as if the picture were one long row
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch);
        if (s->pitch == s->w * 4) {
            encode(row, size_t(s->w) * s->h, coded);
            break;
        }
        encode(row, size_t(s->w), coded);
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    Header hd{};
    std::memcpy(hd.magic, kMagic, 4);
    hd.version = kVersion;
    hd.content = content;
    hd.w = uint32_t(s->w);
    hd.h = uint32_t(s->h);
    hd.format = s->format->format;
    hd.payload = uint32_t(coded.size() * 4);
    hd.check = entryCheck(hd, coded);

    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::string path = entryPath(content, s->w, s->h);
    std::string tmp = path + ".tmp" + std::to_string(::getpid());
    SDL_RWops* rw = SDL_RWFromFile(tmp.c_str(), "wb");
    if (!rw) return false;
    bool ok = SDL_RWwrite(rw, &hd, sizeof hd, 1) == 1 &&
              (coded.empty() || SDL_RWwrite(rw, coded.data(), coded.size() * 4, 1) == 1);
    ok = SDL_RWclose(rw) == 0 && ok;
    // only a whole entry ever carries the final name
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

}  // namespace engine
