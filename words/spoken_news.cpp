/*
 * Turns snapshots of the stall into Polish sentences for a child who uses a screen reader.
 * Facts_Of copies what can be heard from a Stall into a Heard_Facts. News_Reader::Read compares
 * each snapshot with the one it kept from the previous call. It splits the resulting sentences
 * into what is said at once and what is said after. The same wording helpers also answer a child
 * who asks for the time.
 */
#include "words/spoken_news.h"

#include "core/stall.h"
#include "words/texts.h"

#include <algorithm>

namespace {

// A puzzle is being worked on; a game start or the next puzzle is announced only in these states.
bool Worked_On(Game_State state)
{
    return state == Game_State::Timed || state == Game_State::Untimed;
}

// "1 minuta", "2 minuty", "5 minut"; "1 sekunda", "2 sekundy", "30 sekund".
QString Count_Words(int count, const char* one, const char* few, const char* many)
{
    // Zero takes the third form: 0 gives "0 sekund".
    const Plural form = Plural_Of(count);
    const char* word = form == Plural::One ? one : form == Plural::Few ? few : many;
    return QString::number(count) + ' ' + QString::fromUtf8(word);
}

// The verb agrees with the first count: "Została 1 minuta", "Zostały 2
// minuty", "Zostało 30 sekund".
QString Left_Verb(int count, const char* one_form)
{
    // Only the singular differs by noun, so the caller passes it: 2 to 4 and 22 take "Zostały",
    // while 0, 5 and 21 take "Zostało".
    switch (Plural_Of(count)) {
    case Plural::One: return QString::fromUtf8(one_form);
    case Plural::Few: return QStringLiteral("Zostały");
    case Plural::Many: break;
    }
    return QStringLiteral("Zostało");
}

void Add(QString& words, const QString& more)
{
    // Empty pieces are skipped and one space joins sentences, so callers can append without
    // checking first.
    if (more.isEmpty())
        return;
    if (!words.isEmpty())
        words += ' ';
    words += more;
}

bool Milestone_Passed(int before, int now)
{
    // The strict before > milestone makes a mark fire once: with 600, going from 601 to 600 fires,
    // but going from 600 to 599 does not.
    for (int milestone : Time_Milestones) {
        if (before > milestone && now <= milestone)
            return true;
    }
    return false;
}

QString Time_Over_Words(const Heard_Facts& before, const Heard_Facts& now, bool merchant_won)
{
    // The points come from the look before the time-over message and the best score from the
    // current one.
    QString words = QStringLiteral("W tej grze zdobywasz %1 %2. Najlepszy wynik: %3 %4.")
                        .arg(before.points)
                        .arg(Point_Word(before.points))
                        .arg(now.best)
                        .arg(Point_Word(now.best));
    if (merchant_won)
        words += QStringLiteral(" Jesteś kupcem! Możesz rozwiązywać zagadki kupca.");
    return words;
}

} // namespace

Heard_Facts Facts_Of(const Stall& stall)
{
    Heard_Facts facts;
    const Game_Status& game = stall.Game();
    facts.state = game.state;
    facts.mode = stall.Chosen_Mode();
    // The button and the selected line count from 0 and are said from 1.
    facts.level = game.button + 1;
    facts.riddles = game.Level_Played() == Riddle_Level;
    facts.game_on = stall.Game_On();
    facts.sound_on = !stall.Sound_Muted();
    facts.ticks_left = Time_Limit - stall.Progress();
    facts.place = stall.Selected_Line() + 1;
    facts.puzzles = game.list_size;
    facts.points = stall.Score().current;
    facts.best = stall.Score().best;
    facts.merchant = stall.Merchant();
    facts.message = stall.Message_Shown();
    return facts;
}

QString Time_Left_Words(int ticks_left)
{
    const int ticks_a_second = 1000 / Tick_Milliseconds;
    // Negative time is said as zero and seconds round up: if a second held 10 ticks, 135 ticks
    // would give 14 seconds.
    const int seconds = (std::max(ticks_left, 0) + ticks_a_second - 1) / ticks_a_second;
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    const QString minute_words = Count_Words(minutes, "minuta", "minuty", "minut");
    const QString second_words = Count_Words(rest, "sekunda", "sekundy", "sekund");
    if (minutes == 0)
        return Left_Verb(rest, "Została") + ' ' + second_words + '.';
    // Whole minutes drop the seconds; otherwise the verb agrees with the minutes: 121 seconds give
    // "Zostały 2 minuty i 1 sekunda."
    if (rest == 0)
        return Left_Verb(minutes, "Została") + ' ' + minute_words + '.';
    return Left_Verb(minutes, "Została") + ' ' + minute_words + QStringLiteral(" i ") + second_words + '.';
}

QString Game_Place_Words(const Heard_Facts& facts)
{
    const QString mode = facts.riddles            ? QStringLiteral("Zagadki kupca")
                         : facts.mode == Mode::Play ? QStringLiteral("Rozgrywka")
                                                    : QStringLiteral("Rozgrzewka");
    if (facts.state == Game_State::Timed)
        return QStringLiteral("%1, poziom %2. %3").arg(mode).arg(facts.level).arg(Time_Left_Words(facts.ticks_left));
    if (facts.riddles)
        return QStringLiteral("%1, zagadka %2 z %3.").arg(mode).arg(facts.place).arg(facts.puzzles);
    return QStringLiteral("%1, poziom %2, zagadka %3 z %4.").arg(mode).arg(facts.level).arg(facts.place).arg(facts.puzzles);
}

QString Points_Words(std::int32_t points)
{
    return QStringLiteral("Masz %1 %2.").arg(points).arg(Point_Word(points));
}

QString Time_Asked_Words(const Heard_Facts& facts)
{
    // Solved and Next_Due count too, so between the puzzles of a timed play game the clock and
    // points are still said.
    const bool clock_on = facts.game_on && facts.mode == Mode::Play && !facts.riddles &&
                          (facts.state == Game_State::Timed || facts.state == Game_State::Solved ||
                           facts.state == Game_State::Next_Due);
    if (clock_on)
        return Time_Left_Words(facts.ticks_left) + ' ' + Points_Words(facts.points);
    if (facts.game_on && facts.puzzles > 0 && facts.place > 0)
        return QStringLiteral("Zagadka %1 z %2. Ta gra nie ma limitu czasu.").arg(facts.place).arg(facts.puzzles);
    return QStringLiteral("Gra się nie toczy.");
}

Spoken_News News_Reader::Read(const Heard_Facts& now)
{
    // last_ takes the new look at once. On the first call, before is a default Heard_Facts with no
    // game on, so a game already running is announced as a start.
    const Heard_Facts before = last_;
    last_ = now;
    Spoken_News news;
    if (now.sound_on != before.sound_on)
        Add(news.now, now.sound_on ? QStringLiteral("Dźwięki włączone.") : QStringLiteral("Dźwięki wyłączone."));
    if (now.mode != before.mode)
        Add(news.now, Mode_Name(now.mode) + '.');
    // Given up by the start toggle; a game ended by the message panel's
    // choice was said by the panel.
    if (before.game_on && !now.game_on && before.message == Message::None)
        Add(news.now, QStringLiteral("Gra przerwana. Możesz zacząć nową."));
    // A start is a worked-on puzzle that follows no game, a message panel, or a change of level or
    // mode.
    const bool starts = Worked_On(now.state) && (!before.game_on || before.message != Message::None ||
                                                 before.level != now.level || before.mode != now.mode);
    if (starts) {
        // Kept so that the result says the merchant sentence only when that status was won during
        // this game.
        merchant_at_start_ = now.merchant;
        Add(news.now, Game_Place_Words(now));
    } else if (Worked_On(now.state) && before.state == Game_State::Next_Due && now.state == Game_State::Untimed) {
        Add(news.now, QStringLiteral("Zagadka %1 z %2.").arg(now.place).arg(now.puzzles));
    }
    if (now.mode == Mode::Play && !now.riddles && now.points > before.points)
        Add(news.after, Points_Words(now.points));
    if (now.merchant && !before.merchant)
        Add(news.after, QStringLiteral("Jesteś kupcem!"));
    // Milestones are checked only between two timed looks, so leaving an untimed state never fires
    // one.
    if (now.state == Game_State::Timed && before.state == Game_State::Timed &&
        Milestone_Passed(before.ticks_left, now.ticks_left))
        Add(news.after, Time_Left_Words(now.ticks_left));
    if (now.message == Message::Time_Over && before.message != Message::Time_Over)
        Add(news.after, Time_Over_Words(before, now, now.merchant && !merchant_at_start_));
    return news;
}
