#pragma once

#include "data/bitmap.h"

#include <cstddef>
#include <string>

// Decodes a whole PNG file held in memory into an opaque bitmap, as the game
// draws its pictures: alpha is composed over black, while a single
// transparent colour (tRNS on an RGB or grey image) keeps its stored colour.
// On failure throws Kramikon_Error whose message is `context` (which names
// what was being read) followed by ": " and the reason.
Bitmap Decode_Png(const unsigned char* bytes, std::size_t size, const std::string& context);
