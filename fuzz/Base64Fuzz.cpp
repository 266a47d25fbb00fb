// Decodes arbitrary text every way Base64 offers; bytes that decode cleanly
// must encode and decode back to themselves.
#include <cstdint>
#include <string>
#include <vector>

#include "formats/xml/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    XmlError error;
    Base64::DecodedSize(text.c_str(), &error);
    uint8_t small[7];
    Base64::Decode(text.c_str(), small, sizeof small, &error);
    std::vector<uint8_t> bytes = Base64::Decode(text.c_str(), &error);
    for (bool formatted : {false, true}) {
        std::string encoded = Base64::Encode(bytes.data(), bytes.size(), formatted);
        if (encoded.size() + 1 > Base64::EncodedLength(bytes.size(), formatted)) __builtin_trap();
        if (!bytes.empty() && Base64::Decode(encoded.c_str(), &error) != bytes) __builtin_trap();
    }
    return 0;
}
