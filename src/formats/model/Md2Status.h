/*
 * Expands one list of MD2 read outcomes twice: once into the enumerators of Md2Status and once
 * into the cases of Md2StatusMessage. Each name stays paired with its printed text through a
 * single entry, so adding an outcome takes one X line and both expansions follow it.
 */
#pragma once

// Outcomes of reading an MD2 file, each with the line printed for it on the
// standard error stream (the file's path stands for %s).
#define HERON_MD2_STATUSES(X)                                                   \
    X(Ok, "")                                                                   \
    X(TruncatedHeader, "Invalid file format (shorter than its header): %s!")    \
    X(BadVersion, "Invalid file format (Version not 8): %s!")                   \
    X(NegativeCount, "Invalid file format (negative count): %s!")               \
    X(FrameTooLarge, "Invalid file format (frame larger than 8320 bytes): %s!") \
    X(FrameTooSmall, "Invalid file format (frame smaller than its vertices): %s!") \
    X(BadSkinSize, "Invalid file format (skin size not positive): %s!")         \
    X(DataPastEnd, "Invalid file format (data past the end of the file): %s!")  \
    X(BadVertexIndex, "Invalid file format (vertex index out of range): %s!")   \
    X(BadTexCoordIndex, "Invalid file format (texture coordinate index out of range): %s!")

// Enumerators take the list's order, so Ok is 0 and the others count up from it in the order they
// are listed.
enum class Md2Status {
#define HERON_MD2_ENUM(name, text) name,
    HERON_MD2_STATUSES(HERON_MD2_ENUM)
#undef HERON_MD2_ENUM
};

inline const char* Md2StatusMessage(Md2Status status) {
    switch (status) {
#define HERON_MD2_TEXT(name, text) \
    case Md2Status::name:          \
        return text;
        HERON_MD2_STATUSES(HERON_MD2_TEXT)
#undef HERON_MD2_TEXT
    }
    // Reached only for a value outside the list, such as one cast from an out-of-range integer; it
    // gives the same empty text as Ok.
    return "";
}
