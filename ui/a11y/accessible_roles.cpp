#include "ui/a11y/accessible_roles.h"

#include "ui/a11y/accessible_button.h"
#include "ui/a11y/announcer.h"
#include "ui/widgets/focus_ring.h"
#include "ui/widgets/fruit_tile.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/time_bar.h"

#include <QAccessibleWidget>

#include <vector>

namespace {

// The focus ring is the focused control's look, not a thing to read.
class Unread_Decoration : public QAccessibleWidget {
public:
    explicit Unread_Decoration(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// A group of the board reads only what is on it now: a hidden keypad or
// message panel is not in the reading order until it comes up.
class Shown_Group : public QAccessibleWidget {
public:
    Shown_Group(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QWidget*> shown = Shown();
        if (index < 0 || index >= static_cast<int>(shown.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QWidget*> shown = Shown();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (child != nullptr && child->object() == shown[i])
                return static_cast<int>(i);
        }
        return -1;
    }

private:
    std::vector<QWidget*> Shown() const
    {
        std::vector<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !child->isHidden())
                shown.push_back(child);
        }
        return shown;
    }
};

// A price row is where a price is typed: an entry, read-only once its price
// is found or while no puzzle takes it, which the view marks on the row.
class Price_Entry : public QAccessibleWidget {
public:
    explicit Price_Entry(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !widget()->property(Price_Locked_Property).toBool();
        state.readOnly = !state.editable;
        return state;
    }
};

// Asked for every widget a screen reader looks at; our widget classes have
// no meta-object of their own, so they are told apart by their type.
QAccessibleInterface* Game_Accessible(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (auto* button = dynamic_cast<Game_Button*>(widget))
        return new Accessible_Button(button);
    if (dynamic_cast<Game_Label*>(widget) != nullptr && widget->objectName().startsWith(QLatin1String("l_Price_")))
        return new Price_Entry(widget);
    if (dynamic_cast<Focus_Frame*>(widget) != nullptr)
        return new Unread_Decoration(widget);
    if (dynamic_cast<Time_Bar*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::ProgressBar);
    if (dynamic_cast<Fruit_Tile*>(widget) != nullptr || dynamic_cast<Picture*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (dynamic_cast<Announcer*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (dynamic_cast<Reading_Text*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (dynamic_cast<Panel*>(widget) != nullptr)
        return new Shown_Group(widget, QAccessible::Grouping);
    if (widget->objectName() == QLatin1String("board"))
        return new Shown_Group(widget, QAccessible::Client);
    return nullptr;
}

} // namespace

void Install_Accessible_Roles()
{
    QAccessible::removeFactory(Game_Accessible);
    QAccessible::installFactory(Game_Accessible);
}
