#pragma once

// Outcomes of reading a 3DS file, each with the line printed for it on the
// standard output stream (the file's path stands for %s).
#define HERON_3DS_STATUSES(X)                                                              \
    X(Ok, "")                                                                              \
    X(NotPrimary, "Unable to load PRIMARY chuck from file: %s!")                          \
    X(ChunkPastParent, "Unable to load damaged 3DS file (chunk longer than its parent): %s!") \
    X(CountPastChunk, "Unable to load damaged 3DS file (count larger than its chunk): %s!")  \
    X(TooDeep, "Unable to load damaged 3DS file (chunks nested too deeply): %s!")         \
    X(BadVertexIndex, "Unable to load damaged 3DS file (vertex index out of range): %s!")

enum class ThreeDsStatus {
#define HERON_3DS_ENUM(name, text) name,
    HERON_3DS_STATUSES(HERON_3DS_ENUM)
#undef HERON_3DS_ENUM
};

inline const char* ThreeDsStatusMessage(ThreeDsStatus status) {
    switch (status) {
#define HERON_3DS_TEXT(name, text) \
    case ThreeDsStatus::name:      \
        return text;
        HERON_3DS_STATUSES(HERON_3DS_TEXT)
#undef HERON_3DS_TEXT
    }
    return "";
}
