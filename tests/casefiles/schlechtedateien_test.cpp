// Damaged files of a user area: garbage bytes or a stub too short for one record. The start must
// not crash, must load or repair the file as its owner does, and must leave every other file as it
// was.

#include "fallhilfen.h"

#include "casefiles/einstellungssatz.h"
#include "casefiles/kirchensteuervorgabe.h"
#include "casefiles/sonderzahlungssatz.h"
#include "casefiles/vorgabensatz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

std::string müll(std::size_t länge, unsigned saat) {
    std::mt19937 zufall(saat);
    std::string bytes(länge, '\0');
    for (auto& b : bytes)
        b = static_cast<char>(zufall() % 256);
    return bytes;
}

// A started user area whose file `name` is then replaced by `inhalt`, and started again.
struct Beschädigt {
    Startumgebung u;
    std::map<std::string, std::string> vorher; // every file before the damage
    std::string name;
    std::string inhalt;
    bool gestartet = false;

    Beschädigt(std::string dateiname, const std::function<std::string(std::size_t)>& schaden,
               const std::function<void(Startumgebung&)>& vorbereiten = {})
        : name(std::move(dateiname)) {
        EXPECT_TRUE(u.starten());
        u.zustand.dateien.allesschließen();
        if (vorbereiten) vorbereiten(u);
        for (auto& [pfad, bytes] : ordnerinhalt(u.ordner.pfad()))
            vorher[pfad] = bytes;
        inhalt = schaden(vorher.at("User001/" + name).size());
        u.ordner.datei("User001/" + name, inhalt);
        u.meldungen.aufrufe.clear();
        gestartet = u.neustarten();
        u.zustand.dateien.allesschließen();
    }
    std::string jetzt() const { return Testordner::inhalt(u.user() / name); }
    // Every file that existed before, apart from the damaged one, still holds its bytes.
    void anderebleiben() const {
        for (const auto& [pfad, bytes] : vorher) {
            if (pfad == "User001/" + name) continue;
            EXPECT_TRUE(Testordner::inhalt(u.ordner / pfad) == bytes)
                << name << " beschädigt, " << pfad << " geändert";
        }
    }
};

// Record `nummer` (from 1) of a file's bytes.
Satzpuffer satzaus(const std::string& bytes, std::size_t satzlaenge, std::size_t nummer) {
    Satzpuffer p(satzlaenge);
    const auto* anfang = reinterpret_cast<const std::uint8_t*>(bytes.data()) + (nummer - 1) * satzlaenge;
    p.schreibebytes(0, std::span(anfang, satzlaenge));
    return p;
}

std::string ganzmüll(std::size_t länge) {
    return müll(länge, static_cast<unsigned>(länge));
}
std::string zehnbytes(std::size_t) {
    return müll(10, 10);
}

} // namespace

TEST(SchlechteDateien, MüllInJederTabelleLädtOhneAbsturzUndLässtAnderesInRuhe) {
    // Loaded as they are: only an empty file gets defaults.
    for (const char* name : {"verdanto19.vaa", "verdanto19.vbb", "atv.vee", "kipausch.vee",
                             "sonderzahlung.vee", "Jasoza.vee", "verdanto19.vee"}) {
        Beschädigt b(name, ganzmüll);
        ASSERT_TRUE(b.gestartet) << name << ": " << b.u.meldungen.letztertext();
        EXPECT_TRUE(b.u.meldungen.aufrufe.empty()) << name << ": " << b.u.meldungen.letztertext();
        EXPECT_EQ(b.jetzt(), b.inhalt) << name;
        b.anderebleiben();
        // The working case is case 1 as it was stored.
        EXPECT_EQ(b.u.zustand.stand.fallanzahl, 1) << name;
        EXPECT_EQ(b.u.zustand.stand.fallnamen.at(0), "Personalfall 1") << name;
    }
}

TEST(SchlechteDateien, MüllWirdSoGeladenWieErGespeichertIst) {
    {
        Beschädigt b("kipausch.vee", ganzmüll);
        const auto satz = satzlesen<Kirchensteuervorgabe>(satzaus(b.inhalt, 218, 4));
        EXPECT_EQ(b.u.zustand.parameter.kirchensteuertabelle[16][3], satz.wert(16, 3));
        EXPECT_EQ(b.u.zustand.parameter.kirchensteuertabelle[0][0], satz.wert(0, 0));
    }
    {
        Beschädigt b("sonderzahlung.vee", ganzmüll);
        const auto satz = satzlesen<Sonderzahlungssatz>(satzaus(b.inhalt, Sonderzahlungssatz::satzlaenge, 1));
        EXPECT_TRUE(satzbilden(b.u.zustand.parameter.aktsonderzahlungssatz) == satzbilden(satz));
    }
    {
        // Rates that cannot be right are taken back to their fallbacks; all else loads as stored.
        Beschädigt b("verdanto19.vee", ganzmüll);
        const Jahresparameter& p = b.u.zustand.parameter;
        EXPECT_LE(p.zusatzbeitragsatz, 1.0f);
        EXPECT_LE(p.pvkinderlosensatz, 1.0f);
        EXPECT_FALSE(std::isnan(p.zusatzbeitragsatz));
        EXPECT_FALSE(std::isnan(p.pvkinderlosensatz));
        const auto satz = satzlesen<Vorgabensatz>(satzaus(b.inhalt, Vorgabensatz::satzlaenge, 4));
        EXPECT_EQ(p.farbtabelle, satz.farben);
        EXPECT_EQ(p.insolvenzumlage, satz.insolvenzumlage);
        EXPECT_EQ(p.kassensatz(4, 11, 34),
                  Waehrung::vonganz(satz.kassensätze[Vorgabensatz::kassenindex(34, 11, 4)]));
    }
}

TEST(SchlechteDateien, EinstellungenAusMüllWerdenEingefangen) {
    for (unsigned saat : {1u, 2u, 3u, 4u}) {
        Beschädigt b("verdanto19.dim", [saat](std::size_t n) { return müll(n, saat); });
        ASSERT_TRUE(b.gestartet) << saat << ": " << b.u.meldungen.letztertext();
        const Arbeitsstand& st = b.u.zustand.stand;
        EXPECT_GE(st.arbeitsjahr, 2016);
        EXPECT_LE(st.arbeitsjahr, 2020);
        EXPECT_GE(st.aktmonat, 1);
        EXPECT_LE(st.aktmonat, 12);
        EXPECT_GE(st.arbeitsebene, 0);
        EXPECT_LE(st.arbeitsebene, 2);
        EXPECT_GE(st.fallnummer, 1);
        EXPECT_LE(st.fallnummer, st.fallanzahl);
        EXPECT_GE(b.u.fenster.platziert.breite, 5000);
        EXPECT_GE(b.u.fenster.platziert.höhe, 5000);
        b.anderebleiben();
    }
}

TEST(SchlechteDateien, ZuKurzFürEinenSatz) {
    {
        // Settings of 10 bytes: a new record with the defaults.
        Beschädigt b("verdanto19.dim", zehnbytes);
        ASSERT_TRUE(b.gestartet);
        EXPECT_EQ(b.jetzt().size(), Einstellungssatz::satzlaenge);
        const auto s = satzausdatei<Einstellungssatz>(b.u.user() / "verdanto19.dim", 1);
        EXPECT_EQ(std::string(trimmen(s.abrechnungsstelle)), "- Personalstelle -");
        EXPECT_EQ(b.u.zustand.stand.arbeitsjahr, 2019);
        EXPECT_EQ(b.u.zustand.stand.aktmonat, 1);
        b.anderebleiben();
    }
    {
        // Year parameters of 10 bytes: the years get their defaults; the special payments, which
        // the user may have edited, stay as they are.
        Beschädigt b("verdanto19.vee", zehnbytes, [](Startumgebung& u) {
            Sonderzahlungssatz s = satzausdatei<Sonderzahlungssatz>(u.user() / "sonderzahlung.vee", 20);
            s.szlaufendprozent[3] = 4711;
            satzindatei(u.user() / "sonderzahlung.vee", 20, s);
            Jahressonderzahlungssatz j = satzausdatei<Jahressonderzahlungssatz>(u.user() / "Jasoza.vee", 50);
            j.westprozente[7] = 4712;
            satzindatei(u.user() / "Jasoza.vee", 50, j);
        });
        ASSERT_TRUE(b.gestartet);
        EXPECT_EQ(b.jetzt(), b.vorher.at("User001/verdanto19.vee"));
        b.anderebleiben();
    }
    for (const char* name :
         {"verdanto19.vaa", "verdanto19.vbb", "atv.vee", "kipausch.vee", "sonderzahlung.vee", "Jasoza.vee"}) {
        Beschädigt b(name, zehnbytes);
        ASSERT_TRUE(b.gestartet) << name << ": " << b.u.meldungen.letztertext();
        b.anderebleiben();
        EXPECT_EQ(b.u.zustand.stand.fallnamen.at(0), "Personalfall 1") << name;
    }
}
