#include "app/CApp.h"

#include "engine/Engine.h"

CApp::CApp() : engine(new Engine) {}

CApp::~CApp() {
    delete engine;
}
