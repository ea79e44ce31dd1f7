#include "casefiles/ebenenkopie.h"

#include "basis/dateien.h"
#include "basis/textfeld.h"
#include "casefiles/dateipfade.h"

namespace verdanto {

namespace fs = std::filesystem;

namespace {

bool gültigeebene(int ebene) {
    return ebene >= ebeneinfo && ebene <= ebenereal;
}

Satzdatei falldatei(const Arbeitsstand& st, int ebene, int nummer, Dateimodus modus) {
    const std::size_t länge = nummer == 13 ? Stammsatz::satzlaenge : Monatssatz::satzlaenge;
    return Satzdatei(dateisuchen(st.userpfad(), falldateiname(st.arbeitsjahr, ebene, nummer)), länge, modus);
}

template <class Feld> void ebenenwertkopieren(Feld& feld, int quelle, int ziel) {
    feld[static_cast<std::size_t>(ziel)] = feld[static_cast<std::size_t>(quelle)];
}

} // namespace

bool fallinebenevorhanden(const Arbeitsstand& st, int ebene, int fallnummer) {
    if (!gültigeebene(ebene) || fallnummer < 1) return false;
    const Satzdatei stamm = falldatei(st, ebene, 13, Dateimodus::anlegen);
    if (stamm.satzanzahl() < static_cast<std::uint64_t>(fallnummer)) return false;
    return !trimmen(satzholen<Stammsatz>(stamm, fallnummer).fallname).empty();
}

bool falleinebenekopieren(Programmzustand& z, int quelle, int ziel, std::string* fehler, const Umbaustörung& störung) {
    Arbeitsstand& st = z.stand;
    if (!gültigeebene(quelle) || !gültigeebene(ziel) || quelle == ziel) return false;
    const int fall = st.fallnummer;
    z.dateien.allesschließen();
    // Every target file is built in memory with the case's new record, then all are replaced at once.
    Dateiumbau umbau("Personalfall in andere Ebene kopieren", st.userpfad(), störung);
    const auto übernehmen = [&](int nummer, const Satzpuffer& satz) {
        const fs::path pfad = dateisuchen(st.userpfad(), falldateiname(st.arbeitsjahr, ziel, nummer));
        std::string inhalt = dateiinhaltlesen(pfad).value_or(std::string());
        const auto länge = satz.bytes().size();
        const auto stelle = static_cast<std::size_t>(fall - 1) * länge;
        if (inhalt.size() < stelle + länge) inhalt.resize(stelle + länge, '\0');
        inhalt.replace(stelle, länge, reinterpret_cast<const char*>(satz.bytes().data()), länge);
        umbau.schreiben(pfad, std::move(inhalt));
    };
    for (int monat = 1; monat <= 12; ++monat)
        übernehmen(monat, falldatei(st, quelle, monat, Dateimodus::anlegen).lesen(static_cast<std::uint64_t>(fall)));
    Stammsatz stamm = satzholen<Stammsatz>(falldatei(st, quelle, 13, Dateimodus::anlegen), fall);
    for (int monat = 0; monat < 12; ++monat) {
        ebenenwertkopieren(stamm.monatstabelle1, quelle + 3 * monat, ziel + 3 * monat);
        ebenenwertkopieren(stamm.monatstabelle2, quelle + 3 * monat, ziel + 3 * monat);
    }
    ebenenwertkopieren(stamm.vorentgelt, quelle, ziel);
    ebenenwertkopieren(stamm.ungenutztebbgkv, quelle, ziel);
    ebenenwertkopieren(stamm.ungenutztebbgrv, quelle, ziel);
    übernehmen(13, satzbilden(stamm));
    const std::string text = umbau.durchführen();
    jahresdateienöffnen(st, z.dateien);
    if (fehler) *fehler = text;
    return text.empty();
}

} // namespace verdanto
