// A federal civil servant whose pay lines were made liable to social insurance by hand (the S flags
// of lines 7 to 19): the month calculation stores the contributions, and the pay statement (on the
// recording surface and as PDF) and the cost summary show the month as stored, cent for cent.

#include "calc/rechenfall.h"

#include "../pdfhilfen.h"
#include "basis/datum.h"
#include "basis/zahlformat.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "lines/programmzeilen.h"
#include "platform/druck/pdfflaeche.h"
#include "platform/qtumgebung.h"
#include "reports/costs/kostenaufstellung.h"
#include "reports/payprintout/abrechnung.h"
#include "reports/payprintout/gehaltsberechnung.h"
#include "reports/payprintout/gehaltsdruckstand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace verdanto {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using test::Rechenfall;
using test::wahl;

// Federal service (area 3), civil servant (relation 0), A 9 middle service (option 9), step 6
// (option 5), January 2019; no supplementary pension; the case template's insurer and insurance
// options (tax class I, insurer with the general additional rate, childless); no church tax; liable
// to tax and, clicked on by hand, to social insurance on every pay line; no levies.
void beamtermitsv(Monatsrechnung& m, int) {
    test::tabellenfall(m, 3, 0, 9, 5);
    wahl(m, 25, 40);
    m.lstspalte.fill(-1);
    m.sozspalte.fill(-1);
    m.aktstammsatz.u1pflicht = m.aktstammsatz.u2pflicht = m.aktstammsatz.insolvenzgeldpflicht = 0;
    wahl(m, 36, 2); // no church tax
}

struct Beamtenmonat {
    Rechenfall f{fs::path(VERDANTO_PROGRAMMDATEN) / "Tarife", 2019,
                 fs::path(VERDANTO_PROGRAMMDATEN) / "Texte"};
    Monatssatz gespeichert;

    Beamtenmonat() {
        f.monatrechnen(0, beamtermitsv);
        gespeichert = f.gespeichert(0);
    }
    std::int64_t wert(int k) const { return gespeichert.werte.at(static_cast<std::size_t>(k)); }
    std::int64_t rechenwert(int k) const { return gespeichert.rechenwerte.at(static_cast<std::size_t>(k)); }
    std::int64_t arbeitgeberanteile() const {
        return rechenwert(0) + rechenwert(1) + rechenwert(2) + rechenwert(3);
    }

    // The statement as the preview draws it: a snapshot of the month the calculation left.
    void bescheinigungzeichnen(Zeichenflaeche& fläche) {
        Gehaltsdruckstand s =
            gehaltsdruckstandaufnehmen(f.zustand, f.rechner.stand(), 2019y / December / 10d);
        // The captions of the lines as the main window shows them.
        Programmzeilen zeilen;
        Monatslauf lauf = f.rechner.lauf(f.zustand);
        programmzeilenbilden(zeilen, lauf, f.meldungen);
        for (std::size_t i = 0; i < zeilen.zeilen.size(); ++i)
            if (zeilen.zeilen[i].beschriften) s.zeilentexte.setzen(i, zeilen.zeilen[i].beschriftung);
        gehaltsberechnungsbericht(entgeltbescheinigung,
                                  std::make_shared<const Gehaltsdruckstand>(std::move(s)))(fläche);
    }
};

// The texts right of the run `anfang` on its line, left to right.
std::vector<std::string> zeile(const Aufzeichnungsflaeche& f, std::string_view anfang) {
    const std::vector<Textlauf> alle = f.texte();
    const auto anker =
        std::find_if(alle.begin(), alle.end(), [&](const Textlauf& t) { return t.text == anfang; });
    if (anker == alle.end()) return {};
    std::vector<Textlauf> läufe;
    for (const Textlauf& t : alle)
        if (t.seite == anker->seite && std::abs(t.y - anker->y) < 1 && t.x > anker->x &&
            !getrimmt(t.text).empty())
            läufe.push_back(t);
    std::sort(läufe.begin(), läufe.end(), [](const Textlauf& a, const Textlauf& b) { return a.x < b.x; });
    std::vector<std::string> texte;
    for (const Textlauf& t : läufe)
        texte.push_back(getrimmt(t.text));
    return texte;
}

class Beamtenentgelt : public test::QtTest {};

std::string geld(std::int64_t cent) {
    return zahlformatieren(Waehrung::voncent(cent), "#,##0.00");
}

// The line of a pdftotext page that holds `teil`, its words split at runs of blanks.
std::vector<std::string> pdfzeile(const std::string& text, const std::string& teil) {
    const auto stelle = text.find(teil);
    if (stelle == std::string::npos) return {};
    const auto ende = text.find('\n', stelle);
    const std::string z = text.substr(stelle + teil.size(), ende - stelle - teil.size());
    std::vector<std::string> wörter;
    std::string wort;
    for (char c : z + ' ') {
        if (c != ' ') {
            wort += c;
        } else if (!wort.empty()) {
            wörter.push_back(wort);
            wort.clear();
        }
    }
    return wörter;
}

// The month stores what the law asks of liable pay of 3.403,13 € (A 9 step 6 of the federal table
// from 1 March 2018, § 20 BBesG with Anlage IV), each share to the cent, half a cent up. Rates of 2019:
// health 14,6 % (§ 241 SGB V), half each, and the insurer's additional rate 0,9 %, half each
// (§ 249 Abs. 1 SGB V); care 3,05 % (§ 55 Abs. 1 SGB XI), half each, and the childless 0,25 % for the
// employee alone (§ 55 Abs. 3, § 58 Abs. 1 SGB XI); pension 18,6 %, unemployment 2,5 %, half each.
//   health 3.403,13 x 7,3 % = 248,42849 -> 248,43, additional x 0,45 % = 15,314085 -> 15,31;
//   care x 1,525 % = 51,897733 -> 51,90, childless x 0,25 % = 8,507825 -> 8,51;
//   pension x 9,3 % = 316,49109 -> 316,49; unemployment x 1,25 % = 42,539125 -> 42,54.
//   The employee pays 683,18, the employer 674,67: the employer's cost is 4.077,80.
TEST_F(Beamtenentgelt, DerMonatSpeichertDieBeitraegeDesGesetzes) {
    Beamtenmonat b;
    EXPECT_EQ(b.wert(22), 340313);
    EXPECT_EQ(b.wert(37) + b.rechenwert(26), -(24843 + 1531));
    EXPECT_EQ(b.wert(38) + b.rechenwert(27), -(5190 + 851));
    EXPECT_EQ(b.wert(39), -31649);
    EXPECT_EQ(b.wert(40), -4254);
    EXPECT_EQ(b.arbeitgeberanteile(), 24843 + 1531 + 5190 + 31649 + 4254);
    EXPECT_EQ(b.wert(22) + b.arbeitgeberanteile(), 407780);
}

TEST_F(Beamtenentgelt, BescheinigungZeigtDieGespeichertenBeitraegeUndAuszahlung) {
    Beamtenmonat b;
    ASSERT_LT(b.wert(39), 0) << "kein Rentenbeitrag gespeichert";
    Aufzeichnungsflaeche f;
    b.bescheinigungzeichnen(f);
    // Health, pension, unemployment, care and their sum, as stored; the employee's additional
    // contributions to health and care on the row below.
    const std::int64_t kv = b.wert(37), rv = b.wert(39), av = b.wert(40), pv = b.wert(38);
    const std::int64_t kvzusatz = b.rechenwert(26), pvzusatz = b.rechenwert(27);
    EXPECT_EQ(zeile(f, "     daraus SV-Beiträge (AN=AG)"),
              (std::vector<std::string>{geld(kv), geld(rv), geld(av), geld(pv), geld(kv + rv + av + pv)}));
    EXPECT_EQ(zeile(f, "     daraus AN-Zusatzbeiträge"),
              (std::vector<std::string>{geld(kvzusatz), "0,00", "0,00", geld(pvzusatz),
                                        geld(kvzusatz + pvzusatz)}));
    // Insured through the whole month, as the contributions say.
    EXPECT_EQ(zeile(f, "SV-Tage"), std::vector<std::string>{"30"});
    const auto steuern = zeile(f, "Steuern aus laufendem Entgelt");
    ASSERT_EQ(steuern.size(), 5u);
    EXPECT_EQ(steuern[1], geld(b.wert(33)));
    EXPECT_EQ(steuern[2], geld(b.wert(35)));
    EXPECT_EQ(steuern[3], geld(b.wert(36)));
    const auto netto = zeile(f, "= N E T T O E N T G E L T");
    ASSERT_FALSE(netto.empty());
    EXPECT_EQ(netto.back(), geld(b.wert(22) + b.wert(33) + b.wert(35) + b.wert(36) + kv + rv + av + pv +
                                 kvzusatz + pvzusatz));
    const auto auszahlung = zeile(f, "= A U S Z A H L U N G    ");
    ASSERT_FALSE(auszahlung.empty());
    EXPECT_EQ(auszahlung.back(), geld(b.wert(45)));
    EXPECT_EQ(auszahlung.back(), "2.169,16");

    // The same page as the PDF the printer gets, read back as text.
    const fs::path pdf = b.f.ordner / "beamtenentgelt.pdf";
    ASSERT_FALSE(f.dokumente().empty());
    ASSERT_TRUE(pdfschreiben(pdf.string(), f.dokumente().back()));
    const std::string text = test::pdftext(pdf.string());
    EXPECT_EQ(pdfzeile(text, "daraus SV-Beiträge (AN=AG)"),
              (std::vector<std::string>{geld(kv), geld(rv), geld(av), geld(pv), geld(kv + rv + av + pv)}))
        << text;
    EXPECT_EQ(
        pdfzeile(text, "daraus AN-Zusatzbeiträge"),
        (std::vector<std::string>{geld(kvzusatz), "0,00", "0,00", geld(pvzusatz), geld(kvzusatz + pvzusatz)}))
        << text;
    const auto gedruckt = pdfzeile(text, "AUSZAHLUNG");
    ASSERT_FALSE(gedruckt.empty()) << text;
    EXPECT_EQ(gedruckt.back(), geld(b.wert(45))) << text;
    test::pdfseitenbilder(pdf, 1, 1);
}

// The cost summary books the month as stored: the gross pay with the civil servants, the employer's
// shares with the social insurance, and the personnel cost is the employer's cost of the month.
TEST_F(Beamtenentgelt, KostenaufstellungBuchtDieGespeichertenAgAnteile) {
    Beamtenmonat b;
    ASSERT_GT(b.arbeitgeberanteile(), 0);
    Kostenaufstellung a(b.f.zustand.stand);
    Kostenfortschritt still;
    a.fälleladen(b.f.zustand.dateien, still);
    const Kostenspalten& k = a.fallmonat(b.f.zustand.stand.fallnummer, 1);
    EXPECT_EQ(k[kostenspalte::beamtenbezüge], static_cast<double>(b.wert(22)));
    EXPECT_EQ(k[kostenspalte::sozversangestellte], static_cast<double>(b.arbeitgeberanteile()));
    EXPECT_EQ(k[kostenspalte::personalkosten],
              static_cast<double>(b.wert(22) + b.arbeitgeberanteile() + b.wert(31)));
    EXPECT_EQ(k[kostenspalte::personalkosten], 407780.0);
}

} // namespace
} // namespace verdanto
