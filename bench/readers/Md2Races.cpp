// MD2: the engine's reader, Irrlicht 1.8's MD2 loader (through its null
// device, which opens no window) and assimp, each reading every key frame of
// a file from memory into fresh memory. assimp imports one key frame per
// read, so its load is one import per frame.
#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/scene.h>
#include <irrlicht.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "Races.h"
#include "formats/model/ImportMd2.h"

namespace {

// The null device and its MD2 loader, made once for every race.
struct IrrlichtMd2 {
    // Both pointers stay null if device creation fails or no loader matches. Md2Races checks
    // loader before any Load is called.
    irr::IrrlichtDevice* device = nullptr;
    irr::scene::IMeshLoader* loader = nullptr;

    IrrlichtMd2() {
        irr::SIrrlichtCreationParameters parameters;
        parameters.DriverType = irr::video::EDT_NULL;
        parameters.LoggingLevel = irr::ELL_NONE;
        // EDT_NULL opens no window, and ELL_NONE keeps the loader from printing during timed
        // loads.
        device = irr::createDeviceEx(parameters);
        if (!device) return;
        irr::scene::ISceneManager* scene = device->getSceneManager();
        // Picks the loader that accepts the .md2 extension; if more than one accepts it, the last
        // match wins.
        for (irr::u32 i = 0; i < scene->getMeshLoaderCount(); ++i)
            if (scene->getMeshLoader(i)->isALoadableFileExtension("model.md2")) loader = scene->getMeshLoader(i);
    }
    ~IrrlichtMd2() {
        if (device) device->drop();
    }

    bool Load(std::vector<uint8_t>& bytes) const {
        irr::io::IReadFile* file =
            device->getFileSystem()->createMemoryReadFile(bytes.data(), irr::s32(bytes.size()), "model.md2", false);
        irr::scene::IAnimatedMesh* mesh = loader->createMesh(file);
        // The file is dropped once the mesh is built, and the mesh is dropped at once, so each
        // load frees everything it created.
        file->drop();
        if (!mesh) return false;
        mesh->drop();
        return true;
    }
};

}  // namespace

std::vector<Race> Md2Races() {
    // The device is shared, so the lambdas of every race keep it alive until the last race is
    // destroyed.
    auto irrlicht = std::make_shared<IrrlichtMd2>();
    if (!irrlicht->loader) {
        std::fprintf(stderr, "MD2 races need Irrlicht's null device and MD2 loader\n");
        return {};
    }
    auto assimp = std::make_shared<Assimp::Importer>();
    std::vector<Race> races;
    for (const char* name : {"sydney.md2", "faerie.md2"}) {
        // If either file cannot be read, there are no MD2 races at all.
        const auto bytes = TestModelBytes("MD2", std::string("MD2/") + name);
        if (!bytes) return {};
        Race race{"MD2", name, {}};
        race.contenders.push_back({"heron", [bytes] {
                                       Md2Loader loader;
                                       ModelData model;
                                       return DecodeMd2(loader, bytes->data(), bytes->size(), nullptr, model).Ok();
                                   }});
        race.contenders.push_back({"Irrlicht", [bytes, irrlicht] { return irrlicht->Load(*bytes); }});
        race.contenders.push_back({"assimp", [bytes, assimp] {
                                       int frames = 0;
                                       // The frame count is copied from the MD2 header at offset
                                       // kMd2NumFrames as four bytes in the machine's byte order.
                                       std::memcpy(&frames, bytes->data() + kMd2NumFrames, 4);
                                       for (int i = 0; i < frames; ++i) {
                                           // Each import reads the single key frame chosen by this
                                           // property; FreeScene releases that frame before the
                                           // next import.
                                           assimp->SetPropertyInteger(AI_CONFIG_IMPORT_MD2_KEYFRAME, i);
                                           if (!assimp->ReadFileFromMemory(bytes->data(), bytes->size(), 0, "md2"))
                                               return false;
                                           assimp->FreeScene();
                                       }
                                       // A file that declares zero frames counts as a failed load.
                                       return frames > 0;
                                   }});
        races.push_back(std::move(race));
    }
    return races;
}
