#pragma once
// Starting and stopping a game session: the preference store in the data folder, then the app.
#include <string>

#include "engine/core/App.h"

namespace engine::automation {

// Opens the preference store and starts the app; false when the app could not start.
bool startSession(const AppConfig& cfg);
void endSession();

}  // namespace engine::automation
