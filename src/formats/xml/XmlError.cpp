#include "formats/xml/XmlError.h"

const char* ErrorText(int code) {
    switch (code) {
#define HERON_XML_ERROR_TEXT(name, value, text) \
    case value:                                 \
        return text;
        HERON_XML_ERRORS(HERON_XML_ERROR_TEXT)
#undef HERON_XML_ERROR_TEXT
    }
    return "Unknown";
}

const char* ErrorText(XmlError code) { return ErrorText(static_cast<int>(code)); }
