// A bare Qt Widgets window of 800 × 600: the yardstick for the game's start.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.setFixedSize(800, 600);
    window.show();
    return application.exec();
}
