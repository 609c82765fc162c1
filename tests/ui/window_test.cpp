#include "tests/ui/window_fixture.h"

#include <QImage>

#include <functional>

namespace {

using Window_Test = Window_Fixture;

void For_Each_Element(Element& element, const std::function<void(Element&)>& visit)
{
    visit(element);
    for (const auto& child : element.Children())
        For_Each_Element(*child, visit);
}

TEST_F(Window_Test, Every_Widget_Stands_Where_Its_Element_Says)
{
    Open_Game_Panel();
    // The client area is the game panel's; a fixed border, no maximising.
    EXPECT_EQ(window.size(), QSize(794, 573));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.windowTitle(), "Kramikon");
    int checked = 0;
    For_Each_Element(form.Root(), [&](Element& element) {
        QWidget* widget = window.Widget_Of(element);
        if (widget == nullptr || widget == &window || element.Kind() == Element_Kind::Tab_Sheet)
            return;
        SCOPED_TRACE(element.Name());
        EXPECT_EQ(widget->geometry(), QRect(element.Left(), element.Top(), element.Width(), element.Height()));
        EXPECT_EQ(widget->isHidden(), !element.Visible());
        ++checked;
    });
    EXPECT_GT(checked, 90);
}

TEST_F(Window_Test, Help_Page_Fills_The_Client_Area)
{
    QWidget* help = Widget("_Help");
    ASSERT_FALSE(help->isHidden());
    EXPECT_TRUE(help->geometry().contains(window.rect()));
    QImage shown = window.grab().toImage();
    // No strip of the window's own colour along the right or bottom edge.
    for (QPoint corner : {QPoint(793, 300), QPoint(400, 572), QPoint(793, 572)}) {
        SCOPED_TRACE(corner.x());
        EXPECT_NE(shown.pixel(corner), 0xFFF0FEFFu);
    }
}

TEST_F(Window_Test, Shows_What_The_Model_Changes)
{
    Open_Game_Panel();
    QWidget* result = Widget("l_Result");
    QImage before = result->grab().toImage();
    window.Dispatch([this] { form.l_Result->Set_Text("To jest właściwa cena"); });
    EXPECT_NE(result->grab().toImage(), before);

    EXPECT_TRUE(Widget("l_Cost_0")->isHidden());
    window.Dispatch([this] { form.Show_Labels(0, 0, 1, true); });
    EXPECT_FALSE(Widget("l_Cost_0")->isHidden());
    EXPECT_FALSE(Widget("l_Cost_1")->isHidden());
    EXPECT_TRUE(Widget("l_Cost_2")->isHidden());
}

TEST_F(Window_Test, A_Click_Reaches_Its_Handler)
{
    Open_Game_Panel();
    EXPECT_TRUE(Widget("_Help")->isHidden());
    Click("tb_Warm_Play");
    EXPECT_EQ(form.Game.T_Level, 7);
    EXPECT_TRUE(form.tb_Warm_Play->Down());
    EXPECT_FALSE(Widget("p_Result")->isHidden());
    EXPECT_EQ(Widget("pb_Time")->y(), 324);
    EXPECT_EQ(host.Cues(), (std::vector<int>{0, 3}));

    Click("tb_Level_4");
    EXPECT_EQ(form.Game.S_Level, 11);
}

TEST_F(Window_Test, Time_Bar_Has_Its_Own_Colours)
{
    Open_Game_Panel();
    window.Dispatch([this] { form.pb_Time->Set_Position(900); });
    QImage bar = Widget("pb_Time")->grab().toImage();
    EXPECT_EQ(bar.pixel(100, 6), 0xFFC66495u);
    EXPECT_EQ(bar.pixel(700, 6), 0xFFDCA6C8u);
}

TEST_F(Window_Test, Merchant_Colour_Reaches_The_Dark_Bars)
{
    Open_Game_Panel();
    QImage plain = Widget("l_Prices")->grab().toImage();
    EXPECT_EQ(plain.pixel(790, 10), 0xFF013F66u);
    window.Dispatch([this] { form.BKupiec = true; });
    EXPECT_EQ(Widget("l_Prices")->grab().toImage().pixel(790, 10), 0xFF66013Fu);
    EXPECT_EQ(Widget("l_Result")->grab().toImage().pixel(790, 10), 0xFF66013Fu);
}

} // namespace
