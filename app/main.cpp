// pofito: the game. See --help.
#include "engine/automation/CommandLine.h"

int main(int argc, char** argv) { return engine::runFromCommandLine(argc, argv); }
