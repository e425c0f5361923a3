#pragma once
// The photo booth's parts in the menu scene (built by FotoCekmeSahne.cpp).
namespace engine {
class Object;
}
class FotoCekmeYonetimi;
class MenuYonetimi;

// Builds the booth under the menu's canvas: the live view overlay (which becomes the menu's
// `kameraPanel`), its controls, the photo menu, the permission prompt and the toast label.
FotoCekmeYonetimi* FotoKabiniKur(engine::Object* ui, MenuYonetimi* menu);
