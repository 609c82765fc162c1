#pragma once

#include "data/bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

// The picture store: an index file (prefix + "E.bt", 56-byte records, one per
// picture number) and a data file (prefix + "D.bb", 257-byte records, each
// holding up to 255 bytes). The data records first … first+count-1 named by an
// index record, joined, form one PNG file. Nothing is cached: every read
// opens, reads and closes both files.

// Reads picture n of the picture store whose files are prefix + "E.bt" (the
// index) and prefix + "D.bb" (the data), and decodes it into an opaque bitmap.
// Throws Kramikon_Error naming the file and the picture number.
Bitmap Load_Picture(const std::string& prefix, std::int32_t n);

// The bytes of picture n as stored (a PNG file, unless the store is damaged);
// empty when its index record names no data records. Throws like Load_Picture.
std::vector<unsigned char> Read_Picture_Bytes(const std::string& prefix, std::int32_t n);

struct Picture_Index_Entry {
    std::int32_t first = 0;
    std::int32_t count = 0;
    std::string name;
};

// Every record of the index, in order; a trailing partial record is an error.
std::vector<Picture_Index_Entry> Read_Picture_Index(const std::string& prefix);

struct Picture_To_Store {
    std::int32_t number = 0;
    std::string name; // kept to its first 42 bytes
    std::vector<unsigned char> bytes;
};

// Writes both files of a store holding exactly `pictures`, their data in
// order of number, with empty index records for the numbers between them.
// The same pictures always give the same bytes, whatever their order.
// Throws Kramikon_Error for a negative or repeated number, a picture without
// bytes, or a file that cannot be written.
void Write_Picture_Store(const std::string& prefix, std::vector<Picture_To_Store> pictures);
