// Inputs that reach the case month from outside the program lines (assistants' transfers, takeovers
// into line values) and are refused by the month calculation because the payout would leave the
// program's range: the message of the line inputs, and no trace in the working month, in the results
// of its last calculation, in the pay printout made from them, or in any file of the user area.

#include "lines/eingabefall.h"

#include "assistants/parttime/deputatuebertrag.h"
#include "assistants/structural/besitzstanduebertrag.h"
#include "assistants/supplements/zuschlagsuebertrag.h"
#include "assistants/supplements/zuschlagsvorgaben.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "reports/payprintout/gehaltsberechnung.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace verdanto::test {
namespace {

using namespace std::chrono;

class Eingabezuruecknahmetest : public Eingabefall {
protected:
    // Every file of the user area with its bytes.
    std::map<std::string, std::string> dateien() const {
        std::map<std::string, std::string> bytes;
        for (const auto& e : std::filesystem::recursive_directory_iterator(fall.zustand.stand.userpfad())) {
            if (!e.is_regular_file()) continue;
            std::ifstream ein(e.path(), std::ios::binary);
            bytes[e.path().string()] = {std::istreambuf_iterator<char>(ein), {}};
        }
        return bytes;
    }
    // The texts of the pay printout (gross, deductions, employer cost) of the month shown.
    std::vector<std::string> abrechnung() {
        const auto stand = std::make_shared<const Gehaltsdruckstand>(
            gehaltsdruckstandaufnehmen(fall.zustand, fall.rechner.stand(), year{2019} / June / 1));
        Aufzeichnungsflaeche f;
        gehaltsberechnungsbericht(bruttonettoundaufwand, stand)(f);
        std::vector<std::string> texte;
        for (const Textlauf& t : f.texte())
            texte.push_back(t.text);
        return texte;
    }
    // A supplements sheet of assistant A whose taxable sum alone lies beyond the payout's range.
    Zuschlagsblatt riesenblatt() {
        Stundensätze sätze{*Waehrung::vontext("30"), *Waehrung::vontext("25.5"), *Waehrung::vontext("26"),
                           false};
        Zuschlagsblatt b = zuschlagsblattanlegen(fall.zustand.parameter, 0, m().zeilenauswahl[4], sätze);
        b.zeilen[1].stunden = Waehrung::vonganz(400000);
        b.zuschlägeneuberechnen();
        return b;
    }
};

TEST_F(Eingabezuruecknahmetest, AbgewieseneUebernahmeHinterlaesstKeineSpur) {
    struct Fall {
        const char* weg;
        std::function<bool()> eingeben; // true: taken over
    };
    const Fall fälle[] = {
        {"Zuschlagsassistent: Übertrag in die Zeilen 14 bis 16",
         [this] {
             return zuschlägeübertragen(fall.zustand, fall.rechner, fall.meldungen, riesenblatt(), 0,
                                        m().zeilenauswahl[20]);
         }},
        {"Besitzstandsanpassung: Erhöhung der Endstufe in Zeile 10",
         [this] {
             besitzstandübertragen(fall.zustand, fall.rechner, {Besitzstandrecht::endstufe, 99999999});
             return m().eingabewerte[9] == 99999999;
         }},
        {"Besitzstandsanpassung: Vergütungsgruppenzulage in Zeile 14",
         [this] {
             besitzstandübertragen(fall.zustand, fall.rechner,
                                   {Besitzstandrecht::vergütungsgruppenzulage, 99999999});
             return m().eingabewerte[13] == 99999999;
         }},
        {"Deputat: Teilzeitfaktor in die Zeilen 1, 2 und 22",
         [this] {
             return deputatübertragen(fall.zustand, fall.rechner, fall.meldungen, {2.0f, true, false});
         }},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.weg);
        fallmonatholen(fall.zustand, fall.dienste);
        großermonat();
        const auto vorherdateien = dateien();
        const Monatsrechnung gerechnet = m();
        const Ergebnisse ergebnisse(fall.rechner.stand());
        const std::vector<std::string> druck = abrechnung();

        EXPECT_FALSE(f.eingeben());
        // Every row runs, whatever an earlier one found.
        if (fall.meldungen.aufrufe.empty()) {
            ADD_FAILURE() << "keine Meldung";
        } else {
            EXPECT_EQ(fall.meldungen.aufrufe.back().titel, "Eingabefehler");
            EXPECT_EQ(fall.meldungen.aufrufe.back().text,
                      "Der Wertebereich des Programms wurde überschritten. Alle Werte ab Zeile 45 können "
                      "deshalb nicht berechnet werden.");
        }
        EXPECT_EQ(m().zeilenauswahl, gerechnet.zeilenauswahl);
        EXPECT_EQ(m().zeilenwerte, gerechnet.zeilenwerte);
        EXPECT_EQ(m().eingabewerte, gerechnet.eingabewerte);
        EXPECT_EQ(m().monatsrechenwerte, gerechnet.monatsrechenwerte);
        EXPECT_EQ(m().eigentexte, gerechnet.eigentexte);
        EXPECT_TRUE(m().aktstammsatz == gerechnet.aktstammsatz);
        EXPECT_EQ(m().stufendatum, gerechnet.stufendatum);
        EXPECT_TRUE(Ergebnisse(fall.rechner.stand()) == ergebnisse);
        EXPECT_EQ(abrechnung(), druck);
        EXPECT_EQ(dateien(), vorherdateien);
    }
}

} // namespace
} // namespace verdanto::test
