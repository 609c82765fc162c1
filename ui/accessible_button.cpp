/*
 * Gives a game button its screen-reader role, state and actions. The role is fixed once, at
 * construction: a plain button when it is not checkable or carries the state-in-name property,
 * otherwise a radio button if auto-exclusive or a check box if not. State, name and actions are
 * read anew on each query, and each of them follows Answers(): while it is false the button is
 * reported disabled, lists no action and ignores any action sent.
 */
#include "ui/accessible_button.h"

#include "ui/game_buttons.h"

namespace {

// A toggle whose look says the opposite of its meaning (held down for off)
// is a plain button that names its state.
bool State_In_Name(const Game_Button& button)
{
    return button.property(State_In_Name_Property).toBool();
}

QAccessible::Role Role_Of(const Game_Button& button)
{
    // Decided only at construction, so setting the property on a button later changes its checked
    // state and action name but not its role.
    if (!button.isCheckable() || State_In_Name(button))
        return QAccessible::Button;
    return button.autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
}

} // namespace

Accessible_Button::Accessible_Button(Game_Button* button) : QAccessibleWidget(button, Role_Of(*button)) {}

Game_Button* Accessible_Button::Button() const
{
    return static_cast<Game_Button*>(widget());
}

QString Accessible_Button::text(QAccessible::Text kind) const
{
    // With no accessible name set, the visible text is read instead.
    if (kind == QAccessible::Name && Button()->accessibleName().isEmpty())
        return Button()->text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State Accessible_Button::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Disabled also when the widget itself is enabled but Answers() is false.
    state.disabled = state.disabled || !Button()->Answers();
    if (Button()->isCheckable() && !State_In_Name(*Button())) {
        state.checkable = true;
        state.checked = Button()->isChecked();
    }
    return state;
}

QStringList Accessible_Button::actionNames() const
{
    if (!Button()->Answers())
        return {};
    return {Button()->isCheckable() && !State_In_Name(*Button()) ? toggleAction() : pressAction()};
}

void Accessible_Button::doAction(const QString& action)
{
    // Either action name clicks, so a reader that sends press to a toggle still works.
    if (Button()->Answers() && (action == pressAction() || action == toggleAction()))
        Button()->click();
}
