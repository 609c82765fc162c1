#include "ui/accessible_roles.h"

#include "ui/fruit_tile.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/time_bar.h"

#include <QAccessibleWidget>

namespace {

// Asked for every widget a screen reader looks at; our widget classes have
// no meta-object of their own, so they are told apart by their type.
QAccessibleInterface* Game_Accessible(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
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
