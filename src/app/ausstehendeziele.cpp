#include "app/ausstehendeziele.h"

#include <algorithm>

namespace verdanto {

namespace {

constexpr const char* berichte = "Druckvorschau und Berichte";
constexpr const char* links = "Internetverweise mit Linkverteiler und Linkliste";
constexpr const char* zeilenknöpfe = "Hilfe-, Vorschriften- und Tabellenknöpfe der Programmzeilen";
constexpr const char* assistenten = "Dienstalters-, Jubiläums- und Höhergruppierungsassistenten";
constexpr const char* sonderzahlungen = "Sonderzahlungen der Beamten und Tarifbeschäftigten";
constexpr const char* teilzeit = "Teilzeitrechner und Gehaltsvergleich";
constexpr const char* altersteilzeit = "Altersteilzeit";
constexpr const char* jahreswerte = "Jahreseinstellungen in Tabellen";
constexpr const char* jahresentgelt = "Jahresarbeitsentgelt und Lohnsteuer-Jahresausgleich";

} // namespace

const std::vector<Ausstehendesziel>& ausstehendeziele() {
    static const std::vector<Ausstehendesziel> liste = {
        {"linköffnen", links},
        {"sonderzahlungsgesetzöffnen", links},
        {"Seite 72", links},
        {"Seite 82", links},
        {"zeilenhilfeöffnen", zeilenknöpfe},
        {"vorschriftöffnen", zeilenknöpfe},
        {"Bundesknappschaftvorspann", berichte},
        {"LStrNachweis", berichte},
        {"ZVKdruckenvorspann", berichte},
        {"ZVKJahrdruckenvorspann", berichte},
        {"abrechnungsblock", berichte},
        {"anlagedrucken", berichte},
        {"beitragsjahr", berichte},
        {"bruttovorschau", berichte},
        {"entgeltbescheinigung", berichte},
        {"gehaltsberechnung", berichte},
        {"gehaltsberechnungvorschau", berichte},
        {"jahreslohnsteuer", berichte},
        {"lohnsteuerbescheinigung", berichte},
        {"kassenfällezählen", berichte},
        {"druckereinrichtung", berichte},
        {"tablettlistedrucken", berichte},
        {"monatsgehälterbriefdrucken", berichte},
        {"bildschirmdrucken", "Bildschirmdruck"},
        {"schwarzweißdrucken", "Bildschirmdruck"},
        {"Seriendruck", "Seriendruck"},
        {"Kalen", "Kalender und Arbeitszeiterfassung"},
        {"Arbeitszeit", "Kalender und Arbeitszeiterfassung"},
        {"BDAform.Dienstalter", assistenten},
        {"Stufenlaufzeit", assistenten},
        {"JDA", assistenten},
        {"Höhergruppierung", assistenten},
        {"Form2", "Jahresübersicht und Arbeitgeberaufwand"},
        {"Form3", "Jahresübersicht und Arbeitgeberaufwand"},
        {"Zuschläge", "Zuschläge und Sonderregelungen"},
        {"Sonderregelungen", "Zuschläge und Sonderregelungen"},
        {"Struktur", "Strukturausgleich und Besitzstände"},
        {"Seite 179", "Strukturausgleich und Besitzstände"},
        {"Urlaubsber", "Urlaubsberechnung"},
        {"teilzeitrechner", teilzeit},
        {"zahlenrechnen", teilzeit},
        {"Seite 35", teilzeit},
        {"Seite 147", teilzeit},
        {"Seite 300", teilzeit},
        {"schutzaufhebenfragen", "Schutz der Tariftabellen"},
        {"Seite 23", "Stammdaten eines Falles"},
        {"Seite 9", jahreswerte},
        {"Seite 63", jahreswerte},
        {"Seite 222", jahreswerte},
        {"Seite 62", "Arbeitgeberdaten"},
        {"Seite 555", sonderzahlungen},
        {"Seite 66", "Zusatzversorgung"},
        {"Seite 83", altersteilzeit},
        {"Seite 199", altersteilzeit},
        {"Seite 200", altersteilzeit},
        {"Seite 130", jahresentgelt},
        {"Seite 432", jahresentgelt},
        {"Seite 148", "Import und Export"},
        {"Seite 149", "Import und Export"},
    };
    return liste;
}

std::string seitenziel(int seitencode) {
    return "Seite " + std::to_string(seitencode);
}

const Ausstehendesziel* ausstehendesziel(const std::string& ziel) {
    const auto& liste = ausstehendeziele();
    const auto it =
        std::find_if(liste.begin(), liste.end(), [&](const Ausstehendesziel& a) { return a.ziel == ziel; });
    return it == liste.end() ? nullptr : &*it;
}

} // namespace verdanto
