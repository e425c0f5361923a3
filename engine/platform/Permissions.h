#pragma once
// The runtime-permission helper: asks the system for one permission by name and hands back one
// of three answers. A request is answered later on a phone (when the child has answered the
// system dialog), so it is a small object to wait on:
//
//   auto req = engine::requestPermission("android.permission.CAMERA");
//   co_await engine::until([r = req.get()] { return r->answered(); });
//   if (req->answer() == engine::PermissionAnswer::Granted) ...
//
// The desktop has no runtime permissions: every request is granted at once. Headless, the
// answers come from the automation's simulated services (the script verb `permission NAME
// ANSWER` queues one), in the order given, then "granted".
#include <memory>
#include <string>

namespace engine {

enum class PermissionAnswer {
    Granted,
    Denied,      // refused for good: the system will show no dialog again
    AskAgain,    // refused this time; asking again shows the dialog again
};

class PermissionRequest {
public:
    bool answered() const { return answered_; }
    PermissionAnswer answer() const { return answer_; }
    const std::string& name() const { return name_; }

    // platform side
    explicit PermissionRequest(std::string name) : name_(std::move(name)) {}
    void setAnswer(PermissionAnswer a) { answer_ = a; answered_ = true; }

private:
    std::string name_;
    bool answered_ = false;
    PermissionAnswer answer_ = PermissionAnswer::AskAgain;
};

std::shared_ptr<PermissionRequest> requestPermission(const std::string& name);

// "granted", "denied", "ask-again" (the words of the scripts); anything else is "ask-again".
PermissionAnswer permissionAnswerFromText(const std::string& text);

}  // namespace engine
