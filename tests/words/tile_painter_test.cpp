/*
 * Tests Paint_Fruit_Tile. It scales a Bitmap of ARGB pixels into a square QImage framed by an
 * outline with rounded corners. The tests check that painting twice gives equal pixels, where the
 * outline edges run, that the picture is scaled smoothly into the inside, and that a pixel ratio
 * above one multiplies the tile's side while keeping the same layout.
 */
#include "words/tile_painter.h"

#include <gtest/gtest.h>

namespace {

// Expected frame colours as QImage::pixel returns them, in ARGB.
constexpr std::uint32_t Ring = 0xFFEBEBDF;
constexpr std::uint32_t Outline = 0xFFBBBBBB;

Bitmap Flat_Picture(int size, std::uint32_t colour)
{
    Bitmap picture;
    picture.width = size;
    picture.height = size;
    // The cast makes size * size a size_t product.
    picture.pixels.assign(static_cast<std::size_t>(size) * size, colour);
    return picture;
}

// Left half `left`, right half `right`.
Bitmap Split_Picture(int size, std::uint32_t left, std::uint32_t right)
{
    Bitmap picture = Flat_Picture(size, left);
    // Pixels are stored row by row, with pixel (x, y) at y * size + x.
    for (int y = 0; y < size; ++y)
        for (int x = size / 2; x < size; ++x)
            picture.pixels[static_cast<std::size_t>(y) * size + x] = right;
    return picture;
}

TEST(Tile_Painter, Same_Picture_Gives_Identical_Pixels)
{
    Bitmap picture = Split_Picture(72, 0xFFC03020, 0xFF2040C0);
    QImage first = Paint_Fruit_Tile(picture, 36);
    QImage second = Paint_Fruit_Tile(picture, 36);
    ASSERT_EQ(first.size(), QSize(36, 36));
    EXPECT_EQ(first, second);
}

TEST(Tile_Painter, Outline_Edges_Stop_Where_The_Arcs_Begin)
{
    QImage tile = Paint_Fruit_Tile(Flat_Picture(72, 0xFFFFFFFF), 36);
    // On a 36-pixel tile every edge of the outline covers pixels 6 to 29.
    for (int x = 6; x <= 29; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(tile.pixel(x, 0), Outline);
        EXPECT_EQ(tile.pixel(35, x), Outline);
        EXPECT_EQ(tile.pixel(x, 35), Outline);
        EXPECT_EQ(tile.pixel(0, x), Outline);
    }
    // Beyond the edges the corners are rounded off by the rings.
    for (int x : {0, 1, 34, 35}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(tile.pixel(x, 0), Ring);
        EXPECT_EQ(tile.pixel(x, 35), Ring);
    }
}

TEST(Tile_Painter, Picture_Fills_The_Inside_Scaled_Smoothly)
{
    // The seam falls inside tile pixel 18: smooth scaling blends it.
    Bitmap picture = Split_Picture(72, 0xFFC03020, 0xFF2040C0);
    // Column 36 is set to the left colour, so the seam moves to source column 37. Tile pixel 18
    // covers source columns 36 and 37, so it must hold a blend of both colours.
    for (int y = 0; y < 72; ++y)
        picture.pixels[static_cast<std::size_t>(y) * 72 + 36] = 0xFFC03020;
    QImage tile = Paint_Fruit_Tile(picture, 36);
    EXPECT_EQ(tile.pixel(8, 18), 0xFFC03020u);
    EXPECT_EQ(tile.pixel(27, 18), 0xFF2040C0u);
    EXPECT_NE(tile.pixel(18, 18), 0xFFC03020u);
    EXPECT_NE(tile.pixel(18, 18), 0xFF2040C0u);
}

TEST(Tile_Painter, Above_Ratio_One_The_Same_Tile_Has_More_Pixels)
{
    struct Case {
        double ratio;
        int side;
    };
    // The side is 36 times the ratio: 1.25 gives 45, 1.5 gives 54 and 2.0 gives 72.
    for (Case c : {Case{1.25, 45}, Case{1.5, 54}, Case{2.0, 72}}) {
        SCOPED_TRACE(c.ratio);
        QImage tile = Paint_Fruit_Tile(Split_Picture(72, 0xFFC03020, 0xFF2040C0), 36, c.ratio);
        ASSERT_EQ(tile.size(), QSize(c.side, c.side));
        const double s = c.ratio;
        // Maps a position in 36-pixel tile units to a device pixel by multiplying by the ratio and
        // truncating.
        auto at = [&](double x, double y) { return tile.pixel(int(x * s), int(y * s)); };
        // The outline's top edge spans the same tile pixels 6 … 29, scaled.
        for (int x = 7; x <= 28; ++x) {
            SCOPED_TRACE(x);
            EXPECT_EQ(at(x + 0.5, 0.5), Outline);
            EXPECT_EQ(at(35.5, x + 0.5), Outline);
        }
        // Corners rounded off by the rings; inside, the picture unchanged.
        EXPECT_EQ(tile.pixel(0, 0), Ring);
        EXPECT_EQ(tile.pixel(c.side - 1, c.side - 1), Ring);
        EXPECT_EQ(at(8, 18), 0xFFC03020u);
        EXPECT_EQ(at(27, 18), 0xFF2040C0u);
    }
}

TEST(Tile_Painter, A_Picture_Of_Any_Size_Fills_The_Tile_In_Its_Colour)
{
    // Sources smaller than, equal to and larger than the tile all fill the inside with their flat
    // colour, sampled every 4 pixels from 6 to 26.
    for (int from : {18, 36, 72, 200}) {
        SCOPED_TRACE(from);
        QImage tile = Paint_Fruit_Tile(Flat_Picture(from, 0xFF336699), 36);
        ASSERT_EQ(tile.size(), QSize(36, 36));
        for (int y = 6; y < 30; y += 4)
            for (int x = 6; x < 30; x += 4)
                EXPECT_EQ(tile.pixel(x, y), 0xFF336699u);
    }
}

} // namespace
