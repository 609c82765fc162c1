#include "ui/platform/qt_host.h"

#include "data/printable_text.h"
#include "ui/game_window.h"

#include <QMessageBox>

#include <chrono>
#include <cstdio>

Qt_Host::Qt_Host(const Program_Folders& folders)
    : picture_folder_(folders.base_folder), work_folder_(folders.work_folder), cues_(folders.sound_folder, Make_Sound_Output())
{
}

Qt_Host::~Qt_Host() = default;

bool Qt_Host::Exit_Marker_Present()
{
    return File_Exists(work_folder_ + "A.txt");
}

void Qt_Host::Load_Fruit(int fruit)
{
    pictures_.Load(picture_folder_, fruit);
}

void Qt_Host::Show_Error(const std::string& message)
{
    const std::string shown = Printable_Lines(message);
    // Also on stderr, so a log or a test can read what the box said.
    std::fprintf(stderr, "Kramikon: ");
    std::fwrite(shown.data(), 1, shown.size(), stderr);
    std::fputc('\n', stderr);
    // The box stops the game mid-event: the board behind it shows the state
    // the error came upon, not the one before the event.
    if (window_ != nullptr)
        window_->Present();
    QWidget* owner = window_ != nullptr && window_->isVisible() ? window_ : nullptr;
    QMessageBox box(QMessageBox::Critical, "Kramikon", QString::fromStdString(shown), QMessageBox::Ok, owner);
    // A file's name that looks like markup is shown as it is.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Qt_Host::Close_Window()
{
    if (window_ == nullptr)
        return;
    // After the event in hand has run to its end.
    QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
}

std::uint32_t Qt_Host::Clock_Seed()
{
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}
