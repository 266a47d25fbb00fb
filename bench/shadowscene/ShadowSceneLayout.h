#pragma once
// The shadow race's scene, shared by our engine's and Irrlicht's program so
// both draw the same thing: the two animated MD2 figures of Debian's
// assimp-testmodels on a 1000 x 1000 ground, one point light, the same
// camera, window and clip planes. The running figure walks back and forth
// along z by the same step every frame in both programs.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace shadow_scene {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kGroundSize = 1000.0f;
constexpr float kLight[3] = {-80.0f, 120.0f, 40.0f};
constexpr float kLightRadius = 1000.0f;
constexpr float kEye[3] = {0.0f, 45.0f, 110.0f};
constexpr float kTarget[3] = {0.0f, -5.0f, -10.0f};
constexpr float kFieldOfViewDegrees = 72.0f;
constexpr float kNear = 1.0f;
constexpr float kFar = 1500.0f;

struct Figure {
    std::string model;
    std::string skin;
    float x, y, z;
    bool running;
};

// Both figures' feet are about 24 units below their origin.
inline std::vector<Figure> Figures() {
    const std::string folder = "/usr/share/assimp/models/MD2/";
    return {{folder + "sydney.md2", folder + "sydney.bmp", -20.0f, 24.5f, 0.0f, false},
            {folder + "faerie.md2", folder + "faerie2.bmp", 20.0f, 24.5f, 0.0f, true}};
}

// The running figure's walk: half a unit a frame between z = -30 and 30.
struct Runner {
    float step = 0.5f;
    float Step(float z) {
        if (z > 30.0f || z < -30.0f) step = -step;
        return z + step;
    }
};

struct Options {
    int frames = 300;
    int warmUpFrames = 30;
    bool noShadows = false;
    std::string screenshot;
};

inline bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-shadows") == 0) {
            options.noShadows = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            options.frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--no-shadows] [--screenshot FILE]\n", argv[0]);
            return false;
        }
    }
    return options.frames > 0;
}

// Times the frames after the warm-up ones (loading, first uploads) and
// prints "<engine> shadows|no-shadows: <fps> fps", the line the race reads.
class FrameClock {
public:
    explicit FrameClock(int warmUpFrames) : warmUp(warmUpFrames) {}
    void FrameStarts(int frame) {
        if (frame == warmUp) start = std::chrono::steady_clock::now();
        if (frame >= warmUp) ++measured;
    }
    void Report(const char* engine, const Options& options) const {
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s %s: %.2f fps\n", engine, options.noShadows ? "no-shadows" : "shadows",
                    seconds > 0.0 ? measured / seconds : 0.0);
    }

private:
    int warmUp;
    int measured = 0;
    std::chrono::steady_clock::time_point start;
};

}  // namespace shadow_scene
