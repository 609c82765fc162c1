/*
 * Builds the keypad panel with digit buttons, a hidden close box and an edit placed past the
 * panel's right edge, then places and shows the pad beside the stall's keypad row. The On_
 * functions connect callbacks; each call to On_Digit adds another connection rather than replacing
 * one.
 */
#include "ui/views/keypad_view.h"

#include "core/stall.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/key_edit.h"
#include "ui/widgets/look.h"
#include "ui/widgets/panel.h"
#include "ui/views/price_list_view.h"
#include "ui/widgets/widget_sync.h"

namespace {

// The keypad opens beside its row's picture.
constexpr QPoint Keypad_Offset(600, 60);

} // namespace

Keypad_View::Keypad_View(QWidget& board)
{
    pad_ = new Panel(&board, "_Calculator", QRect(805, 24, 120, 92), Keypad_Green);
    pad_->Set_Bevel(Panel::Bevel::Soft, 3);
    pad_->setAccessibleName(QStringLiteral("Klawiatura"));
    for (int digit = 0; digit <= 9; ++digit) {
        // Zero sits alone at (7, 7); digits 1 to 9 fill a 3×3 grid, e.g. 5 is column 1, row 1, so
        // left 59, top 33.
        const int left = digit == 0 ? 7 : 33 + 26 * ((digit - 1) % 3);
        const int top = digit == 0 ? 7 : 7 + 26 * ((digit - 1) / 3);
        digits_[static_cast<std::size_t>(digit)] = new Caption_Button(
            pad_, QStringLiteral("sb_0%1").arg(digit), QRect(left, top, 24, 24), QString::number(digit));
    }
    // Zero is never offered: no fruit costs nothing.
    digits_[0]->hide();
    close_ = new Panel(pad_, "p_CCalcul", QRect(7, 33, 24, 50), Keypad_Green);
    close_->Set_Caption(QStringLiteral("x"), Qt::AlignHCenter);
    close_->hide();
    // Outside the panel's width, so it is never seen.
    edit_ = new Key_Edit(pad_, "e_Control", QRect(120, 50, 60, 21));
    edit_->setAccessibleName(QStringLiteral("Cena z klawiatury"));
}

void Keypad_View::On_Digit(std::function<void(int digit)> action)
{
    for (int digit = 0; digit <= 9; ++digit) {
        Caption_Button* button = Digit(digit);
        // Hidden digit 0 is also connected; each lambda holds its own copy of the action.
        QObject::connect(button, &QAbstractButton::clicked, button, [action, digit] { action(digit); });
    }
}

void Keypad_View::On_Key(std::function<void(int digit)> action)
{
    edit_->on_key_down = std::move(action);
}

void Keypad_View::On_Close(std::function<void()> action)
{
    close_->on_click = std::move(action);
}

void Keypad_View::Show(const Stall& stall, bool help_shown)
{
    const std::optional<int> row = stall.Keypad_Row();
    // Without a row the pad keeps its last place and is only hidden.
    if (row)
        Sync_Place(pad_, Price_Tile_Place(*row) + Keypad_Offset);
    Sync_Visible(pad_, row.has_value() && !help_shown);
}

std::vector<QWidget*> Keypad_View::Digits() const
{
    // Skips index 0, so the list holds the buttons for 1 to 9 in order.
    return std::vector<QWidget*>(digits_.begin() + 1, digits_.end());
}
