/*
 * Builds one row per customer slot under the store panel, each with a number label, a basket panel
 * of fruit tiles and a total label, and fills them from the stall in Show. Show first sets texts,
 * pictures and visibility, then the accessible names of shown rows, so hidden rows keep their last
 * names. The accessors use at(), so an out-of-range customer or place throws std::out_of_range.
 */
#include "ui/views/customers_view.h"

#include "core/stall.h"
#include "ui/widgets/fruit_tile.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/picture_cache.h"
#include "ui/widgets/look.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/widget_sync.h"
#include "words/fruit_names.h"
#include "words/texts.h"

namespace {

constexpr int Row_Height = 60;

} // namespace

Customers_View::Customers_View(Panel& store, const Fruit_Picture_Cache& pictures) : pictures_(pictures)
{
    customers_ = new Panel(&store, "p_Customers", QRect(0, 0, 480, 180), Pale_Green);
    customers_->setAccessibleName(QStringLiteral("Klienci"));
    for (int n = 0; n < Most_Kinds; ++n)
        Build_Row(n);
}

void Customers_View::Build_Row(int n)
{
    const auto row = static_cast<std::size_t>(n);
    // Rows stack at 60 px steps: row 2 starts at y = 120.
    rows_[row] = new Panel(customers_, QStringLiteral("p_Custom_%1").arg(n), QRect(0, Row_Height * n, 480, Row_Height),
                           Pale_Green);
    rows_[row]->setAccessibleName(QStringLiteral("Klient %1").arg(n + 1));
    baskets_[row] = new Panel(rows_[row], QStringLiteral("p_Fruits_%1").arg(n), QRect(0, 14, 480, 46), Pale_Green);
    baskets_[row]->setAccessibleName(QStringLiteral("Koszyk klienta %1").arg(n + 1));
    // The first row's number sits at x = 4, the others at x = 5.
    numbers_[row] = new Game_Label(baskets_[row], QStringLiteral("l_No_Cl_%1").arg(n),
                                   QRect(n == 0 ? 4 : 5, 12, 10, 18), 16);
    numbers_[row]->setText(QString::number(n + 1));
    for (int i = 0; i < Basket_Places; ++i)
        slots_[row][static_cast<std::size_t>(i)] =
            new Fruit_Tile(baskets_[row], QStringLiteral("i_%1%2").arg(2 * n).arg(i + 1), QPoint(25 + 40 * i, 0));
    totals_[row] = new Game_Label(baskets_[row], QStringLiteral("l_Cost_%1").arg(n), QRect(350, 12, 121, 18), 15);
    // Placeholder text only; Show replaces it whenever the customer is shown.
    totals_[row]->setText(QStringLiteral("razem: 12,30 zł."));
}

void Customers_View::Show(const Stall& stall)
{
    const Puzzle& puzzle = stall.Board();
    for (int c = 0; c < Most_Kinds; ++c) {
        const auto row = static_cast<std::size_t>(c);
        const bool shown = stall.Customer_Shown(c);
        Sync_Visible(numbers_[row], shown);
        if (shown)
            totals_[row]->Show_Text(QStringLiteral("razem: ") + Money_Text(puzzle.Total(c)));
        Sync_Visible(totals_[row], shown);
        const int pieces = shown ? static_cast<int>(puzzle.baskets[row].size()) : 0;
        for (int i = 0; i < Basket_Places; ++i) {
            Fruit_Tile& tile = *slots_[row][static_cast<std::size_t>(i)];
            Show_Fruit(tile, stall.Fruit_In({static_cast<Slot_Group>(c), i}), pictures_);
            // Tiles past the basket's length are hidden; a hidden customer counts as zero pieces,
            // so all its tiles hide.
            Sync_Visible(&tile, i < pieces);
        }
    }
    // What a screen reader reads of a basket: the whole line on its total,
    // and each tile by its fruit.
    for (int c = 0; c < Most_Kinds; ++c) {
        if (!stall.Customer_Shown(c))
            continue;
        const auto row = static_cast<std::size_t>(c);
        const std::string& basket = puzzle.baskets[row];
        Sync_Name(totals_[row], Basket_Line(puzzle, c));
        for (std::size_t i = 0; i < basket.size(); ++i)
            Sync_Name(slots_[row][i], Fruit_Name(Fruit_Of(basket[i])));
    }
}

Fruit_Tile& Customers_View::Basket_Slot(Slot_Group customer, int place) const
{
    return *slots_.at(static_cast<std::size_t>(customer)).at(static_cast<std::size_t>(place));
}

Game_Label& Customers_View::Number(int customer) const
{
    return *numbers_.at(static_cast<std::size_t>(customer));
}

Game_Label& Customers_View::Total(int customer) const
{
    return *totals_.at(static_cast<std::size_t>(customer));
}
