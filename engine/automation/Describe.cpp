#include "engine/automation/Describe.h"
#include "engine/automation/Json.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine::automation {

namespace {
std::string quoted(const std::string& s) { return jsonString(s); }
std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}
}  // namespace

std::optional<Vec2> screenCenterOf(const Object& o) {
    if (auto p = ui::screenCenter(o)) return p;
    if (ui::canvasOf(o)) return std::nullopt;   // on a canvas but not laid out (hidden canvas)
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    return cam->worldToScreen(o.position().xy());
}

std::optional<std::string> labelTextOf(const Object& o) {
    if (auto* t = o.get<ui::Text>()) return t->text;
    if (auto* t = o.get<TextLabel>()) return t->text;
    // A button's label usually sits on a child.
    for (Object* c : o.children()) {
        if (auto* t = c->get<ui::Text>()) return t->text;
        if (auto* t = c->get<TextLabel>()) return t->text;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> describe(const Object& o) {
    std::vector<std::pair<std::string, std::string>> out;
    if (auto* g = o.get<Graphic>()) {
        if (g->sprite().valid()) out.emplace_back("sprite", quoted(g->sprite().path));
        out.emplace_back("opacity", num(g->color.a));
    }
    if (auto* t = o.get<ui::Text>()) out.emplace_back("text", quoted(t->text));
    else if (auto* t = o.get<TextLabel>()) out.emplace_back("text", quoted(t->text));
    if (auto* s = o.get<ui::Slider>()) out.emplace_back("slider", num(s->value()));
    if (auto* a = o.get<Animator>()) {
        out.emplace_back("animState", quoted(a->currentState()));
        std::string trig = "[";
        for (size_t i = 0; i < a->triggersSet().size(); ++i) trig += (i ? ", " : "") + quoted(a->triggersSet()[i]);
        out.emplace_back("triggers", trig + "]");
        if (const auto* c = a->controllerData()) {
            std::string flags = "{";
            bool first = true;
            for (const auto& f : c->flags) {
                const std::string& name = f.name;
                flags += (first ? "" : ", ") + quoted(name) + ": " + (a->getBool(name) ? "true" : "false");
                first = false;
            }
            out.emplace_back("flags", flags + "}");
        }
    }
    // --- sound sources: what each one plays now, at what level ---
    if (auto* src = o.get<SoundSource>()) {
        AudioSystem& a = audio();
        out.emplace_back("soundVolume", num(src->volume()));
        std::string clips = "[", levels = "[";
        auto names = a.clipsOf(*src);
        auto lv = a.levels(*src);
        for (size_t i = 0; i < names.size(); ++i) clips += (i ? ", " : "") + quoted(names[i]);
        for (size_t i = 0; i < lv.size(); ++i) levels += (i ? ", " : "") + num(lv[i]);
        out.emplace_back("soundPlaying", src->isPlaying() ? "true" : "false");
        out.emplace_back("soundClips", clips + "]");
        out.emplace_back("soundLevels", levels + "]");
    }
    return out;
}

}  // namespace engine::automation
