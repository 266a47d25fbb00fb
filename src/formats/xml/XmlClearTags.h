#pragma once
#include <cstddef>

// Openers and closers of the sections the parser keeps verbatim. Openers are
// recognised without regard to letter case, closers only as written. Clear
// sections point at these strings.
struct XmlClearTag {
    const char* open;
    size_t openLength;
    const char* close;
    size_t closeLength;
};

inline constexpr XmlClearTag kClearTags[] = {
    {"<![CDATA[", 9, "]]>", 3},
    {"<PRE>", 5, "</PRE>", 6},
    {"<Script>", 8, "</Script>", 9},
    {"<!--", 4, "-->", 3},
    {"<!DOCTYPE", 9, ">", 1},
};
inline constexpr int kClearTagCount = sizeof(kClearTags) / sizeof(kClearTags[0]);
