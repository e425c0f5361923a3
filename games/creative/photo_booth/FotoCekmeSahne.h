#pragma once
// The photo booth's parts in the scene that hosts it (built by FotoCekmeSahne.cpp).
#include <functional>

namespace engine {
class Object;
}
class FotoCekmeYonetimi;

// Builds the booth under the host's canvas: the live view overlay (`fotoPanel`), its controls,
// the photo menu, the permission prompt and the toast label. `arkasiDursun(true)` is called
// while the booth stands in front of the host, and `false` once it has gone, so the host's own
// touch-driven play (the menu's drags) waits behind it; the host wires its back key to the
// booth's `KameraAcKapat` and `IptalTiklandi` itself.
FotoCekmeYonetimi* FotoKabiniKur(engine::Object* ui, std::function<void(bool)> arkasiDursun);
