/*
 * Creates the engine as soon as the application is built and defines the destructor here, where
 * Engine is a complete type, as the unique_ptr member requires.
 */
#include "app/CApp.h"

#include "engine/Engine.h"

CApp::CApp() : engine(std::make_unique<Engine>()) {}

CApp::~CApp() = default;
