/*
 * Tests Set_Problems on the catalogue shipped in the source tree, and on copies of it with chosen
 * lines broken. A sound set gives no message. A broken set gives a message that opens with the
 * set's name and its count of problems, lists the line and columns of each of the first
 * Problems_Listed errors, and ends with a tally of the rest. A problem in the second, level file
 * is named by that file's own path.
 */
#include "puzzle_set/set_problems.h"

#include "data/text_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Shipped_Catalogue()
{
    // KRAMIKON_SOURCE_DIR must be set in the test's environment, since its value is turned
    // straight into a string.
    return Load_Text_Lines(std::string(std::getenv("KRAMIKON_SOURCE_DIR")) + "/assets/data/A.eq");
}

// A field that is no number on each of `lines` (1-based).
std::vector<std::string> Broken_On(std::vector<std::string> catalogue, const std::vector<int>& lines)
{
    // Lines are 1-based, so each listed line must exist in the catalogue. Replacing characters 5–9
    // puts a right-aligned "x" into the second five-column field, which is why the message must
    // name "kolumny 6–10".
    for (int line : lines)
        catalogue[static_cast<std::size_t>(line - 1)].replace(5, 5, "    x");
    return catalogue;
}

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // Each search restarts one past the last hit, so overlapping occurrences count as well.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(Set_Problems, A_Sound_Set_Has_None)
{
    EXPECT_EQ(Set_Problems("A.eq", Shipped_Catalogue()), std::nullopt);
    EXPECT_EQ(Set_Problems("A.eq", Shipped_Catalogue(), "B.eq", std::vector<std::string>{"40"}), std::nullopt);
}

TEST(Set_Problems, Each_Error_With_Its_Line_The_First_Ten_And_How_Many_More)
{
    // Twelve broken lines, eleven apart: with ten listed, two are left over for the "… i jeszcze
    // 2." tally.
    const std::vector<int> broken = {3, 14, 25, 36, 47, 58, 69, 80, 91, 102, 113, 124};
    const std::optional<std::string> message = Set_Problems("zestaw.eq", Broken_On(Shipped_Catalogue(), broken));
    ASSERT_TRUE(message);
    // rfind(…, 0) == 0 holds only when the message starts with this text.
    EXPECT_EQ(message->rfind("Zestaw zagadek zestaw.eq ma 12 problemów.", 0), 0u) << *message;
    for (std::size_t i = 0; i < broken.size(); ++i) {
        const std::string line = "\nwiersz " + std::to_string(broken[i]) + ": kolumny 6–10";
        // The leading newline and the colon after the number keep "wiersz 3" from matching inside
        // "wiersz 36". Each listed line must appear exactly once, and each line past the limit
        // must not appear at all.
        EXPECT_EQ(Occurrences(*message, line), i < static_cast<std::size_t>(Problems_Listed) ? 1u : 0u) << line;
    }
    EXPECT_NE(message->find("\n… i jeszcze 2.\n"), std::string::npos) << *message;
    EXPECT_EQ(message->back(), '.');
}

TEST(Set_Problems, The_Teachers_Level_File_Is_Named_Apart)
{
    // One broken line in A.eq plus the non-number "dużo" in the level file make the two problems
    // the message must count.
    const std::optional<std::string> message =
        Set_Problems("A.eq", Broken_On(Shipped_Catalogue(), {7}), "/klasa/B.eq", std::vector<std::string>{"dużo"});
    ASSERT_TRUE(message);
    EXPECT_EQ(message->rfind("Zestaw zagadek A.eq ma 2 problemy.", 0), 0u) << *message;
    EXPECT_NE(message->find("\nwiersz 7: "), std::string::npos) << *message;
    EXPECT_NE(message->find("\n/klasa/B.eq, wiersz 1: próg kupca: „dużo” nie jest liczbą całkowitą."), std::string::npos)
        << *message;
}

} // namespace
