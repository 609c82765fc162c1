/*
 * Mirrors the game's window model in Qt widgets: the constructor builds one widget per element
 * (starting a QTimer for each timer element) and records each pair in two lookup maps and a list
 * of bindings with a last-seen revision. Every toolkit event, including timer ticks and events
 * caught by the event filter, goes through Dispatch, which runs the model's handler and then calls
 * Sync. Sync reapplies only the bindings whose element revision moved, then gives focus to any
 * requested element. Focus requests therefore take effect only on the next Sync, after geometry
 * and visibility are current.
 */
#include "ui/uGame.h"

#include "ui/element_widgets.h"
#include "ui/key_edit.h"
#include "ui/look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

namespace {

// The window's size in the game is its outer size, with the frame of a
// single fixed border and a caption; the widget is the client area inside.
constexpr int Frame_Width = 6;
constexpr int Frame_Height = 27;

// Converts the element's outer size to the client size, e.g. a 640×480 form gives a 634×453
// widget.
QSize Client_Size(const Element& form)
{
    return {form.Width() - Frame_Width, form.Height() - Frame_Height};
}

} // namespace

Game_Window::Game_Window(T_Form& form) : form_(form)
{
    // A fixed border: a caption with the system menu, minimise and close only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Element& root = form_.Root();
    // The root is bound to the window itself, so Apply handles it through the Form branch rather
    // than as a child widget.
    elements_[this] = &root;
    widgets_[&root] = this;
    // Each binding starts at revision 0, so the first Sync applies every element whose revision is
    // not 0.
    bound_.push_back({&root, this, 0});
    for (const auto& child : root.Children()) {
        // The work area lies below the window and never comes into view: its
        // lists and settings live in the model alone, with no widgets.
        if (child.get() == form_.pc_Work)
            continue;
        Build(*child, this);
    }
    // Gives the window its title, fixed size and child geometry before it is first shown.
    Sync();
}

Game_Window::~Game_Window() = default;

void Game_Window::Build(Element& element, QWidget* parent)
{
    // Timers get no widget and no binding, and children under a timer element are never built.
    if (element.Kind() == Element_Kind::Timer) {
        Start_Timer(static_cast<Timer&>(element));
        return;
    }
    QWidget* widget = Make_Widget(element, parent);
    widget->setObjectName(QString::fromStdString(element.Name()));
    // Lets eventFilter see hints, mouse moves and leaves for every built widget.
    widget->installEventFilter(this);
    widgets_[&element] = widget;
    elements_[widget] = &element;
    bound_.push_back({&element, widget, 0});
    for (const auto& child : element.Children())
        Build(*child, widget);
}

QWidget* Game_Window::Make_Widget(Element& element, QWidget* parent)
{
    switch (element.Kind()) {
    case Element_Kind::Label:
        return new Label_Widget(element, *this, parent);
    case Element_Kind::Picture:
        return new Picture_Widget(element, *this, parent);
    case Element_Kind::Speed_Button:
        return new Speed_Button_Widget(element, *this, parent);
    case Element_Kind::Progress_Bar:
        return new Progress_Widget(static_cast<const Progress_Bar&>(element), parent);
    case Element_Kind::Edit_Box:
        return new Key_Edit(element, *this, parent);
    // Any kind not listed, including containers, becomes a Panel_Widget.
    default:
        return new Panel_Widget(element, *this, parent);
    }
}

void Game_Window::Start_Timer(Timer& timer)
{
    auto* qt_timer = new QTimer(this);
    qt_timer->setInterval(timer.Interval);
    // The timer element is captured by reference, so it must outlive this window; each tick goes
    // through Dispatch and is followed by a Sync.
    connect(qt_timer, &QTimer::timeout, this, [this, &timer] { Dispatch([this, &timer] { form_.Timer_Tick(timer); }); });
    qt_timer->start();
    timers_.push_back(qt_timer);
}

void Game_Window::Sync()
{
    for (Bound& bound : bound_) {
        if (bound.element->Revision() == bound.revision)
            continue;
        bound.revision = bound.element->Revision();
        Apply(*bound.element, bound.widget);
    }
    // Focus is applied after the loop so the target widget is already shown and enabled; a request
    // for an element with no widget is dropped.
    if (pending_focus_ == nullptr)
        return;
    if (QWidget* widget = Widget_Of(*pending_focus_))
        widget->setFocus();
    pending_focus_ = nullptr;
}

void Game_Window::Apply(Element& element, QWidget* widget)
{
    if (element.Kind() == Element_Kind::Form) {
        setWindowTitle(QString::fromStdString(element.Text()));
        const QSize client = Client_Size(element);
        if (size() != client)
            setFixedSize(client);
        update();
        return;
    }
    QRect bounds(element.Left(), element.Top(), element.Width(), element.Height());
    // One out of view is fitted when it comes into view (Label_Widget).
    if (element.Kind() == Element_Kind::Label && widget->isVisible())
        bounds = Fitted_Bounds(static_cast<const Label&>(element));
    if (widget->geometry() != bounds)
        widget->setGeometry(bounds);
    // isHidden equal to Visible means they disagree: a hidden widget whose element is visible gets
    // setVisible(true).
    if (widget->isHidden() == element.Visible())
        widget->setVisible(element.Visible());
    if (widget->isEnabled() != element.Enabled())
        widget->setEnabled(element.Enabled());
    widget->update();
}

void Game_Window::Request_Focus(Element& element)
{
    // Only the last request before a Sync is kept.
    pending_focus_ = &element;
}

QWidget* Game_Window::Widget_Of(const Element& element) const
{
    auto found = widgets_.find(&element);
    return found == widgets_.end() ? nullptr : found->second;
}

void Game_Window::Click(Element& element)
{
    Dispatch([this, &element] { form_.Click(element); });
}

void Game_Window::Mouse_Move(Element& element)
{
    Dispatch([this, &element] { form_.Mouse_Move(element); });
}

void Game_Window::Mouse_Leave(Element& element)
{
    Dispatch([this, &element] { form_.Mouse_Leave(element); });
}

void Game_Window::Key_Down(Element& element, int key)
{
    Dispatch([this, &element, key] { form_.Key_Down(element, key); });
}

void Game_Window::Key_Up(Element& element, int key)
{
    Dispatch([this, &element, key] { form_.Key_Up(element, key); });
}

bool Game_Window::eventFilter(QObject* watched, QEvent* event)
{
    auto found = elements_.find(watched);
    if (found == elements_.end())
        return QWidget::eventFilter(watched, event);
    Element& element = *found->second;
    switch (event->type()) {
    case QEvent::ToolTip: {
        // Hints show for as long as the game says, also on disabled buttons.
        auto* help = static_cast<QHelpEvent*>(event);
        // An empty hint hides any open tooltip and still consumes the event, so the widget's own
        // tooltip never shows.
        if (element.Hint().empty()) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(help->globalPos(), QString::fromStdString(element.Hint()), static_cast<QWidget*>(watched),
                           QRect(), form_.Hint_Pause());
        return true;
    }
    case QEvent::MouseMove:
        // Seen here, before a disabled widget would drop it: the hover guard
        // must also hear the pointer over a button it has just disabled.
        if (element.On_Mouse_Move != nullptr)
            Mouse_Move(element);
        // Returning false lets the widget handle the move itself as well.
        return false;
    case QEvent::Leave:
        if (element.On_Mouse_Leave != nullptr)
            Mouse_Leave(element);
        return false;
    default:
        return false;
    }
}

void Game_Window::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closing the window ends the whole application.
    QApplication::quit();
}

void Game_Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only gaining activation reaches the model; losing it is ignored.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Dispatch([this] { form_.FormActivate(form_.Root()); });
}

void Game_Window::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt_Colour(form_.Root().Colour()));
}
