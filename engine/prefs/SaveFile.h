// Binary save records with a fixed, checked layout; no general object deserialiser.
//
// Record, all little-endian: 4-byte ASCII magic naming the record type, uint32 version,
// uint32 payload length, payload (fields in a fixed order: bool as 1 byte, int32, arrays
// as a uint32 count then the elements), CRC-32 of the payload. A file that fails a check
// is kept as NAME.bad, logged, and read as absent. Writes are atomic.
//
//   ByteWriter w; w.Bool(sound); w.Int32(best);
//   SaveFile::Write("/GameData.dat", "TSMR", 1, w.Bytes());
//   if (auto payload = SaveFile::Read("/GameData.dat", "TSMR", 1)) {
//       ByteReader r(*payload); bool ok = r.Bool(sound) && r.Int32(best) && r.AtEnd();
//   }
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

uint32_t Crc32(const uint8_t* data, size_t size);

class ByteWriter {
public:
    void Bool(bool v) { bytes_.push_back(v ? 1 : 0); }
    void UInt32(uint32_t v);
    void Int32(int32_t v) { UInt32(uint32_t(v)); }
    void Float(float v);
    void Int32Array(const std::vector<int32_t>& v);
    void BoolArray(const std::vector<bool>& v);
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// Every read checks the remaining bytes first; a failed read leaves the reader failed.
class ByteReader {
public:
    explicit ByteReader(const std::vector<uint8_t>& bytes) : data_(bytes.data()), size_(bytes.size()) {}
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Bool(bool& v);
    bool UInt32(uint32_t& v);
    bool Int32(int32_t& v);
    bool Float(float& v);
    // Arrays: the count must fit the remaining bytes and `maxCount`.
    bool Int32Array(std::vector<int32_t>& v, uint32_t maxCount);
    bool BoolArray(std::vector<bool>& v, uint32_t maxCount);
    bool AtEnd() const { return ok_ && pos_ == size_; }
    bool Ok() const { return ok_; }
    size_t Remaining() const { return size_ - pos_; }

private:
    bool Need(size_t n);
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};

namespace SaveFile {
constexpr uint32_t kMaxPayload = 1u << 20;
bool Write(const std::string& name, const char magic[4], uint32_t version, const std::vector<uint8_t>& payload);
// The payload of a valid record of this magic and a version up to `maxVersion`; none when
// the file is absent or fails a check (then it is kept as NAME.bad).
std::optional<std::vector<uint8_t>> Read(const std::string& name, const char magic[4], uint32_t maxVersion,
                                         uint32_t* versionOut = nullptr);
bool Exists(const std::string& name);
}  // namespace SaveFile

}  // namespace engine
