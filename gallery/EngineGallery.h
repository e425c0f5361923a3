#pragma once
// The engine gallery scene ("EngineGallery") shows every kind of drawing. Other parts of the
// engine add their own corner to it without touching the gallery:
//
//   static GallerySection uiSection("ui", [](engine::Scene&) { ...create UI objects... });
//
// Sections are built after the drawing showcase, in the order their names sort.
#include <functional>
#include <string>

#include "engine/core/Scene.h"

struct GallerySection {
    GallerySection(const std::string& name, std::function<void(engine::Scene&)> build);
};
