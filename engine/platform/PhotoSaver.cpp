/*
 * Turns a picture into a JPEG in memory, then puts it on the disk in two steps. The encoder writes
 * through SDL_RWops callbacks that share one byte buffer, and that buffer goes to a hidden part
 * file which is then renamed. A failure on the way returns an empty path, and the platform hook
 * runs only after the rename.
 */
#include "engine/platform/PhotoSaver.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/platform/PictureFolders.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// A growing in-memory target for the encoder, so the file is written (and checked) by us.
struct MemoryTarget {
    std::vector<unsigned char> bytes;
    Sint64 pos = 0;
};

Sint64 memSize(SDL_RWops* rw) { return Sint64(static_cast<MemoryTarget*>(rw->hidden.unknown.data1)->bytes.size()); }
// Moves only the position, so a target past the end is accepted; one before the start gives -1 and
// keeps the old position.
Sint64 memSeek(SDL_RWops* rw, Sint64 off, int whence) {
    auto* m = static_cast<MemoryTarget*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? m->pos : Sint64(m->bytes.size());
    if (base + off < 0) return -1;
    m->pos = base + off;
    return m->pos;
}
size_t memRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t memWrite(SDL_RWops* rw, const void* p, size_t size, size_t n) {
    auto* m = static_cast<MemoryTarget*>(rw->hidden.unknown.data1);
    size_t len = size * n;
    // Grows only by what runs past the end: at position 10 of 12 bytes, writing 4 resizes to 14
    // and overwrites two.
    if (size_t(m->pos) + len > m->bytes.size()) m->bytes.resize(size_t(m->pos) + len);
    std::copy_n(static_cast<const unsigned char*>(p), len, m->bytes.begin() + m->pos);
    m->pos += Sint64(len);
    return n;
}
// Frees the SDL_RWops but not the MemoryTarget, which lives on encodeJpeg's stack and is read
// after the close.
int memClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

bool encodeJpeg(const Picture& pic, int quality, std::vector<unsigned char>& out) {
    if (pic.empty() || (pic.channels != 3 && pic.channels != 4)) return false;
    // The surface borrows these pixels without copying, so a short buffer would be read past its
    // end; 100 x 50 RGB needs 15000 bytes.
    if (pic.pixels.size() < size_t(pic.width) * pic.height * pic.channels) return false;
    Uint32 format = pic.channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pic.pixels.data()), pic.width, pic.height,
                                                        pic.channels * 8, pic.width * pic.channels, format);
    if (!s) return false;
    MemoryTarget target;
    SDL_RWops* rw = SDL_AllocRW();
    bool ok = false;
    if (rw) {
        rw->size = memSize;
        rw->seek = memSeek;
        rw->read = memRead;
        rw->write = memWrite;
        rw->close = memClose;
        rw->hidden.unknown.data1 = &target;
        // The 1 makes SDL_image close rw through memClose, so rw must not be touched afterwards.
        ok = IMG_SaveJPG_RW(s, rw, 1, quality) == 0;
    }
    SDL_FreeSurface(s);
    if (!ok || target.bytes.size() < 4) return false;
    out = std::move(target.bytes);
    return true;
}

// Every byte on the disk, or false (a full disk, a file-size limit, an unwritable folder).
bool writeWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The call stands before && ok so that it runs even after a failure; skipping fclose would
    // leak the handle.
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace

std::string savePictureJpeg(const Picture& picture, ApplicationPath where, const std::string& subdirectory,
                            const std::string& name, int quality) {
    std::string base = storageDirectory(where);
    if (base.empty() || name.empty()) return {};
    fs::path dir = subdirectory.empty() ? fs::path(base) : fs::path(base) / subdirectory;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) return {};

    std::vector<unsigned char> bytes;
    if (!encodeJpeg(picture, std::clamp(quality, 1, 100), bytes)) return {};

    fs::path final = dir / (name + ".jpg");
    fs::path part = dir / ("." + name + ".jpg.part");
    if (!writeWhole(part.string(), bytes)) {
        fs::remove(part, ec);
        return {};
    }
    // Replaces an older picture of the same name.
    fs::rename(part, final, ec);
    if (ec) {
        fs::remove(part, ec);
        return {};
    }
    platform::systemPictureSaved(final.string());
    return final.string();
}

}  // namespace engine
