#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/model/ThreeDsLoader.h"
#include "formats/model/ThreeDsError.h"
#include "scene/mesh/ModelData.h"

// Turns the bytes of a 3DS file into model: one sub-object per object chunk,
// one material per material chunk, vertex normals, per-object and whole-model
// bounds, centre, radius and index counts. The GL vertex buffers are made
// afterwards, from these records, by the model kind. On a fault model is
// left empty.
DecodeResult<ThreeDsError> Decode3ds(ThreeDsLoader& loader, const uint8_t* data, size_t size, uint8_t swapYZ,
                                     ModelData& model);

// Reads the 3DS file at path into model, printing the version warning and
// any refusal on the standard output stream. A refused file gives false with
// model empty; the caller must not go on as if the model had loaded.
bool Import3ds(ThreeDsLoader& loader, ModelData& model, const std::string& path, uint8_t swapYZ);
