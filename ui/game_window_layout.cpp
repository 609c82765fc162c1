// The board: its panels and the views on them, in the order of drawing
// (later siblings lie over earlier ones), the order for Tab, and the
// look-ups from a row or slot to its widget.
#include "ui/game_window.h"

#include "core/stall.h"
#include "ui/a11y/announcer.h"
#include "ui/views/customers_view.h"
#include "ui/widgets/focus_ring.h"
#include "ui/widgets/fruit_tile.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/views/help_view.h"
#include "ui/views/keypad_view.h"
#include "ui/widgets/look.h"
#include "ui/views/menu_view.h"
#include "ui/views/message_view.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/picture.h"
#include "ui/views/price_list_view.h"
#include "ui/views/result_view.h"

// Builds every widget once; Set_Tab_Order and the look-ups dereference the views made here, so
// they can only run after it. The window owns the views through unique_ptr and the plain widgets
// through Qt's parent chain.
void Game_Window::Build_Board(const Fruit_Picture_Cache& pictures)
{
    board_ = new QWidget(this);
    board_->setObjectName("board");
    board_->setGeometry(0, 0, Board_Width, Board_Height);
    game_panel_ = new Panel(board_, "p_Game", QRect(0, 0, Board_Width, Board_Height), Game_Panel_Colour);
    game_panel_->setAccessibleName(QStringLiteral("Stragan"));
    // The strip fills the bottom 17 pixels, and the band sits right above it, so the band's top is
    // Board_Height - 278.
    auto* strip = new Picture(game_panel_, "i_AllRights", QRect(0, Board_Height - 17, Board_Width, 17), "strip");
    strip->setAccessibleName(QStringLiteral("© 2026 Zespół Kramikona"));
    auto* band = new Picture(game_panel_, "i_Graphic", QRect(0, Board_Height - 17 - 261, Board_Width, 261), "band");
    band->setAccessibleName(QStringLiteral("Stragan z owocami"));
    menu_ = std::make_unique<Menu_View>(*game_panel_);
    price_list_ = std::make_unique<Price_List_View>(*game_panel_, pictures);
    auto* store = new Panel(game_panel_, "p_Store", QRect(0, 83, Board_Width, 180), Store_Green);
    store->setAccessibleName(QStringLiteral("Klienci i cennik"));
    customers_ = std::make_unique<Customers_View>(*store, pictures);
    // The list goes onto the store after the customers, so within the store it lies over them;
    // likewise the lower band is added after the result view, so it lies over that.
    price_list_->Add_List(*store);
    result_ = std::make_unique<Result_View>(*game_panel_);
    menu_->Add_Lower_Band();
    // The keypad, message panel and help page sit on the board, not the game panel, so each can
    // cover the whole game panel; the message view gets false only in kiosk mode.
    keypad_ = std::make_unique<Keypad_View>(*board_);
    message_ = std::make_unique<Message_View>(*board_, mode_ != Screen_Mode::Kiosk);
    help_ = std::make_unique<Help_View>(*board_, stall_.Merchant_Threshold());
    // Made last, so the focus frame and the announcer lie over every other widget.
    focus_frame_ = new Focus_Frame(board_);
    announcer_ = new Announcer(board_);
}

void Game_Window::Set_Tab_Order()
{
    // Reading order: the menu band, the price list, the keypad, the result
    // line and the message panel, then the buttons of the lower band.
    std::vector<QWidget*> order{menu_->Start(), menu_->Mode_Toggle()};
    order.insert(order.end(), menu_->Levels().begin(), menu_->Levels().end());
    order.insert(order.end(), price_list_->Prices().begin(), price_list_->Prices().end());
    const std::vector<QWidget*> digits = keypad_->Digits();
    order.insert(order.end(), digits.begin(), digits.end());
    order.push_back(result_->Result_Line());
    const std::vector<QWidget*> choices = message_->Choices();
    order.insert(order.end(), choices.begin(), choices.end());
    order.insert(order.end(), {menu_->Sound(), menu_->Help()});
    // Tab focus only: a click does not give these controls the focus.
    for (QWidget* widget : order)
        widget->setFocusPolicy(Qt::TabFocus);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

Strip_Button& Game_Window::Level_Button(int k)
{
    // Any k outside 1 … Level_Buttons - 1 falls back to button 0; for example, k = -2 and k =
    // Level_Buttons both return button 0.
    return *menu_->Level(k >= 1 && k < Level_Buttons ? k : 0);
}

Game_Label& Game_Window::Row_Label(Label_Group group, int row)
{
    switch (group) {
    case Label_Group::Customer_Number: return customers_->Number(row);
    case Label_Group::Total: return customers_->Total(row);
    case Label_Group::Article: return price_list_->Article(row);
    case Label_Group::Price: return price_list_->Price(row);
    // Hint_Glyph, and any value outside the named groups, is served by the price list's hint
    // glyphs after the switch.
    case Label_Group::Hint_Glyph: break;
    }
    return price_list_->Hint_Glyph(row);
}

Fruit_Tile& Game_Window::Slot_Image(Slot slot)
{
    // Only the price list is looked up by index alone; every other slot group is a basket of the
    // customers view.
    if (slot.group == Slot_Group::Price_List)
        return price_list_->Tile(slot.index);
    return customers_->Basket_Slot(slot.group, slot.index);
}
