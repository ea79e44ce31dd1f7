#include "tarifhilfen.h"

#include "basis/satzdatei.h"
#include "basis/textfeld.h"
#include "casefiles/dateipfade.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace verdanto::test {

namespace {

void int32anhängen(std::string& ziel, std::int32_t wert) {
    const auto u = static_cast<std::uint32_t>(wert);
    for (int b = 0; b < 4; ++b)
        ziel.push_back(static_cast<char>((u >> (8 * b)) & 0xFF));
}

void dateischreiben(const std::filesystem::path& pfad, const std::string& inhalt) {
    std::filesystem::create_directories(pfad.parent_path());
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (!aus) throw std::runtime_error("Testdatei nicht geschrieben: " + pfad.string());
}

} // namespace

std::filesystem::path tarifpfad(const std::filesystem::path& datenpfad, int jahr, int monat) {
    return datenpfad / dateiname::tarifordner / tarifdateiname(jahr, monat);
}

Jahresdateisatz::Jahresdateisatz(const std::filesystem::path& datenpfad, int jahr) {
    stand.programmpfad = datenpfad;
    stand.datenpfad = datenpfad;
    stand.arbeitsjahr = jahr;
    stand.jahresindex = jahr - programmjahr1;
    std::filesystem::create_directories(stand.userpfad());
    jahresdateienöffnen(stand, dateien);
}

std::int32_t zeilenbetrag(int, std::int64_t zeile, int spalte) {
    return static_cast<std::int32_t>(zeile * 100 + spalte);
}

std::int32_t monatsbetrag(int monat, std::int64_t zeile, int spalte) {
    return static_cast<std::int32_t>(monat * 1000000 + zeile * 100 + spalte);
}

namespace {

std::string tarifinhalt(int monat, const Betragsregel& regel, std::int64_t zeilen) {
    std::string inhalt;
    inhalt.reserve(static_cast<std::size_t>(zeilen) * Tarifzeile::satzlaenge);
    for (std::int64_t zeile = 1; zeile <= zeilen; ++zeile)
        for (int spalte = 0; spalte < tarifspalten; ++spalte)
            int32anhängen(inhalt, regel(monat, zeile, spalte));
    return inhalt;
}

} // namespace

std::filesystem::path tarifmonatschreiben(const std::filesystem::path& datenpfad, int jahr, int monat,
                                          const Betragsregel& regel, std::int64_t zeilen) {
    const auto pfad = tarifpfad(datenpfad, jahr, monat);
    dateischreiben(pfad, tarifinhalt(monat, regel, zeilen));
    return pfad;
}

// The standard file, built without a call per amount (every test program writes it often).
std::string standardinhalt() {
    std::string inhalt(static_cast<std::size_t>(tarifzeilenanzahl) * Tarifzeile::satzlaenge, '\0');
    std::size_t i = 0;
    for (std::int64_t zeile = 1; zeile <= tarifzeilenanzahl; ++zeile)
        for (int spalte = 0; spalte < tarifspalten; ++spalte) {
            const auto wert = static_cast<std::uint32_t>(zeilenbetrag(1, zeile, spalte));
            for (int b = 0; b < 4; ++b)
                inhalt[i++] = static_cast<char>((wert >> (8 * b)) & 0xFF);
        }
    return inhalt;
}

std::filesystem::path tarifmonatschreiben(const std::filesystem::path& datenpfad, int jahr, int monat) {
    // The same for every month and year: built once per test program.
    static const std::string standard = standardinhalt();
    const auto pfad = tarifpfad(datenpfad, jahr, monat);
    dateischreiben(pfad, standard);
    return pfad;
}

void tarifjahrschreiben(const std::filesystem::path& datenpfad, int jahr, const Betragsregel& regel,
                        std::initializer_list<int> monate, std::int64_t zeilen) {
    for (const int monat : monate)
        tarifmonatschreiben(datenpfad, jahr, monat, regel, zeilen);
}

void tarifzeileschreiben(const std::filesystem::path& datenpfad, int jahr, int monat, std::int64_t zeile,
                         const Tarifzeilenwerte& werte) {
    const auto pfad = tarifpfad(datenpfad, jahr, monat);
    std::filesystem::create_directories(pfad.parent_path());
    Satzdatei datei(pfad, Tarifzeile::satzlaenge, Dateimodus::anlegen);
    datei.schreiben(static_cast<std::uint64_t>(zeile), satzbilden(Tarifzeile{werte}));
}

void tarifspaltenschreiben(const std::filesystem::path& datenpfad, int jahr, int monat, std::int64_t zeile,
                           std::vector<std::pair<int, std::int32_t>> spalten) {
    const auto pfad = tarifpfad(datenpfad, jahr, monat);
    std::filesystem::create_directories(pfad.parent_path());
    Satzdatei datei(pfad, Tarifzeile::satzlaenge, Dateimodus::anlegen);
    auto satz = satzlesen<Tarifzeile>(datei.lesen(static_cast<std::uint64_t>(zeile)));
    for (const auto& [spalte, betrag] : spalten)
        satz.beträge.at(static_cast<std::size_t>(spalte)) = betrag;
    datei.schreiben(static_cast<std::uint64_t>(zeile), satzbilden(satz));
}

std::filesystem::path textdateischreiben(const std::filesystem::path& datei, int anzahl,
                                         const std::function<std::string(int)>& text) {
    std::string inhalt;
    for (int n = 1; n <= anzahl; ++n)
        inhalt += textfeldbilden(text ? text(n) : "R" + std::to_string(n), 35);
    dateischreiben(datei, inhalt);
    return datei;
}

} // namespace verdanto::test
