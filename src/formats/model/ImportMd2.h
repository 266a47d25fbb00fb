#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/model/Md2Loader.h"
#include "scene/mesh/ModelData.h"

// Turns the bytes of an MD2 file into model: one sub-object per key frame
// with vertex normals and bounds, frame 0 carrying the faces and texture
// coordinates, the animations named by the frames, the model's centre and
// radius, and, when skinPath is given, one material naming the skin. On any
// fault model is left empty.
DecodeResult<Md2Error> DecodeMd2(Md2Loader& loader, const uint8_t* data, size_t size, const char* skinPath, ModelData& model);

// Reads the MD2 file at path into model. A missing or faulty file is
// reported on the standard error stream and gives false with model empty;
// the caller must not go on as if the model had loaded.
bool ImportMd2(Md2Loader& loader, ModelData& model, const std::string& path, const char* skinPath);
