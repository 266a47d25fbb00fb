/*
 * Tests ByteReader, a bounded cursor over bytes: little- and big-endian reads in sequence, a
 * failed state that sticks and yields zeros once a read runs past the end, sub-readers cut from
 * the parent, and Skip and Seek clamped to the buffer.
 */
#include "formats/io/ByteReader.h"

#include <gtest/gtest.h>

#include "formats/io/ByteWriter.h"

TEST(ByteReader, ReadsBothByteOrders) {
    // The writer's plain U16 and U32 come back through the le reads, so they write little-endian.
    auto bytes = ByteWriter().U16(0x1234).U32(0xA1B2C3D4).U16be(0x1234).U32be(0xA1B2C3D4).F32(1.5f).Data();
    ByteReader r(bytes.data(), bytes.size());
    EXPECT_EQ(r.U16le(), 0x1234);
    EXPECT_EQ(r.U32le(), 0xA1B2C3D4u);
    EXPECT_EQ(r.U16be(), 0x1234);
    EXPECT_EQ(r.U32be(), 0xA1B2C3D4u);
    EXPECT_EQ(r.F32le(), 1.5f);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.Failed());
}

TEST(ByteReader, PastTheEndGivesZeroAndStaysFailed) {
    const uint8_t bytes[] = {1, 2, 3};
    ByteReader r(bytes, sizeof bytes);
    EXPECT_EQ(r.U16le(), 0x0201);
    EXPECT_EQ(r.U32le(), 0u);  // only one byte left: nothing is consumed into the value
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.U8(), 0);
    EXPECT_TRUE(r.Failed());
}

TEST(ByteReader, SubReaderIsBoundedAndAdvancesParent) {
    const uint8_t bytes[] = {1, 2, 3, 4, 5};
    ByteReader r(bytes, sizeof bytes);
    r.Skip(1);
    ByteReader sub = r.Sub(2);
    EXPECT_EQ(r.Position(), 3u);
    EXPECT_EQ(sub.U8(), 2);
    EXPECT_EQ(sub.U8(), 3);
    EXPECT_EQ(sub.U8(), 0);
    EXPECT_TRUE(sub.Failed());
    EXPECT_FALSE(r.Failed());

    // Only two bytes remain after the first sub-reader, so asking for ten fails the parent as well
    // as the sub-reader.
    ByteReader tooLong = r.Sub(10);
    EXPECT_TRUE(tooLong.Failed());
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(tooLong.Size(), 2u);  // what really remained, never more
}

TEST(ByteReader, SkipAndSeekClampToTheBuffer) {
    const uint8_t bytes[] = {9, 8, 7};
    ByteReader r(bytes, sizeof bytes);
    EXPECT_TRUE(r.Seek(3));
    EXPECT_FALSE(r.Failed());
    // Seeking to the size itself is the allowed end position; one past it fails.
    EXPECT_FALSE(r.Seek(4));
    EXPECT_TRUE(r.Failed());

    ByteReader s(bytes, sizeof bytes);
    s.Skip(SIZE_MAX);
    EXPECT_TRUE(s.Failed());
    EXPECT_EQ(s.Position(), 3u);
}
