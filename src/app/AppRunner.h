#pragma once
#include <functional>

#include "app/DemoOptions.h"

class CApp;

// The program entry shared by the engine's applications: builds the
// application with create, runs Init, Run and Exit, and turns a start-up
// failure (an exception carrying its message: SDL's, or the application's
// own) into that message on the standard error stream and exit status 1.
int RunApplication(const std::function<CApp*()>& create);

// The same for an application that takes the demo's options: reads them
// first, and ends with status 2 and a usage line on a bad argument.
int RunApplication(int argc, char** argv, CApp* (*create)(const DemoOptions& options));
