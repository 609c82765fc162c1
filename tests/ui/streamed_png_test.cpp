// The help page is drawn straight from its PNG, band by band: it must come
// out exactly as the whole decoded picture would.
#include "ui/asset_picture.h"
#include "ui/streamed_png.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Streamed_Case {
    const char* picture;
    qreal ratio;
};

class Streamed_Png_Test : public ::testing::TestWithParam<Streamed_Case> {};

// A canvas of `ratio` in a colour the pictures do not have, so that a band
// left out or drawn with the wrong blend shows.
QImage Canvas(QSize logical, qreal ratio)
{
    QImage canvas((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(QColor(0x12, 0x34, 0x56));
    return canvas;
}

TEST_P(Streamed_Png_Test, Draws_What_The_Whole_Picture_Draws)
{
    const Streamed_Case& test = GetParam();
    const QString path = Asset_Picture(test.picture).Path_For(test.ratio);
    QImage whole = Built_In_Png(path);
    ASSERT_FALSE(whole.isNull()) << path.toStdString();
    whole.setDevicePixelRatio(test.ratio);
    // Off the origin, so that a band placed by device rather than logical
    // pixels shows too.
    const QPointF origin(3, 5);
    const QSize logical = Logical_Size(whole).toSize() + QSize(6, 10);

    QImage expected = Canvas(logical, test.ratio);
    QPainter(&expected).drawImage(origin, whole);
    QImage streamed = Canvas(logical, test.ratio);
    QPainter painter(&streamed);
    ASSERT_TRUE(Draw_Streamed_Png(painter, path, origin, test.ratio));
    painter.end();
    EXPECT_TRUE(streamed == expected);
}

// The help page (opaque, taller than many bands, its height no multiple of
// a band) at both sizes, and a picture with transparency.
INSTANTIATE_TEST_SUITE_P(Pictures, Streamed_Png_Test,
                         ::testing::Values(Streamed_Case{"help", 1.0}, Streamed_Case{"help", 2.0},
                                           Streamed_Case{"tb_help", 1.0}, Streamed_Case{"tb_help", 2.0}),
                         [](const ::testing::TestParamInfo<Streamed_Case>& info) {
                             return std::string(info.param.picture) + "_at_" + std::to_string(int(info.param.ratio));
                         });

TEST(Streamed_Png, Draws_Nothing_For_A_Picture_Not_Built_In)
{
    QImage canvas = Canvas(QSize(20, 20), 1.0);
    const QImage before = canvas;
    QPainter painter(&canvas);
    EXPECT_FALSE(Draw_Streamed_Png(painter, ":/pictures/no_such.png", QPointF(0, 0), 1.0));
    painter.end();
    EXPECT_TRUE(canvas == before);
}

} // namespace
