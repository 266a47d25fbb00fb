// The sound manager through real SDL_mixer, on SDL's disk audio driver: what
// the mixer produced is written to a file that the tests read back.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ConsoleCapture.h"
#include "audio/Music.h"
#include "audio/SoundEffect.h"
#include "audio/SoundManager.h"
#include "formats/io/FileData.h"
#include "platform/Registry.h"

namespace {
// Tests run in parallel from one folder: each works in a file prefix of its own.
std::string Local(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->name()) + "-" + name;
}

// A 16-bit stereo WAV at the mixer's rate holding a square wave of the given amplitude.
std::string WriteWav(const std::string& path, int16_t amplitude, int frames) {
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        int16_t v = (i / 25) % 2 ? amplitude : static_cast<int16_t>(-amplitude);
        samples.push_back(v);
        samples.push_back(v);
    }
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    FILE* f = std::fopen(path.c_str(), "wb");
    auto u32 = [f](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [f](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(2);
    u32(22050);
    u32(22050 * 4);
    u16(4);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    std::fwrite(samples.data(), 2, samples.size(), f);
    std::fclose(f);
    return path;
}

int PeakOfMixedOutput() {
    std::vector<uint8_t> bytes;
    if (!ReadFileData(Local("mixed.raw"), bytes)) return -1;
    int peak = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        int16_t sample = static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", Local("mixed.raw").c_str(), 1);
        std::remove(Local("mixed.raw").c_str());
        manager = new SoundManager;
        gSoundManager = manager;
        ASSERT_TRUE(manager->IsAudioOpen()) << SDL_GetError();
    }
    // Closes the device so the disk driver's file is complete.
    void CloseDevice() {
        delete manager;
        manager = nullptr;
        gSoundManager = nullptr;
    }
    void TearDown() override {
        CloseDevice();
        SDL_Quit();
    }
    SoundManager* manager = nullptr;
};
}  // namespace

TEST_F(SoundManagerTest, PlayedEffectReachesTheMixerOutput) {
    SoundEffect* effect = new SoundEffect(WriteWav(Local("square.wav"), 8000, 22050));
    ASSERT_TRUE(effect->IsLoaded());
    EXPECT_EQ(manager->EffectCount(), 1u);
    manager->PlayEffect(0, 0);
    SDL_Delay(600);
    CloseDevice();
    int peak = PeakOfMixedOutput();
    EXPECT_GE(peak, 7000);  // the square wave at full volume
    EXPECT_LE(peak, 8000);
}

TEST_F(SoundManagerTest, OutOfRangeIndexAndMutedVolumePlayNothing) {
    ASSERT_TRUE((new SoundEffect(WriteWav(Local("square.wav"), 8000, 22050)))->IsLoaded());
    manager->PlayEffect(1, 0);  // equal to the count
    manager->PlayMusic(0, 0);   // no music loaded
    SDL_Delay(400);
    manager->SetEffectsVolume(-5);
    EXPECT_EQ(manager->GetEffectsVolume(), 0);
    manager->PlayEffect(0, 0);
    SDL_Delay(400);
    CloseDevice();
    EXPECT_EQ(PeakOfMixedOutput(), 0);
}

TEST_F(SoundManagerTest, VolumesAreClampedAndApplied) {
    manager->SetMusicVolume(200);
    EXPECT_EQ(manager->GetMusicVolume(), 128);
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
    manager->SetEffectsVolume(-5);
    EXPECT_EQ(manager->GetEffectsVolume(), 0);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    manager->SetEffectsVolume(64);
    EXPECT_EQ(Mix_Volume(3, -1), 64);
}

TEST_F(SoundManagerTest, LoadFailuresAndRemoval) {
    ConsoleCapture console;
    SoundEffect* missing = new SoundEffect("no-such.wav");
    Music* missingMusic = new Music("no-such.ogg");
    SoundEffect empty("");
    EXPECT_EQ(console.Out(), "Failed to load sound: no-such.wav\nFailed to load music no-such.ogg\n");
    EXPECT_FALSE(missing->IsLoaded());
    EXPECT_EQ(manager->EffectCount(), 0u);
    EXPECT_EQ(manager->MusicCount(), 0u);
    missing->Play(0);  // unloaded: nothing happens

    SoundEffect* first = new SoundEffect(WriteWav(Local("a.wav"), 100, 100));
    SoundEffect* second = new SoundEffect(WriteWav(Local("b.wav"), 100, 100));
    manager->RemoveEffect(first);
    EXPECT_EQ(manager->EffectCount(), 1u);
    // Not in the list: still deleted (the sanitizer run would report a leak otherwise).
    manager->RemoveEffect(missing);
    manager->RemoveMusic(missingMusic);
    manager->RemoveEffect(nullptr);
    EXPECT_EQ(manager->EffectCount(), 1u);
    (void)second;
}

TEST_F(SoundManagerTest, MusicPlaysOneAtATime) {
    Music* first = new Music(WriteWav(Local("m1.wav"), 3000, 22050 * 4));
    Music* second = new Music(WriteWav(Local("m2.wav"), 3000, 22050 * 4));
    ASSERT_TRUE(first->IsLoaded());
    ASSERT_TRUE(second->IsLoaded());
    manager->PlayMusic(0, 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    manager->PlayMusic(1, 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    manager->StopMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}
