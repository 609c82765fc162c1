/*
 * Reads and writes a picture store made of two files sharing a prefix. The index E.bt holds one
 * 56-byte record per picture number, and the data file D.bb holds 257-byte records, each carrying
 * up to 255 bytes. A picture is read by seeking to index record n, taking its first data record
 * and record count, then reading that run and joining the payloads; Load_Picture decodes the
 * result as PNG. Write_Picture_Store sorts and checks the pictures, builds both files in memory,
 * and writes the index first. Every failure throws Kramikon_Error naming the store, the record and
 * the cause.
 */
#include "data/picture_store.h"

#include "data/data_file.h"
#include "data/error.h"
#include "data/file_name.h"
#include "data/png_image.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>

namespace {

// Index record layout: the first data record at byte 0, the count at byte 4, the name length at
// byte 13, then up to 42 name bytes. The other bytes are written as zero.
constexpr std::size_t Index_Record_Size = 56;
constexpr std::size_t Name_Offset = 13;
constexpr std::size_t Longest_Name = 42;
// Data record layout: byte 1 holds the payload length and bytes 2–256 hold the payload. Byte 0 is
// written as zero and never read.
constexpr std::size_t Data_Record_Size = 257;
constexpr std::size_t Data_Per_Record = 255;

// Little-endian, built byte by byte so the host's byte order does not matter; for example, bytes
// 01 02 00 00 give 513.
std::int32_t Get_Int32(const unsigned char* p)
{
    const std::uint32_t value = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
        | std::uint32_t(p[3]) << 24;
    return static_cast<std::int32_t>(value);
}

void Put_Int32(unsigned char* p, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

std::string Reading_Failure(const std::string& prefix, std::int32_t n)
{
    return "Nie można odczytać obrazka " + std::to_string(n) + " z magazynu " + prefix;
}

File Open_For_Reading(const std::string& path, const std::string& failure)
{
    File file = Open_Data_File(path, failure);
    // Each file is read at one place in large pieces; a stdio buffer would
    // only add system calls and a copy.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    return file;
}

// A seek past the end succeeds; the read after it is what finds the record
// missing, so both report on `record`.
void Seek_Record(std::FILE* file, std::int64_t number, std::size_t size, const std::string& failure,
                 const std::string& record)
{
    // For example, record 3 of size 56 is at offset 168. An offset beyond long's range is refused
    // before fseek, so a huge record number reports as missing instead of wrapping.
    const std::int64_t offset = number * static_cast<std::int64_t>(size);
    if (number < 0 || offset > std::numeric_limits<long>::max()
        || std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0)
        throw Kramikon_Error(failure + ": " + record + " nie istnieje.");
}

// Why a read of whole records stopped short; `got` is what it did read.
std::string Shortfall(std::FILE* file, std::size_t got, std::size_t size)
{
    if (std::ferror(file))
        return " nie daje się odczytać.";
    // A clean stop at a record boundary means the record is absent. A partial one means the file
    // was cut inside it; for example, 300 bytes read of 257-byte records leaves 43 over, so the
    // record is incomplete.
    if (got % size == 0)
        return " nie istnieje.";
    return " jest niepełny.";
}

void Read_Record(std::FILE* file, unsigned char* out, std::size_t size, const std::string& failure,
                 const std::string& record)
{
    const std::size_t got = std::fread(out, 1, size, file);
    if (got != size)
        throw Kramikon_Error(failure + ": " + record + Shortfall(file, got, size));
}

std::string Index_Record_Name(std::int64_t number, const std::string& path)
{
    return "rekord " + std::to_string(number) + " indeksu " + path;
}

std::string Data_Record_Name(std::int64_t number, const std::string& path)
{
    return "rekord " + std::to_string(number) + " pliku danych " + path;
}

// Reads many records per call: a picture of the game spans dozens of them.
// `source` names the index record that pointed here: a damaged index and a
// cut data file look alike from this side.
std::vector<unsigned char> Read_Data_Records(std::FILE* file, std::int32_t first, std::int32_t count,
                                             const std::string& failure, const std::string& path,
                                             const std::string& source)
{
    constexpr std::int32_t Records_Per_Read = 64;
    unsigned char buffer[Records_Per_Read * Data_Record_Size];
    std::vector<unsigned char> bytes;
    // The reservation is capped at 256 records, so a damaged count cannot force a huge allocation
    // up front. A negative count reserves nothing, and the loop reads nothing.
    bytes.reserve(std::size_t(std::clamp(count, 0, 256)) * Data_Per_Record);
    for (std::int32_t done = 0; done < count;) {
        const std::int32_t wanted = std::min(count - done, Records_Per_Read);
        const std::size_t size = std::size_t(wanted) * Data_Record_Size;
        const std::size_t got = std::fread(buffer, 1, size, file);
        // Only whole records contribute. Their payload length comes from byte 1, which is at most
        // 255, so it stays inside the record.
        for (std::size_t at = 0; at + Data_Record_Size <= got; at += Data_Record_Size)
            bytes.insert(bytes.end(), buffer + at + 2, buffer + at + 2 + buffer[at + 1]);
        if (got != size) {
            // Names the first record not read whole; with first 10, done 64 and 3 full records
            // got, that is record 77.
            const std::int64_t bad = std::int64_t(first) + done + std::int64_t(got / Data_Record_Size);
            throw Kramikon_Error(failure + ": " + Data_Record_Name(bad, path) + source
                                 + Shortfall(file, got, Data_Record_Size));
        }
        done += wanted;
    }
    return bytes;
}

Picture_Index_Entry Parse_Index_Record(const unsigned char* record)
{
    Picture_Index_Entry entry;
    entry.first = Get_Int32(record);
    entry.count = Get_Int32(record + 4);
    // The length is clamped to 42, so a damaged length byte cannot read past the 56-byte record.
    const std::size_t length = std::min<std::size_t>(record[Name_Offset], Longest_Name);
    entry.name.assign(reinterpret_cast<const char*>(record + Name_Offset + 1), length);
    return entry;
}

std::string Writing_Failure(const std::string& prefix)
{
    return "Nie można zapisać magazynu obrazków " + prefix;
}

void Check_Pictures(const std::string& prefix, const std::vector<Picture_To_Store>& sorted)
{
    const std::string failure = Writing_Failure(prefix);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const Picture_To_Store& picture = sorted[i];
        const std::string number = std::to_string(picture.number);
        if (picture.number < 0)
            throw Kramikon_Error(failure + ": numer obrazka " + number + " jest ujemny.");
        // Comparing neighbours finds duplicates only because the caller sorts by number first.
        if (i > 0 && sorted[i - 1].number == picture.number)
            throw Kramikon_Error(failure + ": obrazek " + number + " podano więcej niż raz.");
        if (picture.bytes.empty())
            throw Kramikon_Error(failure + ": obrazek " + number + " (" + picture.name + ") nie ma danych.");
    }
}

void Write_File(const std::string& path, const std::vector<unsigned char>& bytes, const std::string& failure)
{
    std::ofstream file(File_Name(path), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // close() flushes the stream, so checking after it also catches a failed flush.
    if (!file)
        throw Kramikon_Error(failure + ": nie można zapisać pliku " + path + ".");
}

} // namespace

std::vector<unsigned char> Read_Picture_Bytes(const std::string& prefix, std::int32_t n)
{
    const std::string failure = Reading_Failure(prefix, n);
    const std::string index_path = prefix + "E.bt";
    const std::string data_path = prefix + "D.bb";
    const File index = Open_For_Reading(index_path, failure);
    const File data = Open_For_Reading(data_path, failure);

    const std::string index_record = Index_Record_Name(n, index_path);
    unsigned char record[Index_Record_Size];
    Seek_Record(index.get(), n, Index_Record_Size, failure, index_record);
    Read_Record(index.get(), record, Index_Record_Size, failure, index_record);
    const std::int32_t first = Get_Int32(record);
    const std::int32_t count = Get_Int32(record + 4);
    // Refused here, and not left to Seek_Record, so the message blames the index record that holds
    // the bad value.
    if (first < 0)
        throw Kramikon_Error(failure + ": " + index_record + " wskazuje ujemny numer rekordu danych ("
                             + std::to_string(first) + ").");

    // Appended to every data-record error, since a damaged index and a cut data file look alike
    // from the data side.
    const std::string source = " (według rekordu " + std::to_string(n) + " indeksu " + index_path + ")";
    Seek_Record(data.get(), first, Data_Record_Size, failure, Data_Record_Name(first, data_path) + source);
    return Read_Data_Records(data.get(), first, count, failure, data_path, source);
}

Bitmap Load_Picture(const std::string& prefix, std::int32_t n)
{
    const std::vector<unsigned char> bytes = Read_Picture_Bytes(prefix, n);
    return Decode_Png(bytes.data(), bytes.size(), Reading_Failure(prefix, n) + " (plik " + prefix + "D.bb)");
}

std::vector<Picture_Index_Entry> Read_Picture_Index(const std::string& prefix)
{
    const std::string path = prefix + "E.bt";
    const std::string failure = "Nie można odczytać indeksu magazynu obrazków " + prefix;
    const File index = Open_For_Reading(path, failure);
    std::vector<Picture_Index_Entry> entries;
    unsigned char record[Index_Record_Size];
    for (;;) {
        // Reads until a clean end of file; a partial record at the end is an error that names the
        // record's position.
        const std::size_t got = std::fread(record, 1, Index_Record_Size, index.get());
        if (got == Index_Record_Size) {
            entries.push_back(Parse_Index_Record(record));
            continue;
        }
        if (std::ferror(index.get()))
            throw Kramikon_Error(failure + ": plik " + path + " nie daje się odczytać.");
        if (got != 0)
            throw Kramikon_Error(failure + ": " + Index_Record_Name(std::int64_t(entries.size()), path)
                                 + " jest niepełny.");
        return entries;
    }
}

void Write_Picture_Store(const std::string& prefix, std::vector<Picture_To_Store> pictures)
{
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture_To_Store& a, const Picture_To_Store& b) { return a.number < b.number; });
    Check_Pictures(prefix, pictures);

    // The index covers numbers 0 to the highest. Numbers without a picture keep zeroed records:
    // first 0, count 0, empty name. For example, pictures 2 and 5 give 6 index records.
    const std::size_t index_records = pictures.empty() ? 0 : std::size_t(pictures.back().number) + 1;
    std::vector<unsigned char> index(index_records * Index_Record_Size, 0);
    std::vector<unsigned char> data;
    for (const Picture_To_Store& picture : pictures) {
        // data grows only by whole records, so its size divides exactly.
        const std::size_t first = data.size() / Data_Record_Size;
        // Rounds up: 600 bytes take 3 records, holding 255, 255 and 90 bytes.
        const std::size_t count = (picture.bytes.size() + Data_Per_Record - 1) / Data_Per_Record;
        // Keeps both stored values within int32, the width of the index fields.
        if (first + count > std::size_t(std::numeric_limits<std::int32_t>::max()))
            throw Kramikon_Error(Writing_Failure(prefix) + ": obrazki nie mieszczą się w pliku danych.");
        for (std::size_t start = 0; start < picture.bytes.size(); start += Data_Per_Record) {
            const std::size_t length = std::min(Data_Per_Record, picture.bytes.size() - start);
            const std::size_t at = data.size();
            data.resize(at + Data_Record_Size, 0);
            data[at + 1] = static_cast<unsigned char>(length);
            std::copy_n(picture.bytes.data() + start, length, data.data() + at + 2);
        }
        unsigned char* record = index.data() + std::size_t(picture.number) * Index_Record_Size;
        Put_Int32(record, static_cast<std::int32_t>(first));
        Put_Int32(record + 4, static_cast<std::int32_t>(count));
        const std::size_t length = std::min(picture.name.size(), Longest_Name);
        record[Name_Offset] = static_cast<unsigned char>(length);
        std::copy_n(picture.name.begin(), length, record + Name_Offset + 1);
    }

    const std::string failure = Writing_Failure(prefix);
    // Each file is truncated and rewritten whole, and a failure stops before the data file is
    // written.
    Write_File(prefix + "E.bt", index, failure);
    Write_File(prefix + "D.bb", data, failure);
}
