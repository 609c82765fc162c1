#pragma once

#include <QAccessibleWidget>

class Game_Button;

// A game button as a screen reader sees it: a push button (a switch too,
// named by its state) or a radio button (one of a group), with its checked
// state, and
// unavailable while it is inert, though it then looks as an available one.
class Accessible_Button : public QAccessibleWidget {
public:
    explicit Accessible_Button(Game_Button* button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    Game_Button* Button() const;
};
