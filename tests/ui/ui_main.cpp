// The window tests need one application object for the whole run.
#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

namespace {

// The offscreen platform cannot fade a window; it says so at every step of
// the splash, which would bury the test report.
void Quiet_Messages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("does not support setting window opacity"))
        return;
    qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(Quiet_Messages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
