/*
 * Loads a whole sound into an SDL_mixer chunk and plays it on a free channel, registering with the
 * sound manager after a successful load.
 */
#include "audio/SoundEffect.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "audio/SoundManager.h"
#include "formats/io/Console.h"
#include "platform/Registry.h"

SoundEffect::SoundEffect(const std::string& path) : name(path) {
    if (!path.empty()) Load(path);
}

SoundEffect::~SoundEffect() {
    if (chunk) Mix_FreeChunk(chunk);
}

bool SoundEffect::Load(const std::string& path) {
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    // The 1 has the mixer close the stream once it is read; a file that cannot be opened leaves
    // chunk null and takes the failure path.
    chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "Failed to load sound: %s\n", path.c_str());
        return false;
    }
    name = path;
    if (gSoundManager) gSoundManager->AddEffect(this);
    return true;
}

void SoundEffect::Play(int32_t loops) {
    if (!chunk) return;
    if (Mix_PlayChannelTimed(-1, chunk, loops, -1) == -1)
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "Failed to play sound %s %s\n", name.c_str(),
                       SDL_GetError());
}
