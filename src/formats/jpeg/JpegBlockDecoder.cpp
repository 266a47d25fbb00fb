#include "formats/jpeg/JpegBlockDecoder.h"

#include "formats/jpeg/JpegBitReader.h"
#include "formats/jpeg/JpegHuffmanTable.h"

namespace {

// Natural (row-major) position of each zig-zag index.
constexpr uint8_t kZigZag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The next symbol: short codes by one look-up here, the rest by the table's
// search.
inline int DecodeSymbol(const JpegHuffmanTable& table, JpegBitReader::Window& w) {
    const uint32_t peek = w.Peek16();
    int length = table.FastLength(peek);
    if (length) {
        w.Consume(length);
        return table.FastSymbol(peek);
    }
    const int symbol = table.Lookup(peek, &length);
    if (symbol >= 0) w.Consume(length);
    return symbol;
}

JpegError DecodeCoefficients(JpegBitReader& bits, JpegBitReader::Window& w, const JpegHuffmanTable& dc,
                             const JpegHuffmanTable& ac, const uint16_t quant[64], int32_t& predictor,
                             int32_t coefficients[64], int& last) {
    // 32 bits hold a code of up to 16 bits and its value bits.
    if (w.count < 32) bits.Fill(w);
    // The DC difference's code and bits in one look-up when they fit: its
    // symbol is the size of the difference, so the table's value is it.
    const JpegFastCoefficient fastDc = dc.FastCoefficient(w.Peek16());
    if (fastDc.length) {
        w.Consume(fastDc.length);
        predictor += fastDc.value;
    } else {
        const int dcSymbol = DecodeSymbol(dc, w);
        if (dcSymbol < 0) return JpegError::BadData;
        const int dcSize = dcSymbol & 15;
        predictor += JpegBitReader::Extend(w.Take(dcSize), dcSize);
    }
    if (predictor < -32768 || predictor > 32767) return JpegError::BadData;
    // |value| <= 2^15 and quant < 2^16: the products fit in 32 bits.
    coefficients[0] = predictor * int32_t(quant[0]);
    int highest = 0;  // stored to `last` at the end, not in the loop

    for (int k = 1; k < 64;) {
        if (w.count < 32) bits.Fill(w);
        // Most coefficients are small and their codes short: one look-up
        // gives run, value and length together.
        const JpegFastCoefficient fast = ac.FastCoefficient(w.Peek16());
        if (fast.length) {
            k += fast.run;
            if (k > 63) {
                if (fast.run != JpegFastCoefficient::kEndOfBlock) return JpegError::BadData;
                w.Consume(fast.length);
                break;
            }
            w.Consume(fast.length);
            coefficients[kZigZag[k]] = fast.value * int32_t(quant[k]);
            highest = k++;
            continue;
        }
        const int rs = DecodeSymbol(ac, w);
        if (rs < 0) return JpegError::BadData;
        if (rs == 0) break;
        const int size = rs & 15;
        k += rs >> 4;
        if (k > 63) return JpegError::BadData;
        coefficients[kZigZag[k]] = JpegBitReader::Extend(w.Take(size), size) * int32_t(quant[k]);
        highest = k++;
    }
    last = highest;
    return JpegError::None;
}

}  // namespace

JpegError DecodeJpegBlock(JpegBitReader& bits, const JpegHuffmanTable& dc, const JpegHuffmanTable& ac,
                          const uint16_t quant[64], int32_t& predictor, int32_t coefficients[64], int& last) {
    JpegBitReader::Window w = bits.TakeWindow();
    const JpegError error = DecodeCoefficients(bits, w, dc, ac, quant, predictor, coefficients, last);
    bits.PutWindow(w);
    return error;
}
