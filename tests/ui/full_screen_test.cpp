// The board scaled to a full screen, and the school lab's kiosk.
#include "tests/ui/window_fixture.h"
#include "tests/ui/find_widget.h"
#include "ui/platform/kiosk_guard.h"
#include "ui/widgets/fruit_tile.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/panel.h"

#include <QCloseEvent>

namespace {

class Screen_Modes : public ::testing::Test {
protected:
    Screen_Modes()
    {
        folder.Write("Base/A.eq", Small_Catalogue());
        folder.Write("Base/B.eq", "   20\n");
        folder.Write_Pictures();
        // The later tests write their exit marker, Work/A.txt, under this work folder.
        host.picture_folder = folder.Path() + "Base/";
        host.work_folder = folder.Path() + "Work/";
        // The catalogue, prices and pictures are written before the stall is opened, so they are
        // there when it starts.
        Open_Stall(stall, host, Folders_Of(folder.Path()));
    }

    // The window in `mode`, its game panel up and its help page closed.
    std::unique_ptr<Game_Window> Window(Screen_Mode mode)
    {
        // Each call builds a fresh window over the one shared stall and host, so every case starts
        // from a new layout but keeps whatever game state the stall holds.
        auto window = std::make_unique<Game_Window>(stall, host, host.pictures, mode);
        window->Show_Game_Panel();
        // Closing the help page leaves the board itself on top for the checks that follow.
        window->p_Help_Click();
        return window;
    }

    // A QCloseEvent starts out accepted, so false here means the window's close handler ignored it
    // and the window stays open.
    static bool Closes(Game_Window& window)
    {
        QCloseEvent event;
        QApplication::sendEvent(&window, &event);
        return event.isAccepted();
    }

    // Members are built in declaration order, so the folder exists before host and stall, whose
    // initializer reads folder.Path().
    Game_Folder folder;
    Window_Host host;
    Random_Generator random{5};
    Stall stall{host, random, Folders_Of(folder.Path())};
};

TEST_F(Screen_Modes, A_Full_Screen_Scales_The_Board_By_The_Largest_Factor_That_Fits_And_Centres_It)
{
    struct Case {
        QSize screen;
        double zoom;
        QRect board;
    };
    // The zoom is the smaller of height/573 and width/794, and the board is centred in the spare
    // room. For 1920x1080, 1080/573 ≈ 1.885 is less than 1920/794 ≈ 2.418, so the board is 794 ×
    // 1.885 ≈ 1497 wide and starts at (1920 − 1497) / 2 = 211. For 1024x1024, the width limits it
    // (1.290), so the board is 739 high and starts at top 142.
    const Case cases[] = {
        {{1920, 1080}, 1080.0 / 573, {211, 0, 1497, 1080}},
        {{1366, 768}, 768.0 / 573, {151, 0, 1064, 768}},
        {{1024, 1024}, 1024.0 / 794, {0, 142, 1024, 739}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width());
        std::unique_ptr<Game_Window> window = Window(Screen_Mode::Full_Screen);
        window->show();
        window->resize(c.screen);
        // The resize can arrive late, so this waits up to 100 × 10 ms for the window to reach the
        // screen size before the zoom is read.
        for (int wait = 0; wait < 100 && window->size() != c.screen; ++wait)
            QTest::qWait(10);
        EXPECT_DOUBLE_EQ(window->Zoom(), c.zoom);
        EXPECT_EQ(Find<QWidget>(*window, "board")->geometry(), c.board);
        EXPECT_EQ(Find<Panel>(*window, "p_Game")->size(), c.board.size());
        // Every widget at its design place times the zoom, fonts and tiles too.
        EXPECT_EQ(Find<Strip_Button>(*window, "tb_Level_6")->geometry(), Zoomed(QRect(744, 0, 50, 63), c.zoom));
        EXPECT_EQ(Find<Game_Label>(*window, "l_Result")->geometry(), Zoomed(QRect(0, 263, 794, 28), c.zoom));
        EXPECT_EQ(Find<Game_Label>(*window, "l_Price_01")->font().pixelSize(), qRound(15 * c.zoom));
        window->Dispatch([&] { stall.Toggle_Start(); });
        const QImage tile = Find<Fruit_Tile>(*window, "i_PL_00")->grab().toImage();
        EXPECT_EQ(tile.size(), Zoomed(QRect(5, 14, 36, 36), c.zoom).size());
        EXPECT_EQ(tile.pixel(tile.width() / 2, tile.height() / 2), Fruit_Colour(stall.Board().Fruit(0)));
        // The border around the board is the window's colour.
        if (c.board.left() > 0) {
            // The sample is taken halfway into the left border, at mid height.
            EXPECT_EQ(window->grab().toImage().pixel(c.board.left() / 2, c.board.height() / 2), 0xFFF0FEFFu);
        }
        window->Dispatch([&] { stall.Toggle_Start(); });
    }
}

// Full screen is left only when Escape has nothing else to close. The first Escape shuts the help
// page F1 opened. The second leaves full screen, back to the design size and a zoom of 1.0.
TEST_F(Screen_Modes, F11_Switches_Full_Screen_And_Escape_Leaves_It_When_Nothing_Else_Takes_It)
{
    std::unique_ptr<Game_Window> window = Window(Screen_Mode::Window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->size(), QSize(794, 573));
    QTest::keyClick(window.get(), Qt::Key_F11);
    EXPECT_TRUE(window->isFullScreen());
    // Escape closes the help page first.
    QTest::keyClick(window.get(), Qt::Key_F1);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->Help_Shown());
    EXPECT_TRUE(window->isFullScreen());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->size(), QSize(794, 573));
    EXPECT_DOUBLE_EQ(window->Zoom(), 1.0);
}

// Open is used rather than show. After each of F11, Escape and Ctrl+Q, the kiosk is still full
// screen and visible, and a close event is refused both before and after the exit marker is
// written.
TEST_F(Screen_Modes, A_Kiosk_Cannot_Be_Left_Or_Closed_Whatever_Files_Exist)
{
    std::unique_ptr<Game_Window> window = Window(Screen_Mode::Kiosk);
    window->Open();
    ASSERT_TRUE(window->isFullScreen());
    for (auto [key, modifiers] : {std::pair{Qt::Key_F11, Qt::KeyboardModifiers()},
                                  std::pair{Qt::Key_Escape, Qt::KeyboardModifiers()},
                                  std::pair{Qt::Key_Q, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        QTest::keyClick(window.get(), key, modifiers);
        EXPECT_TRUE(window->isFullScreen()) << key;
        EXPECT_TRUE(window->isVisible()) << key;
    }
    EXPECT_FALSE(Closes(*window));
    // An exit marker left from another lesson opens no kiosk.
    folder.Write("Work/A.txt", "");
    EXPECT_FALSE(Closes(*window));
}

// The marker is written once for all three modes. host.closes is reset for each window, so each
// count covers only that window's logo click.
TEST_F(Screen_Modes, The_Logo_Ends_The_Game_With_The_Exit_Marker_Except_In_A_Kiosk)
{
    folder.Write("Work/A.txt", "");
    for (auto [mode, closes] : {std::pair{Screen_Mode::Window, 1}, std::pair{Screen_Mode::Full_Screen, 1},
                                std::pair{Screen_Mode::Kiosk, 0}}) {
        std::unique_ptr<Game_Window> window = Window(mode);
        host.closes = 0;
        window->tb_CloseClick();
        EXPECT_EQ(host.closes, closes) << static_cast<int>(mode);
    }
}

// Holding Ctrl+Alt+Shift+K shows the kiosk_hold count from 3 s, which must drop within 1.1 s.
// Releasing hides it within 400 ms, and another key pressed with the chord hides it at once.
TEST_F(Screen_Modes, The_Teachers_Hold_Is_Counted_On_Screen_Only_While_It_Lasts)
{
    Kiosk_Guard guard;
    std::unique_ptr<Game_Window> window = Window(Screen_Mode::Kiosk);
    guard.Keep(*window);
    window->Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* count = Find<QWidget>(*window, "kiosk_hold");
    // The keys go to the window's QWindow rather than to the widget.
    QWindow* surface = window->windowHandle();
    const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    EXPECT_FALSE(count->isVisible());
    QTest::keyPress(surface, Qt::Key_K, chord);
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->accessibleName(), "Koniec gry za 3 s");
    QTest::qWait(1100);
    EXPECT_TRUE(count->isVisible());
    EXPECT_NE(count->accessibleName(), "Koniec gry za 3 s") << "the count goes down while the keys are held";
    // Let go, the count goes once no repeat follows.
    QTest::keyRelease(surface, Qt::Key_K, chord);
    QTest::qWait(400);
    EXPECT_FALSE(count->isVisible());
    // Another key in between begins the wait again.
    QTest::keyPress(surface, Qt::Key_K, chord);
    EXPECT_TRUE(count->isVisible());
    QTest::keyPress(surface, Qt::Key_A, chord);
    EXPECT_FALSE(count->isVisible());
}

TEST_F(Screen_Modes, In_A_Kiosk_The_End_Of_The_Game_Is_The_Choice_Of_A_Level)
{
    std::unique_ptr<Game_Window> window = Window(Screen_Mode::Kiosk);
    // Warm-up level 1 of the fixture has two puzzles: both solved, the level ends.
    window->tb_StartClick();
    for (int puzzle = 0; puzzle < 2; ++puzzle) {
        window->Dispatch([this] {
            for (int row = 0; row < stall.Board().kinds; ++row)
                stall.Enter_Price(row, stall.Board().prices[static_cast<std::size_t>(row)] / 10);
            stall.Go_On();
        });
        window->t_GameTimer();
    }
    ASSERT_EQ(stall.Message_Shown(), Message::Level_Done);
    EXPECT_FALSE(Find<Caption_Button>(*window, "sb_Close")->accessibleDescription().isEmpty())
        << "read as what it does here";
    // In a kiosk, ending the game closes nothing. It clears the game and the message and leaves
    // the start toggle enabled.
    window->Control_Game(Choice::End_Game);
    EXPECT_EQ(host.closes, 0);
    EXPECT_FALSE(stall.Game_On());
    EXPECT_EQ(stall.Message_Shown(), Message::None);
    EXPECT_TRUE(Find<Strip_Button>(*window, "tb_Start")->isEnabled()) << "a level to choose and start";
}

// A full screen that is not a kiosk accepts its close event.
TEST_F(Screen_Modes, A_Window_Closes_Whenever_Asked)
{
    std::unique_ptr<Game_Window> window = Window(Screen_Mode::Full_Screen);
    EXPECT_TRUE(Closes(*window));
}

} // namespace
