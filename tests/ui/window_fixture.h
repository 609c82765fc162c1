#pragma once

#include "tests/core/fake_host.h"
#include "tests/core/form_fixture.h"
#include "ui/tile_painter.h"
#include "ui/uGame.h"

#include <QTest>

#include <string>

// A recording host that paints real tiles and hands the focus to the window,
// as the game's own host does.
class Window_Host : public Fake_Host {
public:
    void Paint_Tile(Picture& slot, const Bitmap& picture, int size) override
    {
        slot.Set_Pixels(Paint_Fruit_Tile(picture, size));
    }
    void Set_Focus(Element& element) override
    {
        Fake_Host::Set_Focus(element);
        if (window != nullptr)
            window->Request_Focus(element);
    }
    Game_Window* window = nullptr;
};

// The real window, offscreen, over a fixture folder, started and shown.
class Window_Fixture : public ::testing::Test {
protected:
    Window_Fixture()
    {
        folder.Write("Base/A.eq", Small_Catalogue());
        folder.Write("Base/B.eq", "   20\n");
        folder.Write_Pictures();
        host.window = &window;
        window.Dispatch([this] { form.FormCreate(); });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The game panel as the splash leaves it, with the help page closed.
    void Open_Game_Panel()
    {
        window.Dispatch([this] { form.Show_Game_Panel(); });
        Click("i_Help");
    }

    QWidget* Widget(const std::string& name) { return window.Widget_Of(form.Find(name)); }
    void Click(const std::string& name) { QTest::mouseClick(Widget(name), Qt::LeftButton); }

    Window_Host host;
    Game_Folder folder;
    T_Form form{host, folder.Path()};
    Game_Window window{form};
};
