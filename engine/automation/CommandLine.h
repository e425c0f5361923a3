#pragma once
namespace engine {
// Parses the options, starts the game (windowed or headless), runs a script if given.
int runFromCommandLine(int argc, char** argv);
}
