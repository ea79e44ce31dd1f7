// The service-age window in the whole program: opened by the command of the line-6 icon and by the
// page codes 42 and 101, closed by a switch of case or month without touching the other case's
// record, the transfer into line 6 as a typed step date, and page 1 of the notice in the preview
// and as PDF.

#include "../pdfhilfen.h"
#include "../programmtest.h"
#include "casefiles/fallbestand.h"

#include "app/assistants/dienstalter_fenster.h"
#include "app/ausstehendeziele.h"
#include "app/befehle_fenster.h"
#include "assistants/servicetime/bdaform_fenster.h"
#include "assistants/servicetime/dienstaltersatz.h"
#include "basis/textfeld.h"
#include "casefiles/dateipfade.h"
#include "casefiles/jahresdateien.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/datumseingabe.h"
#include "platform/ui/textfeld.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPushButton>

#include <filesystem>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Dienstaltertest : public test::Programmtest {
protected:
    void SetUp() override { starten(true); }
    Programmzustand& z() { return programm->zustand; }
    fs::path user() { return z().stand.userpfad(); }

    BDAform& öffnen() {
        fenster().befehle().ausführen(Befehl::ablaufstarten("BDAform.Dienstalter", "Besoldungsdienstalter"));
        test::ereignisseabarbeiten();
        BDAform* f = dienstalterfenster(*programm);
        if (!f) throw std::runtime_error("kein Dienstalterfenster: " + meldungen.letztertext());
        QApplication::setActiveWindow(f);
        return *f;
    }
    ui::Datumseingabe& datum(BDAform& f, int i) {
        return *f.findChild<ui::Datumseingabe*>(QStringLiteral("Datum%1").arg(i));
    }
    void eingeben(BDAform& f, int i, const QString& text) {
        datum(f, i).setFocus(Qt::TabFocusReason);
        datum(f, i).selectAll();
        test::zeichentippen(datum(f, i), text);
        f.findChild<QWidget*>("Eingabe0")->setFocus(Qt::TabFocusReason);
        test::ereignisseabarbeiten();
    }
    void knopf(BDAform& f, const char* name) {
        auto* k = f.findChild<ui::Befehlsknopf*>(QString::fromUtf8(name));
        ASSERT_NE(k, nullptr) << name;
        klicken(*k);
        test::ereignisseabarbeiten();
    }
    // Born 15.03.1960, appointed 01.10.1997: no periods, start 01.03.1981 put off by 2 years 3 months.
    void beispiel(BDAform& f) {
        eingeben(f, 0, "15.03.1960");
        eingeben(f, 2, "01.10.1997");
    }
};

TEST_F(Dienstaltertest, BefehlUndSeitencodesOeffnenDasFenster) {
    EXPECT_EQ(ausstehendesziel("BDAform.Dienstalter"), nullptr);
    BDAform& f = öffnen();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.fall(), z().stand.fallnummer);
    EXPECT_NE(f.beschriftung().find("Berechnung des Besoldungsdienstalters nach § "), std::string::npos);
    f.entladen();
    test::ereignisseabarbeiten();
    for (int code : {42, 101}) {
        programm->tablett.seitezeigen(code);
        test::ereignisseabarbeiten();
        ASSERT_NE(dienstalterfenster(*programm), nullptr) << code;
        EXPECT_EQ(seitencode(), 0) << "no dialog page for " << code;
        dienstalterfenster(*programm)->entladen();
        test::ereignisseabarbeiten();
    }
}

TEST_F(Dienstaltertest, FallwechselSchliesstDasFenster) {
    fenster().tablettseitezeigen(61);
    QWidget* neu = offeneseite().findChild<QWidget*>("SSCommand4"); // ten new cases
    ASSERT_NE(neu, nullptr);
    klicken(*neu);
    programm->tablett.anzeige().schliessen();
    test::ereignisseabarbeiten();
    ASSERT_GE(z().stand.fallanzahl, 2);
    fenster().steuerung().fallnummergeändert("1");
    BDAform& f = öffnen();
    eingeben(f, 0, "15.03.1960");
    const std::string vorher = test::Testordner::inhalt(user() / "bda.019");
    ASSERT_EQ(vorher.size(), 730u);
    QPointer<BDAform> zeiger(&f);

    fenster().steuerung().fallnummergeändert("2");
    test::ereignisseabarbeiten();
    EXPECT_TRUE(!zeiger || zeiger->istentladen());
    EXPECT_EQ(dienstalterfenster(*programm), nullptr);
    EXPECT_EQ(test::Testordner::inhalt(user() / "bda.019"), vorher) << "case 2's record untouched";

    // A month shown other than the one it was opened on closes it, too.
    BDAform& g = öffnen();
    QPointer<BDAform> zweiter(&g);
    fenster().steuerung().monatklicken((z().rechnung.monatsanzeige + 1) % 12);
    test::ereignisseabarbeiten();
    EXPECT_TRUE(!zweiter || zweiter->istentladen());
}

TEST_F(Dienstaltertest, UebertragInZeile6) {
    BDAform& f = öffnen();
    beispiel(f);
    const std::string start = datum(f, 19).inhalt();
    ASSERT_EQ(start, "01.06.1983") << meldungen.letztertext();
    QPointer<BDAform> zeiger(&f);
    z().rechnung.zeilenauswahl[1] = 1;
    meldungen.aufrufe.clear();
    knopf(f, "Übertrag");

    EXPECT_TRUE(!zeiger || zeiger->istentladen());
    EXPECT_EQ(element<ui::Textfeld>("bdabeginn").inhalt(), start);
    const Monatsrechnung& m = z().rechnung;
    EXPECT_EQ(m.zeilenauswahl[1], 0);
    EXPECT_EQ(m.änderung.änderungscode, 901);
    EXPECT_EQ(trimmen(m.stufendatum), start);
    EXPECT_EQ(trimmen(m.aktmonatssatz.dienstalterdatum), start);
    const Stammsatz stamm = satzholen<Stammsatz>(z().dateien.stamm(), z().stand.fallnummer);
    EXPECT_EQ(stamm.geburtsdatum.str(), "15.03.1960");
    EXPECT_EQ(stamm.eintrittsdatum.str(), "01.10.1997");
    EXPECT_EQ(stamm.stufenbeginn.str(), start);
    EXPECT_EQ(element<ui::Befehlsknopf>("z1").beschriftung(), getrimmt(programm->bildschirm.zeilen().listen[1][0]));
}

// The transfer writes the dates into the master record and the step date with its recalculation
// into the months: one operation. A failed write at each of its writes in turn leaves every file of
// the user area as it was, the message says so, and the month shown keeps its date; once no write
// fails, it goes through.
TEST_F(Dienstaltertest, UebertragMitSchreibfehlerAendertNichts) {
    std::size_t nummer = 1;
    for (;; ++nummer) {
        SCOPED_TRACE("Schreibvorgang " + std::to_string(nummer));
        BDAform& f = öffnen();
        beispiel(f);
        const test::Ordnerstand vorher = test::bereichsinhalt(user());
        const std::string datumvorher = z().rechnung.stufendatum;
        std::size_t zähler = 0;
        z().dateien.journal->störungsetzen([&](const fs::path&, std::uint64_t) {
            return ++zähler == nummer ? std::make_error_code(std::errc::no_space_on_device)
                                      : std::error_code{};
        });
        meldungen.aufrufe.clear();
        knopf(f, "Übertrag");
        z().dateien.journal->störungsetzen({});
        if (zähler < nummer) break; // no write left to fail
        EXPECT_EQ(test::unterschiede(vorher, test::bereichsinhalt(user())), std::vector<std::string>{});
        EXPECT_NE(meldungen.letztertext().find("kein Platz mehr auf dem Datenträger"), std::string::npos)
            << meldungen.letztertext();
        EXPECT_NE(meldungen.letztertext().find("Die Übernahme des Besoldungsdienstalters von Personalfall "),
                  std::string::npos)
            << meldungen.letztertext();
        EXPECT_NE(meldungen.letztertext().find("wurde rückgängig gemacht; es wurde nichts geändert."),
                  std::string::npos)
            << meldungen.letztertext();
        EXPECT_EQ(z().rechnung.stufendatum, datumvorher);
        if (BDAform* offen = dienstalterfenster(*programm)) offen->entladen();
        test::ereignisseabarbeiten();
    }
    EXPECT_GE(nummer, 3u) << "the transfer writes several records";
    EXPECT_EQ(satzholen<Stammsatz>(z().dateien.stamm(), z().stand.fallnummer).geburtsdatum.str(), "15.03.1960");
}

TEST_F(Dienstaltertest, UebertragOhneErgebnisAendertNichts) {
    BDAform& f = öffnen();
    ASSERT_EQ(datum(f, 19).inhalt(), "") << "nothing computed yet";
    const std::string feldvorher = element<ui::Textfeld>("bdabeginn").inhalt();
    const std::string stammvorher = test::Testordner::inhalt(user() / falldateiname(2019, z().stand.arbeitsebene, 13));
    const Stammsatz vorher = z().rechnung.aktstammsatz;
    meldungen.aufrufe.clear();
    knopf(f, "Übertrag");
    EXPECT_EQ(meldungen.letztertext(), "Bitte vorher Daten eingeben");
    ASSERT_FALSE(f.istentladen());
    EXPECT_EQ(element<ui::Textfeld>("bdabeginn").inhalt(), feldvorher);
    EXPECT_EQ(z().rechnung.aktstammsatz.stufenbeginn.str(), vorher.stufenbeginn.str());
    EXPECT_EQ(test::Testordner::inhalt(user() / falldateiname(2019, z().stand.arbeitsebene, 13)), stammvorher);
}

TEST_F(Dienstaltertest, BescheidInDerVorschauUndAlsPdf) {
    z().stand.akteinstellungssatz.dienstherr = "Bundesrepublik Deutschland";
    z().rechnung.aktstammsatz.anredecode = "c";
    z().rechnung.aktstammsatz.dienstanschrift = "Bundesamt, Postfach 1";
    BDAform& f = öffnen();
    beispiel(f);
    klicken(*f.findChild<QWidget*>("Eingangsamt0"));
    test::ereignisseabarbeiten();
    // The user area's text, read and never created.
    fs::remove(user() / "Belehrung.txt");
    knopf(f, "Bescheid");
    Druckvorschau* v = programm->vorschau().vorschau();
    ASSERT_NE(v, nullptr) << meldungen.letztertext();
    EXPECT_FALSE(fs::exists(user() / "Belehrung.txt"));
    const Aufzeichnungsflaeche& blatt = v->ansicht().blatt();
    EXPECT_TRUE(blatt.textfinden("Frau"));
    EXPECT_TRUE(blatt.textfinden("Rechtsbehelfsbelehrung"));
    EXPECT_TRUE(blatt.textfinden("§ 28 BBesG "));

    // With the shipped template as the user's text, printed to a PDF.
    fs::copy_file(ordner / "Texte" / "Belehrung.txt", user() / "Belehrung.txt");
    v->close();
    test::ereignisseabarbeiten();
    knopf(f, "Bescheid");
    v = programm->vorschau().vorschau();
    ASSERT_NE(v, nullptr);
    const fs::path pdf = ordner / "bescheid.pdf";
    fs::remove(pdf);
    programm->drucker().dateiausgabe(pdf.string());
    klicken(*v->findChild<QPushButton*>("Command1"));
    test::ereignisseabarbeiten();
    ASSERT_TRUE(fs::exists(pdf)) << meldungen.letztertext();
    test::pdfseitenbilder(pdf, 1, 1);
    const std::string text = test::pdftext(pdf.string());
    for (const char* teil : {"Festsetzung Ihres Besoldungsdienstalters", "Frau", "Dienstanschrift:",
                             "Das BDA wurde gemäß § 28 BBesG wie folgt berechnet:", "3 Monate und 2 Jahre",
                             "Rechtsbehelfsbelehrung", "Gegen diesen Bescheid", "Sachlich und rechnerisch richtig:"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
}

} // namespace
} // namespace verdanto
