#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class SoundEffect;
class Music;

// Opens the audio device through SDL_mixer and owns every sound effect and
// music piece that loaded, played by their index in load order.
class SoundManager {
public:
    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    bool IsAudioOpen() const { return audioOpen; }
    void AddEffect(SoundEffect* effect);
    void AddMusic(Music* music);
    // Takes the effect out of the list if it is there, and deletes it.
    void RemoveEffect(SoundEffect* effect);
    void RemoveMusic(Music* music);
    void PlayEffect(uint32_t index, int32_t loops);
    void PlayMusic(uint32_t index, int32_t loops);
    void StopMusic();
    void SetEffectsVolume(int32_t volume);
    void SetMusicVolume(int32_t volume);
    int32_t GetEffectsVolume() const { return effectsVolume; }
    int32_t GetMusicVolume() const { return musicVolume; }
    size_t EffectCount() const { return effects.size(); }
    size_t MusicCount() const { return musics.size(); }

private:
    std::vector<std::unique_ptr<SoundEffect>> effects;
    std::vector<std::unique_ptr<Music>> musics;
    int32_t effectsVolume = 128;
    int32_t musicVolume = 128;
    bool audioOpen = false;
};
