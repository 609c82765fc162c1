// The elements of the main window in their design state: places, sizes,
// colours, fonts, captions, hints, tags, visibility and handlers.
#include "core/form.h"

#include <string>

namespace {

constexpr std::uint32_t Pale_Green = 0xD9F2DF;
constexpr std::uint32_t Keypad_Green = 0xC5EBCE;
constexpr std::uint32_t Bar_Blue = 0x013F66;
constexpr std::uint32_t White = 0xFFFFFF;

// Verdana in black unless a colour is given; the glyph labels and the work lists set their own
// fonts instead.
Font Verdana(int pixel_size, std::uint32_t colour = 0x000000)
{
    return Font{"Verdana", pixel_size, colour, false};
}

// Creates the element under `parent` with absolute bounds; the name given is what Find searches
// for, so renaming breaks lookups by name.
template <class T> T& Placed(Element* parent, std::string name, int left, int top, int width, int height)
{
    T& element = Make<T>(parent, std::move(name));
    element.Set_Bounds(left, top, width, height);
    return element;
}

// An element that places itself by `align`; only the size across the
// alignment counts (the height of a top band, the width of a left one).
template <class T> T& Band(Element* parent, std::string name, Align align, int size)
{
    T& element = Make<T>(parent, std::move(name));
    bool across = align == Align::Left || align == Align::Right;
    // Sizes the band from the parent, so the parent needs its size first: a Top band of 20 in
    // p_Game gets 794 by 20, and a Left band of 480 in p_Store gets 480 by 180.
    element.Set_Bounds(0, 0, across ? size : parent->Width(), across ? parent->Height() : size);
    element.Set_Align(align);
    return element;
}

Panel& Coloured_Panel(Element* parent, std::string name, int left, int top, int width, int height,
                      std::uint32_t colour)
{
    Panel& panel = Placed<Panel>(parent, std::move(name), left, top, width, height);
    panel.Set_Colour(colour);
    return panel;
}

// A label drawn on its own background.
Label& Bar_Label(Label& label, const std::string& text, int pixel_size)
{
    // Takes a label that is already made and returns it, so it can wrap either Band or Placed.
    label.Set_Text(text);
    label.Set_Font(Verdana(pixel_size, White));
    label.Set_Colour(Bar_Blue);
    // Without this the Bar_Blue background would not be painted behind the white text.
    label.Transparent = false;
    return label;
}

Speed_Button& Strip_Button(Element* parent, std::string name, int left, int top, int width, int height,
                           std::string strip, std::string hint)
{
    Speed_Button& button = Placed<Speed_Button>(parent, std::move(name), left, top, width, height);
    button.Strip = std::move(strip);
    button.Set_Hint(hint);
    return button;
}

// For n from 0 to 99 it gives two decimal digits, for example 7 gives "07"; the price-list names
// use it, such as i_PL_00.
std::string Two_Digits(int n)
{
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

} // namespace

void T_Form::Build_Elements()
{
    // root_ is the only owner; every element pointer stored in the form points into this tree and
    // stays valid only as long as root_.
    root_ = std::make_unique<Panel>("_Form", nullptr, Element_Kind::Form);
    _Form = root_.get();
    _Form->Set_Text("Kramikon");
    _Form->Set_Colour(0xF0FEFF);
    _Form->Set_Font(Verdana(11));
    _Form->Set_Bounds(0, 0, 800, 600);

    p_Game = &Coloured_Panel(_Form, "p_Game", 0, 0, 794, 573, 0xCFCDD6);
    p_Game->Set_Visible(false);
    // The bottom bands are made before anything else on p_Game, and the top bands follow in menu,
    // prices, store, result, score, clock order, because the order of creation fixes how the
    // aligned bands stack.
    Build_Lower_Part();
    Build_Menu();
    l_Prices = &Bar_Label(Band<Label>(p_Game, "l_Prices", Align::Top, 20),
                          " Wpisz do cennika ceny owoców, które kupili klienci:", 15);
    Build_Store();

    l_Result = &Bar_Label(Band<Label>(p_Game, "l_Result", Align::Top, 28), "?", 15);
    l_Result->Alignment_Of_Text = Text_Align::Center;
    l_Result->On_Click = &T_Form::l_ResultClick;

    p_Result = &Band<Panel>(p_Game, "p_Result", Align::Top, 33);
    p_Result->Set_Colour(Pale_Green);
    p_Result->Set_Text("Gra na czas    ");
    p_Result->Caption_Alignment = Text_Align::Right;
    // Hidden in warm-up; Control_Game shows it when the last warm-up level leads to the first play
    // level.
    p_Result->Set_Visible(false);
    l_Result_Most = &Placed<Label>(p_Result, "l_Result_Most", 20, 6, 271, 18);
    l_Result_Most->Set_Text("Twój najlepszy wynik to 0 punktów.");
    l_Result_Most->Set_Font(Verdana(15));
    l_Result_Actual = &Placed<Label>(p_Result, "l_Result_Actual", 315, 6, 264, 18);
    l_Result_Actual->Set_Text("Twój aktualny wynik to 0 punktów.");
    l_Result_Actual->Set_Font(Verdana(15));

    pb_Time = &Band<Progress_Bar>(p_Game, "pb_Time", Align::Top, 12);
    // Must equal Time_Limit in the flow code, which is 1800 ticks. A timed game turns to Time_Over
    // when the bar reaches it, and an untimed game scales the list position to it: with 10 puzzles
    // and item 4 selected, (4+1)*1800/10 gives 900, a half-full bar.
    pb_Time->Maximum = 1800;

    // Drawn over the decorative band.
    i_Projekt = &Placed<Picture>(p_Game, "i_Projekt", 20, 470, 70, 70);
    // i_Graphic spans 295 to 556 on the 573-high panel (573-17-261), so this picture at 470 to 540
    // lies on it.
    i_Projekt->Asset = "project";
    i_Projekt->Stretch = true;
    i_Projekt->On_Mouse_Move = &T_Form::i_ProjektMouseMove;
    i_Projekt->On_Mouse_Leave = &T_Form::i_ProjektMouseLeave;
    tb_Help = &Strip_Button(p_Game, "tb_Help", 621, 470, 160, 70, "tb_help", "Zasady gry");
    tb_Help->On_Click = &T_Form::p_Help_Click;
    tb_Sound = &Strip_Button(p_Game, "tb_Sound", 570, 483, 45, 45, "tb_sound", "Włącz / wyłącz dźwięki");
    // Alone in group 10 with All_Up, so Click lifts it when it is already down: an on/off toggle.
    tb_Sound->Group = 10;
    tb_Sound->All_Up = true;
    tb_Sound->On_Click = &T_Form::tb_SoundClick;

    Build_Panels();
    Build_Work_Area();

    t_Game = &Make<Timer>(_Form, "t_Game");
    // 100 ms per tick, so the 1800-tick clock runs three minutes.
    t_Game->Interval = 100;
    t_Game->On_Timer = &T_Form::t_GameTimer;
}

void T_Form::Build_Lower_Part()
{
    // Bottom bands stack upwards in creation order and lie under everything
    // made after them.
    i_AllRights = &Band<Picture>(p_Game, "i_AllRights", Align::Bottom, 17);
    i_AllRights->Asset = "strip";
    i_Graphic = &Band<Picture>(p_Game, "i_Graphic", Align::Bottom, 261);
    i_Graphic->Asset = "band";
}

void T_Form::Build_Menu()
{
    p_Menu = &Band<Panel>(p_Game, "p_Menu", Align::Top, 63);
    p_Menu->Set_Colour(Pale_Green);

    i_Logo = &Placed<Picture>(p_Menu, "i_Logo", 0, 0, 242, 63);
    i_Logo->Asset = "logo";
    i_Logo->On_Click = &T_Form::tb_CloseClick;

    tb_Start = &Strip_Button(p_Menu, "tb_Start", 242, 0, 63, 63, "tb_start", "Początek gry");
    // Toggle like tb_Sound; tb_StartClick runs after Click has flipped it, so Down there means a
    // new game starts and up means the game is abandoned.
    tb_Start->Group = 1;
    tb_Start->All_Up = true;
    tb_Start->On_Click = &T_Form::tb_StartClick;

    tb_Warm_Play = &Strip_Button(p_Menu, "tb_Warm_Play", 305, 0, 88, 63, "tb_warm_play",
                                 "Tryb rozgrzewka / rozgrywka");
    tb_Warm_Play->Group = 2;
    tb_Warm_Play->All_Up = true;
    tb_Warm_Play->On_Click = &T_Form::tb_Warm_PlayClick;
    tb_Warm_Play->On_Mouse_Move = &T_Form::tb_Enabled_Move;
    tb_Warm_Play->On_Mouse_Leave = &T_Form::tb_Enabled_Leave;

    // Buttons sit at 444+50k, so k=6 spans 744 to 794, the right edge of p_Game; Tag 200+k carries
    // the level index.
    for (int k = 0; k < 7; ++k) {
        Speed_Button& level = Strip_Button(p_Menu, "tb_Level_" + std::to_string(k), 444 + 50 * k, 0, 50, 63,
                                           "level_" + std::to_string(k + 1),
                                           std::to_string(k + 1) + ". poziom gry");
        // Group 200 without All_Up acts as a radio group: Press releases the others, and clicking
        // a down button leaves it down.
        level.Group = 200;
        level.Tag = 200 + k;
        level.Set_Font(Verdana(19));
        level.On_Click = &T_Form::Level_Click;
        level.On_Mouse_Move = &T_Form::tb_Enabled_Move;
        level.On_Mouse_Leave = &T_Form::tb_Enabled_Leave;
        tb_Level[static_cast<std::size_t>(k)] = &level;
    }
    // Matches the B_Level default of 0.
    tb_Level[0]->Set_Down(true);
}

void T_Form::Build_Store()
{
    p_Store = &Band<Panel>(p_Game, "p_Store", Align::Top, 180);
    p_Store->Set_Colour(0xBCE9C8);
    p_Customers = &Band<Panel>(p_Store, "p_Customers", Align::Left, 480);
    p_Customers->Set_Colour(Pale_Green);
    p_PriceList = &Band<Panel>(p_Store, "p_PriceList", Align::Client, 0);
    p_PriceList->Set_Colour(Pale_Green);
    p_PriceList->Border = Bevel::Lowered;

    for (int n = 0; n < 3; ++n) {
        std::size_t row = static_cast<std::size_t>(n);
        std::string digit = std::to_string(n);
        // Rows are 60 pixels high at 60n, so three rows fill the 180 pixels of p_Store; the basket
        // panel starts 14 pixels down inside its row.
        p_Custom[row] = &Coloured_Panel(p_Customers, "p_Custom_" + digit, 0, 60 * n, 480, 60, Pale_Green);
        p_Fruits[row] = &Coloured_Panel(p_Custom[row], "p_Fruits_" + digit, 0, 14, 480, 46, Pale_Green);

        Label& number = Placed<Label>(p_Fruits[row], "l_No_Cl_" + digit, n == 0 ? 4 : 5, 12, 10, 18);
        number.Set_Text(std::to_string(n + 1));
        number.Set_Font(Verdana(16));
        l_No_Cl[row] = &number;

        for (int i = 0; i < 8; ++i) {
            // The name uses 2n and i+1, so row 1 slot 3 is "i_23", while Tag 20n+i gives 22; slots
            // sit at 25+40i, so slot 7 ends at 341, left of l_Cost at 350.
            Picture& slot = Placed<Picture>(p_Fruits[row], "i_" + std::to_string(2 * n) + std::to_string(i + 1),
                                            25 + 40 * i, 0, 36, 36);
            slot.Tag = 20 * n + i;
            Basket_Slots[row][static_cast<std::size_t>(i)] = &slot;
        }

        Label& total = Placed<Label>(p_Fruits[row], "l_Cost_" + digit, 350, 12, 121, 18);
        total.Tag = n;
        total.Set_Text("razem: 12,30 zł.");
        total.Set_Font(Verdana(15));
        l_Cost[row] = &total;

        // The picture, price and glyph of a row share Tag n, the row number, and the same click
        // handler.
        Picture& picture = Placed<Picture>(p_PriceList, "i_PL_" + Two_Digits(n), 5, 14 + 60 * n, 36, 36);
        picture.Tag = n;
        picture.On_Click = &T_Form::i_Change_Price;
        i_PL[row] = &picture;

        Label& article = Placed<Label>(p_PriceList, "l_NFruit_" + Two_Digits(n), n == 0 ? 47 : 44,
                                       n == 0 ? 26 : 29 + 60 * n, 165, 18);
        article.Tag = n;
        article.Set_Text("Za...");
        article.Set_Font(Verdana(15));
        l_NFruit[row] = &article;

        Label& price = Placed<Label>(p_PriceList, "l_Price_" + Two_Digits(n), 214, 29 + 60 * n, 62, 18);
        price.Tag = n;
        price.Alignment_Of_Text = Text_Align::Right;
        price.Transparent = false;
        price.Set_Colour(White);
        price.Set_Font(Verdana(15));
        price.On_Click = &T_Form::i_Change_Price;
        l_Price[row] = &price;

        Label& glyph = Placed<Label>(p_PriceList, "l_Co_" + digit, 280, 29 + 60 * n, 30, 32);
        glyph.Tag = n;
        glyph.Set_Text("E");
        glyph.Alignment_Of_Text = Text_Align::Center;
        glyph.Set_Font(Font{"Wingdings", 27, 0x000000, false});
        glyph.On_Click = &T_Form::i_Change_Price;
        l_Co[row] = &glyph;

        // Every row starts hidden, including its eight basket slots.
        for (Element* hidden : {static_cast<Element*>(&number), static_cast<Element*>(&total),
                                static_cast<Element*>(&picture), static_cast<Element*>(&article),
                                static_cast<Element*>(&price), static_cast<Element*>(&glyph)})
            hidden->Set_Visible(false);
        for (Picture* slot : Basket_Slots[row])
            slot->Set_Visible(false);
    }
}

void T_Form::Build_Panels()
{
    // At left 805 it lies outside the 800-pixel form, as do _Message at 805 and _Help at 800;
    // Reset_Board moves _Message to 338,310 and hides it, and the flow code shows it when needed.
    _Calculator = &Coloured_Panel(_Form, "_Calculator", 805, 24, 120, 92, Keypad_Green);
    _Calculator->Border = Bevel::Soft;
    _Calculator->Bevel_Width = 3;
    _Calculator->Set_Visible(false);
    for (int digit = 0; digit <= 9; ++digit) {
        // Digit 0 sits at 7,7, and 1 to 9 form a 3 by 3 grid from 33,7: digit 5 gets column 4%3=1
        // and row 4/3=1, so left 59 and top 33.
        int left = digit == 0 ? 7 : 33 + 26 * ((digit - 1) % 3);
        int top = digit == 0 ? 7 : 7 + 26 * ((digit - 1) / 3);
        Speed_Button& button = Placed<Speed_Button>(_Calculator, "sb_0" + std::to_string(digit), left, top, 24, 24);
        button.Set_Text(std::to_string(digit));
        button.Tag = digit;
        button.On_Click = &T_Form::Calculator_Click;
        sb_Digit[static_cast<std::size_t>(digit)] = &button;
    }
    // sb_00 is hidden; p_CCalcul fills the 24 by 50 column below its place at 7,33.
    sb_Digit[0]->Set_Visible(false);
    p_CCalcul = &Coloured_Panel(_Calculator, "p_CCalcul", 7, 33, 24, 50, Keypad_Green);
    p_CCalcul->Set_Text("x");
    p_CCalcul->Set_Visible(false);
    p_CCalcul->On_Click = &T_Form::p_CCalculClick;
    e_Control = &Placed<Edit_Box>(_Calculator, "e_Control", 120, 50, 60, 21);
    e_Control->On_Key_Down = &T_Form::e_ControlKeyDown;
    e_Control->On_Key_Up = &T_Form::e_ControlKeyUp;

    _Message = &Coloured_Panel(_Form, "_Message", 805, 143, 172, 148, Keypad_Green);
    _Message->Border = Bevel::Soft;
    _Message->Bevel_Width = 3;
    _Message->Set_Visible(false);
    l_Message = &Bar_Label(Placed<Label>(_Message, "l_Message", 2, 2, 168, 39),
                           "Na tym poziomie wszystkie ceny znalezione!", 11);
    l_Message->Tag = 11;
    l_Message->Alignment_Of_Text = Text_Align::Center;
    l_Message->Word_Wrap = true;
    struct Choice {
        Speed_Button** button;
        const char* name;
        int top;
        const char* caption;
        int tag;
    };
    // Tags 1, 2, 9 and 10 are the cases Control_Game switches on: replay the level from the first
    // puzzle, go to the next level, release the start button, close the window.
    const Choice choices[] = {{&sb_Same, "sb_Same", 48, "Ten sam poziom", 1},
                              {&sb_Next, "sb_Next", 72, "Następny poziom", 2},
                              {&SpeedButton1, "SpeedButton1", 96, "Sam wybiorę poziom", 9},
                              {&sb_Close, "sb_Close", 120, "Koniec gry", 10}};
    for (const Choice& choice : choices) {
        Speed_Button& button = Placed<Speed_Button>(_Message, choice.name, 2, choice.top, 168, 24);
        button.Set_Text(choice.caption);
        button.Tag = choice.tag;
        button.On_Click = &T_Form::Control_Game;
        *choice.button = &button;
    }

    _Help = &Coloured_Panel(_Form, "_Help", 800, 309, 292, 290, 0xE8E0C6);
    _Help->Set_Visible(false);
    // The picture fills the panel, and both run p_Help_Click, so a click on either one is handled
    // the same way.
    _Help->On_Click = &T_Form::p_Help_Click;
    i_Help = &Band<Picture>(_Help, "i_Help", Align::Client, 0);
    i_Help->Asset = "help";
    i_Help->On_Click = &T_Form::p_Help_Click;
}

void T_Form::Build_Work_Area()
{
    // Below the visible area: the player never sees it.
    pc_Work = &Make<Panel>(_Form, "pc_Work", Element_Kind::Page_Control);
    // Top 605 is below the 600-pixel form, so nothing here shows on screen.
    pc_Work->Set_Bounds(-6, 605, 800, 354);
    auto page = [this](const std::string& name, const std::string& caption) -> Panel& {
        Panel& sheet = Make<Panel>(pc_Work, name, Element_Kind::Tab_Sheet);
        sheet.Set_Bounds(4, 24, 792, 326);
        sheet.Set_Text(caption);
        return sheet;
    };
    auto list = [](Panel& sheet, const std::string& name) -> List_Box& {
        List_Box& box = Band<List_Box>(&sheet, name, Align::Client, 0);
        box.Set_Font(Font{"Courier New", 13, 0x000000, false});
        return box;
    };
    lb_Description = &list(page("ts_Description", "00 Opis poziomów"), "lb_Description");
    lb_Base = &list(page("ts_Base", "01 Base"), "lb_Base");
    // Its selected index is the current puzzle: Next_Puzzle advances it, the untimed clock bar
    // follows it, and a click on it rebuilds the puzzle.
    lb_Store = &list(page("ts_Store", "02 Shop"), "lb_Store");
    lb_Store->On_Click = &T_Form::lb_StoreClick;

    Panel& parameters = page("ts_Parameters", "03 Parameters");
    p_Work = &Band<Panel>(&parameters, "p_Work", Align::Client, 0);
    p_Work->Set_Colour(Pale_Green);
    // A setting: its caption on a coloured label, its track bar below.
    auto setting = [this](const char* label_name, const char* caption, std::uint32_t colour, int top,
                          const char* bar_name, int minimum, int maximum) -> Track_Bar& {
        Label& label = Placed<Label>(p_Work, label_name, 16, top, 160, 20);
        label.Set_Text(caption);
        label.Set_Colour(colour);
        label.Transparent = false;
        Track_Bar& bar = Placed<Track_Bar>(p_Work, bar_name, 16, top + 24, 160, 30);
        bar.Minimum = minimum;
        bar.Maximum = maximum;
        // Each bar starts at its maximum, so both begin at 3.
        bar.Set_Position(maximum);
        return bar;
    };
    // Range 2 to 3, the same range R_Shop gives F_Count.
    tb_Count_Equals = &setting("l_P1", "Ilość równań", 0x84D79A, 16, "tb_Count_Equals", 2, 3);
    tb_DeNominal = &setting("l_P2", "Wartość nominalna", 0xFBF8B3, 80, "tb_DeNominal", 0, 3);
    cb_Random = &Placed<Check_Box>(p_Work, "cb_Random", 16, 144, 160, 20);
    cb_Random->Set_Text("Losowo");
    cb_Random->Set_Colour(0xBBBCC1);
    // Starts checked.
    cb_Random->Set_Checked(true);
}
