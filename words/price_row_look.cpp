/*
 * A price row's state is mapped to its look: entry text, ink, strike-out and paper colour.
 */
#include "words/price_row_look.h"

#include "core/stall.h"
#include "words/texts.h"

Price_Row_Look Look_Of(const Price_Row& row)
{
    Price_Row_Look look;
    // A row with no entry shows empty text.
    look.text = row.entered ? Money_Text(*row.entered) : QString();
    look.ink = row.wrong ? Wrong_Red : Black;
    look.struck_out = row.wrong;
    look.paper = row.found ? Pale_Green : White;
    return look;
}
