#pragma once
#include "app/DemoOptions.h"

class CApp;

// The program entry shared by the engine's applications: reads the options,
// builds the application with them, runs Init, Run and Exit, and turns an SDL
// start-up failure into its message and exit status 1 (2 for bad options).
int RunApplication(int argc, char** argv, CApp* (*create)(const DemoOptions& options));
