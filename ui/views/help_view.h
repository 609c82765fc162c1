#pragma once

#include <cstdint>
#include <functional>

class Panel;
class Picture;
class QWidget;

// The help page: the rules of the game as a picture over the whole board,
// with its words beneath for a child who hears them. A click anywhere on
// it closes it.
class Help_View {
public:
    // The rules name how many points make a merchant.
    Help_View(QWidget& board, std::int32_t merchant_threshold);

    void Show(bool help_shown);

    void On_Click(std::function<void()> action);
    Panel* Page() const { return page_; }

private:
    Panel* page_ = nullptr;
    Picture* picture_ = nullptr;
};
