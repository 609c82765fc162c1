// The keyboard: the window's shortcuts, the reading order of Tab, the arrow
// keys within a group, and the keys of the help page, the price rows, the
// keypad and the result line. Every key ends in the same handler a click does.
#include "ui/form.h"

#include "core/stall.h"
#include "ui/game_buttons.h"
#include "ui/game_label.h"
#include "ui/key_edit.h"
#include "ui/panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

#include <vector>

namespace {

constexpr int Numeric_Pad_Zero = 96;
constexpr int Keypad_Columns = 3;

// The digit of a key of the main row (with or without Shift, in any layout)
// or of the numeric pad; -1 for any other key or one held with Ctrl or Alt.
int Digit_Of(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    const int code = Key_Edit::Key_Code(event);
    if (code >= '0' && code <= '9')
        return code - '0';
    if (code >= Numeric_Pad_Zero && code <= Numeric_Pad_Zero + 9)
        return code - Numeric_Pad_Zero;
    return -1;
}

bool Is_Activation(const QKeyEvent& event)
{
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The step an arrow key takes along a row (Left, Right) or a column (Up, Down).
int Step_Of(const QKeyEvent& event, bool along_row)
{
    switch (event.key()) {
    case Qt::Key_Left: return along_row ? -1 : 0;
    case Qt::Key_Right: return along_row ? 1 : 0;
    case Qt::Key_Up: return along_row ? 0 : -1;
    case Qt::Key_Down: return along_row ? 0 : 1;
    default: return 0;
    }
}

// Focus to the next control of `group` from `at` by `step`, over those that
// cannot take it; true when it moved.
bool Move_Focus(const std::vector<QWidget*>& group, int at, int step)
{
    for (int next = at + step; step != 0 && next >= 0 && next < static_cast<int>(group.size()); next += step) {
        QWidget* widget = group[static_cast<std::size_t>(next)];
        if (widget->isVisible() && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

template <class Widget, std::size_t Size> std::vector<QWidget*> Group(const std::array<Widget*, Size>& widgets)
{
    return std::vector<QWidget*>(widgets.begin(), widgets.end());
}

} // namespace

void T_Form::Make_Shortcuts()
{
    auto shortcut = [this](QKeySequence keys, auto action) {
        auto* made = new QShortcut(keys, this);
        made->setContext(Qt::WindowShortcut);
        connect(made, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::Key_F1), [this] {
        if (!help_shown_)
            p_Help_Click();
    });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_N), [this] {
        if (tb_Start->isEnabled())
            tb_StartClick();
    });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_M), [this] { tb_SoundClick(); });
    // A child in a school lab can neither leave the full screen nor close the game.
    if (mode_ == Screen_Mode::Kiosk)
        return;
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    shortcut(QKeySequence(Qt::Key_F11), [this] { Toggle_Full_Screen(); });
}

void T_Form::Set_Tab_Order()
{
    // Reading order: the menu band, the price list, the keypad, the result
    // line and the message panel, then the buttons of the lower band.
    std::vector<QWidget*> order{tb_Start, tb_Warm_Play};
    order.insert(order.end(), tb_Level.begin(), tb_Level.end());
    order.insert(order.end(), l_Price.begin(), l_Price.end());
    order.insert(order.end(), sb_Digit.begin() + 1, sb_Digit.end());
    order.insert(order.end(), {l_Result, sb_Same, sb_Next, SpeedButton1, sb_Close, tb_Sound, tb_Help});
    for (QWidget* widget : order)
        widget->setFocusPolicy(Qt::TabFocus);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool T_Form::Key_Pressed(QWidget* focus, const QKeyEvent& event)
{
    if (help_shown_ && (Is_Activation(event) || event.key() == Qt::Key_Escape)) {
        p_Help_Click();
        return true;
    }
    if (stall_.Keypad_Row() && Keypad_Key(focus, event))
        return true;
    for (int row = 0; row < Most_Kinds; ++row) {
        if (focus == l_Price[static_cast<std::size_t>(row)])
            return Price_Row_Key(row, event);
    }
    // Every price found: Enter or Space goes on, unless a button is to take it.
    const bool solved = stall_.Game().State == Game_State::Solved;
    if (Is_Activation(event) && (focus == l_Result || (solved && dynamic_cast<QAbstractButton*>(focus) == nullptr))) {
        l_ResultClick();
        return true;
    }
    if (Move_In_Group(focus, event))
        return true;
    if (event.key() == Qt::Key_Escape && isFullScreen() && mode_ != Screen_Mode::Kiosk) {
        Toggle_Full_Screen();
        return true;
    }
    return false;
}

bool T_Form::Price_Row_Key(int row, const QKeyEvent& event)
{
    const int digit = Digit_Of(event);
    if (digit >= 1) {
        Dispatch([this, row, digit] { stall_.Enter_Price(row, digit); });
        return true;
    }
    if (Is_Activation(event)) {
        i_Change_Price(row);
        // Opened by a key, the keypad's digits take the arrows.
        if (stall_.Keypad_Row())
            sb_Digit[1]->setFocus(Qt::TabFocusReason);
        return true;
    }
    return Move_Focus(Group(l_Price), row, Step_Of(event, false));
}

bool T_Form::Keypad_Key(QWidget* focus, const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape) {
        p_CCalculClick();
        return true;
    }
    // The keypad's edit box reads its own keys.
    if (focus == e_Control)
        return false;
    const int digit = Digit_Of(event);
    if (digit >= 0) {
        Calculator_Click(digit);
        return true;
    }
    // The digits 1 … 9 in rows of three.
    const auto found = std::find(sb_Digit.begin() + 1, sb_Digit.end(), focus);
    if (found == sb_Digit.end())
        return false;
    const int at = static_cast<int>(found - sb_Digit.begin()) - 1;
    const int step = Step_Of(event, true) + Keypad_Columns * Step_Of(event, false);
    if (step != 0 && (Step_Of(event, true) == 0 || at / Keypad_Columns == (at + step) / Keypad_Columns))
        Move_Focus(std::vector<QWidget*>(sb_Digit.begin() + 1, sb_Digit.end()), at, step);
    return step != 0;
}

bool T_Form::Move_In_Group(QWidget* focus, const QKeyEvent& event)
{
    const std::vector<QWidget*> levels = Group(tb_Level);
    const std::vector<QWidget*> choices{sb_Same, sb_Next, SpeedButton1, sb_Close};
    for (const auto& [group, along_row] : {std::pair{levels, true}, std::pair{choices, false}}) {
        const auto found = std::find(group.begin(), group.end(), focus);
        if (found == group.end())
            continue;
        const int step = Step_Of(event, along_row);
        Move_Focus(group, static_cast<int>(found - group.begin()), step);
        return step != 0;
    }
    return false;
}
