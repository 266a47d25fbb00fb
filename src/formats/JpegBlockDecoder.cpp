#include "formats/JpegBlockDecoder.h"

#include "formats/JpegBitReader.h"
#include "formats/JpegHuffmanTable.h"

namespace {

// v read as n bits: values with the top bit clear are the negative half.
inline int32_t Extend(int32_t v, int n) { return (n == 0 || (v >> (n - 1))) ? v : v - ((1 << n) - 1); }

}  // namespace

JpegError DecodeJpegBlock(JpegBitReader& bits, const JpegHuffmanTable& dc, const JpegHuffmanTable& ac,
                          int32_t& predictor, int32_t coefficients[64], int& last) {
    bits.Ensure32();
    const int dcSymbol = dc.Decode(bits);
    if (dcSymbol < 0) return JpegError::BadData;
    const int dcSize = dcSymbol & 15;
    predictor += Extend(bits.Receive(dcSize), dcSize);
    if (predictor < -32768 || predictor > 32767) return JpegError::BadData;
    coefficients[0] = predictor;
    last = 0;

    for (int k = 1; k < 64;) {
        bits.Ensure32();
        const uint32_t peek = bits.Peek16();
        int rs;
        // Most AC codes are short: one look-up gives the code's length.
        if (const int length = ac.FastLength(peek)) {
            rs = ac.FastSymbol(peek);
            bits.Consume(length);
        } else {
            rs = ac.Decode(bits);
            if (rs < 0) return JpegError::BadData;
        }
        if (rs == 0) break;
        const int size = rs & 15;
        k += rs >> 4;
        if (k > 63) return JpegError::BadData;
        coefficients[k] = Extend(bits.Receive(size), size);
        last = k;
        ++k;
    }
    return JpegError::None;
}
