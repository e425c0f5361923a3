/*
 * Reads content files through SDL_RWops, with open() as the single place where a relative path is
 * resolved. Since folders are not scanned, list() filters the text of two index files at the
 * content root, so a file absent from both is not found by it.
 */
#include "engine/platform/Asset.h"

#include <algorithm>

#include "engine/core/App.h"

namespace engine::asset {

SDL_RWops* open(const std::string& relative) { return SDL_RWFromFile(assetPath(relative).c_str(), "rb"); }

std::optional<std::string> readAll(const std::string& relative) {
    SDL_RWops* rw = open(relative);
    if (!rw) return std::nullopt;
    std::string out;
    char buf[16384];
    size_t n;
    while ((n = SDL_RWread(rw, buf, 1, sizeof buf)) > 0) out.append(buf, n);
    SDL_RWclose(rw);
    return out;
}

bool exists(const std::string& relative) {
    SDL_RWops* rw = open(relative);
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

std::vector<std::string> list(const std::string& folder, const std::string& extension) {
    std::vector<std::string> out;
    // The added slash keeps "art" from also matching "artwork/a.svg"; an empty folder matches
    // every line.
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (const char* index : {"index.txt", "generated-index.txt"}) {
        auto text = readAll(index);
        // Either index may be missing; the other still counts.
        if (!text) continue;
        size_t start = 0;
        while (start < text->size()) {
            size_t end = text->find('\n', start);
            if (end == std::string::npos) end = text->size();
            std::string line = text->substr(start, end - start);
            start = end + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind(prefix, 0) != 0) continue;
            if (!extension.empty() && (line.size() < extension.size() ||
                                       line.compare(line.size() - extension.size(), extension.size(), extension) != 0))
                continue;
            out.push_back(line);
        }
    }
    std::sort(out.begin(), out.end());
    // A path may stand in both indexes; unique() drops only neighbouring repeats, so the sort has
    // to come first.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace engine::asset
