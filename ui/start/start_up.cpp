/*
 * Checks the primary screen against the fixed 800 × 600 layout at 96 pixels per inch and builds
 * the refusal box when it fails, feeds the stall its data files step by step, and runs slow
 * start-up work on its own thread while a held splash keeps the screen filled.
 */
#include "ui/start/start_up.h"

#include "core/dispatch.h"
#include "core/stall.h"
#include "data/catalogue_file.h"
#include "data/level_file.h"
#include "ui/start/splash.h"
#include "words/start_sentences.h"

#include <QCoreApplication>

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <chrono>
#include <future>

namespace {

constexpr int Program_Width = 800;
constexpr int Program_Height = 600;
constexpr int Design_Ppi = 96;

} // namespace

Refusal Resolution_Message(int ppi)
{
    return {QString::fromUtf8(Resolution_Caption), QString::fromUtf8(Resolution_Text).arg(ppi)};
}

Refusal Screen_Size_Message(int width, int height, int program_width, int program_height)
{
    return {QString::fromUtf8(Screen_Size_Caption),
            QString::fromUtf8(Screen_Size_Text)
                .arg(width)
                .arg(height)
                .arg(program_width)
                .arg(program_height)};
}

std::optional<Refusal> Screen_Refusal(const Screen_Metrics& screen)
{
    // Resolution is tested first, so a 120 ppi screen of 640 × 480 gets only the resolution box.
    if (screen.pixels_per_inch != Design_Ppi)
        return Resolution_Message(screen.pixels_per_inch);
    if (screen.width < Program_Width || screen.height < Program_Height)
        return Screen_Size_Message(screen.width, screen.height, Program_Width, Program_Height);
    return std::nullopt;
}

Screen_Metrics Primary_Screen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen every metric is zero, so Screen_Refusal reports a resolution of 0.
    if (screen == nullptr)
        return {};
    const QRect size = screen->geometry();
    // The logical DPI is rounded, so a value such as 95.9 counts as 96.
    return {size.width(), size.height(), qRound(screen->logicalDotsPerInchY())};
}

void Show_Refusal(const Refusal& refusal)
{
    QMessageBox box(QMessageBox::NoIcon, refusal.caption, refusal.text, QMessageBox::Ok);
    box.exec();
}

void Open_Stall(Stall& stall, Host& host, const Program_Folders& folders)
{
    Run_Reported(host, [&] { stall.Load_Catalogue(Read_Catalogue(folders.catalogue)); });
    Run_Reported(host, [&] { stall.Load_Level_Descriptions(Read_Merchant_Threshold(folders.level_file)); });
    Run_Reported(host, [&] { stall.Open(); });
}

std::optional<std::string> Behind_Splash(const std::function<std::optional<std::string>()>& work)
{
    // A moment short enough to pass unseen, long enough that a quick check
    // makes no splash flicker before the game's own.
    constexpr std::chrono::milliseconds Unseen{300};
    constexpr int Frame_Milliseconds = 20;
    // launch::async starts a thread of its own; every path below waits for it through get.
    std::future<std::optional<std::string>> result = std::async(std::launch::async, work);
    if (result.wait_for(Unseen) == std::future_status::ready)
        return result.get();
    // The reveal does nothing and Hold stops the fade timer, so the splash stays fully shown until
    // it is destroyed when this function returns.
    Splash splash([] {});
    splash.Hold();
    splash.show();
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        // Events run for up to 20 ms so the splash paints and answers, then the thread gets up to
        // another 20 ms to finish.
        QCoreApplication::processEvents(QEventLoop::AllEvents, Frame_Milliseconds);
        result.wait_for(std::chrono::milliseconds(Frame_Milliseconds));
    }
    return result.get();
}
