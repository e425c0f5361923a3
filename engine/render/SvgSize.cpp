/*
 * Works on the text of an SVG's root start tag without a full XML parse. The tag is located first,
 * its width, height and viewBox are read, and from these comes either the natural size or a copy
 * of the document with a new root. The copy differs in the root's size, viewBox and aspect
 * attributes alone, so the shapes keep their own coordinates. Input that cannot be read or does
 * not qualify gives an empty optional, which callers must handle.
 */
#include "engine/core/CharConv.h"
#include "engine/render/SvgSize.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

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
        // The name must follow white space, so the `width` in `stroke-width` is passed over and
        // the search goes on behind it.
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
    auto [end, ec] = engine::fromChars(v.data(), v.data() + v.size(), x);
    if (ec != std::errc()) return std::nullopt;
    // Whatever follows the number is the unit: `12pt` leaves `pt` and gives 12 / 72 * 96 = 16
    // pixels.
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

}  // namespace

namespace {

// Where the root element's start tag is: its attributes run from `attrs` to `close` ('>').
struct Root { size_t start = 0, attrs = 0, close = 0; };

std::optional<Root> findRoot(std::string_view text) {
    // the first start tag after the prolog, comments and a doctype
    size_t at = 0;
    for (;;) {
        at = text.find('<', at);
        if (at == std::string_view::npos) return std::nullopt;
        std::string_view rest = text.substr(at);
        const char* skipTo = rest.starts_with("<!--") ? "-->" : rest.starts_with("<?") ? "?>" : rest.starts_with("<!") ? ">" : nullptr;
        if (!skipTo) break;
        // Each of these blocks is skipped as a whole, so a `<svg` inside a comment is not taken
        // for the root.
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
    // For a self-closing root the end moves back onto the slash, which keeps it out of the
    // attributes and lets a rewritten root still close itself.
    if (close > after && text[close - 1] == '/') --close;
    return Root{at, after, close};
}

struct RootSize { float w, h; std::optional<Vec2> boxMin, boxSize; };

std::optional<RootSize> rootSize(std::string_view tag) {
    std::optional<float> w, h;
    if (auto a = attribute(tag, "width")) {
        w = length(*a);
        if (!w) return std::nullopt;   // a unit the rasteriser resolves its own way
    }
    if (auto a = attribute(tag, "height")) {
        h = length(*a);
        if (!h) return std::nullopt;
    }
    RootSize r{};
    if (auto vb = attribute(tag, "viewBox")) {
        std::string_view v = *vb;
        float n[4];
        const char* p = v.data();
        const char* e = v.data() + v.size();
        bool ok = true;
        for (float& x : n) {
            while (p < e && (isSpace(*p) || *p == ',')) ++p;
            auto [next, ec] = engine::fromChars(p, e, x);
            if (ec != std::errc()) { ok = false; break; }
            p = next;
        }
        if (ok && n[2] > 0 && n[3] > 0) {
            r.boxMin = Vec2{n[0], n[1]};
            r.boxSize = Vec2{n[2], n[3]};
        }
    }
    // A missing or non-positive side is taken from the viewBox on its own: width 200 with a
    // viewBox of 100 x 50 and no height gives 200 x 50.
    if (!w || *w <= 0) { if (!r.boxSize) return std::nullopt; w = r.boxSize->x; }   // else sized by its shapes' bounds
    if (!h || *h <= 0) { if (!r.boxSize) return std::nullopt; h = r.boxSize->y; }
    // Written as a negated test so that a NaN is refused as well.
    if (!(*w > 0 && *h > 0 && *w < 1e6f && *h < 1e6f)) return std::nullopt;
    r.w = *w;
    r.h = *h;
    return r;
}

}  // namespace

std::optional<Vec2> svgNaturalSize(std::string_view text) {
    auto root = findRoot(text);
    if (!root) return std::nullopt;
    auto r = rootSize(text.substr(root->attrs, root->close - root->attrs));
    if (!r) return std::nullopt;
    return Vec2{std::ceil(r->w), std::ceil(r->h)};
}

namespace {
std::optional<std::string> rewriteRoot(std::string_view text, int w, int h, int y0, int y1, bool anyShape) {
    // Rows are half-open and must lie inside the asked picture; past this check `h` and the
    // strip's height are above zero, which the divisions below rely on.
    if (w <= 0 || h <= 0 || y0 < 0 || y1 > h || y1 <= y0) return std::nullopt;
    auto root = findRoot(text);
    if (!root) return std::nullopt;
    std::string_view tag = text.substr(root->attrs, root->close - root->attrs);
    auto r = rootSize(tag);
    // The new root writes its own preserveAspectRatio, and an element may not carry the same
    // attribute twice.
    if (!r || attribute(tag, "preserveAspectRatio")) return std::nullopt;
    Vec2 boxMin = r->boxMin.value_or(Vec2{0, 0});
    Vec2 box = r->boxSize.value_or(Vec2{r->w, r->h});
    // The whole picture must map its viewBox onto itself without a margin, and the asked size
    // must keep its shape, so a strip's rows are the whole picture's rows.
    float aspect = box.x / box.y;
    // The picture's own shape must match its viewBox to one part in ten thousand. The asked size
    // may be off by two parts in `h`, which leaves room for rounding to whole pixels: 2% at a
    // height of 100.
    if (std::fabs(r->w / r->h - aspect) > 1e-4f * aspect ||
        (!anyShape && std::fabs(float(w) / float(h) - aspect) > 2.f / float(h) * aspect))
        return std::nullopt;
    // Lengths in percent are of the viewport, and user-space gradients are placed in it: both
    // would change with the strip's viewBox.
    if (text.find("userSpaceOnUse") != std::string_view::npos) return std::nullopt;
    for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        // The nearest `<` before the percent sign tells the element it stands in. Gradients and
        // their stops are let through; a percent sign elsewhere, even in plain text, refuses the
        // document.
        size_t open = text.rfind('<', at);
        std::string_view el = open == std::string_view::npos ? std::string_view{} : text.substr(open + 1);
        if (!(el.starts_with("linearGradient") || el.starts_with("radialGradient") || el.starts_with("stop")))
            return std::nullopt;
    }
    // For a 100 x 50 viewBox at 400 x 200 a row is 0.25 units, so rows 50 to 100 get the viewBox 0
    // 12.5 100 12.5 and a size of 400 x 50.
    float unitsPerRow = box.y / float(h);
    char head[256];
    std::snprintf(head, sizeof head, " width=\"%d\" height=\"%d\" viewBox=\"%.9g %.9g %.9g %.9g\" preserveAspectRatio=\"none\"", w,
                  y1 - y0, boxMin.x, boxMin.y + unitsPerRow * float(y0), box.x, unitsPerRow * float(y1 - y0));
    // the root's other attributes stay; its size and viewBox are replaced
    std::string attrs(tag);
    for (const char* name : {"width", "height", "viewBox"}) {
        size_t at = 0;
        while ((at = attrs.find(name, at)) != std::string::npos) {
            size_t end = at + std::strlen(name);
            if (at == 0 || !isSpace(attrs[at - 1])) { at = end; continue; }
            size_t e = end;
            while (e < attrs.size() && isSpace(attrs[e])) ++e;
            if (e >= attrs.size() || attrs[e] != '=') { at = end; continue; }
            ++e;
            while (e < attrs.size() && isSpace(attrs[e])) ++e;
            if (e >= attrs.size() || (attrs[e] != '"' && attrs[e] != '\'')) return std::nullopt;
            size_t close = attrs.find(attrs[e], e + 1);
            if (close == std::string::npos) return std::nullopt;
            // `at` stays put after the erase, so a repeated attribute is found and removed too.
            attrs.erase(at, close + 1 - at);
        }
    }
    std::string out;
    out.reserve(text.size() + 160);
    out.append(text.substr(0, root->attrs));
    out.append(head);
    out.append(attrs);
    out.append(text.substr(root->close));
    return out;
}

}  // namespace

std::optional<std::string> svgStrip(std::string_view text, int w, int h, int y0, int y1) {
    return rewriteRoot(text, w, h, y0, y1, false);
}

// Takes all rows and drops the check on the asked shape; the root's preserveAspectRatio of none
// then stretches the viewBox to fill it.
std::optional<std::string> svgStretched(std::string_view text, int w, int h) { return rewriteRoot(text, w, h, 0, h, true); }

}  // namespace engine
