#pragma once
// Starting and stopping a game session: the preference store in the data folder, then the app.
#include <string>

#include "engine/core/App.h"

namespace engine::automation {

std::string defaultDataDir();
// The per-user cache folder for rasterised pictures (what may be thrown away at any time).
std::string defaultCacheDir();
// Opens the preference store and starts the app; false when the app could not start.
bool startSession(const AppConfig& cfg);
void endSession();

}  // namespace engine::automation
