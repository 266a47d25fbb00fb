// The shadow race's scene drawn by Irrlicht 1.8 (Debian's libirrlicht-dev),
// the peer our engine is measured against: the two animated MD2 figures of
// assimp's test models on a 1000 x 1000 ground, one point light, Irrlicht's
// own stencil shadow volumes. Prints the mean frame rate of the measured
// frames in the same line shape as ShadowSceneHeron.
#include <irrlicht.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "ShadowSceneLayout.h"

using namespace irr;

namespace {

scene::IAnimatedMeshSceneNode* AddFigure(scene::ISceneManager* scene, video::IVideoDriver* driver,
                                         const shadow_scene::Figure& figure, bool shadows) {
    // getMesh gives null when the file cannot be loaded, which main reports before quitting.
    scene::IAnimatedMesh* mesh = scene->getMesh(figure.model.c_str());
    if (!mesh) return nullptr;
    scene::IAnimatedMeshSceneNode* node = scene->addAnimatedMeshSceneNode(mesh);
    node->setPosition(core::vector3df(figure.x, figure.y, figure.z));
    // The skin goes to texture layer 0 of the node's materials.
    node->setMaterialTexture(0, driver->getTexture(figure.skin.c_str()));
    node->setMaterialFlag(video::EMF_LIGHTING, true);
    // The running figure plays the run animation and the other stands, as in the engine's program.
    node->setMD2Animation(figure.running ? scene::EMAT_RUN : scene::EMAT_STAND);
    // Shadow volumes are added only when shadows are on, so --no-shadows measures the scene
    // without them.
    if (shadows) node->addShadowVolumeSceneNode();
    return node;
}

// Irrlicht's own screenshot reads the front buffer, which reads back black
// under some X servers: the back buffer is read before the swap instead.
void SaveBackBuffer(video::IVideoDriver* driver, const std::string& path) {
    const int w = shadow_scene::kWidth, h = shadow_scene::kHeight;
    // Three bytes a pixel: 1024 x 768 x 3 = 2,359,296 bytes.
    std::vector<unsigned char> rows(static_cast<size_t>(w) * h * 3);
    glReadBuffer(GL_BACK);
    // Alignment 1 keeps the rows tightly packed, so the index below holds for any width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    video::IImage* image = driver->createImage(video::ECF_R8G8B8, core::dimension2d<u32>(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // OpenGL rows run bottom up: image row 0 reads source row h - 1, the top of the
            // screen.
            const unsigned char* p = &rows[(static_cast<size_t>(h - 1 - y) * w + x) * 3];
            image->setPixel(x, y, video::SColor(255, p[0], p[1], p[2]));
        }
    driver->writeImageToFile(image, path.c_str());
    // The image is reference counted; drop releases the one created here.
    image->drop();
}

}  // namespace

int main(int argc, char** argv) {
    shadow_scene::Options options;
    if (!shadow_scene::ParseOptions(argc, argv, options)) return 2;
    // The last three arguments ask for a window rather than fullscreen, a stencil buffer, which
    // the shadow volumes need, and no vsync.
    IrrlichtDevice* device = createDevice(video::EDT_OPENGL,
                                          core::dimension2d<u32>(shadow_scene::kWidth, shadow_scene::kHeight),
                                          24, false, true, false);
    if (!device) {
        std::fprintf(stderr, "Irrlicht could not open a window\n");
        return 1;
    }
    video::IVideoDriver* driver = device->getVideoDriver();
    scene::ISceneManager* scene = device->getSceneManager();
    // Shadows are drawn black at alpha 128, about half opaque.
    scene->setShadowColor(video::SColor(128, 0, 0, 0));

    scene::IMesh* plane = scene->getGeometryCreator()->createPlaneMesh(
        core::dimension2d<f32>(shadow_scene::kGroundSize, shadow_scene::kGroundSize));
    scene->addMeshSceneNode(plane);
    // The scene node holds its own reference to the mesh, so the one from createPlaneMesh is
    // released.
    plane->drop();

    scene::IAnimatedMeshSceneNode* runner = nullptr;
    for (const shadow_scene::Figure& figure : shadow_scene::Figures()) {
        scene::IAnimatedMeshSceneNode* node = AddFigure(scene, driver, figure, !options.noShadows);
        if (!node) {
            std::fprintf(stderr, "cannot load %s\n", figure.model.c_str());
            return 1;
        }
        if (figure.running) runner = node;
    }
    scene->addLightSceneNode(nullptr, core::vector3df(shadow_scene::kLight[0], shadow_scene::kLight[1],
                                                      shadow_scene::kLight[2]),
                             video::SColorf(1.0f, 1.0f, 1.0f), shadow_scene::kLightRadius);
    scene->setAmbientLight(video::SColorf(0.3f, 0.3f, 0.3f));
    scene::ICameraSceneNode* camera = scene->addCameraSceneNode(
        nullptr, core::vector3df(shadow_scene::kEye[0], shadow_scene::kEye[1], shadow_scene::kEye[2]),
        core::vector3df(shadow_scene::kTarget[0], shadow_scene::kTarget[1], shadow_scene::kTarget[2]));
    // Irrlicht takes the field of view in radians: 72 degrees gives about 1.257.
    camera->setFOV(shadow_scene::kFieldOfViewDegrees * core::DEGTORAD);
    camera->setAspectRatio(static_cast<f32>(shadow_scene::kWidth) / shadow_scene::kHeight);
    camera->setNearValue(shadow_scene::kNear);
    camera->setFarValue(shadow_scene::kFar);

    shadow_scene::Runner walk;
    shadow_scene::FrameClock clock(options.warmUpFrames);
    // The loop also ends early if the window is closed; the clock then counts only the frames that
    // started.
    for (int frame = 0; frame < options.warmUpFrames + options.frames && device->run(); ++frame) {
        clock.FrameStarts(frame);
        // Clears colour and depth to grey 25, close to the engine's 0.1 clear: 0.1 x 255 = 25.5.
        driver->beginScene(true, true, video::SColor(255, 25, 25, 25));
        scene->drawAll();
        if (!options.screenshot.empty() && frame + 1 == options.warmUpFrames + options.frames) {
            // The back buffer is read before endScene presents the frame.
            SaveBackBuffer(driver, options.screenshot);
        }
        driver->endScene();
        core::vector3df p = runner->getPosition();
        // The runner moves after each frame, by the same step as in the engine's program.
        runner->setPosition(core::vector3df(p.X, p.Y, walk.Step(p.Z)));
    }
    clock.Report("irrlicht", options);
    // Dropping the device releases it together with its driver and scene.
    device->drop();
    return 0;
}
