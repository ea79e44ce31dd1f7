#include "tariffs/tarifdateien.h"

#include "basis/satzfelder.h"

#include <bit>
#include <span>

namespace verdanto {

const Satzdatei* Tarifjahr::datei(int monat) const {
    if (dateien_ == nullptr || monat < 1 || monat > 12) return nullptr;
    const auto& datei = (*dateien_)[static_cast<std::size_t>(monat - 1)];
    // Only the months of a year whose January file is open count.
    if (!(*dateien_)[0]) return nullptr;
    return datei ? &*datei : nullptr;
}

std::uint64_t Tarifjahr::zeilenanzahl(int monat) const {
    const Satzdatei* d = datei(monat);
    if (d == nullptr) return 0;
    try {
        return d->satzanzahl();
    } catch (const Dateifehler&) {
        return 0;
    }
}

void Tarifjahr::zeilelesen(int monat, std::int64_t nummer, Tarifzeilenwerte& werte) const noexcept {
    const Satzdatei* d = datei(monat);
    if (d == nullptr || nummer < 1) {
        werte = {};
        return;
    }
    try {
        if (d->satzlaenge() != Tarifzeile::satzlaenge) {
            werte = satzlesen<Tarifzeile>(d->lesen(static_cast<std::uint64_t>(nummer))).beträge;
            return;
        }
        static_assert(sizeof(werte) == Tarifzeile::satzlaenge);
        if constexpr (std::endian::native == std::endian::little) {
            // Every month calculation reads a row: its little-endian bytes are the array's bytes here,
            // so the read fills the array itself (a short row is filled up with zeros by lesen).
            d->lesen(static_cast<std::uint64_t>(nummer),
                     std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(werte.data()), sizeof(werte)));
            return;
        }
        std::array<std::uint8_t, Tarifzeile::satzlaenge> bytes{};
        d->lesen(static_cast<std::uint64_t>(nummer), bytes);
        for (std::size_t k = 0; k < werte.size(); ++k) {
            const std::size_t o = 4 * k;
            werte[k] = static_cast<std::int32_t>(std::uint32_t{bytes[o]} | std::uint32_t{bytes[o + 1]} << 8 |
                                                 std::uint32_t{bytes[o + 2]} << 16 | std::uint32_t{bytes[o + 3]} << 24);
        }
    } catch (const std::exception&) {
        werte = {};
    }
}

} // namespace verdanto
