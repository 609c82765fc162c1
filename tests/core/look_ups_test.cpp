/*
 * Checks the form's look-up helpers, which turn a group and a row or index into a named element
 * and clamp level button numbers, and the show helpers, which change visibility only inside the
 * range they are given. It also checks that named elements sit at their designed place and size.
 * Each test calls the fixture's Start() before it touches form.
 */
#include "tests/core/form_fixture.h"

namespace {

using Look_Ups = Form_Test;

TEST_F(Look_Ups, Map_Groups_And_Rows_To_Their_Elements)
{
    Start();
    struct Label_Case {
        int group, row;
        const char* name;
    };
    // Group -1 picks the l_No_Cl labels, and groups 0 to 3 pick l_Cost, l_NFruit, l_Price and
    // l_Co; each group writes its row suffix in its own way.
    const Label_Case labels[] = {{-1, 0, "l_No_Cl_0"}, {0, 2, "l_Cost_2"},  {1, 1, "l_NFruit_01"},
                                 {2, 1, "l_Price_01"}, {3, 2, "l_Co_2"}};
    for (const Label_Case& c : labels)
        EXPECT_EQ(form->Row_Label(c.group, c.row).Name(), c.name) << c.group << "," << c.row;

    struct Slot_Case {
        int group, index;
        const char* name;
    };
    // The expected names fit a count of 20 per group plus the index plus one: group 1, index 7
    // gives 20 + 7 + 1 = i_28. Group 3 switches to the i_PL images.
    const Slot_Case slots[] = {{0, 0, "i_01"}, {0, 7, "i_08"}, {1, 7, "i_28"}, {2, 0, "i_41"}, {3, 2, "i_PL_02"}};
    for (const Slot_Case& c : slots)
        EXPECT_EQ(form->Slot_Image(c.group, c.index).Name(), c.name) << c.group << "," << c.index;

    EXPECT_EQ(form->Level_Button(3).Name(), "tb_Level_3");
    // Both a number past the last button (7) and a negative one fall back to button 0.
    EXPECT_EQ(form->Level_Button(7).Name(), "tb_Level_0");
    EXPECT_EQ(form->Level_Button(-1).Name(), "tb_Level_0");
    // The tag is group * 20 + index (20 + 3 = 23), one less than the number in the image's name.
    EXPECT_EQ(form->Slot_Image(1, 3).Tag, 23);
}

TEST_F(Look_Ups, Show_Labels_And_Images_Touch_Only_Their_Range)
{
    Start();
    // Rows 0 through 1 of group 0 are shown and row 2 is left as it was.
    form->Show_Labels(0, 0, 1, true);
    EXPECT_TRUE(form->l_Cost[0]->Visible());
    EXPECT_TRUE(form->l_Cost[1]->Visible());
    EXPECT_FALSE(form->l_Cost[2]->Visible());
    // A first row past the last row is an empty range, so nothing is shown.
    form->Show_Labels(0, 2, 1, true);
    EXPECT_FALSE(form->l_Cost[2]->Visible());

    form->Show_Images(1, true);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(form->Slot_Image(1, i).Visible());
        EXPECT_FALSE(form->Slot_Image(0, i).Visible());
    }
    form->Show_Images(3, true);
    EXPECT_TRUE(form->i_PL[2]->Visible());
}

TEST_F(Look_Ups, Window_Places_Elements_As_Designed)
{
    Start();
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    // The vertical stack adds up: a 63-high menu, a 20-high price bar at 63, a 180-high store at
    // 83 ending at 263 where l_Result starts, and 28 more give pb_Time's top of 291. Inside the
    // store, 480 + 314 fills its width of 794.
    const Place places[] = {
        {"p_Game", 0, 0, 794, 573},    {"p_Menu", 0, 0, 794, 63},       {"l_Prices", 0, 63, 794, 20},
        {"p_Store", 0, 83, 794, 180},  {"p_Customers", 0, 0, 480, 180}, {"p_PriceList", 480, 0, 314, 180},
        {"l_Result", 0, 263, 794, 28}, {"pb_Time", 0, 291, 794, 12},    {"tb_Level_6", 744, 0, 50, 63},
        {"i_48", 305, 0, 36, 36},      {"l_Price_02", 214, 149, 62, 18}, {"i_PL_01", 5, 74, 36, 36},
        {"sb_05", 59, 33, 24, 24},     {"sb_Close", 2, 120, 168, 24},   {"pc_Work", -6, 605, 800, 354},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        Element& element = form->Find(p.name);
        EXPECT_EQ(element.Left(), p.left);
        EXPECT_EQ(element.Top(), p.top);
        EXPECT_EQ(element.Width(), p.width);
        EXPECT_EQ(element.Height(), p.height);
    }
}

} // namespace
