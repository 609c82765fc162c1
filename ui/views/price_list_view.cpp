/*
 * Builds and refreshes the price list: a heading bar on the game panel and, once Add_List has run,
 * Most_Kinds rows inside a list panel, each with a tile, an article label, a price label and a
 * hint glyph. On_Row_Click sends clicks on a row's tile, price and glyph to one callback with the
 * row index. Show repaints every row from the stall after each event, then sets accessible names
 * and the locked flag for the puzzle's rows. Add_List must run before On_Row_Click, Show or the
 * accessors, since the row arrays start out null.
 */
#include "ui/views/price_list_view.h"

#include "core/stall.h"
#include "ui/a11y/accessible_roles.h"
#include "ui/widgets/board_size.h"
#include "ui/widgets/fruit_tile.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/look.h"
#include "ui/widgets/picture_cache.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/widget_sync.h"
#include "words/fruit_names.h"
#include "words/price_row_look.h"
#include "words/texts.h"

namespace {

// The vertical step between rows: row 2's tile lies at y 14 + 120 = 134 and its labels at 29 + 120
// = 149.
constexpr int Row_Height = 60;
// The list panel spans the rest of the board, 794 − 480 = 314 pixels wide.
constexpr int List_Left = 480;

QString Two_Digits(const char* prefix, int n)
{
    // Pads to two digits with zeros, so ("l_Price_", 3) gives "l_Price_03".
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QPoint Price_Tile_Place(int row)
{
    return QPoint(5, 14 + Row_Height * row);
}

Price_List_View::Price_List_View(Panel& game_panel, const Fruit_Picture_Cache& pictures) : pictures_(pictures)
{
    heading_ = new Game_Label(&game_panel, "l_Prices", QRect(0, 63, Board_Width, 20), 15);
    heading_->setText(QStringLiteral(" Wpisz do cennika ceny owoców, które kupili klienci:"));
    heading_->Set_Text_Colour(White);
    heading_->Set_Background(Bar_Blue);
}

void Price_List_View::Add_List(Panel& store)
{
    list_ = new Panel(&store, "p_PriceList", QRect(List_Left, 0, Board_Width - List_Left, 180), Pale_Green);
    list_->Set_Bevel(Panel::Bevel::Lowered);
    list_->setAccessibleName(QStringLiteral("Cennik"));
    for (int n = 0; n < Most_Kinds; ++n)
        Build_Row(n);
}

void Price_List_View::Build_Row(int n)
{
    const auto row = static_cast<std::size_t>(n);
    // Labels sit 15 pixels below their row's tile, whose top is 14 + Row_Height × n.
    const int top = 29 + Row_Height * n;
    tiles_[row] = new Fruit_Tile(list_, Two_Digits("i_PL_", n), Price_Tile_Place(n));
    articles_[row] =
        new Game_Label(list_, Two_Digits("l_NFruit_", n), QRect(n == 0 ? 47 : 44, n == 0 ? 26 : top, 165, 18), 15);
    articles_[row]->setText(QStringLiteral("Za..."));
    prices_[row] = new Game_Label(list_, Two_Digits("l_Price_", n), QRect(214, top, 62, 18), 15);
    prices_[row]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    prices_[row]->Set_Background(White);
    // The hint glyph: a hand pointing left, in the design's symbol font.
    hint_glyphs_[row] = new Game_Label(list_, QStringLiteral("l_Co_%1").arg(n), QRect(280, top, 30, 32), 27);
    hint_glyphs_[row]->setText(QString(QChar(0x261C)));
    hint_glyphs_[row]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    hint_glyphs_[row]->setAccessibleName(QStringLiteral("Wskazówka"));
}

void Price_List_View::On_Row_Click(std::function<void(int row)> action)
{
    for (int n = 0; n < Most_Kinds; ++n) {
        const auto row = static_cast<std::size_t>(n);
        // Each lambda captures n by value so it reports its own row; the article label gets no
        // click.
        auto click = [action, n] { action(n); };
        tiles_[row]->on_click = click;
        prices_[row]->on_click = click;
        hint_glyphs_[row]->on_click = click;
    }
}

void Price_List_View::Show(const Stall& stall)
{
    heading_->Set_Background(stall.Merchant() ? Merchant_Red : Bar_Blue);
    const Puzzle& puzzle = stall.Board();
    // All Most_Kinds rows are updated, not only the puzzle's kinds, so every row's visibility
    // follows its row.shown.
    for (int n = 0; n < Most_Kinds; ++n) {
        const auto index = static_cast<std::size_t>(n);
        const Price_Row& row = stall.Row(n);
        Show_Fruit(*tiles_[index], stall.Fruit_In({Slot_Group::Price_List, n}), pictures_);
        Sync_Visible(tiles_[index], row.shown);
        // The glyph is hidden on every pass; nothing in this method shows it.
        Sync_Visible(hint_glyphs_[index], false);
        // A hidden row keeps its earlier article text, which stays out of sight.
        if (row.shown)
            articles_[index]->Show_Text(::Article(puzzle.Fruit(n)));
        Sync_Visible(articles_[index], row.shown);
        const Price_Row_Look look = Look_Of(row);
        Game_Label* price = prices_[index];
        price->Show_Text(look.text);
        price->Set_Text_Colour(look.ink);
        price->Set_Struck_Out(look.struck_out);
        price->Set_Background(look.paper);
        Sync_Visible(price, row.shown);
    }
    // What a screen reader reads of a row: the fruit, the price and the
    // verdict on the price; the tile by its fruit.
    for (int n = 0; n < puzzle.kinds; ++n) {
        const Price_Row& row = stall.Row(n);
        if (!row.shown)
            continue;
        const auto index = static_cast<std::size_t>(n);
        Sync_Name(prices_[index], Price_Row_Line(puzzle.Fruit(n), row.entered, row.wrong, row.found));
        // A dynamic Qt property on the label, true once the row no longer takes a price.
        prices_[index]->setProperty(Price_Locked_Property, !stall.Row_Takes_Price(n));
        Sync_Name(tiles_[index], Fruit_Name(puzzle.Fruit(n)));
    }
}

Fruit_Tile& Price_List_View::Tile(int row) const
{
    // at() throws std::out_of_range for a row outside 0 to Most_Kinds − 1.
    return *tiles_.at(static_cast<std::size_t>(row));
}

Game_Label& Price_List_View::Article(int row) const
{
    return *articles_.at(static_cast<std::size_t>(row));
}

Game_Label& Price_List_View::Price(int row) const
{
    return *prices_.at(static_cast<std::size_t>(row));
}

Game_Label& Price_List_View::Hint_Glyph(int row) const
{
    return *hint_glyphs_.at(static_cast<std::size_t>(row));
}
