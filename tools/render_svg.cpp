// render_svg INPUT.svg OUTPUT.png WIDTH HEIGHT
// Renders an SVG picture to a PNG of the given size, keeping its transparency.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

static bool Opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: render_svg INPUT.svg OUTPUT.png WIDTH HEIGHT\n");
        return 2;
    }
    // Text in the pictures needs the font database, which needs an
    // application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    int width = std::atoi(argv[3]);
    int height = std::atoi(argv[4]);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "render_svg: cannot render %s\n", argv[1]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    renderer.render(&painter);
    painter.end();
    // An opaque picture is written without an alpha channel: smaller, and
    // quicker to decode for the game, which reads its fruit pictures often.
    QImage::Format format = Opaque(image) ? QImage::Format_RGB32 : QImage::Format_ARGB32;
    if (!image.convertToFormat(format).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_svg: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
