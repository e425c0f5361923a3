// The browser's permissions. Only the camera has one of its own: a camera request asks the
// browser (web/pofito-camera.js), and the answer arrives a few frames later, when the child has
// answered the browser's question:
//   granted                      -> Granted
//   refused (the browser will not ask again: its permission state is "denied")   -> Denied
//   the question closed without an answer (the state is still "prompt")          -> AskAgain
// Where the browser cannot tell its permission state, a refusal counts as for good; a request
// that fails for another reason (no camera, a camera busy elsewhere) is granted, and the booth
// finds out for itself when it opens the camera.
//
// Saving a photo needs no permission in a browser (the picture stays in the app's storage and
// is then offered as a share or a download): that request is granted at once, so the booth and
// the colouring game explain it once and from then on save without a word.
#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "engine/core/App.h"
#include "engine/platform/Permissions.h"

namespace engine {

namespace {

constexpr const char* kCamera = "android.permission.CAMERA";

EM_JS(int, pofito_camera_permission_ask, (), {
    return Module.pofitoCamera ? Module.pofitoCamera.requestPermission() : 0;
});
// -1 while the child has not answered; else 0 granted, 1 denied, 2 may ask again.
EM_JS(int, pofito_camera_permission_answer, (int id), {
    return Module.pofitoCamera ? Module.pofitoCamera.takeAnswer(id) : 0;
});

struct Pending {
    int id;
    std::shared_ptr<PermissionRequest> request;
};

std::vector<Pending>& pending() {
    static std::vector<Pending> list;
    return list;
}

// Hands out the answers that have come, at the start of each frame.
class WebPermissionSystem : public System {
public:
    const char* name() const override { return "web permissions"; }
    void beginFrame() override {
        auto& list = pending();
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](Pending& p) {
                                      const int a = pofito_camera_permission_answer(p.id);
                                      if (a < 0) return false;
                                      p.request->setAnswer(a == 0   ? PermissionAnswer::Granted
                                                           : a == 1 ? PermissionAnswer::Denied
                                                                    : PermissionAnswer::AskAgain);
                                      return true;
                                  }),
                   list.end());
    }
};

SystemRegistrar registrar(7, [] { return std::make_unique<WebPermissionSystem>(); });

}  // namespace

std::shared_ptr<PermissionRequest> requestPermission(const std::string& name) {
    auto req = std::make_shared<PermissionRequest>(name);
    const int id = name == kCamera ? pofito_camera_permission_ask() : 0;
    if (id > 0) pending().push_back({id, req});
    else req->setAnswer(PermissionAnswer::Granted);
    return req;
}

}  // namespace engine
