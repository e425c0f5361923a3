/*
 * Ties timed sequences to the component that started them, so that stopping or destroying it ends
 * them, and derives a readable kind from its run-time type.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/SequenceRunner.h"

namespace engine {

Component::~Component() { sequences().stopOwnedBy(this); }

SequenceHandle Component::start(Sequence s) {
    auto h = s.release();
    if (!h) return {};
    auto st = sequences().add(h, this);
    sequences().resume(st);
    return SequenceHandle(st);
}

void Component::stopAll() { sequences().stopOwnedBy(this); }

std::string Component::kind() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && d) ? d : mangled;
    std::free(d);
    auto pos = name.rfind("::");
    // Only the part after the last "::" stays: "engine::Door" gives "Door".
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

}  // namespace engine
