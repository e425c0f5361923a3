#include "engine/automation/Describe.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/TextLabel.h"

namespace engine::automation {

namespace {
std::string quoted(const std::string& s) {
    std::string o = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') o += '\\';
        if (c == '\n') { o += "\\n"; continue; }
        o += c;
    }
    return o + "\"";
}
}  // namespace

std::optional<Vec2> screenCenterOf(const Object& o) {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    return cam->worldToScreen(o.position().xy());
}

std::optional<std::string> labelTextOf(const Object& o) {
    if (auto* t = o.get<TextLabel>()) return t->text;
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> describe(const Object& o) {
    std::vector<std::pair<std::string, std::string>> out;
    if (auto* g = o.get<Graphic>()) {
        if (g->sprite().valid()) out.emplace_back("sprite", quoted(g->sprite().path));
        char b[32];
        std::snprintf(b, sizeof b, "%.4g", g->color.a);
        out.emplace_back("opacity", b);
    }
    if (auto t = labelTextOf(o)) out.emplace_back("text", quoted(*t));
    return out;
}

}  // namespace engine::automation
