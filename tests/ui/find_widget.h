#pragma once

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

// The window's widget of that object name, as the class it is made of.
// Several of the board's classes are not Q_OBJECT, so qobject_cast, and
// with it findChild<T*>, cannot tell them apart.
template <class Widget> Widget* Find(const QWidget& window, const QString& name)
{
    for (QWidget* widget : window.findChildren<QWidget*>(name)) {
        if (auto* found = dynamic_cast<Widget*>(widget))
            return found;
    }
    ADD_FAILURE() << "no widget " << name.toStdString();
    return nullptr;
}

// The name of the n-th of a row of widgets: l_Cost_2, or with two digits
// l_Price_02.
inline QString Nth(const char* prefix, int n, int digits = 1)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
}

// The widgets of a row of the board that share a prefix, in order.
template <class Widget>
std::vector<Widget*> Find_All(const QWidget& window, const char* prefix, int count, int digits = 1)
{
    std::vector<Widget*> found;
    for (int n = 0; n < count; ++n)
        found.push_back(Find<Widget>(window, Nth(prefix, n, digits)));
    return found;
}
