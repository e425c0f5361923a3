#pragma once
// UI graphics: pictures, live pictures and text drawn in a UiRect on a canvas.
// Their place in the drawing order comes from their canvas (layer, order) and the hierarchy
// (parents under children, earlier siblings under later ones); Graphic::drawLayer and
// orderInLayer are not used for them. A graphic with raycastTarget takes touches, and so blocks
// whatever lies behind it.
#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

class UiGraphic : public Graphic {
public:
    bool raycastTarget = true;

    DrawKey drawKey() const override;
    // The screen point lies on this graphic's rect (whatever its opacity).
    bool hitTest(Vec2 screen) const;
    // Opacity as drawn: own colour times the canvas groups and button dimming above it.
    Color drawnColor() const;

protected:
    // The rect's corners on screen (TL, TR, BR, BL); false when not laid out on a canvas.
    bool corners(Vec2 out[4]) const;
    // Corners on screen of a sub-rect given in the element's own frame.
    bool cornersOf(const Rect& local, Vec2 out[4]) const;
};

// The part of `rect` a picture of `natural` size fills when it keeps its proportions, centred.
Rect fitAspect(Rect rect, Vec2 natural);

class Image : public Comp<Image, UiGraphic> {
public:
    Sprite picture;
    bool preserveAspect = false;    // keep the picture's proportions inside the rect
    float fillAmount = 1.f;         // 0..1 of the picture shown, from the left (gauges)

    Image() = default;
    explicit Image(Sprite s, Color c = {}) : picture(std::move(s)) { color = c; }

    Sprite sprite() const override { return picture; }
    void setSprite(const Sprite& s) override { picture = s; }
    // Sizes the rect to the picture's natural size (picture units = reference pixels).
    void setNativeSize();

    void draw(Renderer& r) override;
};

// A live picture (camera, video frame, capture); re-uploaded when its version changes.
class RawImage : public Comp<RawImage, UiGraphic> {
public:
    PicturePtr picture;
    Rect uvRect{{0, 0}, {1, 1}};    // the part shown; a reversed range mirrors

    void draw(Renderer& r) override;
};

class Text : public Comp<Text, UiGraphic> {
public:
    std::string text;               // UTF-8
    float fontSize = 48;            // reference pixels
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;               // wrap words at the rect's width
    float outlineWidth = 0;         // reference pixels
    Color outlineColor{0, 0, 0, 1};
    std::string font;               // empty = the game's rounded font
    float lineSpacing = 1.f;
    // Above 0: a text taller than its rect is drawn smaller, in steps down to this size
    // (reference pixels), until it fits. A typewriter's label fits `fitText`, the whole text it
    // is typing, so the size holds while the letters come.
    float minFontSize = 0;
    std::string fitText;

    Text() { raycastTarget = false; }
    explicit Text(std::string t, float size = 48) : Text() { text = std::move(t); fontSize = size; }

    void draw(Renderer& r) override;
    // The text block it drew last, in screen pixels (zero before its first drawing).
    Vec2 drawnSize() const { return drawn_; }

private:
    Vec2 drawn_{0, 0};
    float fittedPixelSize(Renderer& r, TextStyle style, float maxWidth, float height);
    std::string fitKey_;
    float fitPixels_ = 0;

    // Being typed: `text` is the start of `fitText`. It is then drawn as the lines of fitText,
    // where they stand in the finished text.
    bool typing() const;
    const Renderer::TextBlock& typedLayout(Renderer& r, const TextStyle& style, float maxWidth);
    struct TypedLine { size_t line = 0, length = 0; };   // bytes of that line shown (0: none part shown)
    struct Typed {
        struct Made {   // what the layout was made for, beside the text
            std::string font;
            long pixels = 0, outline = 0;
            int width = 0;
            HAlign align = HAlign::Center;
            bool wrap = false;
            bool operator==(const Made&) const = default;
        };
        std::string text;
        Made made;
        Renderer::TextBlock block;
        TypedLine partial;   // the line drawn in part last time
    } typed_;
};

}  // namespace engine::ui
