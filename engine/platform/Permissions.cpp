/*
 * Gives each request its answer before handing it back, so answered() is already true for the
 * caller.
 */
#include "engine/platform/Permissions.h"

#include "engine/automation/Simulated.h"
#include "engine/platform/Device.h"

namespace engine {

PermissionAnswer permissionAnswerFromText(const std::string& text) {
    if (text == "granted") return PermissionAnswer::Granted;
    if (text == "denied") return PermissionAnswer::Denied;
    return PermissionAnswer::AskAgain;
}

std::shared_ptr<PermissionRequest> requestPermission(const std::string& name) {
    auto req = std::make_shared<PermissionRequest>(name);
    PermissionAnswer a = PermissionAnswer::Granted;
    if (device().simulated()) {
        // Each simulated request uses up one queued answer; with none left, the Granted set above
        // stands.
        auto& queue = automation::simulated().permissionAnswers[name];
        if (!queue.empty()) {
            a = permissionAnswerFromText(queue.front());
            queue.pop_front();
        }
    }
    req->setAnswer(a);
    return req;
}

}  // namespace engine
