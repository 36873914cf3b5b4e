/*
 * Builds and checks small binary records kept as files in the data folder. ByteWriter appends
 * fields as bytes, and ByteReader takes them back in the same order with a failure flag that stays
 * set once raised. SaveFile::Write wraps a finished payload in a header and a checksum;
 * SaveFile::Read verifies these before it hands the payload out. Fields carry no names or tags, so
 * writing and reading code must agree on order and types.
 */
#include "engine/prefs/SaveFile.h"

#include <array>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace engine {

uint32_t Crc32(const uint8_t* data, size_t size) {
    // Built once, on the first call: each entry holds the outcome of eight single-bit steps for
    // one byte value, so the loop below needs one lookup per byte.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    // With no input the two inversions cancel, so an empty payload has checksum 0.
    return crc ^ 0xFFFFFFFFu;
}

void ByteWriter::UInt32(uint32_t v) {
    // Shifting fixes the byte order whatever the machine's own is: 0x01020304 is stored as 04 03
    // 02 01.
    for (int i = 0; i < 4; ++i) bytes_.push_back(uint8_t(v >> (8 * i)));
}
void ByteWriter::Float(float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    UInt32(u);
}
void ByteWriter::Int32Array(const std::vector<int32_t>& v) {
    UInt32(uint32_t(v.size()));
    for (int32_t x : v) Int32(x);
}
void ByteWriter::BoolArray(const std::vector<bool>& v) {
    UInt32(uint32_t(v.size()));
    for (bool x : v) Bool(x);
}

bool ByteReader::Need(size_t n) {
    // pos_ never passes size_, so the subtraction cannot wrap, whereas pos_ + n could.
    if (!ok_ || size_ - pos_ < n) ok_ = false;
    return ok_;
}
bool ByteReader::Bool(bool& v) {
    if (!Need(1)) return false;
    uint8_t b = data_[pos_++];
    // Only 0 and 1 are valid; any other byte fails the reader and leaves v unchanged.
    if (b > 1) return ok_ = false;
    v = b == 1;
    return true;
}
bool ByteReader::UInt32(uint32_t& v) {
    if (!Need(4)) return false;
    // Each byte is widened before its shift, since a plain uint8_t becomes a signed int and a
    // shift by 24 could reach its sign bit.
    v = uint32_t(data_[pos_]) | uint32_t(data_[pos_ + 1]) << 8 | uint32_t(data_[pos_ + 2]) << 16 |
        uint32_t(data_[pos_ + 3]) << 24;
    pos_ += 4;
    return true;
}
bool ByteReader::Int32(int32_t& v) {
    uint32_t u;
    if (!UInt32(u)) return false;
    v = int32_t(u);
    return true;
}
bool ByteReader::Float(float& v) {
    uint32_t u;
    if (!UInt32(u)) return false;
    std::memcpy(&v, &u, 4);
    return true;
}
bool ByteReader::Int32Array(std::vector<int32_t>& v, uint32_t maxCount) {
    uint32_t n;
    if (!UInt32(n)) return false;
    // Checked before the resize, so a damaged count cannot ask for a huge buffer. The product
    // needs size_t: in 32 bits, 0x40000001 * 4 would wrap to 4 and pass.
    if (n > maxCount || size_t(n) * 4 > Remaining()) return ok_ = false;
    v.resize(n);
    for (auto& x : v) Int32(x);
    return ok_;
}
bool ByteReader::BoolArray(std::vector<bool>& v, uint32_t maxCount) {
    uint32_t n;
    if (!UInt32(n)) return false;
    if (n > maxCount || size_t(n) > Remaining()) return ok_ = false;
    v.assign(n, false);
    for (uint32_t i = 0; i < n; ++i) {
        // Elements of vector<bool> are packed bits that cannot bind to bool&, hence the local.
        bool b;
        if (!Bool(b)) return false;
        v[i] = b;
    }
    return true;
}

namespace SaveFile {

bool Write(const std::string& name, const char magic[4], uint32_t version, const std::vector<uint8_t>& payload) {
    std::string path = DataFolder::Join(name);
    if (path.empty()) {
        Log::Error("save file name \"" + name + "\" is not a plain file name");
        return false;
    }
    if (payload.size() > kMaxPayload) {
        Log::Error("save record for " + name + " is too large");
        return false;
    }
    ByteWriter w;
    std::vector<uint8_t> out(magic, magic + 4);
    ByteWriter head;
    head.UInt32(version);
    head.UInt32(uint32_t(payload.size()));
    out.insert(out.end(), head.Bytes().begin(), head.Bytes().end());
    out.insert(out.end(), payload.begin(), payload.end());
    ByteWriter crc;
    crc.UInt32(Crc32(payload.data(), payload.size()));
    out.insert(out.end(), crc.Bytes().begin(), crc.Bytes().end());
    return DataFolder::WriteAtomic(path, out.data(), out.size());
}

std::optional<std::vector<uint8_t>> Read(const std::string& name, const char magic[4], uint32_t maxVersion,
                                         uint32_t* versionOut) {
    std::string path = DataFolder::Join(name);
    if (path.empty() || !DataFolder::Exists(name)) return std::nullopt;
    // The 16 extra bytes are magic, version, length and checksum, 4 each.
    auto bytes = DataFolder::ReadAll(path, kMaxPayload + 16);
    auto bad = [&](const char* why) -> std::optional<std::vector<uint8_t>> {
        DataFolder::QuarantineBad(path, why);
        return std::nullopt;
    };
    if (!bytes) return bad("is unreadable or too large");
    const auto& b = *bytes;
    if (b.size() < 16) return bad("is too short");
    if (std::memcmp(b.data(), magic, 4) != 0) return bad("holds another record type");
    ByteReader r(b.data() + 4, b.size() - 4);
    uint32_t version = 0, length = 0;
    // These results need no check: at least 16 bytes are present, so 12 remain after the magic.
    r.UInt32(version);
    r.UInt32(length);
    if (version == 0 || version > maxVersion) return bad("has an unknown version");
    // The length must account for the whole file, so both cut-off and trailing data are refused: a
    // 20-byte payload needs a file of exactly 36 bytes.
    if (length > kMaxPayload || size_t(length) + 16 != b.size()) return bad("has a wrong length");
    std::vector<uint8_t> payload(b.begin() + 12, b.begin() + 12 + long(length));
    ByteReader cr(b.data() + 12 + length, 4);
    uint32_t crc = 0;
    cr.UInt32(crc);
    if (crc != Crc32(payload.data(), payload.size())) return bad("fails its checksum");
    // Written only on success; after a failure the caller's variable keeps its old value.
    if (versionOut) *versionOut = version;
    return payload;
}

bool Exists(const std::string& name) { return DataFolder::Exists(name); }

}  // namespace SaveFile
}  // namespace engine
