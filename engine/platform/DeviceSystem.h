#pragma once
// What the device services ask of the system they run on, one file per target:
// engine/platform/DeviceLinux.cpp on the desktop, engine/platform/web/DeviceWeb.cpp in the
// browser. Device (Device.cpp) keeps the simulation and the checks common to both.
#include <string>

namespace engine::platform {

bool systemNetworkUp();                       // some network that leaves this machine is up
void systemOpenUrl(const std::string& url);   // a web or mail address, already checked
std::string systemDeviceModel();
std::string systemOsName();

}  // namespace engine::platform
