/*
 * Tests the sentences told to a screen reader. Time_Left_Words says the time left in Polish forms.
 * News_Reader compares each Heard_Facts snapshot with the one it read before and returns what to
 * say now and what to say after. Time_Asked_Words answers a child asking for the time. Ticks are
 * tenths of a second, so 1800 is 3 minutes.
 */
#include "words/spoken_news.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A timed Play game at level 2, puzzle 4 of 11, with a best of 9; callers change only what their
// step needs.
Heard_Facts Timed_Game(int ticks_left, std::int32_t points)
{
    Heard_Facts facts;
    facts.state = Game_State::Timed;
    facts.mode = Mode::Play;
    facts.level = 2;
    facts.game_on = true;
    facts.ticks_left = ticks_left;
    facts.place = 4;
    facts.puzzles = 11;
    facts.points = points;
    facts.best = 9;
    return facts;
}

TEST(Spoken_News, The_Time_Left_Is_Said_In_Polish_Forms)
{
    struct Case {
        int ticks_left;
        const char* words;
    };
    // The verb agrees with the number, as the cases show: "Została" for 1, "Zostały" for 2 to 4
    // and 22, and "Zostało" for 0, 30 and 12. For example 1150 ticks is 115 s, which is 1 minute
    // and 55 seconds.
    const Case cases[] = {
        {1800, "Zostały 3 minuty."},
        {1200, "Zostały 2 minuty."},
        {1191, "Zostały 2 minuty."}, // a part of a second counts whole
        {1150, "Została 1 minuta i 55 sekund."},
        {650, "Została 1 minuta i 5 sekund."},
        {600, "Została 1 minuta."},
        {300, "Zostało 30 sekund."},
        {220, "Zostały 22 sekundy."},
        {120, "Zostało 12 sekund."},
        {10, "Została 1 sekunda."},
        {0, "Zostało 0 sekund."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Time_Left_Words(c.ticks_left), QString::fromUtf8(c.words)) << c.ticks_left;
}

// Each step of a game as the stall shows it after an event, and what a
// reader is told of it: nothing is said twice, nothing that did not change.
TEST(Spoken_News, Each_Change_Is_Told_Once)
{
    Heard_Facts idle;
    idle.mode = Mode::Play;
    idle.level = 2;
    Heard_Facts started = Timed_Game(1800, 0);
    Heard_Facts ticked = Timed_Game(1799, 0);
    Heard_Facts solved = Timed_Game(1500, 6);
    solved.state = Game_State::Solved;
    Heard_Facts next = Timed_Game(1499, 6);
    Heard_Facts two_minutes = Timed_Game(1200, 6);
    // 1199 ticks is below two minutes, yet nothing is said, because the two-minute mark was
    // already told at 1200.
    Heard_Facts past_it = Timed_Game(1199, 6);
    Heard_Facts merchant = Timed_Game(800, 12);
    merchant.state = Game_State::Solved;
    merchant.merchant = true;
    merchant.best = 12;
    Heard_Facts last_tick = Timed_Game(0, 12);
    last_tick.merchant = true;
    last_tick.best = 12;
    Heard_Facts time_over = last_tick;
    time_over.state = Game_State::Idle;
    time_over.ticks_left = 1800;
    time_over.points = 0; // the game's rule: the score goes at the time-out
    time_over.message = Message::Time_Over;
    // "Wybierz poziom" on the message panel: the game ends, not given up.
    Heard_Facts level_chosen = time_over;
    level_chosen.game_on = false;
    level_chosen.message = Message::None;
    Heard_Facts again = Timed_Game(1800, 0);
    again.best = 12;
    again.merchant = true;
    Heard_Facts given_up = idle;
    given_up.best = 12;
    given_up.merchant = true;
    Heard_Facts muted = given_up;
    muted.sound_on = false;
    Heard_Facts warm_up = muted;
    warm_up.mode = Mode::Warm_Up;
    Heard_Facts warm_game = warm_up;
    warm_game.state = Game_State::Untimed;
    warm_game.game_on = true;
    warm_game.level = 3;
    warm_game.place = 1;
    warm_game.puzzles = 11;
    Heard_Facts warm_due = warm_game;
    warm_due.state = Game_State::Next_Due;
    Heard_Facts warm_next = warm_game;
    warm_next.place = 2;

    struct Step {
        const Heard_Facts& facts;
        const char* now;
        const char* after;
    };
    // The reader keeps what it last read, so the steps must stay in this order; an empty string
    // means nothing is to be said.
    const Step steps[] = {
        {idle, "Tryb gry: rozgrywka.", ""},
        {started, "Rozgrywka, poziom 2. Zostały 3 minuty.", ""},
        {ticked, "", ""},
        {solved, "", "Masz 6 punktów."},
        {next, "", ""},
        {two_minutes, "", "Zostały 2 minuty."},
        {past_it, "", ""},
        {merchant, "", "Masz 12 punktów. Jesteś kupcem!"},
        {last_tick, "", ""},
        {time_over, "",
         "W tej grze zdobywasz 12 punktów. Najlepszy wynik: 12 punktów. Jesteś kupcem! Możesz rozwiązywać zagadki "
         "kupca."},
        {level_chosen, "", ""},
        {again, "Rozgrywka, poziom 2. Zostały 3 minuty.", ""},
        {given_up, "Gra przerwana. Możesz zacząć nową.", ""},
        {muted, "Dźwięki wyłączone.", ""},
        {warm_up, "Tryb gry: rozgrzewka.", ""},
        {warm_game, "Rozgrzewka, poziom 3, zagadka 1 z 11.", ""},
        {warm_due, "", ""},
        {warm_next, "Zagadka 2 z 11.", ""},
    };
    // One reader for every step, so each result depends on the step before it.
    News_Reader reader;
    int n = 0;
    for (const Step& step : steps) {
        const Spoken_News news = reader.Read(step.facts);
        EXPECT_EQ(news.now, QString::fromUtf8(step.now)) << "step " << n;
        EXPECT_EQ(news.after, QString::fromUtf8(step.after)) << "step " << n;
        ++n;
    }
}

TEST(Spoken_News, A_Child_Asking_For_The_Time_Hears_What_The_Game_Has)
{
    Heard_Facts riddle;
    riddle.state = Game_State::Untimed;
    riddle.riddles = true;
    riddle.mode = Mode::Play;
    riddle.game_on = true;
    riddle.place = 3;
    riddle.puzzles = 10;
    // 590 ticks is 59 s; a solved puzzle still answers with time and points.
    Heard_Facts solved = Timed_Game(590, 5);
    solved.state = Game_State::Solved;
    struct Case {
        Heard_Facts facts;
        const char* words;
    };
    // An untimed riddle game gives its place and says that it has no time limit; default facts
    // mean no game is running.
    const Case cases[] = {
        {Timed_Game(1450, 2), "Zostały 2 minuty i 25 sekund. Masz 2 punkty."},
        {solved, "Zostało 59 sekund. Masz 5 punktów."},
        {riddle, "Zagadka 3 z 10. Ta gra nie ma limitu czasu."},
        {Heard_Facts{}, "Gra się nie toczy."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Time_Asked_Words(c.facts), QString::fromUtf8(c.words));
}

} // namespace
