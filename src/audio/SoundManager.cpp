/*
 * Opens the audio device once and holds the registered effects and music pieces as unique_ptrs, so
 * removal or the manager's end destroys them. Playback goes by index in order of registration, and
 * an index out of range does nothing. When the device cannot open, audioOpen stays false: mixer
 * calls that need the device are skipped, while volumes are still clamped and stored.
 */
#include "audio/SoundManager.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "audio/Music.h"
#include "audio/SoundEffect.h"
#include "formats/io/Console.h"

namespace {
int32_t ClampVolume(int32_t volume) {
    // MIX_MAX_VOLUME is 128, so 200 becomes 128 and -5 becomes 0.
    return std::clamp(volume, 0, static_cast<int32_t>(MIX_MAX_VOLUME));
}

// Takes the first entry holding item out of the list, destroying it; an
// item the list does not hold is destroyed on its own.
template <typename T>
void RemoveFirst(std::vector<std::unique_ptr<T>>& list, T* item) {
    auto it = std::find_if(list.begin(), list.end(),
                           [item](const std::unique_ptr<T>& held) { return held.get() == item; });
    if (it != list.end())
        list.erase(it);
    else
        delete item;
}
}  // namespace

SoundManager::SoundManager() {
    SDL_Init(SDL_INIT_AUDIO);
    // The mixer is opened at 22050 Hz with 16-bit samples in native byte order, in stereo, with a
    // 4096-sample buffer.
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
    // Music is halted before the pieces are destroyed, and the device is closed last, after every
    // chunk and stream has been freed.
    effects.clear();
    StopMusic();
    musics.clear();
    if (audioOpen) Mix_CloseAudio();
}

void SoundManager::AddEffect(SoundEffect* effect) {
    effects.emplace_back(effect);
}

void SoundManager::AddMusic(Music* music) {
    musics.emplace_back(music);
}

void SoundManager::RemoveEffect(SoundEffect* effect) {
    if (effect) RemoveFirst(effects, effect);
}

void SoundManager::RemoveMusic(Music* music) {
    if (music) RemoveFirst(musics, music);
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
