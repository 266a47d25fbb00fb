/*
 * Wraps one SDL_mixer music stream. A non-empty path is loaded at once, a successful load
 * registers the piece with the sound manager, and Play stops the manager's current music first.
 */
#include "audio/Music.h"

#include <SDL_mixer.h>

#include "audio/SoundManager.h"
#include "formats/io/Console.h"
#include "platform/Registry.h"

Music::Music(const std::string& path) : name(path) {
    if (!path.empty()) Load(path);
}

Music::~Music() {
    if (gSoundManager) gSoundManager->StopMusic();
    if (music) Mix_FreeMusic(music);
}

bool Music::Load(const std::string& path) {
    music = Mix_LoadMUS(path.c_str());
    if (!music) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "Failed to load music %s\n", path.c_str());
        return false;
    }
    name = path;
    if (gSoundManager) gSoundManager->AddMusic(this);
    return true;
}

void Music::Play(int32_t loops) {
    if (!music) return;
    if (gSoundManager) gSoundManager->StopMusic();
    Mix_PlayMusic(music, loops);
}
