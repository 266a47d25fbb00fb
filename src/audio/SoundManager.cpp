#include "audio/SoundManager.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "audio/Music.h"
#include "audio/SoundEffect.h"
#include "formats/io/Console.h"

namespace {
int32_t ClampVolume(int32_t volume) {
    return std::clamp(volume, 0, static_cast<int32_t>(MIX_MAX_VOLUME));
}

template <typename T>
void RemoveFirst(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
}  // namespace

SoundManager::SoundManager() {
    SDL_Init(SDL_INIT_AUDIO);
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 4096) != 0) {
        Console::Write(ConsoleLevel::Warning, ConsoleStream::Out, "Unable to open audio\n");
        // Only the audio part goes: the engine runs on silently, with its
        // window and events intact.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    audioOpen = true;
}

SoundManager::~SoundManager() {
    for (SoundEffect* effect : effects) delete effect;
    effects.clear();
    StopMusic();
    for (Music* music : musics) delete music;
    musics.clear();
    if (audioOpen) Mix_CloseAudio();
}

void SoundManager::AddEffect(SoundEffect* effect) {
    effects.push_back(effect);
}

void SoundManager::AddMusic(Music* music) {
    musics.push_back(music);
}

void SoundManager::RemoveEffect(SoundEffect* effect) {
    if (!effect) return;
    RemoveFirst(effects, effect);
    delete effect;
}

void SoundManager::RemoveMusic(Music* music) {
    if (!music) return;
    RemoveFirst(musics, music);
    delete music;
}

void SoundManager::PlayEffect(uint32_t index, int32_t loops) {
    if (index < effects.size()) effects[index]->Play(loops);
}

void SoundManager::PlayMusic(uint32_t index, int32_t loops) {
    if (index < musics.size()) musics[index]->Play(loops);
}

void SoundManager::StopMusic() {
    if (audioOpen && Mix_PlayingMusic() == 1) Mix_HaltMusic();
}

void SoundManager::SetEffectsVolume(int32_t volume) {
    volume = ClampVolume(volume);
    if (audioOpen) Mix_Volume(-1, volume);
    effectsVolume = volume;
}

void SoundManager::SetMusicVolume(int32_t volume) {
    volume = ClampVolume(volume);
    if (audioOpen) Mix_VolumeMusic(volume);
    musicVolume = volume;
}
