#pragma once
#include <cstdint>
#include <string>

struct Mix_Chunk;

// A short sound held in memory; registers itself with the sound manager
// when it loads, which then owns it.
class SoundEffect {
public:
    explicit SoundEffect(const std::string& path);
    ~SoundEffect();
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;

    bool Load(const std::string& path);
    // loops extra repetitions, -1 for endless.
    void Play(int32_t loops);
    bool IsLoaded() const { return chunk != nullptr; }
    const std::string& GetName() const { return name; }

private:
    Mix_Chunk* chunk = nullptr;
    std::string name;
};
