#pragma once

#include <cstdint>
#include <string>

// The level description file (B.eq): its first line holds the merchant
// threshold, the best score a player must pass to become a merchant; the
// other lines describe the levels for authors and are not read by the game.

// Throws Kramikon_Error when the file cannot be read, is empty or its first
// line is not an integer.
std::int32_t Read_Merchant_Threshold(const std::string& path);
