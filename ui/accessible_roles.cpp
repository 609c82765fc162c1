#include "ui/accessible_roles.h"

#include "ui/focus_ring.h"
#include "ui/fruit_tile.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/time_bar.h"

#include <QAccessibleWidget>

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

// Asked for every widget a screen reader looks at; our widget classes have
// no meta-object of their own, so they are told apart by their type.
QAccessibleInterface* Game_Accessible(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (dynamic_cast<Focus_Frame*>(widget) != nullptr)
        return new Unread_Decoration(widget);
    if (dynamic_cast<Time_Bar*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::ProgressBar);
    if (dynamic_cast<Fruit_Tile*>(widget) != nullptr || dynamic_cast<Picture*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (dynamic_cast<Panel*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void Install_Accessible_Roles()
{
    QAccessible::removeFactory(Game_Accessible);
    QAccessible::installFactory(Game_Accessible);
}
