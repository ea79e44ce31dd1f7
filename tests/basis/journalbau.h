#pragma once
// Journals of the record files built byte by byte, as a damaged or foreign one may lie in a folder:
// the layout the writer uses (little-endian; each piece closed by an FNV-1a checksum of its bytes).
//   head:  "VDJ1" (u32 0x314a4456), u32 name length, the operation's name, checksum
//   entry: "VDJE" (u32 0x454a4456), u8 kind (1 old bytes, 2 old length), u16 name length, the
//          file's name, u64 start or length, u32 count, that many old bytes, checksum

#include <cstdint>
#include <string>
#include <vector>

namespace verdanto::test {

struct Journaleintrag {
    bool länge = false; // the file's old length (wert); otherwise its old bytes at wert
    std::string name;
    std::uint64_t wert = 0;
    std::string bytes;
};

class Journalbau {
public:
    explicit Journalbau(const std::string& vorgang) {
        zahl(0x314a4456u, 4);
        zahl(vorgang.size(), 4);
        text_ += vorgang;
        summe();
    }
    Journalbau& eintrag(const Journaleintrag& e) {
        zahl(0x454a4456u, 4);
        zahl(e.länge ? 2 : 1, 1);
        zahl(e.name.size(), 2);
        text_ += e.name;
        zahl(e.wert, 8);
        zahl(e.bytes.size(), 4);
        text_ += e.bytes;
        summe();
        return *this;
    }
    const std::string& text() const { return text_; }

private:
    void zahl(std::uint64_t wert, int bytes) {
        for (int i = 0; i < bytes; ++i)
            text_ += static_cast<char>((wert >> (8 * i)) & 0xff);
    }
    void summe() {
        std::uint64_t h = 0xcbf29ce484222325ull;
        for (std::size_t i = anfang_; i < text_.size(); ++i) {
            h ^= static_cast<unsigned char>(text_[i]);
            h *= 0x100000001b3ull;
        }
        zahl(h, 8);
        anfang_ = text_.size();
    }

    std::string text_;
    std::size_t anfang_ = 0;
};

} // namespace verdanto::test
