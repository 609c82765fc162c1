#include "core/price_list.h"
#include "tests/ui/window_fixture.h"
#include "ui/look.h"

#include <QFontMetrics>
#include <QPainterPath>

#include <functional>
#include <string>
#include <vector>

namespace {

using Text_Fit = Window_Fixture;

// Where the ink of a one-line label's text falls in its widget, drawn from
// the top as the label draws it: the outline of its glyphs.
QRectF Ink_Rect(const Label& label, const QWidget& widget)
{
    const QFont font = Qt_Font(label.Text_Font());
    const QFontMetrics metrics(font);
    const QString text = Shown_Text(label);
    const int advance = metrics.horizontalAdvance(text);
    int left = 0;
    if (label.Alignment_Of_Text == Text_Align::Right)
        left = widget.width() - advance;
    else if (label.Alignment_Of_Text == Text_Align::Center)
        left = (widget.width() - advance) / 2;
    QPainterPath glyphs;
    glyphs.addText(QPointF(left, metrics.ascent()), font, text);
    return glyphs.boundingRect();
}

// An outline that reaches less than half a pixel past an edge covers no
// pixel's centre there: nothing of it is cut.
bool Inside(const QRect& area, const QRectF& ink)
{
    return QRectF(area).adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink);
}

// Whether the whole text of `name` shows: it fits its widget, and its ink
// lies inside every panel above it up to the window.
void Expect_Whole_Text(Game_Window& window, T_Form& form, const std::string& name)
{
    const auto& label = static_cast<const Label&>(form.Find(name));
    SCOPED_TRACE(name + ": \"" + label.Text() + "\"");
    QWidget* widget = window.Widget_Of(label);
    ASSERT_NE(widget, nullptr);
    const QFontMetrics metrics(Qt_Font(label.Text_Font()));
    const QString text = Shown_Text(label);
    QRectF ink = widget->rect();
    if (label.Word_Wrap) {
        QRect needed = metrics.boundingRect(QRect(0, 0, widget->width(), 100000), Qt::TextWordWrap, text);
        EXPECT_LE(needed.height(), widget->height());
    } else {
        EXPECT_LE(metrics.horizontalAdvance(text), widget->width());
        ink = Ink_Rect(label, *widget);
        EXPECT_TRUE(Inside(widget->rect(), ink));
    }
    for (QWidget* inner = widget; inner != &window; inner = inner->parentWidget()) {
        SCOPED_TRACE(inner->objectName().toStdString());
        ink.translate(inner->pos());
        EXPECT_TRUE(Inside(inner->parentWidget()->rect(), ink));
    }
}

// The widest text the game can give a label, set through the game where the
// game makes it, and the labels that show it.
struct Longest_Text {
    std::string what;
    std::function<void(T_Form&)> set;
    std::vector<std::string> labels;
};

TEST_F(Text_Fit, The_Longest_Text_Of_Every_Label_Shows_Whole)
{
    Open_Game_Panel();
    auto scores = [](std::int32_t points) {
        return [points](T_Form& form) {
            form.Z_Shop.Result_Actual = points;
            form.Z_Shop.Result_Most = points;
            form.Show_Results();
        };
    };
    auto text = [](const std::string& label, const std::string& value) {
        return [label, value](T_Form& form) { form.Find(label).Set_Text(value); };
    };
    const std::vector<std::string> score_lines{"l_Result_Most", "l_Result_Actual"};
    std::vector<Longest_Text> cases{
        {"128 points", scores(128), score_lines},
        {"1024 points", scores(1024), score_lines},
        {"2048 points", scores(2048), score_lines},
        {"the result line's longest message",
         text("l_Result", "To są właściwe ceny! Kliknij tu, aby rozwiązać kolejną zagadkę!"), {"l_Result"}},
        {"the closing line", text("l_Result", " Koniec gry! Wszystkie zagadki rozwiązane!"), {"l_Result"}},
        {"the level's end", text("l_Message", " Na tym poziomie wszystkie ceny znalezione!"), {"l_Message"}},
        {"the end of time", text("l_Message", " Czas się skończył!"), {"l_Message"}},
        {"the instruction", [](T_Form&) {}, {"l_Prices"}},
        {"the customer numbers", [](T_Form&) {}, {"l_No_Cl_0", "l_No_Cl_1", "l_No_Cl_2"}},
        {"the hint glyphs", [](T_Form&) {}, {"l_Co_0", "l_Co_1", "l_Co_2"}},
    };
    // Eight of the dearest fruit at its dearest rounded price.
    for (std::string total : {"l_Cost_0", "l_Cost_1", "l_Cost_2"})
        cases.push_back({"the largest total", text(total, "razem: " + Money_Text(8 * 90)), {total}});
    for (std::string price : {"l_Price_00", "l_Price_01", "l_Price_02"})
        cases.push_back({"the dearest price", text(price, Money_Text(90)), {price}});
    for (const R_PriceList& fruit : PriceList) {
        for (std::string article : {"l_NFruit_00", "l_NFruit_01", "l_NFruit_02"})
            cases.push_back({fruit.Article, text(article, fruit.Article), {article}});
    }
    window.Dispatch([this] {
        form.p_Result->Set_Visible(true);
        form._Message->Set_Position(338, 310);
        form._Message->Set_Visible(true);
    });
    for (const Longest_Text& longest : cases) {
        SCOPED_TRACE(longest.what);
        window.Dispatch([&] {
            longest.set(form);
            for (const std::string& name : longest.labels)
                form.Find(name).Set_Visible(true);
        });
        for (const std::string& name : longest.labels)
            Expect_Whole_Text(window, form, name);
    }
}

void For_Each_Element(Element& element, const std::function<void(Element&)>& visit)
{
    visit(element);
    for (const auto& child : element.Children())
        For_Each_Element(*child, visit);
}

TEST_F(Text_Fit, Every_Button_And_Panel_Caption_Fits)
{
    int captions = 0;
    For_Each_Element(form.Root(), [&](Element& element) {
        const bool button = element.Kind() == Element_Kind::Speed_Button &&
                            static_cast<const Speed_Button&>(element).Strip.empty();
        if ((!button && element.Kind() != Element_Kind::Panel) || element.Text().empty())
            return;
        SCOPED_TRACE(element.Name() + ": \"" + element.Text() + "\"");
        const QFontMetrics metrics(Qt_Font(element.Text_Font()));
        EXPECT_LE(metrics.horizontalAdvance(Shown_Text(element)), element.Width());
        EXPECT_LE(metrics.height(), element.Height());
        ++captions;
    });
    // The keypad's digits, its closing cross, the message panel's four
    // choices and the result panel's caption.
    EXPECT_EQ(captions, 10 + 1 + 4 + 1);
}

TEST_F(Text_Fit, A_Label_Grows_Away_From_Its_Alignment)
{
    Open_Game_Panel();
    // A score line grows to the right, a price (aligned right) to the left;
    // a label given its text out of view grows as it comes into view, with
    // its panel or on its own.
    window.Dispatch([this] {
        form.p_Result->Set_Visible(true);
        form.l_Result_Most->Set_Text(std::string(30, 'W'));
        form.l_Price[0]->Set_Text("WWWWWWWW");
    });
    ASSERT_TRUE(Widget("l_Price_00")->isHidden());
    window.Dispatch([this] { form.l_Price[0]->Set_Visible(true); });
    QRect score = Widget("l_Result_Most")->geometry();
    EXPECT_EQ(score.topLeft(), QPoint(20, 6));
    EXPECT_GT(score.width(), 271);
    QRect price = Widget("l_Price_00")->geometry();
    EXPECT_EQ(price.right(), 214 + 62 - 1);
    EXPECT_LT(price.left(), 214);

    // Short again: back to the design place.
    window.Dispatch([this] { form.l_Result_Most->Set_Text("0"); });
    EXPECT_EQ(Widget("l_Result_Most")->geometry(), QRect(20, 6, 271, 18));
}

} // namespace
