#pragma once
// Opacity and touch switches for a whole UI subtree: a dialog box fades with its text and
// buttons, and a half-faded or closing box can be made to let touches through.
#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Comp<CanvasGroup> {
public:
    float alpha = 1.f;            // multiplies the opacity of every graphic below
    bool blocksRaycasts = true;   // false: nothing below takes or blocks touches
    bool interactable = true;     // false: buttons and sliders below ignore presses
};

}  // namespace engine::ui
