/*
 * Flushes the X connection so queued requests reach the server; on any other platform, or in a
 * build without xcb, it does nothing.
 */
#include "ui/platform/display_flush.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

void Flush_Display()
{
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->connection() != nullptr)
        xcb_flush(x11->connection());
#endif
}
