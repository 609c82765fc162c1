#pragma once

#include "core/elements.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

// How the model's colours, fonts and texts become Qt's.
QColor Qt_Colour(std::uint32_t rgb);
// The family the window names, mapped to a font this machine has with close
// metrics; sizes are pixel heights.
QFont Qt_Font(const Font& font);
// The text to show for an element; symbol-font captions become the symbols.
QString Shown_Text(const Element& element);
Qt::Alignment Qt_Alignment(Text_Align align);
// Where a label shows: its design place, grown to fit a text longer than
// its design width (away from its alignment, as a label sized to its caption
// does) or, when it wraps, taller than its design height.
QRect Fitted_Bounds(const Label& label);
