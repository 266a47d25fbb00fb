#pragma once
#include <cstdint>
#include <vector>

#include "formats/jpeg/JpegColor.h"
#include "formats/jpeg/JpegFrame.h"

// Turns the decoded planes of a frame into R, G, B, A rows, top row first.
// Component row r of the picture lies at row r % (8 x planeBlockRows) of its
// plane, so the planes may hold the whole picture or just the rows being
// converted. Chroma at half the width (4:2:2 and 4:2:0) upsamples as it
// converts, 4:2:0 two rows at a time over their shared chroma row; other
// layouts stretch each subsampled row first.
class JpegRowConverter {
public:
    JpegRowConverter(const JpegFrame& frame, const JpegColorForm& form);

    // Rows first .. last - 1 into `pixels`, which holds the whole picture.
    void Convert(int first, int last, uint8_t* pixels);

private:
    // Component c's samples for picture row y, stretched to the full width
    // when its subsampling is not converted directly.
    const uint8_t* SourceRow(int c, int y);

    const JpegFrame& frame_;
    const JpegColorForm& form_;
    int hFactor_[3] = {1, 1, 1};
    int vFactor_[3] = {1, 1, 1};
    bool halfWidth_ = false;
    std::vector<uint8_t> stretched_[3];
};
