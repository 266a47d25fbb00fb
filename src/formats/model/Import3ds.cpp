/*
 * Decode3ds resets the model, lets the loader parse the bytes into it using the Y/Z swap flag,
 * then derives normals, bounds and vertex and index counts for each sub-object, followed by the
 * model's bounds, centre and radius. Import3ds reads the file, runs Decode3ds, and writes the
 * version warning and any error to the console's standard output.
 */
#include "formats/model/Import3ds.h"

#include <string>
#include <vector>

#include "formats/io/Console.h"
#include "formats/io/FileData.h"
#include "scene/mesh/MeshMeasures.h"

DecodeResult<ThreeDsError> Decode3ds(ThreeDsLoader& loader, const uint8_t* data, size_t size, uint8_t swapYZ,
                                     ModelData& model) {
    model = ModelData();
    loader.swapYZ = swapYZ;
    DecodeResult<ThreeDsError> result = loader.Read(data, size, model);
    if (!result.Ok()) {
        // A refused file leaves no partly read records behind.
        model = ModelData();
        return result;
    }
    for (SubObject& object : model.subObjects) {
        // The 3DS normals point the other way from the MD2 ones.
        ComputeVertexNormals(object, object.faces, true);
        ComputeSubObjectBounds(object);
        // Array drawing uses three vertices for each face, unshared.
        object.arrayVertexCount = 3 * object.numFaces;
        model.indexCount += 3 * object.numFaces;
    }
    ComputeModelBounds(model);
    ComputeCenterAndRadius(model);
    return result;
}

bool Import3ds(ThreeDsLoader& loader, ModelData& model, const std::string& path, uint8_t swapYZ) {
    std::vector<uint8_t> bytes;
    if (!ReadFileData(path, bytes)) {
        model = ModelData();
        Console::Write(ConsoleLevel::Error, ConsoleStream::Out, ThreeDsMessage({ThreeDsError::CannotOpen}, path));
        return false;
    }
    DecodeResult<ThreeDsError> result = Decode3ds(loader, bytes.data(), bytes.size(), swapYZ, model);
    // The version warning is written whether or not decoding succeeded, and it points at
    // versionOffset in the file.
    if (loader.version > 3)
        Console::Write(ConsoleLevel::Warning, ConsoleStream::Out,
                       "This 3DS file is over version 3 so it may load incorrectly\n" +
                           WhereLine(path, loader.versionOffset, "version " + std::to_string(loader.version)));
    if (!result.Ok()) Console::Write(ConsoleLevel::Error, ConsoleStream::Out, ThreeDsMessage(result, path));
    return result.Ok();
}
