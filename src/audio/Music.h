#pragma once
#include <cstdint>
#include <string>

typedef struct _Mix_Music Mix_Music;

// A music piece streamed by SDL_mixer; only one plays at a time. Registers
// itself with the sound manager when it loads, which then owns it.
class Music {
public:
    explicit Music(const std::string& path);
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    bool Load(const std::string& path);
    void Play(int32_t loops);
    bool IsLoaded() const { return music != nullptr; }
    const std::string& GetName() const { return name; }

private:
    Mix_Music* music = nullptr;
    std::string name;
};
