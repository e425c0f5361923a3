#pragma once
// Keeps a UI element at a width:height ratio: inside its parent (the whole picture shows, bars
// at the sides) or around it (the parent is covered, the rest is cut), or one side following
// the other. Used for live camera pictures and films on screens of any shape.
#include "engine/core/Component.h"

namespace engine::ui {

class AspectRatioFitter : public Comp<AspectRatioFitter> {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    Mode mode = Mode::FitInParent;
    float aspectRatio = 16.f / 9.f;   // width / height

    AspectRatioFitter() = default;
    AspectRatioFitter(Mode m, float ratio) : mode(m), aspectRatio(ratio) {}
};

}  // namespace engine::ui
