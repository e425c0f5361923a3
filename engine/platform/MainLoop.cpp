// The desktop's run loop: a loop of paced turns that returns when the app quits.
#include "engine/core/App.h"
#include "engine/platform/MainLoop.h"

namespace engine {

void App::run(std::function<bool()> beforeFrame, std::function<void()> done) {
    while (running_) {
        if (beforeFrame && !beforeFrame()) break;
        step();
    }
    if (done) done();
}

namespace platform {
void scriptEnded(int) {}   // the exit status says it
}  // namespace platform

}  // namespace engine
