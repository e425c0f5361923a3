#include "hub/PofitoTik.h"

#include "engine/ui/Button.h"
#include "hub/GezegenIciYonetim.h"

// A tap while the narrator is already talking is not spent: the figure answers once per visit.
void PofitoTik::PointerDown() {
    if (!tiklanabilir || !yonetim || yonetim->Anlatiyor()) return;
    tiklanabilir = false;
    yonetim->PofitoTiklandi();
}

void AnlaticiPofitoDugme::Tiklandi() {
    if (!tiklanabilir) return;
    tiklanabilir = false;
    if (yonetim) yonetim->PofitoTiklandi();
}

void AnlaticiPofitoDugme::Update() {
    if (auto* b = object().get<engine::ui::Button>()) b->interactable = tiklanabilir;
}
