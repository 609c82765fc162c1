#include "ui/a11y/accessible_button.h"

#include "ui/widgets/game_buttons.h"

namespace {

// A switch (start, mode, sound) is no box to tick, and the AT-SPI bridge
// has no toggle button to give a reader: it is a plain button whose name
// says its state or what it does now, so no "checked" is read, which for
// the sound switch, held down when off, would mean the opposite. One of a
// group (a level) is a radio button.
bool Reads_As_Switch(const Game_Button& button)
{
    return button.isCheckable() && !button.autoExclusive();
}

QAccessible::Role Role_Of(const Game_Button& button)
{
    if (!button.isCheckable() || Reads_As_Switch(button))
        return QAccessible::Button;
    return QAccessible::RadioButton;
}

} // namespace

Accessible_Button::Accessible_Button(Game_Button* button) : QAccessibleWidget(button, Role_Of(*button)) {}

Game_Button* Accessible_Button::Button() const
{
    return static_cast<Game_Button*>(widget());
}

QString Accessible_Button::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && Button()->accessibleName().isEmpty())
        return Button()->text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State Accessible_Button::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = state.disabled || !Button()->Answers();
    if (Button()->isCheckable() && !Reads_As_Switch(*Button())) {
        state.checkable = true;
        state.checked = Button()->isChecked();
    }
    return state;
}

QStringList Accessible_Button::actionNames() const
{
    if (!Button()->Answers())
        return {};
    return {Button()->isCheckable() && !Reads_As_Switch(*Button()) ? toggleAction() : pressAction()};
}

void Accessible_Button::doAction(const QString& action)
{
    if (Button()->Answers() && (action == pressAction() || action == toggleAction()))
        Button()->click();
}
