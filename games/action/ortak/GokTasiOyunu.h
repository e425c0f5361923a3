#pragma once
// What a meteor asks of the game it falls in: the knock-back when it hits what counts there,
// and the progress bar that shakes. The fire-dodge, meteor-dodge and planet-defence managers
// offer it; the meteor tells them apart by their kind (GokTasi.h).
namespace engine::ui {
class Slider;
}

class GokTasiOyunu {
public:
    virtual void Gerile() = 0;
    virtual engine::ui::Slider* Cubuk() const = 0;

protected:
    ~GokTasiOyunu() = default;
};
