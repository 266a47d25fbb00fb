#pragma once

class GraphicsCore;
class TextureManager;
class WindowManager;
class EventManager;
class Utils;
class SoundManager;
class ShaderManager;
class Camera;
class CameraManager;
class FontManager;
class Logger;
class LightManager;
class GameObjectManager;

// The engine's managers, one each, created and destroyed by the Engine and
// null outside its lifetime.
extern GraphicsCore* gGraphicsCore;
extern TextureManager* gTextureManager;
extern WindowManager* gWindowManager;
extern EventManager* gEventManager;
extern Utils* gUtils;
extern SoundManager* gSoundManager;
extern ShaderManager* gShaderManager;
extern Camera* gCamera;
extern CameraManager* gCameraManager;
extern FontManager* gFontManager;
extern Logger* gLogger;
extern LightManager* gLightManager;
extern GameObjectManager* gGameObjectManager;
