#pragma once

#include "core/form.h"
#include "ui/event_sink.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class QTimer;

// The main window: builds one widget per element of the game's window once,
// sends every event through the game's dispatch, and afterwards brings the
// widgets in line with the elements that changed. It holds no rule of the game.
class Game_Window : public QWidget, public Event_Sink {
public:
    explicit Game_Window(T_Form& form);
    ~Game_Window() override;

    // The one path from the toolkit to the game: run `action` through the
    // game's dispatch, then show what changed.
    template <class Action> void Dispatch(Action&& action)
    {
        form_.Dispatch(std::forward<Action>(action));
        Sync();
    }
    // Brings every widget whose element changed in line with it.
    void Sync();
    // The focus goes to `element`'s widget at the end of the next sync.
    void Request_Focus(Element& element);
    QWidget* Widget_Of(const Element& element) const;
    T_Form& Form() { return form_; }

    void Click(Element& element) override;
    void Mouse_Move(Element& element) override;
    void Mouse_Leave(Element& element) override;
    void Key_Down(Element& element, int key) override;
    void Key_Up(Element& element, int key) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Bound {
        Element* element;
        QWidget* widget;
        std::uint64_t revision;
    };

    void Build(Element& element, QWidget* parent);
    QWidget* Make_Widget(Element& element, QWidget* parent);
    void Start_Timer(Timer& timer);
    void Apply(Element& element, QWidget* widget);

    T_Form& form_;
    std::vector<Bound> bound_;
    std::unordered_map<const Element*, QWidget*> widgets_;
    std::unordered_map<const QObject*, Element*> elements_;
    std::vector<QTimer*> timers_;
    Element* pending_focus_ = nullptr;
};
