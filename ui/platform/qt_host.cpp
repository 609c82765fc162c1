#include "ui/platform/qt_host.h"

#include "ui/game_window.h"

#include <QMessageBox>

#include <chrono>
#include <cstdio>

Qt_Host::Qt_Host(std::string picture_folder) : picture_folder_(std::move(picture_folder)) {}

Qt_Host::~Qt_Host() = default;

void Qt_Host::Start_Sound()
{
    sound_held_ = false;
    if (held_cue_.empty())
        return;
    Play_Sound(held_cue_);
    held_cue_.clear();
}

void Qt_Host::Play_Sound(const std::string& path)
{
    if (sound_held_) {
        held_cue_ = path;
        return;
    }
    auto [cue, first_time] = cues_.try_emplace(path);
    if (first_time) {
        if (std::optional<Wave> wave = Read_Wave_File(path))
            cue->second = std::make_shared<const Wave>(std::move(*wave));
    }
    sound_->Play(cue->second);
}

void Qt_Host::Load_Fruit(int fruit)
{
    pictures_.Load(picture_folder_, fruit);
}

void Qt_Host::Show_Error(const std::string& message)
{
    // Also on stderr, one line, so a log or a test can read what the box said.
    std::fprintf(stderr, "Kramikon: ");
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
    // The box stops the game mid-event: the board behind it shows the state
    // the error came upon, not the one before the event.
    if (window_ != nullptr)
        window_->Present();
    QWidget* owner = window_ != nullptr && window_->isVisible() ? window_ : nullptr;
    QMessageBox box(QMessageBox::Critical, "Kramikon", QString::fromStdString(message), QMessageBox::Ok, owner);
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
