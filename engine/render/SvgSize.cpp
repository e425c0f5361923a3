#include "engine/render/SvgSize.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The value of attribute `name` inside one start tag, or nothing.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        size_t end = at + name.size();
        bool startsWord = at > 0 && isSpace(tag[at - 1]);
        at = end;
        if (!startsWord) continue;
        while (end < tag.size() && isSpace(tag[end])) ++end;
        if (end >= tag.size() || tag[end] != '=') continue;
        ++end;
        while (end < tag.size() && isSpace(tag[end])) ++end;
        if (end >= tag.size() || (tag[end] != '"' && tag[end] != '\'')) continue;
        char quote = tag[end];
        size_t close = tag.find(quote, end + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(end + 1, close - end - 1);
    }
    return std::nullopt;
}

// A length in pixels at 96 dpi; nothing for a percentage, a font-relative unit or junk.
std::optional<float> length(std::string_view v) {
    while (!v.empty() && isSpace(v.front())) v.remove_prefix(1);
    while (!v.empty() && isSpace(v.back())) v.remove_suffix(1);
    float x = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), x);
    if (ec != std::errc()) return std::nullopt;
    std::string_view unit(end, size_t(v.data() + v.size() - end));
    const float dpi = 96.f;
    if (unit.empty() || unit == "px") return x;
    if (unit == "pt") return x / 72.f * dpi;
    if (unit == "pc") return x / 6.f * dpi;
    if (unit == "mm") return x / 25.4f * dpi;
    if (unit == "cm") return x / 2.54f * dpi;
    if (unit == "in") return x * dpi;
    return std::nullopt;
}

// The viewBox's width and height ("minX minY width height", spaces or commas between).
std::optional<Vec2> viewBoxSize(std::string_view v) {
    float n[4];
    const char* p = v.data();
    const char* e = v.data() + v.size();
    for (float& x : n) {
        while (p < e && (isSpace(*p) || *p == ',')) ++p;
        auto [next, ec] = std::from_chars(p, e, x);
        if (ec != std::errc()) return std::nullopt;
        p = next;
    }
    return Vec2{n[2], n[3]};
}

}  // namespace

std::optional<Vec2> svgNaturalSize(std::string_view text) {
    // the root element: the first start tag after the prolog, comments and a doctype
    size_t at = 0;
    for (;;) {
        at = text.find('<', at);
        if (at == std::string_view::npos) return std::nullopt;
        std::string_view rest = text.substr(at);
        const char* skipTo = rest.starts_with("<!--") ? "-->" : rest.starts_with("<?") ? "?>" : rest.starts_with("<!") ? ">" : nullptr;
        if (!skipTo) break;
        size_t end = text.find(skipTo, at + 2);
        if (end == std::string_view::npos) return std::nullopt;
        at = end + std::strlen(skipTo);
    }
    size_t after = at + 4;
    if (text.compare(at, 4, "<svg") != 0 || after >= text.size() ||
        !(isSpace(text[after]) || text[after] == '>' || text[after] == '/'))
        return std::nullopt;   // not an SVG document
    size_t close = text.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = text.substr(at + 4, close - at - 4);

    std::optional<float> w, h;
    if (auto a = attribute(tag, "width")) {
        w = length(*a);
        if (!w) return std::nullopt;   // a unit the rasteriser resolves its own way
    }
    if (auto a = attribute(tag, "height")) {
        h = length(*a);
        if (!h) return std::nullopt;
    }
    if (!w || !h || *w <= 0 || *h <= 0) {
        auto vb = attribute(tag, "viewBox");
        std::optional<Vec2> box = vb ? viewBoxSize(*vb) : std::nullopt;
        if (!box || box->x <= 0 || box->y <= 0) return std::nullopt;   // sized by its shapes' bounds
        if (!w || *w <= 0) w = box->x;
        if (!h || *h <= 0) h = box->y;
    }
    if (!(*w > 0 && *h > 0 && *w < 1e6f && *h < 1e6f)) return std::nullopt;
    return Vec2{std::ceil(*w), std::ceil(*h)};
}

}  // namespace engine
