#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

// The rules page in words, for a child who hears it: the picture's four
// sections, each with its place on the page, in reading order.
struct Help_Section {
    QRect place;
    QString text;
};

// The page's title and closing line come with the first and last sections;
// the merchant threshold is the level file's, as the page's picture shows it.
std::vector<Help_Section> Help_Sections(std::int32_t merchant_threshold);
