#include "tests/ui/window_fixture.h"

#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/look.h"
#include "ui/widgets/panel.h"
#include "words/fruit_names.h"
#include "words/texts.h"

#include <QFontMetrics>
#include <QPainterPath>

#include <string>
#include <vector>

namespace {

using Text_Fit = Window_Fixture;

// Where the ink of a one-line label's text falls in its widget, drawn from
// the top as the label draws it: the outline of its glyphs.
QRectF Ink_Rect(const Game_Label& label)
{
    const QFontMetrics metrics(label.font());
    const int advance = metrics.horizontalAdvance(label.text());
    int left = 0;
    if (label.alignment() & Qt::AlignRight)
        left = label.width() - advance;
    else if (label.alignment() & Qt::AlignHCenter)
        left = (label.width() - advance) / 2;
    QPainterPath glyphs;
    glyphs.addText(QPointF(left, metrics.ascent()), label.font(), label.text());
    return glyphs.boundingRect();
}

// An outline that reaches less than half a pixel past an edge covers no
// pixel's centre there: nothing of it is cut.
bool Inside(const QRect& area, const QRectF& ink)
{
    return QRectF(area).adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink);
}

// Whether the whole text of `label` shows: it fits the label, and its ink
// lies inside every panel above it up to the window.
void Expect_Whole_Text(const Game_Window& window, const Game_Label& label)
{
    SCOPED_TRACE(label.objectName().toStdString() + ": \"" + label.text().toStdString() + "\"");
    const QFontMetrics metrics(label.font());
    QRectF ink = label.rect();
    if (label.wordWrap()) {
        QRect needed = metrics.boundingRect(QRect(0, 0, label.width(), 100000), Qt::TextWordWrap, label.text());
        EXPECT_LE(needed.height(), label.height());
    } else {
        EXPECT_LE(metrics.horizontalAdvance(label.text()), label.width());
        ink = Ink_Rect(label);
        EXPECT_TRUE(Inside(label.rect(), ink));
    }
    for (const QWidget* inner = &label; inner != &window; inner = inner->parentWidget()) {
        SCOPED_TRACE(inner->objectName().toStdString());
        ink.translate(inner->pos());
        EXPECT_TRUE(Inside(inner->parentWidget()->rect(), ink));
    }
}

TEST_F(Text_Fit, The_Longest_Text_Of_Every_Label_Shows_Whole)
{
    Open_Game_Panel();
    struct Longest_Text {
        QString text; // empty: the label's own
        std::vector<Game_Label*> labels;
    };
    const std::vector<Game_Label*> score_lines{Label("l_Result_Most"),
                                               Label("l_Result_Actual")};
    std::vector<Longest_Text> cases{
        {Best_Score_Text(128), score_lines},
        {Current_Score_Text(1024), score_lines},
        {Best_Score_Text(2048), score_lines},
        {Result_Text(Result_Line::Riddle_Solved), {Label("l_Result")}},
        {Result_Text(Result_Line::Riddles_Done), {Label("l_Result")}},
        {Message_Text(Message::Level_Done), {Label("l_Message")}},
        {Message_Text(Message::Time_Over), {Label("l_Message")}},
        {QString(), {Label("l_Prices")}},
        {QString(), Find_All<Game_Label>(*window, "l_No_Cl_", Most_Kinds)},
        {QString(), Find_All<Game_Label>(*window, "l_Co_", Most_Kinds)},
        // Eight of the dearest fruit at its dearest rounded price.
        {"razem: " + Money_Text(8 * 90), Find_All<Game_Label>(*window, "l_Cost_", Most_Kinds)},
        {Money_Text(90), Find_All<Game_Label>(*window, "l_Price_", Most_Kinds, 2)},
    };
    for (int fruit = 0; fruit < 12; ++fruit)
        cases.push_back({Article(fruit), Find_All<Game_Label>(*window, "l_NFruit_", Most_Kinds, 2)});
    Find<Panel>(*window, "p_Result")->show();
    Find<Panel>(*window, "_Message")->move(338, 310);
    Find<Panel>(*window, "_Message")->show();
    for (const Longest_Text& longest : cases) {
        for (Game_Label* label : longest.labels) {
            if (!longest.text.isEmpty())
                label->Show_Text(longest.text);
            label->show();
            Expect_Whole_Text(*window, *label);
        }
    }
}

TEST_F(Text_Fit, Every_Button_And_Panel_Caption_Fits)
{
    int captions = 0;
    std::vector<Caption_Button*> buttons = Find_All<Caption_Button>(*window, "sb_0", 10);
    for (const char* choice : {"sb_Same", "sb_Next", "SpeedButton1", "sb_Close"})
        buttons.push_back(Caption(choice));
    for (const Caption_Button* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        const QFontMetrics metrics(button->font());
        EXPECT_LE(metrics.horizontalAdvance(button->text()), button->width());
        EXPECT_LE(metrics.height(), button->height());
        ++captions;
    }
    // Panels have no meta-object of their own, so no qobject_cast.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const auto* panel = dynamic_cast<const Panel*>(widget);
        if (panel == nullptr || panel->Caption().isEmpty())
            continue;
        SCOPED_TRACE(panel->objectName().toStdString());
        const QFontMetrics metrics(Game_Font(11));
        EXPECT_LE(metrics.horizontalAdvance(panel->Caption()), panel->width());
        EXPECT_LE(metrics.height(), panel->height());
        ++captions;
    }
    // The keypad's digits, its closing cross, the message panel's four
    // choices and the result panel's caption.
    EXPECT_EQ(captions, 10 + 1 + 4 + 1);
}

TEST_F(Text_Fit, A_Label_Grows_Away_From_Its_Alignment)
{
    Open_Game_Panel();
    // A score line grows to the right, a price (aligned right) to the left;
    // a label given its text out of view grows as it comes into view.
    Find<Panel>(*window, "p_Result")->show();
    Label("l_Result_Most")->Show_Text(QString(30, 'W'));
    Label("l_Price_00")->Show_Text("WWWWWWWW");
    ASSERT_TRUE(Label("l_Price_00")->isHidden());
    Label("l_Price_00")->show();
    QRect score = Label("l_Result_Most")->geometry();
    EXPECT_EQ(score.topLeft(), QPoint(20, 6));
    EXPECT_GT(score.width(), 271);
    QRect price = Label("l_Price_00")->geometry();
    EXPECT_EQ(price.right(), 214 + 62 - 1);
    EXPECT_LT(price.left(), 214);

    // Short again: back to the design place.
    Label("l_Result_Most")->Show_Text("0");
    EXPECT_EQ(Label("l_Result_Most")->geometry(), QRect(20, 6, 271, 18));
}

} // namespace
