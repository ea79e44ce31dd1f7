#include "tariffs/tarifdateien.h"

#include "basis/satzfelder.h"

#include <string>
#include <system_error>

namespace verdanto {

std::filesystem::path tarifdateipfad(const std::filesystem::path& datenpfad, int jahr, int monat) {
    return datenpfad / "Tarife" / (std::to_string(jahr) + std::to_string(monat) + ".ttt");
}

Tarifjahr Tarifjahr::öffnen(const std::filesystem::path& datenpfad, int jahr) {
    Tarifjahr tarife;
    tarife.jahr_ = jahr;
    std::error_code fehler;
    if (!std::filesystem::exists(tarifdateipfad(datenpfad, jahr, 1), fehler)) return tarife;

    for (int monat = 1; monat <= 12; ++monat) {
        const auto pfad = tarifdateipfad(datenpfad, jahr, monat);
        if (!std::filesystem::exists(pfad, fehler)) continue;
        try {
            tarife.dateien_[static_cast<std::size_t>(monat - 1)].emplace(pfad, Tarifzeile::satzlaenge,
                                                                         Dateimodus::nurlesen);
        } catch (const Dateifehler&) {
            tarife.unlesbar_.push_back(pfad);
        }
    }
    // An unreadable January file is as good as a missing one.
    tarife.offen_ = tarife.dateien_[0].has_value();
    if (!tarife.offen_)
        for (auto& datei : tarife.dateien_)
            datei.reset();
    return tarife;
}

const Satzdatei* Tarifjahr::datei(int monat) const {
    if (!offen_ || monat < 1 || monat > 12) return nullptr;
    const auto& datei = dateien_[static_cast<std::size_t>(monat - 1)];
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

Tarifzeilenwerte Tarifjahr::zeile(int monat, std::int64_t nummer) const noexcept {
    const Satzdatei* d = datei(monat);
    if (d == nullptr || nummer < 1) return {};
    try {
        return satzlesen<Tarifzeile>(d->lesen(static_cast<std::uint64_t>(nummer))).beträge;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace verdanto
