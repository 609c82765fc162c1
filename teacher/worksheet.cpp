#include "teacher/worksheet.h"

#include "core/price_list.h"
#include "data/error.h"
#include "data/fruit_pictures.h"
#include "data/picture_store.h"
#include "data/whole_file.h"
#include "teacher/worksheet_layout.h"
#include "teacher/worksheet_puzzles.h"
#include "words/fruit_names.h"
#include "words/texts.h"
#include "words/tile_painter.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Pictures print sharp at this resolution; the page is laid out at it too,
// so a tile's pixels are the device's.
constexpr int Dots_Per_Inch = 300;
constexpr double Dots_Per_Millimetre = Dots_Per_Inch / 25.4;
// The game's tile side in its own pixels, which Paint_Fruit_Tile scales.
constexpr int Game_Tile_Side = 36;
const QColor Ink(0x00, 0x00, 0x00);
const QColor Grey_Ink(0x40, 0x40, 0x40);
// The instruction's size: no word a child or teacher reads is smaller.
constexpr double Body_Points = 10;
const char Font_Family[] = "DejaVu Sans";

QRectF On_Page(const Box& box)
{
    return {box.left * Dots_Per_Millimetre, box.top * Dots_Per_Millimetre, box.width * Dots_Per_Millimetre,
            box.height * Dots_Per_Millimetre};
}

double Dots(double millimetres)
{
    return millimetres * Dots_Per_Millimetre;
}

// Unhinted, so that a line is as wide on paper as the face's design makes
// it whatever system measured it: the sheet breaks its lines in the same
// places on Linux and on Windows.
QFont Sheet_Font(double points, bool bold = false)
{
    QFont font(Font_Family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The answers page's note holds a command to type again: no "fi" or "fl"
// joined into one glyph, which a copy from the PDF would carry as a letter
// no shell knows.
QFont Note_Font()
{
    QFont font = Sheet_Font(Body_Points);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The fruit tiles, each painted once at its printed size and drawn from
// there, so the PDF holds every picture once.
class Tile_Set {
public:
    Tile_Set(std::string picture_prefix, double millimetres)
        : prefix_(std::move(picture_prefix)), pixels_(static_cast<int>(std::lround(Dots(millimetres))))
    {
    }
    const QImage& Of(int fruit)
    {
        auto found = tiles_.find(fruit);
        if (found != tiles_.end())
            return found->second;
        const Bitmap picture = Load_Picture(prefix_, Fruit_Picture_Numbers.at(static_cast<std::size_t>(fruit)));
        const double ratio = static_cast<double>(pixels_) / Game_Tile_Side;
        return tiles_.emplace(fruit, Paint_Fruit_Tile(picture, Game_Tile_Side, ratio)).first->second;
    }

private:
    std::string prefix_;
    int pixels_;
    std::map<int, QImage> tiles_;
};

// One pass over the pages with the painter on the PDF.
class Sheet_Painter {
public:
    Sheet_Painter(QPainter& painter, const Worksheet_Content& content, const std::string& picture_prefix)
        : painter_(painter), content_(content), tiles_(picture_prefix, Tile_Millimetres),
          answer_tiles_(picture_prefix, Answer_Tile_Millimetres)
    {
    }
    // Reads every picture the sheet shows; throws Kramikon_Error when one
    // cannot be read. Before the painting, so no half-written file is left.
    void Load_Pictures();
    // Returns false when a page could not be begun.
    bool Paint(QPdfWriter& writer);

private:
    void Text(const Box& box, const QString& text, const QFont& font, int flags = Qt::AlignLeft | Qt::AlignVCenter,
              const QColor& colour = Ink);
    // The text in the font of `points`, or smaller down to the body size to
    // fit the box's width; past that it wraps at spaces.
    void Fitted_Text(const Box& box, const QString& text, double points, bool bold = false,
                     int flags = Qt::AlignLeft | Qt::AlignVCenter);
    // The answers page's note at the body size, broken at spaces only, so the
    // command in it reads as typed (a word longer than a line is split).
    QStringList Note_Lines();
    void Note(const Box& note, const QStringList& lines);
    void Tile(const Box& box, const QImage& tile);
    void Outline(const Box& box, double pen_millimetres, const QColor& colour, double radius = 0);
    void Labelled_Line(const Box& box, const QString& label, double line_end);
    void Footer(int page, int pages);
    void Puzzle_Page_Head(bool first);
    void Puzzle_Block(const Box& frame, int number, const Puzzle& puzzle);
    void Customer_Row(const Box& frame, int customer, const Puzzle& puzzle);
    void Answer_Row(const Box& note, int row, int number, const Puzzle& puzzle);

    QPainter& painter_;
    const Worksheet_Content& content_;
    Tile_Set tiles_;
    Tile_Set answer_tiles_;
};

void Sheet_Painter::Text(const Box& box, const QString& text, const QFont& font, int flags, const QColor& colour)
{
    painter_.setFont(font);
    painter_.setPen(colour);
    painter_.drawText(On_Page(box), flags, text);
}

void Sheet_Painter::Fitted_Text(const Box& box, const QString& text, double points, bool bold, int flags)
{
    QFont font = Sheet_Font(points, bold);
    while (points > Body_Points && QFontMetricsF(font, painter_.device()).horizontalAdvance(text) > Dots(box.width)) {
        points = std::max(Body_Points, points - 0.5);
        font = Sheet_Font(points, bold);
    }
    Text(box, text, font, flags | Qt::TextWordWrap);
}

QStringList Sheet_Painter::Note_Lines()
{
    const QString text = QStringLiteral("Ceny owoców w zagadkach z poprzednich stron, wylosowanych z zestawu ") +
                         QString::fromStdString(content_.source) +
                         QStringLiteral(". Tę samą kartę, z tymi samymi owocami i cenami, daje polecenie: ") +
                         QString::fromStdString(content_.again);
    const QFontMetricsF metrics(Note_Font(), painter_.device());
    const double width = Dots(Answers_Note(0).width);
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = word;
        while (metrics.horizontalAdvance(line) > width) {
            qsizetype fit = line.size() - 1;
            while (fit > 1 && metrics.horizontalAdvance(line.left(fit)) > width)
                --fit;
            lines << line.left(fit);
            line = line.mid(fit);
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

void Sheet_Painter::Note(const Box& note, const QStringList& lines)
{
    const QFont font = Note_Font();
    const QFontMetricsF metrics(font, painter_.device());
    painter_.setFont(font);
    painter_.setPen(Ink);
    QPointF base = On_Page(note).topLeft() + QPointF(0, metrics.ascent());
    for (const QString& line : lines) {
        painter_.drawText(base, line);
        base.ry() += metrics.lineSpacing();
    }
}

void Sheet_Painter::Tile(const Box& box, const QImage& tile)
{
    // At its own pixel size: one picture pixel a device dot. The corners
    // outside its outline are the game's row colour: paper shows instead.
    const QRectF place(On_Page(box).topLeft(), QSizeF(tile.width(), tile.height()));
    QPainterPath rounded;
    rounded.addRoundedRect(place, place.width() / 6, place.height() / 6);
    painter_.save();
    painter_.setClipPath(rounded);
    painter_.drawImage(place, tile);
    painter_.restore();
}

void Sheet_Painter::Outline(const Box& box, double pen_millimetres, const QColor& colour, double radius)
{
    QPen pen(colour);
    pen.setWidthF(Dots(pen_millimetres));
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRoundedRect(On_Page(box), Dots(radius), Dots(radius));
}

void Sheet_Painter::Footer(int page, int pages)
{
    const QString text = QStringLiteral("Kramikon · karta pracy · %1 · strona %2 z %3")
                             .arg(QString::fromStdString(content_.seed_line))
                             .arg(page)
                             .arg(pages);
    Text(Footer_Box(), text, Sheet_Font(8), Qt::AlignHCenter | Qt::AlignVCenter, Grey_Ink);
}

void Sheet_Painter::Labelled_Line(const Box& box, const QString& label, double line_end)
{
    const QFont font = Sheet_Font(10);
    Text(box, label, font, Qt::AlignLeft | Qt::AlignBottom);
    const double start = Dots(box.left) + QFontMetricsF(font, painter_.device()).horizontalAdvance(label) + Dots(2);
    QPen pen(Grey_Ink);
    pen.setWidthF(Dots(0.25));
    painter_.setPen(pen);
    const double line = Dots(box.Bottom() - 0.5);
    painter_.drawLine(QPointF(start, line), QPointF(Dots(line_end), line));
}

void Sheet_Painter::Puzzle_Page_Head(bool first)
{
    const QString level = QString::fromStdString(Sheet_Level_Title(content_.level));
    Fitted_Text(Title_Box(), QStringLiteral("Karta pracy: ") + level, 16, true);
    // Each label with a line to write on after it.
    const Box name = Name_Box();
    const Box class_name{name.left + 125, name.top, name.Right() - name.left - 125, name.height};
    Labelled_Line(name, QStringLiteral("Imię i nazwisko:"), name.left + 118);
    Labelled_Line(class_name, QStringLiteral("Klasa:"), class_name.Right());
    if (!first)
        return;
    Text(Instruction_Box(),
         QStringLiteral("Klienci kupili owoce. Przy każdym koszyku widać, ile klient zapłacił za wszystko razem. "
                        "Oblicz, ile kosztuje każdy owoc (w pełnych złotych), i wpisz ceny do cennika pod zagadką."),
         Sheet_Font(10), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}

// "2 ananasy, 1 gruszka": the pieces of each fruit, in the order of the
// puzzle's kinds, for whoever cannot tell the pictures apart in grey.
QString Basket_Words_Text(const Puzzle& puzzle, int customer)
{
    const std::string& basket = puzzle.baskets[static_cast<std::size_t>(customer)];
    QStringList words;
    for (int kind = 0; kind < puzzle.kinds; ++kind) {
        const auto count = std::count(basket.begin(), basket.end(), puzzle.set_fruits[static_cast<std::size_t>(kind)]);
        if (count > 0)
            words << Fruit_Count_Text(puzzle.Fruit(kind), count);
    }
    return words.join(QStringLiteral(", "));
}

void Sheet_Painter::Customer_Row(const Box& frame, int customer, const Puzzle& puzzle)
{
    Text(Customer_Label(frame, customer), QStringLiteral("Klient %1").arg(customer + 1), Sheet_Font(10));
    const std::string& basket = puzzle.baskets[static_cast<std::size_t>(customer)];
    for (std::size_t place = 0; place < basket.size(); ++place)
        Tile(Basket_Tile(frame, customer, static_cast<int>(place)), tiles_.Of(Fruit_Of(basket[place])));
    // Black and as large as the body: in a black-and-white print the words
    // are what tells an orange from a peach.
    Text(Basket_Words(frame, customer), Basket_Words_Text(puzzle, customer), Sheet_Font(Body_Points),
         Qt::AlignLeft | Qt::AlignTop);
    Text(Basket_Total(frame, customer), QStringLiteral("razem: ") + Money_Text(puzzle.Total(customer)),
         Sheet_Font(11, true), Qt::AlignRight | Qt::AlignVCenter);
}

void Sheet_Painter::Puzzle_Block(const Box& frame, int number, const Puzzle& puzzle)
{
    const int customers = puzzle.kinds;
    Outline(frame, 0.3, Grey_Ink, 2);
    Text(Puzzle_Heading(frame), QStringLiteral("Zagadka %1").arg(number), Sheet_Font(11, true));
    for (int customer = 0; customer < customers; ++customer)
        Customer_Row(frame, customer, puzzle);

    QPen pen(Grey_Ink, Dots(0.2), Qt::DashLine);
    painter_.setPen(pen);
    const double line = Dots(Price_List_Line(frame, customers));
    painter_.drawLine(QPointF(Dots(Puzzle_Heading(frame).left), line), QPointF(Dots(Puzzle_Heading(frame).Right()), line));
    Text(Price_List_Label(frame, customers), QStringLiteral("Cennik"), Sheet_Font(10, true));
    for (int kind = 0; kind < customers; ++kind) {
        Tile(Price_Tile(frame, customers, kind), tiles_.Of(puzzle.Fruit(kind)));
        Fitted_Text(Price_Article(frame, customers, kind), Article(puzzle.Fruit(kind)), Body_Points, false,
                    Qt::AlignLeft | Qt::AlignBottom);
        Outline(Price_Box(frame, customers, kind), 0.35, Ink);
        Text(Price_Unit(frame, customers, kind), QStringLiteral("zł"), Sheet_Font(10));
    }
}

// "5,00 zł" that wraps as one word: a "zł" alone at a line's start reads as
// belonging to nothing.
QString Unbroken_Money(std::int32_t amount)
{
    QString text = Money_Text(amount);
    const qsizetype space = text.lastIndexOf(' ');
    if (space >= 0)
        text[space] = QChar(0x00A0);
    return text;
}

void Sheet_Painter::Answer_Row(const Box& note, int row, int number, const Puzzle& puzzle)
{
    Text(Answer_Label(note, row), QStringLiteral("Zagadka %1:").arg(number), Sheet_Font(Body_Points, true));
    for (int kind = 0; kind < puzzle.kinds; ++kind) {
        Tile(Answer_Tile(note, row, kind), answer_tiles_.Of(puzzle.Fruit(kind)));
        Fitted_Text(Answer_Text(note, row, kind),
                    Article(puzzle.Fruit(kind)) + QStringLiteral(": ") +
                        Unbroken_Money(puzzle.prices[static_cast<std::size_t>(kind)]),
                    Body_Points);
    }
}

void Sheet_Painter::Load_Pictures()
{
    for (const Puzzle& puzzle : content_.puzzles) {
        for (int kind = 0; kind < puzzle.kinds; ++kind) {
            tiles_.Of(puzzle.Fruit(kind));
            answer_tiles_.Of(puzzle.Fruit(kind));
        }
    }
}

bool Sheet_Painter::Paint(QPdfWriter& writer)
{
    std::vector<int> customers;
    for (const Puzzle& puzzle : content_.puzzles)
        customers.push_back(puzzle.kinds);
    const std::vector<Placement> placements = Place_Puzzles(customers);
    const int puzzle_pages = placements.empty() ? 0 : placements.back().page + 1;
    const QStringList note_lines = Note_Lines();
    const double line_height = QFontMetricsF(Sheet_Font(Body_Points), painter_.device()).lineSpacing();
    const Box note = Answers_Note(note_lines.size() * line_height / Dots_Per_Millimetre);
    const int rows = Answer_Rows_Per_Page(note);
    const int answer_pages = (static_cast<int>(content_.puzzles.size()) + rows - 1) / rows;
    const int pages = puzzle_pages + answer_pages;

    for (std::size_t i = 0; i < content_.puzzles.size(); ++i) {
        const Placement& place = placements[i];
        if (i == 0 || place.page != placements[i - 1].page) {
            if (i > 0 && !writer.newPage())
                return false;
            Puzzle_Page_Head(place.page == 0);
            Footer(place.page + 1, pages);
        }
        const Puzzle& puzzle = content_.puzzles[i];
        Puzzle_Block(Puzzle_Frame(place.top, puzzle.kinds), static_cast<int>(i) + 1, puzzle);
    }
    for (std::size_t i = 0; i < content_.puzzles.size(); ++i) {
        const int row = static_cast<int>(i) % rows;
        if (row == 0) {
            if (!writer.newPage())
                return false;
            const QString level = QString::fromStdString(Sheet_Level_Title(content_.level));
            Fitted_Text(Title_Box(), QStringLiteral("Odpowiedzi dla nauczyciela: ") + level, 14, true);
            Note(note, note_lines);
            Footer(puzzle_pages + static_cast<int>(i) / rows + 1, pages);
        }
        Answer_Row(note, row, static_cast<int>(i) + 1, content_.puzzles[i]);
    }
    return true;
}

} // namespace

void Write_Worksheet(const std::string& path, const Worksheet_Content& content, const std::string& picture_prefix)
{
    // Made in memory and written whole, so a failure leaves the old file.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(Dots_Per_Inch);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Kramikon, karta pracy: ") + QString::fromStdString(Sheet_Level_Title(content.level)));
    writer.setCreator(QStringLiteral("kramikon-teacher"));
    QPainter painter;
    Sheet_Painter sheet(painter, content, picture_prefix);
    sheet.Load_Pictures();
    const std::string cannot_write = "Nie można zapisać pliku " + path + ".";
    if (!painter.begin(&writer))
        throw Kramikon_Error(cannot_write);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Qt would store the tiles as JPEG: their flat colours and thin outlines
    // stay sharp only without loss.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    const bool painted = sheet.Paint(writer);
    if (!painter.end() || !painted)
        throw Kramikon_Error(cannot_write);
    Write_Whole_File(path, pdf.data().toStdString());
}
