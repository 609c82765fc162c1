#include "tests/core/form_fixture.h"
#include "ui/qt_host.h"
#include "ui/uGame.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The game on its real host, whose error box is modal: what the window shows
// is read while the box is up, then the box is closed as the player would.
class Error_Box : public ::testing::Test {
protected:
    Error_Box()
    {
        folder.Write("Base/A.eq", Small_Catalogue());
        folder.Write("Base/B.eq", "   20\n");
        folder.Write_Pictures();
        // No cues: the real host would try to play the fixture's files.
        folder.Remove("Sound");
        host.Attach(&window);
        window.Dispatch([this] { form.FormCreate(); });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.Dispatch([this] { form.Show_Game_Panel(); });
        Click("i_Help");
    }

    QWidget* Widget(const std::string& name) { return window.Widget_Of(form.Find(name)); }
    void Click(const std::string& name) { QTest::mouseClick(Widget(name), Qt::LeftButton); }

    // Runs `look` once the error box is up, then presses its OK.
    void While_The_Box_Is_Up(std::function<void()> look)
    {
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, look] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            look();
            box->accept();
            poll->deleteLater();
        });
        poll->start(5);
    }

    Game_Folder folder;
    Qt_Host host;
    T_Form form{host, folder.Path()};
    Game_Window window{form};
};

TEST_F(Error_Box, The_Board_Behind_It_Shows_The_Moment_Of_The_Error)
{
    Click("tb_Start");
    ASSERT_FALSE(Widget("i_01")->isHidden());
    // The next puzzle's first picture cannot be read.
    folder.Remove("Base/D.bb");
    bool looked = false;
    While_The_Box_Is_Up([&] {
        looked = true;
        // The new puzzle has cleared the baskets of the last one.
        EXPECT_FALSE(form.Basket_Slots[0][0]->Visible());
        EXPECT_TRUE(Widget("i_01")->isHidden());
        EXPECT_TRUE(Widget("i_02")->isHidden());
    });
    window.Dispatch([this] { form.New_Puzzle(0); });
    EXPECT_TRUE(looked);
}

} // namespace
