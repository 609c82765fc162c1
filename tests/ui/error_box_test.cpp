#include "core/random.h"
#include "tests/ui/find_widget.h"
#include "core/stall.h"
#include "data/folders.h"
#include "tests/support/game_folder.h"
#include "ui/game_window.h"
#include "ui/widgets/game_buttons.h"
#include "ui/platform/qt_host.h"
#include "ui/start/start_up.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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
        Open_Stall(stall, host, Folders_Of(folder.Path()));
        host.Attach(&window);
        window.Show_Game_Panel();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        Click("i_Help");
    }
    ~Error_Box() override { host.Attach(nullptr); }

    QWidget* Widget(const char* name) { return window.findChild<QWidget*>(name); }
    void Click(const char* name) { QTest::mouseClick(Widget(name), Qt::LeftButton); }

    // Runs `look` once the error box is up, then presses its OK.
    void While_The_Box_Is_Up(std::function<void(QMessageBox&)> look)
    {
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, look] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            look(*box);
            box->accept();
            poll->deleteLater();
        });
        poll->start(5);
    }

    Game_Folder folder;
    Qt_Host host{Folders_Of(folder.Path())};
    Random_Generator random{7};
    Stall stall{host, random, Folders_Of(folder.Path())};
    Game_Window window{stall, host, host.Fruit_Pictures()};
};

TEST_F(Error_Box, The_Board_Behind_It_Shows_The_Moment_Of_The_Error)
{
    Click("tb_Start");
    ASSERT_FALSE(Widget("i_01")->isHidden());
    // The next game's first picture cannot be read.
    Click("tb_Start");
    folder.Remove("Base/D.bb");
    bool looked = false;
    While_The_Box_Is_Up([&](QMessageBox& box) {
        looked = true;
        EXPECT_EQ(box.windowTitle(), "Kramikon");
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_NE(box.text().indexOf("D.bb"), -1) << box.text().toStdString();
        EXPECT_TRUE(box.text().endsWith('.'));
        // The failed game has cleared the board and let go of the start toggle.
        EXPECT_TRUE(Widget("i_01")->isHidden());
        EXPECT_TRUE(Widget("i_PL_00")->isHidden());
        EXPECT_FALSE(Find<Strip_Button>(window, "tb_Start")->isChecked());
    });
    Click("tb_Start");
    EXPECT_TRUE(looked);
}

// A box quoting a hostile file shows its bytes escaped and as plain text,
// its own line breaks kept, and its copy on stderr says the same.
TEST_F(Error_Box, Shows_Quoted_Control_Bytes_Escaped)
{
    bool looked = false;
    While_The_Box_Is_Up([&](QMessageBox& box) {
        looked = true;
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.text(), QString::fromUtf8("Plik <b>\\x1B]0;\\x07\\xFF.\nwiersz 2: \\x0D\\x9B."));
    });
    testing::internal::CaptureStderr();
    host.Show_Error("Plik <b>\x1B]0;\x07\xFF.\nwiersz 2: \r\x9B.");
    // Qt's offscreen display may add notes of its own after it.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("Kramikon: Plik <b>\\x1B]0;\\x07\\xFF.\nwiersz 2: \\x0D\\x9B.\n", 0), 0u) << said;
    EXPECT_TRUE(looked);
}

} // namespace
