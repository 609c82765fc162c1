#pragma once

#include "core/random.h"
#include "core/stall.h"
#include "data/folders.h"
#include "tests/core/fake_host.h"
#include "tests/support/game_folder.h"
#include "tests/ui/find_widget.h"
#include "ui/game_window.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/picture_cache.h"
#include "ui/start/start_up.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

// A recording host that reads the real pictures into the cache the window
// shows them from, as the game's own host does.
class Window_Host : public Fake_Host {
public:
    void Load_Fruit(int fruit) override;
    Fruit_Picture_Cache pictures;
};

// The real window, offscreen, over an opened stall on a fixture folder,
// shown with its help page up, as the splash leaves it.
class Window_Fixture : public ::testing::Test {
protected:
    Window_Fixture();

    // The game panel as the splash leaves it, with the help page closed.
    void Open_Game_Panel();
    QWidget* Widget(const std::string& name);
    // The board's labels and buttons by their object names.
    Game_Label* Label(const QString& name) const { return Find<Game_Label>(*window, name); }
    Strip_Button* Strip(const QString& name) const { return Find<Strip_Button>(*window, name); }
    Caption_Button* Caption(const QString& name) const { return Find<Caption_Button>(*window, name); }
    void Click(const std::string& name);

    Game_Folder folder;
    Window_Host host;
    Random_Generator random{2026};
    Stall stall{host, random, Folders_Of(folder.Path())};
    Game_Window* window = nullptr;
    std::unique_ptr<Game_Window> owned_window;
};

// The window as a keyboard player meets it: active, its game panel up, keys
// sent where the focus is, as a real keyboard's go.
class Keys_Fixture : public Window_Fixture {
protected:
    Keys_Fixture();

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Digit(int digit, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Key(static_cast<Qt::Key>(Qt::Key_0 + digit), modifiers);
    }
    QWidget* Focus() const;
    int Right_Digit(int row) const { return stall.Board().prices[static_cast<std::size_t>(row)] / 10; }
};
