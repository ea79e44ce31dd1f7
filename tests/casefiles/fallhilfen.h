#pragma once
// Test doubles and helpers of the case-file tests: a recording main window, a recording
// calculation, and a program folder in a temporary directory.

#include "../basis/testordner.h"

#include "basis/bereichssperre.h"
#include "basis/meldungen.h"
#include "basis/satzdatei.h"
#include "basis/satzfelder.h"
#include "casefiles/falldienste.h"
#include "casefiles/hauptfensterstart.h"
#include "casefiles/programmstart.h"
#include "casefiles/programmzustand.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace verdanto::test {

class Fensteraufzeichnung : public Hauptfensterstart {
public:
    std::vector<std::string> aufrufe;
    bool normal = true;
    Fenstergeometrie platziert{};
    std::string titel;
    bool knopf10 = false;
    int markiertermonat = -1;
    int markiertesjahr = -1;
    std::int32_t ebenenfarbe = 0;

    Bildschirmmaße bildschirm() override { return {28800, 16200}; }
    void hauptfensterladen(Programmzustand&) override { aufrufe.push_back("laden"); }
    void fensterfarbenanwenden(const std::array<std::int32_t, 18>&) override { aufrufe.push_back("farben"); }
    void ebenenleistesetzen(int, std::int32_t farbe) override {
        ebenenfarbe = farbe;
        aufrufe.push_back("ebenen");
    }
    void jahresleistesetzen(int, std::int32_t) override { aufrufe.push_back("jahre"); }
    void monatjahrmarkieren(int monat, int jahr, std::int32_t) override {
        markiertermonat = monat;
        markiertesjahr = jahr;
        aufrufe.push_back("markieren");
    }
    bool normalzustand() override { return normal; }
    void fensterplatzieren(const Fenstergeometrie& g) override {
        platziert = g;
        aufrufe.push_back("platzieren");
    }
    void titelsetzen(const std::string& t) override { titel = t; }
    void werkzeugknopfwählen(bool k) override { knopf10 = k; }
    void updateprüfungvormerken() override { aufrufe.push_back("update"); }
    void zeile49ausblenden() override { aufrufe.push_back("zeile49"); }
    void zeigen() override { aufrufe.push_back("zeigen"); }
};

class Rechneraufzeichnung : public Monatsrechner {
public:
    std::vector<int> änderungscodes; // the change code at each calculation
    int berechnet = 0;
    int fortgeschrieben = 0;
    void monatberechnen(Programmzustand& z) override {
        ++berechnet;
        änderungscodes.push_back(z.rechnung.änderung.änderungscode);
    }
    void änderungfortschreiben(Programmzustand&) override { ++fortgeschrieben; }
};

class Anzeigeaufzeichnung : public Fallanzeige {
public:
    int aktualisiert = 0;
    void bildschirmaktualisieren(Programmzustand&) override { ++aktualisiert; }
    void zusatzversorgungslistefüllen(Programmzustand&) override {}
    void atzbruspaltesetzen(Programmzustand&) override {}
};

// A program folder with Texte and Tarife, and everything a start needs.
struct Startumgebung {
    Testordner ordner;
    Programmzustand zustand;
    SkriptMeldungen meldungen;
    Rechneraufzeichnung rechner;
    Anzeigeaufzeichnung anzeige;
    Fensteraufzeichnung fenster;
    Falldienste dienste{meldungen, rechner, anzeige};

    Startumgebung() {
        std::filesystem::create_directories(ordner / "Texte");
        std::filesystem::create_directories(ordner / "Tarife");
    }
    std::filesystem::path user() const { return ordner / "User001"; }
    bool starten(Startart art = Startart::vollständig) {
        return programmstarten(zustand, dienste, fenster, ordner.pfad(), art);
    }
    // A fresh program run on the same folder.
    bool neustarten() {
        zustand = Programmzustand{};
        fenster = Fensteraufzeichnung{};
        return starten();
    }
};

// A start of its own on a program folder, beside the state a test's operations run from: the next
// program, or a second one while the first still runs.
struct Neustart {
    Programmzustand zustand;
    SkriptMeldungen meldungen;
    Rechneraufzeichnung rechner;
    Anzeigeaufzeichnung anzeige;
    Fensteraufzeichnung fenster;
    Falldienste dienste{meldungen, rechner, anzeige};

    bool starten(const std::filesystem::path& programmordner) {
        return programmstarten(zustand, dienste, fenster, programmordner);
    }
    // The texts of the messages with this title.
    std::vector<std::string> texte(const std::string& titel) const {
        std::vector<std::string> t;
        for (const auto& a : meldungen.aufrufe)
            if (a.titel == titel) t.push_back(a.text);
        return t;
    }
};

// Every file below a folder with its bytes, keyed by its relative path, in name order. The empty
// lock files that stay where a program once changed something (bereichssperre.h) hold nothing.
inline std::vector<std::pair<std::string, std::string>> ordnerinhalt(const std::filesystem::path& ordner) {
    std::vector<std::pair<std::string, std::string>> inhalt;
    const auto sperrname = sperrdateipfad({}).filename();
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator(ordner)) {
        if (!eintrag.is_regular_file()) continue;
        if (eintrag.path().filename() == sperrname && eintrag.file_size() == 0) continue;
        inhalt.emplace_back(std::filesystem::relative(eintrag.path(), ordner).string(),
                            Testordner::inhalt(eintrag.path()));
    }
    std::sort(inhalt.begin(), inhalt.end());
    return inhalt;
}

inline std::filesystem::path fixturpfad(const std::string& name) {
    return std::filesystem::path(VERDANTO_TESTDATEN) / "fixtures" / name;
}

// The bytes of a fixture file next to the tests.
inline std::string fixtur(const std::string& name) {
    return Testordner::inhalt(fixturpfad(name));
}

} // namespace verdanto::test

namespace verdanto::test {

// One record of a file, read without keeping the file open.
template <class Satz> Satz satzausdatei(const std::filesystem::path& pfad, std::int64_t nummer) {
    const Satzdatei datei(pfad, Satz::satzlaenge, Dateimodus::nurlesen);
    return satzlesen<Satz>(datei.lesen(static_cast<std::uint64_t>(nummer)));
}

template <class Satz>
void satzindatei(const std::filesystem::path& pfad, std::int64_t nummer, const Satz& satz) {
    Satzdatei datei(pfad, Satz::satzlaenge, Dateimodus::anlegen);
    datei.schreiben(static_cast<std::uint64_t>(nummer), satzbilden(satz));
}

inline std::uint64_t satzzahl(const std::filesystem::path& pfad, std::size_t satzlaenge) {
    return Satzdatei(pfad, satzlaenge, Dateimodus::nurlesen).satzanzahl();
}

} // namespace verdanto::test
