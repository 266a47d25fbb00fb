#include "formats/model/Import3ds.h"

#include <vector>

#include "formats/image/DecodeMessage.h"
#include "formats/io/Console.h"
#include "formats/io/FileData.h"
#include "scene/mesh/MeshMeasures.h"

ThreeDsStatus Decode3ds(ThreeDsLoader& loader, const uint8_t* data, size_t size, uint8_t swapYZ, ModelData& model) {
    model = ModelData();
    loader.swapYZ = swapYZ;
    ThreeDsStatus status = loader.Read(data, size, model);
    if (status != ThreeDsStatus::Ok) {
        model = ModelData();
        return status;
    }
    for (SubObject& object : model.subObjects) {
        // The 3DS normals point the other way from the MD2 ones.
        ComputeVertexNormals(object, object.faces, true);
        ComputeSubObjectBounds(object);
        object.arrayVertexCount = 3 * object.numFaces;
        model.indexCount += 3 * object.numFaces;
    }
    ComputeModelBounds(model);
    ComputeCenterAndRadius(model);
    return ThreeDsStatus::Ok;
}

bool Import3ds(ThreeDsLoader& loader, ModelData& model, const std::string& path, uint8_t swapYZ) {
    std::vector<uint8_t> bytes;
    if (!ReadFileData(path, bytes)) {
        model = ModelData();
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "Unable to find the file: %s!\n", path.c_str());
        return false;
    }
    ThreeDsStatus status = Decode3ds(loader, bytes.data(), bytes.size(), swapYZ, model);
    if (loader.version > 3)
        Console::Write(ConsoleLevel::Warning, ConsoleStream::Out,
                       NameFileInMessage("This 3DS file is over version 3 so it may load incorrectly\n", path));
    if (status != ThreeDsStatus::Ok) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, ThreeDsStatusMessage(status), path.c_str());
        Console::Write(ConsoleLevel::Error, ConsoleStream::Out, "\n");
        return false;
    }
    return true;
}
