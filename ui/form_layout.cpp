// The window's elements in their design state: places, sizes, colours,
// fonts, captions and visibility, their names for a screen reader and their
// order for Tab, and the look-ups from a row or slot to its widget. Later
// siblings lie over earlier ones, so the order of making them is the order
// of drawing them.
#include "ui/form.h"

#include "core/stall.h"
#include "ui/announcer.h"
#include "ui/fruit_tile.h"
#include "ui/game_buttons.h"
#include "ui/game_label.h"
#include "words/help_text.h"
#include "ui/key_edit.h"
#include "ui/look.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "words/texts.h"
#include "ui/time_bar.h"

namespace {

// Every customer row and price row is this tall, and row n starts 60 × n pixels down, so row 2
// begins at 120.
constexpr int Row_Height = 60;

// The number follows the prefix with no padding: "p_Custom_" and 2 give "p_Custom_2".
QString Numbered(const char* prefix, int n)
{
    return QString::fromLatin1(prefix) + QString::number(n);
}

// Pads the number to at least two digits with zeros: "i_PL_" and 3 give "i_PL_03", while 100 would
// still give three digits.
QString Two_Digits(const char* prefix, int n)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A label on a dark bar: white text on blue.
Game_Label* Bar_Label(QWidget* parent, const QString& name, QRect place, const QString& text, int font_size)
{
    auto* label = new Game_Label(parent, name, place, font_size);
    label->setText(text);
    label->Set_Text_Colour(White);
    label->Set_Background(Bar_Blue);
    return label;
}

Game_Label* Text_Label(QWidget* parent, const QString& name, QRect place, const QString& text, int font_size)
{
    auto* label = new Game_Label(parent, name, place, font_size);
    label->setText(text);
    return label;
}

} // namespace

void T_Form::Build_Lower_Part()
{
    // The 17-pixel strip sits on the board's bottom edge, and the 261-pixel band sits directly on
    // top of it, so the band's top is Board_Height − 278.
    i_AllRights = new Picture(p_Game, "i_AllRights", QRect(0, Board_Height - 17, Board_Width, 17), "strip");
    i_Graphic = new Picture(p_Game, "i_Graphic", QRect(0, Board_Height - 17 - 261, Board_Width, 261), "band");
}

void T_Form::Build_Menu()
{
    // The menu band is 63 pixels tall. The buttons follow the 242-pixel logo without gaps: Start
    // at 242, the mode button at 305 = 242 + 63.
    p_Menu = new Panel(p_Game, "p_Menu", QRect(0, 0, Board_Width, 63), Pale_Green);
    i_Logo = new Picture(p_Menu, "i_Logo", QRect(0, 0, 242, 63), "logo");
    tb_Start = new Strip_Button(p_Menu, "tb_Start", QRect(242, 0, 63, 63), "tb_start");
    tb_Start->setCheckable(true);
    tb_Warm_Play = new Strip_Button(p_Menu, "tb_Warm_Play", QRect(305, 0, 88, 63), "tb_warm_play");
    tb_Warm_Play->setCheckable(true);
    // One group of which exactly one is down.
    for (int k = 0; k < Level_Buttons; ++k) {
        // Level k sits at 444 + 50k. Its picture name counts from 1 but its object name counts
        // from 0, so tb_Level_0 uses "level_1".
        Strip_Button* level = new Strip_Button(p_Menu, Numbered("tb_Level_", k), QRect(444 + 50 * k, 0, 50, 63),
                                               "level_" + std::to_string(k + 1));
        level->setCheckable(true);
        // Auto-exclusivity joins only the checkable siblings that set it under p_Menu, so Start
        // and the mode button stay out of this group even though they are checkable.
        level->setAutoExclusive(true);
        level->setToolTip(Level_Hint(k));
        tb_Level[static_cast<std::size_t>(k)] = level;
    }
    // Button 0 is checked here so the group starts with one button down; checking any other level
    // then unchecks it.
    tb_Level[0]->setChecked(true);
}

void T_Form::Build_Store()
{
    // The store starts at y 83, which leaves a 20-pixel gap under the 63-pixel menu.
    p_Store = new Panel(p_Game, "p_Store", QRect(0, 83, Board_Width, 180), Store_Green);
    p_Customers = new Panel(p_Store, "p_Customers", QRect(0, 0, 480, 180), Pale_Green);
    p_PriceList = new Panel(p_Store, "p_PriceList", QRect(480, 0, Board_Width - 480, 180), Pale_Green);
    p_PriceList->Set_Bevel(Panel::Bevel::Lowered);
    // Customer rows and price rows have different parents, so making them interleaved does not
    // change how either list is drawn.
    for (int n = 0; n < Most_Kinds; ++n) {
        Build_Customer_Row(n);
        Build_Price_Row(n);
    }
}

void T_Form::Build_Customer_Row(int n)
{
    const auto row = static_cast<std::size_t>(n);
    p_Custom[row] = new Panel(p_Customers, Numbered("p_Custom_", n), QRect(0, Row_Height * n, 480, Row_Height), Pale_Green);
    // The basket panel starts 14 pixels into its 60-pixel row and fills the remaining 46.
    p_Fruits[row] = new Panel(p_Custom[row], Numbered("p_Fruits_", n), QRect(0, 14, 480, 46), Pale_Green);
    l_No_Cl[row] = Text_Label(p_Fruits[row], Numbered("l_No_Cl_", n), QRect(n == 0 ? 4 : 5, 12, 10, 18),
                              QString::number(n + 1), 16);
    // Slot i sits at x = 25 + 40i. Its name joins 2n and i + 1, so row 1, slot 0 gives "i_21".
    for (int i = 0; i < Basket_Places; ++i)
        Basket_Slots[row][static_cast<std::size_t>(i)] =
            new Fruit_Tile(p_Fruits[row], QStringLiteral("i_%1%2").arg(2 * n).arg(i + 1), QPoint(25 + 40 * i, 0));
    l_Cost[row] = Text_Label(p_Fruits[row], Numbered("l_Cost_", n), QRect(350, 12, 121, 18),
                             QStringLiteral("razem: 12,30 zł."), 15);
}

void T_Form::Build_Price_Row(int n)
{
    const auto row = static_cast<std::size_t>(n);
    // Text in a price row starts 29 pixels down the row, so row 2 has top = 149. The row's tile
    // starts at 14 + 60n.
    const int top = 29 + Row_Height * n;
    i_PL[row] = new Fruit_Tile(p_PriceList, Two_Digits("i_PL_", n), QPoint(5, 14 + Row_Height * n));
    l_NFruit[row] = Text_Label(p_PriceList, Two_Digits("l_NFruit_", n),
                               QRect(n == 0 ? 47 : 44, n == 0 ? 26 : top, 165, 18), QStringLiteral("Za..."), 15);
    // The price box spans x 214 to 276, and its text is right-aligned so it ends beside the hint
    // glyph at 280.
    l_Price[row] = new Game_Label(p_PriceList, Two_Digits("l_Price_", n), QRect(214, top, 62, 18), 15);
    l_Price[row]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l_Price[row]->Set_Background(White);
    // The hint glyph: a hand pointing left, in the design's symbol font.
    l_Co[row] = Text_Label(p_PriceList, Numbered("l_Co_", n), QRect(280, top, 30, 32), QString(QChar(0x261C)), 27);
    l_Co[row]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void T_Form::Build_Result_Bands()
{
    // The result line starts at 263 = 83 + 180, right under the store, and the results panel
    // follows at 291 = 263 + 28.
    l_Result = Bar_Label(p_Game, "l_Result", QRect(0, 263, Board_Width, 28), QStringLiteral("?"), 15);
    l_Result->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    p_Result = new Panel(p_Game, "p_Result", QRect(0, 291, Board_Width, 33), Pale_Green);
    p_Result->Set_Caption(QStringLiteral("Gra na czas    "), Qt::AlignRight);
    l_Result_Most = Text_Label(p_Result, "l_Result_Most", QRect(20, 6, 271, 18),
                               QStringLiteral("Twój najlepszy wynik to 0 punktów."), 15);
    l_Result_Actual = Text_Label(p_Result, "l_Result_Actual", QRect(315, 6, 264, 18),
                                 QStringLiteral("Twój aktualny wynik to 0 punktów."), 15);
    // The time bar shares y 291 with p_Result under the same parent. It is made later, so it is
    // drawn over the panel's top 12 pixels.
    pb_Time = new Time_Bar(p_Game, "pb_Time", QRect(0, 291, Board_Width, 12), Time_Limit);
}

void T_Form::Build_Keypad()
{
    // The keypad and the message panel belong to board_, not p_Game.
    _Calculator = new Panel(board_, "_Calculator", QRect(805, 24, 120, 92), Keypad_Green);
    _Calculator->Set_Bevel(Panel::Bevel::Soft, 3);
    for (int digit = 0; digit <= 9; ++digit) {
        // Digits 1 to 9 form a 3 × 3 grid with a 26-pixel step. Digit 5 gives (5−1)%3 = 1, so left
        // = 59, and (5−1)/3 = 1, so top = 33. Zero takes the first column at the top.
        const int left = digit == 0 ? 7 : 33 + 26 * ((digit - 1) % 3);
        const int top = digit == 0 ? 7 : 7 + 26 * ((digit - 1) / 3);
        // The names come out as "sb_01" to "sb_09", and digit 0 gives "sb_00".
        sb_Digit[static_cast<std::size_t>(digit)] = new Caption_Button(
            _Calculator, Numbered("sb_0", digit), QRect(left, top, 24, 24), QString::number(digit));
    }
    // Zero is never offered: no fruit costs nothing.
    sb_Digit[0]->hide();
    // The close box fills the first column under zero's place, from y 33 to 83, which matches the
    // height of the grid's second and third rows.
    p_CCalcul = new Panel(_Calculator, "p_CCalcul", QRect(7, 33, 24, 50), Keypad_Green);
    p_CCalcul->Set_Caption(QStringLiteral("x"), Qt::AlignHCenter);
    p_CCalcul->hide();
    // Outside the panel's width, so it is never seen.
    e_Control = new Key_Edit(_Calculator, "e_Control", QRect(120, 50, 60, 21));
}

void T_Form::Build_Message_Panel()
{
    // The four choice buttons are stacked 24 pixels apart from y 48: 48, 72, 96 and 120. The last
    // one ends at 144, inside the panel's 148 pixels.
    _Message = new Panel(board_, "_Message", QRect(805, 143, 172, 148), Keypad_Green);
    _Message->Set_Bevel(Panel::Bevel::Soft, 3);
    l_Message = Bar_Label(_Message, "l_Message", QRect(2, 2, 168, 39), Message_Text(Message::None), 11);
    l_Message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l_Message->setWordWrap(true);
    sb_Same = new Caption_Button(_Message, "sb_Same", QRect(2, 48, 168, 24), QStringLiteral("Ten sam poziom"));
    sb_Next = new Caption_Button(_Message, "sb_Next", QRect(2, 72, 168, 24), QStringLiteral("Następny poziom"));
    SpeedButton1 =
        new Caption_Button(_Message, "SpeedButton1", QRect(2, 96, 168, 24), QStringLiteral("Sam wybiorę poziom"));
    sb_Close = new Caption_Button(_Message, "sb_Close", QRect(2, 120, 168, 24), QStringLiteral("Koniec gry"));
}

void T_Form::Build_Help()
{
    // Out of view until the start shows it, filling the board.
    _Help = new Panel(board_, "_Help", QRect(800, 309, Board_Width, Board_Height), Help_Colour);
    // The picture fills the whole page, and the section texts made next are drawn over it.
    i_Help = new Picture(_Help, "i_Help", QRect(0, 0, Board_Width, Board_Height), "help");
    // The page's words over its picture, for a child who hears them. The page
    // takes the keys while it is up, so Tab stays on it.
    int n = 1;
    // Section names count from 1. Each text is owned by _Help as its Qt parent, so no pointer to
    // it is kept.
    for (const Help_Section& section : Help_Sections(stall_.Merchant_Threshold()))
        new Reading_Text(_Help, Numbered("help_section_", n++), section.place, section.text);
    _Help->setFocusPolicy(Qt::TabFocus);
}

void T_Form::Name_Controls()
{
    // The window and the logo are given the same accessible name.
    setAccessibleName(QStringLiteral("Kramikon"));
    for (int k = 0; k < Level_Buttons; ++k)
        tb_Level[static_cast<std::size_t>(k)]->setAccessibleName(QStringLiteral("Poziom %1").arg(k + 1));
    tb_Help->setAccessibleName(QStringLiteral("Zasady gry"));
    i_Logo->setAccessibleName(QStringLiteral("Kramikon"));
    i_Projekt->setAccessibleName(QStringLiteral("O grze"));
    i_Graphic->setAccessibleName(QStringLiteral("Stragan z owocami"));
    i_AllRights->setAccessibleName(QStringLiteral("© 2026 Zespół Kramikona"));
    i_Help->setAccessibleName(QStringLiteral("Zasady gry: kliknij albo naciśnij Enter, aby zamknąć"));
    // Every panel gets its spoken name from this one table, which covers nine panels.
    const std::pair<Panel*, const char*> panels[] = {
        {p_Game, "Stragan"},          {p_Menu, "Menu"},           {p_Store, "Klienci i cennik"},
        {p_Customers, "Klienci"},     {p_PriceList, "Cennik"},    {p_Result, "Wyniki gry na czas"},
        {_Calculator, "Klawiatura"},  {_Message, "Wiadomość"},   {_Help, "Zasady gry"},
    };
    for (auto [panel, name] : panels)
        panel->setAccessibleName(QString::fromUtf8(name));
    // Row names are spoken counting from 1, so row 0 is "Klient 1".
    for (int n = 0; n < Most_Kinds; ++n) {
        p_Custom[static_cast<std::size_t>(n)]->setAccessibleName(QStringLiteral("Klient %1").arg(n + 1));
        p_Fruits[static_cast<std::size_t>(n)]->setAccessibleName(QStringLiteral("Koszyk klienta %1").arg(n + 1));
        l_Co[static_cast<std::size_t>(n)]->setAccessibleName(QStringLiteral("Wskazówka"));
    }
    e_Control->setAccessibleName(QStringLiteral("Cena z klawiatury"));
    // Only in kiosk mode does a screen reader hear that the close button returns to the level
    // choice.
    if (mode_ == Screen_Mode::Kiosk)
        sb_Close->setAccessibleDescription(QStringLiteral("Wraca do wyboru poziomu."));
}

void T_Form::Set_Tab_Order()
{
    // Reading order: the menu band, the price list, the keypad, the result
    // line and the message panel, then the buttons of the lower band.
    std::vector<QWidget*> order{tb_Start, tb_Warm_Play};
    order.insert(order.end(), tb_Level.begin(), tb_Level.end());
    order.insert(order.end(), l_Price.begin(), l_Price.end());
    // Digits are taken from index 1 on, so the hidden zero is never a Tab stop.
    order.insert(order.end(), sb_Digit.begin() + 1, sb_Digit.end());
    order.insert(order.end(), {l_Result, sb_Same, sb_Next, SpeedButton1, sb_Close, tb_Sound, tb_Help});
    // With TabFocus, these controls take focus from Tab alone and not from a click.
    for (QWidget* widget : order)
        widget->setFocusPolicy(Qt::TabFocus);
    // Chaining each pair in turn sets the whole reading order. Adding a control means inserting it
    // into the vector at its place.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

Strip_Button& T_Form::Level_Button(int k)
{
    // Any k outside 1 to Level_Buttons − 1, including 0 and −1, gives button 0.
    return *tb_Level[k >= 1 && k < Level_Buttons ? static_cast<std::size_t>(k) : 0];
}

Game_Label& T_Form::Row_Label(Label_Group group, int row)
{
    const auto index = static_cast<std::size_t>(row);
    switch (group) {
    // at() throws std::out_of_range for a row past the array.
    case Label_Group::Customer_Number: return *l_No_Cl.at(index);
    case Label_Group::Total: return *l_Cost.at(index);
    case Label_Group::Article: return *l_NFruit.at(index);
    case Label_Group::Price: return *l_Price.at(index);
    // Hint_Glyph leaves the switch and reaches the l_Co return below, which also serves any value
    // not listed.
    case Label_Group::Hint_Glyph: break;
    }
    return *l_Co.at(index);
}

Fruit_Tile& T_Form::Slot_Image(Slot slot)
{
    const auto index = static_cast<std::size_t>(slot.index);
    // The price list is the one named group. Any other group's integer value selects a customer's
    // row of basket slots.
    if (slot.group == Slot_Group::Price_List)
        return *i_PL.at(index);
    return *Basket_Slots.at(static_cast<std::size_t>(slot.group)).at(index);
}

// Level k gives k, the mode button gives Level_Buttons (one past the last level), and any other
// widget gives −1.
int T_Form::Guard_Index(const QObject* widget) const
{
    for (int k = 0; k < Level_Buttons; ++k) {
        if (tb_Level[static_cast<std::size_t>(k)] == widget)
            return k;
    }
    return widget == tb_Warm_Play ? Level_Buttons : -1;
}

bool T_Form::Guarded(const Strip_Button& button) const
{
    const int index = Guard_Index(&button);
    // An index of −1 stops before guarded_ is read. Every other index reads its own flag.
    return index >= 0 && guarded_[static_cast<std::size_t>(index)];
}
