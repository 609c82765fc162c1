// The picture store read back from files written here: through the writer the
// maintainer's tool uses, and byte by byte for the damaged and odd layouts a
// reader has to cope with.

#include "data/picture_store.h"

#include "data/error.h"
#include "tests/support/test_png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Noise compresses badly, so even small pictures span several data records.
Bitmap Noise_Picture(int width, int height, std::uint32_t seed)
{
    // Each pixel has its top byte set to FF and takes its other 24 bits from the upper bits of one
    // generator step, so a seed always gives the same picture.
    Bitmap picture{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        seed = seed * 1664525u + 1013904223u;
        picture.pixels.push_back(0xFF000000u | seed >> 8);
    }
    return picture;
}

void Put_Int32(Bytes& out, std::size_t at, std::int32_t value)
{
    // Little-endian: byte i takes bits 8i to 8i+7, so 1 is written as 01 00 00 00.
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(value) >> (8 * i));
}

// The 56-byte index record, with the bytes a reader must skip set to junk.
Bytes Index_Record(std::int32_t first, std::int32_t count, const std::string& name = "")
{
    // Bytes 0–3 hold the first data record, 4–7 the count, 13 the name length, and the name starts
    // at 14. That leaves room for 42 name bytes, which is the length the writer cuts names to.
    Bytes record(56, 0xA5);
    Put_Int32(record, 0, first);
    Put_Int32(record, 4, count);
    record[13] = static_cast<unsigned char>(name.size());
    std::copy(name.begin(), name.end(), record.begin() + 14);
    return record;
}

// The 257-byte data record holding `data`, with junk in the bytes it does not use.
Bytes Data_Record(const Bytes& data)
{
    // Byte 1 holds the used length and the data starts at byte 2. Since 2 + 255 = 257, a full
    // record leaves only byte 0 unused.
    Bytes record(257, 0xEE);
    record[1] = static_cast<unsigned char>(data.size());
    std::copy(data.begin(), data.end(), record.begin() + 2);
    return record;
}

// Splits `bytes` into data records of the given lengths, in turn, the last
// length repeating until the bytes run out.
Bytes Data_Records(const Bytes& bytes, const std::vector<std::size_t>& lengths)
{
    Bytes file;
    std::size_t at = 0;
    for (std::size_t i = 0; at < bytes.size(); ++i) {
        // 610 bytes split with {255, 255, 100} give records of 255, 255 and 100. Split with {100,
        // 1, 40}, 300 bytes give 100, 1, 40, 40, 40, 40 and a final 39. Empty input gives no
        // records.
        const std::size_t length = std::min(lengths[std::min(i, lengths.size() - 1)], bytes.size() - at);
        const Bytes record = Data_Record(Bytes(bytes.begin() + at, bytes.begin() + at + length));
        file.insert(file.end(), record.begin(), record.end());
        at += length;
    }
    return file;
}

Bytes Joined(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Read_File(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class Packed_Store : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // Each test gets a folder named after it, cleared first so leftovers from an earlier
        // failed run cannot matter.
        folder = fs::path(testing::TempDir()) / (std::string("kramikon_store_") + test->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The store functions take this prefix, and the file names E.bt and D.bb are appended to
        // it.
        prefix = folder.string() + "/";
    }

    void TearDown() override { fs::remove_all(folder); }

    void Write(const std::string& name, const Bytes& bytes)
    {
        // trunc makes a shorter rewrite replace the file rather than leave old bytes at its end.
        std::ofstream file(prefix + name, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path folder;
    std::string prefix;
};

TEST_F(Packed_Store, GivesBackThePicturesPacked)
{
    const Bitmap pineapple = Noise_Picture(20, 14, 7);
    const Bitmap melon = Noise_Picture(3, 5, 13);
    const Bitmap grapes = Noise_Picture(80, 80, 1511);
    const Bytes pineapple_png = Encode_Rgb_Png(pineapple);
    const Bytes melon_png = Encode_Rgb_Png(melon);
    const Bytes grapes_png = Encode_Rgb_Png(grapes);
    // These assertions make pineapple span at least three records and grapes more than seventy, so
    // joining across records is exercised.
    ASSERT_GT(pineapple_png.size(), 2 * 255u);
    ASSERT_GT(grapes_png.size(), 70 * 255u);
    // The pictures are given out of numeric order; each must still be found by its number.
    Write_Picture_Store(prefix, {{1511, "grapes", grapes_png}, {7, "pineapple", pineapple_png}, {13, "melon", melon_png}});

    EXPECT_EQ(Load_Picture(prefix, 7).pixels, pineapple.pixels);
    EXPECT_EQ(Load_Picture(prefix, 13).pixels, melon.pixels);
    EXPECT_EQ(Load_Picture(prefix, 1511).pixels, grapes.pixels);
    EXPECT_EQ(Load_Picture(prefix, 1511).width, 80);
    EXPECT_EQ(Read_Picture_Bytes(prefix, 7), pineapple_png);
    EXPECT_EQ(Read_Picture_Bytes(prefix, 13), melon_png);
    EXPECT_EQ(Read_Picture_Bytes(prefix, 1511), grapes_png);
    // Number 8 lies within the index but has no data, so its bytes come back empty. Load_Picture
    // throws for 0, an empty slot, and for 1512, past the index.
    EXPECT_TRUE(Read_Picture_Bytes(prefix, 8).empty());
    EXPECT_THROW(Load_Picture(prefix, 0), Kramikon_Error);
    EXPECT_THROW(Load_Picture(prefix, 1512), Kramikon_Error);
}

TEST_F(Packed_Store, WritesTheStoreLayout)
{
    const Bytes png = Encode_Rgb_Png(Noise_Picture(11, 7, 3));
    // Records needed at 255 bytes each, rounded up; for example, 600 bytes take 3 records.
    const std::size_t records = (png.size() + 254) / 255;
    ASSERT_GT(records, 1u);
    const std::string long_name(50, 'x');
    Write_Picture_Store(prefix, {{5, long_name + ".png", png}, {2, "apple", {1, 2, 3}}});

    const std::vector<Picture_Index_Entry> index = Read_Picture_Index(prefix);
    // The index has one record per number from 0 to the highest, 5, so 6 in all. Unused numbers
    // get first 0, count 0 and no name.
    ASSERT_EQ(index.size(), 6u);
    for (int n : {0, 1, 3, 4}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(index[n].first, 0);
        EXPECT_EQ(index[n].count, 0);
        EXPECT_EQ(index[n].name, "");
    }
    // apple is number 2 and is stored first, in data record 0, so picture 5 starts at record 1.
    EXPECT_EQ(index[2].first, 0);
    EXPECT_EQ(index[2].count, 1);
    EXPECT_EQ(index[2].name, "apple");
    EXPECT_EQ(index[5].first, 1);
    EXPECT_EQ(index[5].count, static_cast<std::int32_t>(records));
    EXPECT_EQ(index[5].name, long_name.substr(0, 42));

    const Bytes data = Read_File(prefix + "D.bb");
    ASSERT_EQ(data.size(), (1 + records) * 257);
    EXPECT_EQ(data[1], 3);
    EXPECT_EQ(data[257 + 1], 255);
    // The last record holds what remains after the full records, e.g. 600 − 255·2 = 90 bytes.
    EXPECT_EQ(data[257 * records + 1], png.size() - 255 * (records - 1));
    const Bytes index_file = Read_File(prefix + "E.bt");
    ASSERT_EQ(index_file.size(), 6 * 56u);
    EXPECT_EQ(index_file[5 * 56 + 13], 42);
    // The bytes of apple's record after its three data bytes, which sit at 2–4, are written as
    // zeros.
    EXPECT_TRUE(std::all_of(data.begin() + 5, data.begin() + 257, [](unsigned char c) { return c == 0; }));
}

TEST_F(Packed_Store, WritesTheSameBytesWhateverTheOrder)
{
    const Bytes a = Encode_Rgb_Png(Noise_Picture(9, 9, 1));
    const Bytes b = Encode_Rgb_Png(Noise_Picture(4, 4, 2));
    // Both orders must give byte-identical files, so the written layout depends only on the
    // numbers.
    Write_Picture_Store(prefix, {{3, "a", a}, {9, "b", b}});
    const Bytes index = Read_File(prefix + "E.bt");
    const Bytes data = Read_File(prefix + "D.bb");
    Write_Picture_Store(prefix, {{9, "b", b}, {3, "a", a}});
    EXPECT_EQ(Read_File(prefix + "E.bt"), index);
    EXPECT_EQ(Read_File(prefix + "D.bb"), data);
}

TEST_F(Packed_Store, RefusesToWriteAmbiguousStores)
{
    const Bytes png = Encode_Rgb_Png(Noise_Picture(2, 2, 1));
    // Duplicate numbers, a negative number and empty picture data are each refused.
    EXPECT_THROW(Write_Picture_Store(prefix, {{4, "a", png}, {4, "b", png}}), Kramikon_Error);
    EXPECT_THROW(Write_Picture_Store(prefix, {{-1, "a", png}}), Kramikon_Error);
    EXPECT_THROW(Write_Picture_Store(prefix, {{4, "a", {}}}), Kramikon_Error);
}

TEST_F(Packed_Store, JoinsOnlyTheStatedLengthOfEachRecord)
{
    // 610 = 255 + 255 + 100, the three records that entry 1 points to. Record 0 holds 9, 9, which
    // must not appear in the result.
    Bytes expected(610);
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] = static_cast<unsigned char>(i * 7);
    Write("E.bt", Joined({Index_Record(0, 0), Index_Record(1, 3, "ananas")}));
    Write("D.bb", Joined({Data_Record({9, 9}), Data_Records(expected, {255, 255, 100})}));
    EXPECT_EQ(Read_Picture_Bytes(prefix, 1), expected);

    const Bitmap picture = Noise_Picture(12, 12, 99);
    // Record lengths of 100, 1 and then 40 show that each record's own length byte is used, not a
    // fixed 255.
    const Bytes records = Data_Records(Encode_Rgb_Png(picture), {100, 1, 40});
    const auto count = static_cast<std::int32_t>(records.size() / 257);
    // Picture 2 starts at record 1, after the record holding 9, 9, and spans every record of the
    // PNG.
    Write("E.bt", Joined({Index_Record(0, 0), Index_Record(0, 0), Index_Record(1, count)}));
    Write("D.bb", Joined({Data_Record({9, 9}), records}));
    EXPECT_EQ(Load_Picture(prefix, 2).pixels, picture.pixels);
}

TEST_F(Packed_Store, ReadsTheFilesAfreshEveryTime)
{
    const Bitmap first = Noise_Picture(3, 3, 1);
    const Bitmap second = Noise_Picture(4, 2, 2);
    Write_Picture_Store(prefix, {{1, "a", Encode_Rgb_Png(first)}});
    EXPECT_EQ(Load_Picture(prefix, 1).pixels, first.pixels);
    // The second load must see the rewritten files, so nothing read by the first load may be
    // reused.
    Write_Picture_Store(prefix, {{1, "a", Encode_Rgb_Png(second)}});
    EXPECT_EQ(Load_Picture(prefix, 1).pixels, second.pixels);
}

TEST_F(Packed_Store, NamesTheFileAndPictureOfEveryFailure)
{
    const Bytes png = Encode_Rgb_Png(Noise_Picture(80, 80, 5));
    const Bytes data = Data_Records(png, {255});
    const std::int32_t count = static_cast<std::int32_t>(data.size() / 257);
    // Entry 0 is empty, and picture 1 starts at record 0 with enough records for the whole PNG.
    const Bytes index = Joined({Index_Record(0, 0), Index_Record(0, count)});
    // 300 bytes of 0x42 fill two records, and decoding them as a PNG fails.
    const Bytes garbage = Data_Records(Bytes(300, 0x42), {255});

    // Each case expects the message to name the picture and the file at fault, E.bt or D.bb, and
    // to end with a full stop. A count of 0 or below blames the data file, since the index itself
    // was read.
    const struct {
        const char* name;
        std::int32_t n;
        Bytes index;   // empty: no index file
        Bytes data;    // empty: no data file
        const char* file;
    } cases[] = {
        {"no index file", 1, {}, data, "E.bt"},
        {"no data file", 1, index, {}, "D.bb"},
        {"index too short", 2, index, data, "E.bt"},
        {"index record cut short", 1, Bytes(index.begin(), index.end() - 1), data, "E.bt"},
        {"negative picture number", -1, index, data, "E.bt"},
        {"negative first record", 1, Joined({Index_Record(0, 0), Index_Record(-3, count)}), data, "E.bt"},
        {"data reaching past the end", 1, Joined({Index_Record(0, 0), Index_Record(1, count)}), data, "D.bb"},
        {"data record cut short", 1, index, Bytes(data.begin(), data.end() - 100), "D.bb"},
        {"count 0", 0, index, data, "D.bb"},
        {"negative count", 1, Joined({Index_Record(0, 0), Index_Record(0, -2)}), data, "D.bb"},
        {"data that is not a PNG", 1, Joined({Index_Record(0, 0), Index_Record(0, 2)}), garbage, "D.bb"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Both files are removed first, so a case with empty bytes leaves that file missing.
        fs::remove(prefix + "E.bt");
        fs::remove(prefix + "D.bb");
        if (!test.index.empty())
            Write("E.bt", test.index);
        if (!test.data.empty())
            Write("D.bb", test.data);
        try {
            Load_Picture(prefix, test.n);
            ADD_FAILURE() << "read without an error";
        } catch (const Kramikon_Error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("obrazka " + std::to_string(test.n) + " "), std::string::npos) << message;
            EXPECT_NE(message.find(prefix + test.file), std::string::npos) << message;
            EXPECT_EQ(message.back(), '.') << message;
        }
    }
}

// The reader cannot tell a damaged index from a cut data file, so a missing
// or short data record names the index record that led to it as well.
TEST_F(Packed_Store, NamesBothFilesWhenTheDataNamedByTheIndexIsMissing)
{
    const Bytes data = Data_Records(Encode_Rgb_Png(Noise_Picture(80, 80, 5)), {255});
    const std::int32_t count = static_cast<std::int32_t>(data.size() / 257);
    const std::string failure = "Nie można odczytać obrazka 1 z magazynu " + prefix + ": ";
    const std::string source = " (według rekordu 1 indeksu " + prefix + "E.bt)";
    // The data has count records. Starting at record 1 asks for record count, one past the last.
    // Starting at 0 with 100 bytes cut off leaves record count − 1 incomplete.
    const struct {
        const char* name;
        std::int32_t first;
        Bytes data;
        std::string reason;
    } cases[] = {
        {"first record far past the end", 1515870810, data,
         "rekord 1515870810 pliku danych " + prefix + "D.bb" + source + " nie istnieje."},
        {"records running past the end", 1, data,
         "rekord " + std::to_string(count) + " pliku danych " + prefix + "D.bb" + source + " nie istnieje."},
        {"last record cut short", 0, Bytes(data.begin(), data.end() - 100),
         "rekord " + std::to_string(count - 1) + " pliku danych " + prefix + "D.bb" + source + " jest niepełny."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Write("E.bt", Joined({Index_Record(0, 0), Index_Record(test.first, count)}));
        Write("D.bb", test.data);
        try {
            Load_Picture(prefix, 1);
            ADD_FAILURE() << "read without an error";
        } catch (const Kramikon_Error& error) {
            EXPECT_EQ(error.what(), failure + test.reason);
        }
    }
}

TEST_F(Packed_Store, SaysWhatIsWrongWithAStoreFileThatCannotBeOpened)
{
    // A single index record: picture 0 starts at record 0 and spans 1 record.
    const Bytes index = Joined({Index_Record(0, 1)});
    const Bytes data = Data_Records(Encode_Rgb_Png(Noise_Picture(2, 2, 3)), {255});
    const std::string failure = "Nie można odczytać obrazka 0 z magazynu " + prefix + ": ";
    const struct {
        const char* file;
        bool folder; // false: the file is missing
        std::string reason;
    } cases[] = {
        {"E.bt", false, "nie ma pliku " + prefix + "E.bt."},
        {"D.bb", false, "nie ma pliku " + prefix + "D.bb."},
        {"E.bt", true, "w miejscu pliku " + prefix + "E.bt jest folder."},
        {"D.bb", true, "w miejscu pliku " + prefix + "D.bb jest folder."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.file) + (test.folder ? " is a folder" : " is missing"));
        Write("E.bt", index);
        Write("D.bb", data);
        // The file under test is removed and, in the folder cases, replaced by a folder of the
        // same name.
        fs::remove(prefix + test.file);
        if (test.folder)
            fs::create_directory(prefix + test.file);
        try {
            Load_Picture(prefix, 0);
            ADD_FAILURE() << "read without an error";
        } catch (const Kramikon_Error& error) {
            EXPECT_EQ(error.what(), failure + test.reason);
        }
        // remove_all, because a leftover folder would stop the next case's Write from creating the
        // file.
        fs::remove_all(prefix + test.file);
    }
}

} // namespace
