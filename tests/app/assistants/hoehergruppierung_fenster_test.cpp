// The promotion assistant in the real program: "Höher" opens it for a TV-L case in March with the
// shipped tables; the bars leave the case month alone; the transfer goes through the line, date and
// amount inputs; Cancel, another month and EG 15 change nothing.

#include "../../basis/abbruchkind.h"
#include "../../platform/fotos.h"
#include "../programmtest.h"
#include "casefiles/fallbestand.h"

#include "app/befehle.h"

#include "assistants/jubilee/hoehergruppierung_fenster.h"
#include "basis/vorgangsjournal.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jasozavorgaben.h"
#include "casefiles/monatssatz.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/rollbalken.h"

#include <cstring>
#include <map>

namespace verdanto {
namespace {

class Hoehergruppierungtest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        fenster().resize(1400, 900);
        fenster().show();
        test::ereignisseabarbeiten();
    }
    Programmzustand& z() { return programm->zustand; }
    Monatsrechnung& m() { return z().rechnung; }
    void drücken(const std::string& name) {
        klicken(element(name));
        test::ereignisseabarbeiten();
    }
    // TV-L West (area 0), EG 9 (option 6), step 3 without a step date, March.
    void tvlfall(int gruppe = 6) {
        drücken("Mon2");
        for (const auto& [zeile, option] : std::map<int, int>{{2, 0}, {4, 11}, {5, gruppe}, {7, 2}, {1, 2}})
            m().zeilenauswahl[static_cast<std::size_t>(zeile)] = static_cast<std::int16_t>(option);
        m().aktmonatssatz.dienstalterdatum = std::string(10, ' ');
        programm->rechner.monatberechnen(z());
        programm->bildschirm.bildschirmaktualisieren(z());
        test::ereignisseabarbeiten();
    }
    Höhergruppierungsfenster* assistent() {
        test::ereignisseabarbeiten();
        for (auto* w : fenster().findChildren<QWidget*>("Höhergruppierung"))
            if (auto* f = dynamic_cast<Höhergruppierungsfenster*>(w); f && !f->istentladen() && f->isVisible())
                return f;
        return nullptr;
    }
    std::string text(QWidget& f, const char* name) {
        auto* b = f.findChild<ui::Bezeichnung*>(name);
        return b ? b->beschriftung() : "<fehlt>";
    }
    void knopf(QWidget& f, const char* name) {
        auto* w = f.findChild<QWidget*>(name);
        ASSERT_TRUE(w) << name;
        klicken(*w);
        test::ereignisseabarbeiten();
    }
    // Step 4 of EG 9 from March 2013, carried to December: the promotion's transfer goes through
    // five inputs, the guarantee rest included, each stored and carried on.
    Höhergruppierungsfenster* garantiefall() {
        tvlfall();
        z().stand.bisdezember = true;
        m().zeilenauswahl[7] = 3;
        programm->rechner.monatberechnen(z());
        programm->bildschirm.bildschirmaktualisieren(z());
        drücken("Höher");
        return assistent();
    }
    std::filesystem::path user() { return z().stand.userpfad(); }
    std::vector<char> tarifabbild() {
        const Tarifstand& t = programm->rechner.stand().tarif;
        std::vector<char> b(sizeof(t.tarifwerte) + sizeof(t.tarifzeilenpuffer) + sizeof(m().zeilenwerte));
        std::memcpy(b.data(), &t.tarifwerte, sizeof(t.tarifwerte));
        std::memcpy(b.data() + sizeof(t.tarifwerte), &t.tarifzeilenpuffer, sizeof(t.tarifzeilenpuffer));
        std::memcpy(b.data() + sizeof(t.tarifwerte) + sizeof(t.tarifzeilenpuffer), &m().zeilenwerte,
                    sizeof(m().zeilenwerte));
        return b;
    }
};

TEST_F(Hoehergruppierungtest, OpensReadsAndTransfers) {
    tvlfall();
    const auto vorher = tarifabbild();
    drücken("Höher");
    Höhergruppierungsfenster* f = assistent();
    ASSERT_TRUE(f) << meldungen.letztertext();
    EXPECT_EQ(text(*f, "AusgangGruppe"), "Entgeltgruppe 9");
    EXPECT_EQ(text(*f, "Ergebnisgruppe"), "Entgeltgruppe 10");
    EXPECT_EQ(f->modell().werte().höhergruppierungsmonat, 37);
    EXPECT_GT(f->modell().werte().tabellencentalt[3], 0);
    EXPECT_GT(f->modell().werte().tabellencentneu[3], f->modell().werte().tabellencentalt[3]);
    test::fotosichern(*f, "hoehergruppierung_programm");

    // The bars move; the case month's tariff values stay byte for byte.
    auto* zeit = f->findChild<ui::Rollbalken*>("ScrollVergangenheit");
    zeit->setFocus();
    test::tastesenden(*zeit, Qt::Key_PageDown);
    auto* ende = f->findChild<ui::Rollbalken*>("HScroll1");
    ende->setFocus();
    test::tastesenden(*ende, Qt::Key_PageUp);
    test::ereignisseabarbeiten();
    EXPECT_EQ(tarifabbild(), vorher);

    // Month 49 is not the case month.
    meldungen.aufrufe.clear();
    knopf(*f, "Übertragen");
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.aufrufe.back().text,
              "Ein Übertrag ist nur möglich, wenn hier der Monat " + f->modell().fall().monatsname + " " +
                  std::to_string(z().stand.arbeitsjahr) + " eingestellt ist.");
    EXPECT_EQ(m().zeilenauswahl[5], 6);

    // Back to the case month; Cancel writes nothing.
    zeit->setFocus();
    test::tastesenden(*zeit, Qt::Key_PageUp);
    test::ereignisseabarbeiten();
    meldungen.aufrufe.clear();
    meldungen.antworten.push_back(antwortabbrechen);
    knopf(*f, "Übertragen");
    EXPECT_EQ(m().zeilenauswahl[5], 6);
    EXPECT_EQ(tarifabbild(), vorher);
    ASSERT_TRUE(assistent());

    // OK: line 5 on EG 10, line 1 on option 2 with the next step increase, the window closes.
    meldungen.aufrufe.clear();
    meldungen.antworten.push_back(antwortok);
    const std::string aufstieg = f->modell().aufstiegsdatum();
    const bool rest = f->modell().werte().garantierest > Waehrung{};
    const auto restcent = f->modell().werte().garantierest.cent();
    knopf(*f, "Übertragen");
    // Only the confirmation is asked; the date of 2021 is taken as the next step increase.
    ASSERT_EQ(meldungen.aufrufe.size(), 1u) << meldungen.letztertext();
    EXPECT_EQ(meldungen.aufrufe.front().text, "Folgendes wird nach Mär 2019 übertragen:\nZeile 4: Entgeltgruppe 10\n"
                                              "Zeile 6: Nächster Stufenaufstieg am 01.03.2021\nZeile 8: Entgeltstufe 2\n");
    EXPECT_EQ(m().zeilenauswahl[5], 5);
    EXPECT_EQ(m().zeilenauswahl[1], 2);
    EXPECT_EQ(aufstieg, "01.03.2021");
    EXPECT_EQ(m().stufendatum, aufstieg);
    EXPECT_EQ(m().aktmonatssatz.dienstalterdatum, aufstieg);
    EXPECT_EQ(m().zeilenauswahl[7], 1); // Entgeltstufe 2
    EXPECT_EQ(m().änderung.änderungscode, rest ? 209 : 901);
    if (rest) {
        EXPECT_EQ(m().zeilenauswahl[9], 5);
        EXPECT_EQ(m().eingabewerte[9], restcent);
    }
    EXPECT_TRUE(fenster().stufeeinsbeginn.empty());
    EXPECT_EQ(assistent(), nullptr);
}

// Step 4 of EG 9 (from March 2013): EG 10 step 3 pays less above it than the guarantee, so the rest
// goes to line 9; every step lands in the month record on file and in the later months.
TEST_F(Hoehergruppierungtest, TransferWithGuaranteeRest) {
    tvlfall();
    m().zeilenauswahl[7] = 3;
    programm->rechner.monatberechnen(z());
    programm->bildschirm.bildschirmaktualisieren(z());
    drücken("Höher");
    Höhergruppierungsfenster* f = assistent();
    ASSERT_TRUE(f) << meldungen.letztertext();
    ASSERT_EQ(f->modell().werte().höhergruppierungsmonat, 73);
    const auto rest = f->modell().werte().garantierest.cent();
    ASSERT_GT(rest, 0);
    meldungen.aufrufe.clear();
    meldungen.antworten.push_back(antwortok);
    knopf(*f, "Übertragen");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u) << meldungen.letztertext();
    EXPECT_NE(meldungen.aufrufe.front().text.find("Zeile 8: Entgeltstufe 3\nZeile 9: Garantiebetrags in Höhe von "),
              std::string::npos);
    EXPECT_EQ(assistent(), nullptr);
    EXPECT_EQ(m().zeilenauswahl[5], 5);
    EXPECT_EQ(m().zeilenauswahl[1], 2);
    EXPECT_EQ(m().zeilenauswahl[7], 2);
    EXPECT_EQ(m().stufendatum, "01.03.2022");
    EXPECT_EQ(m().zeilenauswahl[9], 5);
    EXPECT_EQ(m().eingabewerte[9], rest);
    EXPECT_EQ(m().änderung.änderungscode, 209);
    for (int monat : {3, 7, 12}) {
        const auto satz = satzholen<Monatssatz>(z().dateien.monat(monat), z().stand.fallnummer);
        EXPECT_EQ(satz.auswahl[5 - 1], 5) << monat;
        EXPECT_EQ(satz.auswahl[7 - 1], 2) << monat;
        EXPECT_EQ(satz.auswahl[9 - 1], 5) << monat;
        EXPECT_EQ(satz.auswahl[1 - 1], 2) << monat;
        EXPECT_EQ(satz.werte[9], rest) << monat;
        EXPECT_EQ(satz.dienstalterdatum, "01.03.2022") << monat;
    }
}

// The special payment shown takes the percentages of the user area's table of the year, as November
// does: TV-L 2019 West, EG 9 (entry 6) and EG 10 (entry 5) at 77,66 % (EG 9a-11 after the freeze of
// 2 March 2019: Landesamt für Besoldung und Versorgung NRW, "Informationen zur Jahressonderzahlung
// der Tarifbeschäftigten (im TV-L) 2019"); EG 9 step 3 of 1.1.2019, 3.272,55 × 77,66 % = 2.541,4623.
// A percentage the user enters on the table's page (75 % for EG 9) is the one the assistant shows.
TEST_F(Hoehergruppierungtest, SpecialPaymentFromTheUserAreasTable) {
    tvlfall();
    drücken("Höher");
    Höhergruppierungsfenster* f = assistent();
    ASSERT_TRUE(f) << meldungen.letztertext();
    ASSERT_EQ(f->modell().werte().tabellencentalt[3], 327255);
    EXPECT_EQ(text(*f, "Weihalt"), "77,66");
    EXPECT_EQ(text(*f, "Weihneu"), "77,66");
    EXPECT_EQ(text(*f, "Weihgeldalt"), "2.541,46");
    knopf(*f, "Schließen");

    auto& datei = *z().dateien.jasozadatei;
    const auto nummer = jasozasatznummer(2019, jasozatvlgruppe);
    auto satz = satzholen<Jahressonderzahlungssatz>(datei, nummer);
    satz.westprozente[6] = 750000;
    satzablegen(datei, nummer, satz);
    drücken("Höher");
    f = assistent();
    ASSERT_TRUE(f) << meldungen.letztertext();
    EXPECT_EQ(text(*f, "Weihalt"), "75");
    EXPECT_EQ(text(*f, "Weihgeldalt"), "2.454,41"); // 3.272,55 × 75 % = 2.454,4125
    EXPECT_EQ(text(*f, "Weihneu"), "77,66");
}

// The transfer's inputs are one operation: a full disk at each of its writes in turn leaves every
// file of the user area as it was, says so and keeps the case month shown (and the month the
// program stores into) and the assistant open; once no write fails, it goes through.
TEST_F(Hoehergruppierungtest, TransferWithFullDiskChangesNothing) {
    Höhergruppierungsfenster* f = garantiefall();
    ASSERT_TRUE(f) << meldungen.letztertext();
    const test::Ordnerstand vorher = test::bereichsinhalt(user());
    std::size_t nummer = 1;
    for (;; ++nummer) {
        SCOPED_TRACE("Schreibvorgang " + std::to_string(nummer));
        std::size_t zähler = 0;
        z().dateien.journal->störungsetzen([&](const std::filesystem::path&, std::uint64_t) {
            return ++zähler == nummer ? std::make_error_code(std::errc::no_space_on_device)
                                      : std::error_code{};
        });
        meldungen.aufrufe.clear();
        meldungen.antworten.push_back(antwortok);
        knopf(*f, "Übertragen");
        z().dateien.journal->störungsetzen({});
        if (zähler < nummer) break; // no write left to fail
        EXPECT_EQ(test::unterschiede(vorher, test::bereichsinhalt(user())), std::vector<std::string>{});
        const std::string text = meldungen.letztertext();
        EXPECT_NE(text.find("kein Platz mehr auf dem Datenträger"), std::string::npos) << text;
        EXPECT_NE(text.find("Die Berechnung von Personalfall 1 (März 2019) wurde rückgängig gemacht; es "
                            "wurde nichts geändert."),
                  std::string::npos)
            << text;
        EXPECT_EQ(z().stand.aktmonat, 3);
        EXPECT_EQ(m().zeilenauswahl[5], 6);
        EXPECT_EQ(m().zeilenauswahl[7], 3);
        // The window stays on the month it was opened for and offers the same transfer again.
        ASSERT_EQ(assistent(), f) << "Schreibvorgang " << nummer;
    }
    EXPECT_GE(nummer, 6u) << "the transfer writes several records";
    EXPECT_EQ(assistent(), nullptr);
    EXPECT_EQ(satzholen<Monatssatz>(z().dateien.monat(12), z().stand.fallnummer).auswahl[5 - 1], 5);
}

// A kill at each write of the transfer in turn (a child that ends itself there), then the undo the
// next start makes: every file of the user area as before, and the undo names the operation. The
// child that reaches no such write leaves the whole transfer.
TEST_F(Hoehergruppierungtest, TransferKilledIsUndoneAtTheNextStart) {
    Höhergruppierungsfenster* f = garantiefall();
    ASSERT_TRUE(f) << meldungen.letztertext();
    const test::Ordnerstand vorher = test::bereichsinhalt(user());
    constexpr int ganz = 3; // the child's exit code when the transfer ran through
    std::size_t nummer = 1;
    for (;; ++nummer) {
        SCOPED_TRACE("Abbruch vor Schreibvorgang " + std::to_string(nummer));
        ASSERT_LT(nummer, 1000u);
        const int ende = test::imkindausführen([&] {
            z().dateien.journal->störungsetzen(test::Abbruchvor(nummer));
            meldungen.antworten.push_back(antwortok);
            knopf(*f, "Übertragen");
            return assistent() == nullptr ? ganz : 2;
        });
        if (ende == ganz) break;
        ASSERT_EQ(ende, 0);
        const std::vector<std::string> zeilen = journalzurücknehmen(user());
        EXPECT_EQ(test::unterschiede(vorher, test::bereichsinhalt(user())), std::vector<std::string>{});
        EXPECT_FALSE(std::filesystem::exists(vorgangsjournalpfad(user())));
        ASSERT_EQ(zeilen.size(), 1u);
        EXPECT_EQ(zeilen[0].rfind("Die Berechnung von Personalfall 1 (März 2019) wurde unterbrochen und "
                                  "rückgängig gemacht",
                                  0),
                  0u)
            << zeilen[0];
    }
    EXPECT_GE(nummer, 6u) << "the transfer writes several records";
    EXPECT_FALSE(std::filesystem::exists(vorgangsjournalpfad(user())));
    EXPECT_EQ(journalzurücknehmen(user()), std::vector<std::string>{});
    // What the child left on file: the promotion in the case month and every later one.
    for (int monat : {3, 7, 12}) {
        const auto satz = satzholen<Monatssatz>(z().dateien.monat(monat), z().stand.fallnummer);
        EXPECT_EQ(satz.auswahl[5 - 1], 5) << monat;
        EXPECT_EQ(satz.auswahl[7 - 1], 2) << monat;
        EXPECT_EQ(satz.auswahl[9 - 1], 5) << monat;
        EXPECT_EQ(satz.dienstalterdatum, "01.03.2022") << monat;
    }
}

TEST_F(Hoehergruppierungtest, Eg15HasNoHigherGroup) {
    tvlfall(0);
    drücken("Höher");
    EXPECT_EQ(assistent(), nullptr);
    EXPECT_EQ(meldungen.letztertext(), "Für die Entgeltgruppe 15 gibt es keine höhere Entgeltgruppe.");
}

} // namespace
} // namespace verdanto
