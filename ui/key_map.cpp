/*
 * Turns a key that reached the window into one Key_Command, decided from where the focus is and
 * what the window shows, without running any game step itself. Command_For_Key checks in a fixed
 * order: the help page, the open keypad, a focused price row, the result line, the level buttons,
 * the message choices, then Escape for full screen; the first that claims the key wins. Arrow keys
 * inside a group move the focus right here and report Taken, while None leaves the key to the
 * focused control.
 */
#include "ui/key_map.h"

#include "ui/widgets/key_edit.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int Keypad_Columns = 3;

bool Is_Activation(const QKeyEvent& event)
{
    const int key = event.key();
    // Key_Enter is the numeric pad's Enter, and Key_Return is the main keyboard's.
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

int Index_In(const std::vector<QWidget*>& group, QWidget* widget)
{
    const auto found = std::find(group.begin(), group.end(), widget);
    return found == group.end() ? -1 : static_cast<int>(found - group.begin());
}

// Focus to the next control of `group` from `at` by `step`, over those that
// cannot take it.
void Move_Focus(const std::vector<QWidget*>& group, int at, int step)
{
    // Steps past hidden or disabled controls and stops at the group's ends without wrapping; a
    // zero step moves nothing.
    for (int next = at + step; step != 0 && next >= 0 && next < static_cast<int>(group.size()); next += step) {
        QWidget* widget = group[static_cast<std::size_t>(next)];
        if (widget->isVisible() && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

Key_Command Taken_If_Moved(const std::vector<QWidget*>& group, int at, int step)
{
    if (step == 0)
        return {};
    Move_Focus(group, at, step);
    // Taken even when no control could take the focus, so an arrow at a group's end is still
    // swallowed.
    return {Key_Request::Taken};
}

Key_Command Keypad_Key(const Key_Targets& targets, QWidget* focus, const QKeyEvent& event)
{
    // Escape closes the keypad even while its edit has the focus; every other key in the edit is
    // left to the edit.
    if (event.key() == Qt::Key_Escape)
        return {Key_Request::Close_Keypad};
    if (focus == targets.keypad_edit)
        return {};
    if (const int digit = Digit_Of(event); digit >= 0)
        return {Key_Request::Keypad_Digit, 0, digit};
    const int at = Index_In(targets.keypad_digits, focus);
    if (at < 0)
        return {};
    // Left and Right stay in their row of three.
    const int across = Step_Of(event, true);
    // Example: at index 2 (the third key of the first row), Right gives 2/3 = 0 against 3/3 = 1,
    // so the key is taken without moving; Up and Down move by 3, one row.
    if (across != 0 && at / Keypad_Columns != (at + across) / Keypad_Columns)
        return {Key_Request::Taken};
    return Taken_If_Moved(targets.keypad_digits, at, across + Keypad_Columns * Step_Of(event, false));
}

Key_Command Price_Row_Key(const Key_Targets& targets, int row, const QKeyEvent& event)
{
    // Zero is not a price digit here, so it falls through to the activation and arrow checks; only
    // Up and Down move between rows.
    if (const int digit = Digit_Of(event); digit >= 1)
        return {Key_Request::Price_Digit, row, digit};
    if (Is_Activation(event))
        return {Key_Request::Open_Row, row};
    return Taken_If_Moved(targets.price_rows, row, Step_Of(event, false));
}

} // namespace

int Digit_Of(const QKeyEvent& event)
{
    // A digit held with Ctrl, Alt or Meta counts as no digit, so shortcuts pass through.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    return Key_Edit::Digit_Of(event);
}

Key_Command Command_For_Key(const Key_Targets& targets, QWidget* focus, const QKeyEvent& event)
{
    // While the help page is up, Enter, Space and Escape do nothing but close it.
    if (targets.help_shown && (Is_Activation(event) || event.key() == Qt::Key_Escape))
        return {Key_Request::Close_Help};
    if (targets.keypad_open) {
        // A key the keypad does not claim goes on to the checks below.
        if (const Key_Command command = Keypad_Key(targets, focus, event); command.request != Key_Request::None)
            return command;
    }
    if (const int row = Index_In(targets.price_rows, focus); row >= 0)
        return Price_Row_Key(targets, row, event);
    // Every price found: Enter or Space goes on, unless a button is to take it.
    const bool on_a_button = dynamic_cast<QAbstractButton*>(focus) != nullptr;
    if (Is_Activation(event) && (focus == targets.result_line || (targets.solved && !on_a_button)))
        return {Key_Request::Go_On};
    if (const int at = Index_In(targets.levels, focus); at >= 0)
        return Taken_If_Moved(targets.levels, at, Step_Of(event, true));
    if (const int at = Index_In(targets.choices, focus); at >= 0)
        return Taken_If_Moved(targets.choices, at, Step_Of(event, false));
    // Reached only when nothing above took Escape, so help and the keypad close before full screen
    // is left.
    if (event.key() == Qt::Key_Escape && targets.full_screen_leavable)
        return {Key_Request::Leave_Full_Screen};
    return {};
}
