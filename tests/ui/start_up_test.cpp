/*
 * Checks whether a screen is refused, across sizes and pixel densities. A screen passes only when
 * no refusal comes back. A refusal carries a caption that names the failing property, and a text
 * that is compared only where the case gives one.
 */
#include "ui/start/start_up.h"

#include <gtest/gtest.h>

namespace {

TEST(Start_Up_Checks, Only_A_Screen_At_96_Ppi_Of_At_Least_800_By_600_Passes)
{
    struct Case {
        Screen_Metrics screen;
        const char* caption; // nullptr: the screen passes
        const char* text;
    };
    const Case cases[] = {
        {{1024, 768, 96}, nullptr, nullptr},
        {{800, 600, 96}, nullptr, nullptr},
        {{640, 480, 96}, "Własności MONITORA",
         "Wielkość monitora wynosi 640 x480. Wielkość programu to 800 x 600. Program nie mieści się na ekranie "
         "monitora i nie zostanie uruchomiony."},
        {{800, 599, 96}, "Własności MONITORA", nullptr},
        // Only the resolution is named, whatever the size.
        {{640, 480, 120}, "Rozdzielczość monitora w ppi",
         "Rozdzielczość monitora jest ustawiona niestandardowo na 120 ppi - program nie może być uruchomiony"},
    };
    for (const Case& c : cases) {
        std::optional<Refusal> refusal = Screen_Refusal(c.screen);
        // A refusal must come back exactly when the case has a caption; on a pass the loop moves
        // on without reading any text.
        ASSERT_EQ(refusal.has_value(), c.caption != nullptr) << c.screen.width << "x" << c.screen.height;
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->caption.toStdString(), c.caption);
        if (c.text != nullptr) {
            EXPECT_EQ(refusal->text.toStdString(), c.text);
        }
    }
}

} // namespace
