/*
 * Builds the real window over a stall opened on a fresh game folder, and gives tests lookups and
 * input by object name. The constructor writes the catalogue, the threshold file and the pictures,
 * points the host at the folders, opens the stall, then shows the window and waits until it is
 * exposed. Keys_Fixture goes on to activate the window and show the game panel; its key presses go
 * to whatever holds the focus.
 */
#include "tests/ui/window_fixture.h"

#include <QApplication>

void Window_Host::Load_Fruit(int fruit)
{
    // The fruit is recorded before its picture is loaded.
    loaded.push_back(fruit);
    pictures.Load(picture_folder, fruit);
}

Window_Fixture::Window_Fixture()
{
    folder.Write("Base/A.eq", Small_Catalogue());
    folder.Write("Base/B.eq", "   20\n");
    folder.Write_Pictures();
    // The folders must be set before Open_Stall runs.
    host.picture_folder = folder.Path() + "Base/";
    host.work_folder = folder.Path() + "Work/";
    Open_Stall(stall, host, Folders_Of(folder.Path()));
    owned_window = std::make_unique<Game_Window>(stall, host, host.pictures);
    window = owned_window.get();
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
}

void Window_Fixture::Open_Game_Panel()
{
    window->Show_Game_Panel();
    Click("i_Help");
}

QWidget* Window_Fixture::Widget(const std::string& name)
{
    auto* found = window->findChild<QWidget*>(QString::fromStdString(name));
    // A missing widget is reported with its name, but null is still returned.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void Window_Fixture::Click(const std::string& name)
{
    QTest::mouseClick(Widget(name), Qt::LeftButton);
}

Keys_Fixture::Keys_Fixture()
{
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    window->Show_Game_Panel();
}

void Keys_Fixture::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* focus = QApplication::focusWidget();
    // When nothing has the focus, the key goes to the window.
    QTest::keyClick(focus != nullptr ? focus : window, key, modifiers);
}

QWidget* Keys_Fixture::Focus() const
{
    return QApplication::focusWidget();
}
