// 3DS: the engine's reader, assimp (no post-processing) and lib3ds, each
// reading a whole file from memory into fresh memory.
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <lib3ds/file.h>
#include <lib3ds/io.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "Races.h"
#include "formats/model/Import3ds.h"

namespace {

// lib3ds reads through callbacks; these serve it a file held in memory.
struct MemoryStream {
    // Borrows the caller's bytes, which must outlive the io object; position is the read offset,
    // kept between 0 and the size by StreamSeek.
    const std::vector<uint8_t>* bytes;
    long position = 0;
};

// The stream never reports an error state.
Lib3dsBool StreamError(void*) { return LIB3DS_FALSE; }

long StreamSeek(void* self, long offset, Lib3dsIoSeek origin) {
    MemoryStream& s = *static_cast<MemoryStream*>(self);
    const long size = long(s.bytes->size());
    // SET counts from 0, CUR from the current position and anything else from the end: on a
    // 100-byte file, seeking -4 from the end lands at 96.
    const long base = origin == LIB3DS_SEEK_SET ? 0 : origin == LIB3DS_SEEK_CUR ? s.position : size;
    // A target before the start or past the end fails with -1 and leaves the position as it was.
    if (base + offset < 0 || base + offset > size) return -1;
    s.position = base + offset;
    return 0;
}

long StreamTell(void* self) { return static_cast<MemoryStream*>(self)->position; }

size_t StreamRead(void* self, void* buffer, size_t size) {
    MemoryStream& s = *static_cast<MemoryStream*>(self);
    // Reads at most what is left: asking for 8 bytes at position 96 of 100 copies 4 and returns 4,
    // which is how the end of the file shows.
    const size_t n = std::min(size, s.bytes->size() - size_t(s.position));
    std::memcpy(buffer, s.bytes->data() + s.position, n);
    s.position += long(n);
    return n;
}

// Nothing is written; the stream only serves reads.
size_t StreamWrite(void*, const void*, size_t) { return 0; }

bool Lib3dsLoad(const std::vector<uint8_t>& bytes) {
    MemoryStream stream{&bytes};
    Lib3dsIo* io = lib3ds_io_new(&stream, StreamError, StreamSeek, StreamTell, StreamRead, StreamWrite);
    Lib3dsFile* file = lib3ds_file_new();
    const bool ok = lib3ds_file_read(file, io);
    // Both objects are freed whatever the read's outcome, so each load starts from new ones.
    lib3ds_file_free(file);
    lib3ds_io_free(io);
    return ok;
}

}  // namespace

std::vector<Race> ThreeDsRaces() {
    // One importer is shared by every 3DS race; FreeScene after each read drops the scene, so the
    // next load builds a new one.
    auto assimp = std::make_shared<Assimp::Importer>();
    std::vector<Race> races;
    for (const char* name : {"fels.3ds", "test1.3ds", "cubes_with_alpha.3DS"}) {
        const auto bytes = TestModelBytes("3DS", std::string("3DS/") + name);
        // If any of the three files is missing, no 3DS race is run at all.
        if (!bytes) return {};
        Race race{"3DS", name, {}};
        // The engine comes first because the report divides each peer's time by the first
        // contender's.
        race.contenders.push_back({"heron", [bytes] {
                                       ThreeDsLoader loader;
                                       ModelData model;
                                       return Decode3ds(loader, bytes->data(), bytes->size(), 1, model).Ok();
                                   }});
        race.contenders.push_back({"assimp", [bytes, assimp] {
                                       const bool ok =
                                           assimp->ReadFileFromMemory(bytes->data(), bytes->size(), 0, "3ds");
                                       assimp->FreeScene();
                                       return ok;
                                   }});
        race.contenders.push_back({"lib3ds", [bytes] { return Lib3dsLoad(*bytes); }});
        races.push_back(std::move(race));
    }
    return races;
}
