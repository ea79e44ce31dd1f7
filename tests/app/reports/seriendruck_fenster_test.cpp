// Batch printing from toolbar button 5 with real widgets and the real services on a user area of
// five cases (four with pay, the blank last one): the window's boxes and options, "Druckbefehl" into
// one preview, the document against the single reports, the PDF, and the case and month shown
// before, which are shown again after every batch.

#include "../pdfhilfen.h"
#include "../programmtest.h"

#include "../../platform/fotos.h"
#include "app/reports/seriendruck_fenster.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "casefiles/dateipfade.h"
#include "casefiles/fallverwaltung.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/qtumgebung.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/farben.h"
#include "platform/ui/optionsknopf.h"
#include "platform/ui/textfeld.h"
#include "reports/batch/seriendruck_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Seriendrucktest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        fenster().resize(1200, 800);
        fenster().show();
        for (int fall = 1; fall <= 4; ++fall) {
            if (fall > z().stand.fallanzahl) fallwechseln(z(), programm->falldienste, fall);
            fallzeigen(fall);
            fenster().steuerung().monatklicken(2);
            // Each case gets its own pay in March, typed as a user types it.
            auto& t = element<ui::Textfeld>("t7");
            t.setFocus();
            t.selectAll();
            test::zeichentippen(t, QString("%1.000,00").arg(fall + 1));
            test::tastesenden(t, Qt::Key_Return);
            test::ereignisseabarbeiten();
        }
        // The blank last case, then case 1 in March.
        fallwechseln(programm->zustand, programm->falldienste, 5);
        fallzeigen(1);
        fenster().steuerung().monatklicken(2);
        test::ereignisseabarbeiten();
        ASSERT_EQ(z().stand.fallanzahl, 5);
        ASSERT_EQ(z().stand.fallnummer, 1);
        ASSERT_EQ(z().rechnung.monatsanzeige, 2);
        meldungen.aufrufe.clear();
    }

    Programmzustand& z() { return programm->zustand; }
    void fallzeigen(int fall) {
        fenster().steuerung().fallnummergeändert(std::to_string(fall));
        fenster().fallboxtextsetzen(std::to_string(fall));
    }

    Seriendruckfenster& öffnen() {
        klicken("men5");
        test::ereignisseabarbeiten();
        auto* f = fenster().findChild<Seriendruckfenster*>("Seriendruck");
        if (!f) throw std::runtime_error("kein Seriendruckfenster: " + meldungen.letztertext());
        return *f;
    }
    template <class T = QWidget> T& teil(Seriendruckfenster& f, const char* name) {
        T* e = f.findChild<T*>(name);
        if (!e) throw std::runtime_error(std::string("kein Element ") + name);
        return *e;
    }
    void tippen(Seriendruckfenster& f, const char* box, const QString& text) {
        auto& t = teil<ui::Textfeld>(f, box);
        t.setFocus();
        t.selectAll();
        test::zeichentippen(t, text);
        test::ereignisseabarbeiten();
    }
    std::string inhalt(Seriendruckfenster& f, const char* box) { return teil<ui::Textfeld>(f, box).inhalt(); }
    std::string beschriftung(Seriendruckfenster& f, const char* name) {
        return teil<ui::Bezeichnung>(f, name).beschriftung();
    }
    void drucken(Seriendruckfenster& f) {
        klicken(teil<QPushButton>(f, "Druckbefehl"));
        test::ereignisseabarbeiten();
    }
    Druckvorschau* vorschau() { return programm->vorschau().vorschau(); }
    // An option is clicked on its round mark, as a user aims at it.
    void wählen(Seriendruckfenster& f, int druckart) {
        ui::Optionsknopf* k = f.druckart(druckart);
        test::mausklick(*k, QPoint(8, k->height() / 2));
        test::ereignisseabarbeiten();
    }

    // The single report of a launcher for case `fall` of the month shown, as its command draws it.
    std::vector<Seite> einzelbericht(const std::string& starter, int fall) {
        fallzeigen(fall);
        auto auftrag = (*programm->berichte.finden(starter))(Startvorgaben{});
        Aufzeichnungsflaeche f;
        auftrag->bericht(f);
        return f.seiten();
    }

    // The bytes of every case file of the year and layer.
    std::string dateiinhalte() {
        const Arbeitsstand& st = z().stand;
        std::string alles;
        for (int datei = 1; datei <= 13; ++datei) {
            std::ifstream ein(st.userpfad() / falldateiname(st.arbeitsjahr, st.arbeitsebene, datei),
                              std::ios::binary);
            std::ostringstream inhalt;
            inhalt << ein.rdbuf();
            alles += inhalt.str();
        }
        return alles;
    }
};

void seitenvergleichen(const Seite& a, const Seite& b, const std::string& was) {
    EXPECT_EQ(a.ausrichtung, b.ausrichtung) << was;
    const auto ta = a.texte();
    const auto tb = b.texte();
    if (ta.size() != tb.size()) {
        std::string liste;
        for (const auto& t : ta)
            liste += t.text + "|";
        liste += "\n----\n";
        for (const auto& t : tb)
            liste += t.text + "|";
        ADD_FAILURE() << was << "\n" << liste;
        return;
    }
    for (std::size_t i = 0; i < ta.size(); ++i) {
        EXPECT_EQ(ta[i].text, tb[i].text) << was;
        EXPECT_DOUBLE_EQ(ta[i].x, tb[i].x) << was << " " << ta[i].text;
        EXPECT_DOUBLE_EQ(ta[i].y, tb[i].y) << was << " " << ta[i].text;
        EXPECT_EQ(ta[i].schrift, tb[i].schrift) << was << " " << ta[i].text;
        EXPECT_EQ(ta[i].farbe, tb[i].farbe) << was << " " << ta[i].text;
    }
    const auto sa = a.striche();
    const auto sb = b.striche();
    ASSERT_EQ(sa.size(), sb.size()) << was;
    for (std::size_t i = 0; i < sa.size(); ++i) {
        EXPECT_DOUBLE_EQ(sa[i].x1, sb[i].x1) << was;
        EXPECT_DOUBLE_EQ(sa[i].y1, sb[i].y1) << was;
        EXPECT_DOUBLE_EQ(sa[i].x2, sb[i].x2) << was;
        EXPECT_DOUBLE_EQ(sa[i].y2, sb[i].y2) << was;
        EXPECT_EQ(sa[i].form, sb[i].form) << was;
    }
}

TEST_F(Seriendrucktest, FensterMitKorrekturenUndHervorhebung) {
    Seriendruckfenster& f = öffnen();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.beschriftung(), "   Auswahlmenü für den Druck von Gehaltsberechnungen in Serie");
    // The main window's place and size (its frame included).
    EXPECT_NEAR(f.geometry().width(), fenster().geometry().width(), 10);
    EXPECT_NEAR(f.geometry().height(), fenster().geometry().height(), 10);
    EXPECT_EQ(inhalt(f, "Anfang"), "1");
    EXPECT_EQ(inhalt(f, "Ende"), "4");
    EXPECT_EQ(inhalt(f, "Anfang1"), "1");
    EXPECT_EQ(inhalt(f, "Ende1"), "12");
    EXPECT_EQ(beschriftung(f, "erstername"), "  Personalfall 1");
    EXPECT_EQ(beschriftung(f, "letztername"), "  Personalfall 4");
    EXPECT_EQ(beschriftung(f, "Label3"), "für den  Monat MÄRZ 2019");
    EXPECT_EQ(beschriftung(f, "Label2"), "Jahresübersichten  2019");
    EXPECT_EQ(beschriftung(f, "bediensteter1"), "Personalfall 1");
    EXPECT_EQ(beschriftung(f, "ersterMonat"), "  JANUAR 2019");
    EXPECT_EQ(beschriftung(f, "LetzterMonat"), "  DEZEMBER 2019");
    // The kind of the start, the pay statement, is lit.
    EXPECT_TRUE(f.druckart(16)->fett());
    EXPECT_TRUE(f.druckart(16)->isChecked());

    // The boxes correct what is typed.
    tippen(f, "Ende", "9");
    EXPECT_EQ(inhalt(f, "Ende"), "4");
    tippen(f, "Anfang", "3");
    EXPECT_EQ(inhalt(f, "Anfang"), "3");
    EXPECT_EQ(beschriftung(f, "erstername"), "  Personalfall 3");
    tippen(f, "Ende", "2");
    EXPECT_EQ(inhalt(f, "Ende"), "3");
    tippen(f, "Ende1", "20");
    EXPECT_EQ(inhalt(f, "Ende1"), "13");
    EXPECT_EQ(beschriftung(f, "LetzterMonat"), "  JAHRESGEHALT 2019");
    tippen(f, "Ende1", "14");
    EXPECT_EQ(inhalt(f, "Ende1"), "1");
    EXPECT_EQ(beschriftung(f, "LetzterMonat"), "  JANUAR 2019");
    tippen(f, "Anfang1", "0");
    EXPECT_EQ(inhalt(f, "Anfang1"), "1");

    // Only the option chosen last is bold and light red.
    wählen(f, 2);
    wählen(f, 13);
    test::ereignisseabarbeiten();
    for (const Druckartoption& o : druckartoptionen()) {
        ui::Optionsknopf* k = f.druckart(o.index);
        const bool gewählt = o.index == 13;
        EXPECT_EQ(k->fett(), gewählt) << o.index;
        EXPECT_EQ(k->palette().color(QPalette::WindowText), gewählt ? QColor(255, 0, 0) : QColor(0, 0, 0))
            << o.index;
    }
    EXPECT_EQ(z().stand.druckartwahl, 13);
    test::fotosichern(f, "seriendruck_fenster");

    // "Hilfe" opens the help page of the window.
    klicken(teil<QPushButton>(f, "Hilfe"));
    test::ereignisseabarbeiten();

    // Esc closes it; the kind stays chosen for the next opening.
    test::tastesenden(f, Qt::Key_Escape);
    test::ereignisseabarbeiten();
    EXPECT_EQ(fenster().findChild<Seriendruckfenster*>("Seriendruck"), nullptr);
    EXPECT_TRUE(fenster().isVisible());
    Seriendruckfenster& wieder = öffnen();
    EXPECT_TRUE(wieder.druckart(13)->fett());
    EXPECT_FALSE(wieder.druckart(16)->fett());
}

TEST_F(Seriendrucktest, DruckbefehlFaelleZweiBisVierInEinerVorschau) {
    const std::string vorher = dateiinhalte();
    Seriendruckfenster& f = öffnen();
    wählen(f, 2);
    tippen(f, "Anfang", "2");
    drucken(f);
    EXPECT_FALSE(fenster().isVisible());
    ASSERT_TRUE(vorschau()) << meldungen.letztertext();
    EXPECT_TRUE(vorschau()->isVisible());
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();

    // The case and month of before are current and shown; nothing of the cases was written.
    EXPECT_EQ(z().stand.fallnummer, 1);
    EXPECT_EQ(z().rechnung.monatsanzeige, 2);
    EXPECT_EQ(z().rechnung.zeilenauswahl[0], 0);
    EXPECT_EQ(element<ui::Textfeld>("tdbnumber1").inhalt(), "1");
    EXPECT_EQ(z().stand.fallanzahl, 5);
    EXPECT_EQ(dateiinhalte(), vorher);

    // The document: the printouts of cases 2, 3 and 4 in order, each as its own report draws it.
    std::vector<Seite> serie;
    for (const Seite* s : vorschau()->ansicht().blatt().alleseiten())
        serie.push_back(*s);
    test::fotosichern(*vorschau(), "seriendruck_vorschau");
    std::size_t seite = 0;
    for (int fall = 2; fall <= 4; ++fall) {
        const auto einzeln = einzelbericht("gehaltsberechnungvorschau", fall);
        ASSERT_FALSE(einzeln.empty());
        for (const Seite& s : einzeln) {
            ASSERT_LT(seite, serie.size());
            seitenvergleichen(serie[seite++], s, "Fall " + std::to_string(fall));
        }
    }
    EXPECT_EQ(seite, serie.size());
    fallzeigen(1);

    // One "Drucken" prints them all.
    const fs::path pdf = ordner / "seriendruck.pdf";
    fs::remove(pdf);
    programm->drucker().dateiausgabe(pdf.string());
    klicken(*vorschau()->findChild<QPushButton*>("Command1"));
    test::ereignisseabarbeiten();
    ASSERT_TRUE(fs::exists(pdf)) << meldungen.letztertext();
    test::pdfseitenbilder(pdf, 1, 3);
    const std::string text = test::pdftext(pdf.string());
    const auto zwei = text.find("Personalfall 2");
    const auto drei = text.find("Personalfall 3");
    const auto vier = text.find("Personalfall 4");
    ASSERT_NE(zwei, std::string::npos) << text;
    ASSERT_NE(drei, std::string::npos) << text;
    ASSERT_NE(vier, std::string::npos) << text;
    EXPECT_LT(zwei, drei);
    EXPECT_LT(drei, vier);
    EXPECT_EQ(text.find("Personalfall 1"), std::string::npos);
    // A page break between the documents.
    EXPECT_NE(text.substr(zwei, drei - zwei).find('\f'), std::string::npos);
    EXPECT_NE(text.substr(drei, vier - drei).find('\f'), std::string::npos);
    for (const char* betrag : {"3.000,00", "4.000,00", "5.000,00"})
        EXPECT_NE(text.find(betrag), std::string::npos) << betrag;

    // "Schließen" shows the main window again.
    klicken(teil<QPushButton>(f, "Schließen"));
    test::ereignisseabarbeiten();
    EXPECT_TRUE(fenster().isVisible());
    EXPECT_EQ(fenster().findChild<Seriendruckfenster*>("Seriendruck"), nullptr);
}

// The months of the attachment run up to the annual sums; a printout that refuses one entry leaves
// the others in the batch.
TEST_F(Seriendrucktest, MonateBisZumJahrEndenMitDerAnlageDerJahressummen) {
    Seriendruckfenster& f = öffnen();
    wählen(f, 15);
    tippen(f, "Ende1", "13");
    drucken(f);
    // The attachment has no annual form: it says so for the year, and the twelve months still print.
    EXPECT_EQ(meldungen.letztertext(), "Diese Funktion steht nur für die einzelnen Monate zur Verfügung.");
    ASSERT_TRUE(vorschau());
    EXPECT_EQ(vorschau()->ansicht().blatt().alleseiten().size(), 12u);
    EXPECT_EQ(z().rechnung.monatsanzeige, 2);

    std::vector<std::pair<int, int>> gesehen; // month shown, the pay of the snapshot's month
    programm->berichte.eintragen("anlagedrucken", [this, &gesehen] {
        gesehen.emplace_back(z().rechnung.monatsanzeige, z().stand.aktmonat);
        return std::optional<Berichtsauftrag>(
            Berichtsauftrag{"Anlage", [](Zeichenflaeche& fl) { fl.zeiledrucken("Anlage"); }, {}, {}});
    });
    meldungen.aufrufe.clear();
    drucken(f);
    ASSERT_EQ(gesehen.size(), 13u);
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(gesehen[static_cast<std::size_t>(m)], std::make_pair(m, m + 1));
    EXPECT_EQ(gesehen.back().first, 12); // the year, with its sums built
    ASSERT_TRUE(vorschau());
    const auto seiten = vorschau()->ansicht().blatt().alleseiten();
    ASSERT_EQ(seiten.size(), 13u);
    EXPECT_EQ(seiten[0]->ausrichtung, Ausrichtung::querformat);
    EXPECT_EQ(z().rechnung.monatsanzeige, 2);
    EXPECT_EQ(z().rechnung.zeilenauswahl[20], 2);
    EXPECT_EQ(z().stand.aktmonat, 3);
    EXPECT_EQ(z().stand.fallnummer, 1);
}

TEST_F(Seriendrucktest, AbbrechenInDerMitteStelltWiederHer) {
    fallzeigen(3);
    fenster().steuerung().monatklicken(5);
    class Abbruch : public Neuberechnungsfortschritt {
    public:
        void fortschritt(int erledigt, int, const std::string&) override { erledigt_ = erledigt; }
        bool abgebrochen() override { return erledigt_ >= 2; }
        int erledigt_ = 0;
    };
    const auto umgebung = hauptfensterserie(*programm);
    for (const int druckart : {2, 14}) {
        Abbruch abbruch;
        EXPECT_FALSE(serienlauf(serienplanen(druckart, 1, 4, 1, 13, false), false, *umgebung,
                                programm->berichte, meldungen, abbruch));
        EXPECT_EQ(z().stand.fallnummer, 3) << druckart;
        EXPECT_EQ(z().rechnung.zeilenauswahl[0], 2) << druckart;
        EXPECT_EQ(z().rechnung.monatsanzeige, 5) << druckart;
        EXPECT_EQ(z().rechnung.zeilenauswahl[20], 5) << druckart;
        EXPECT_EQ(element<ui::Textfeld>("tdbnumber1").inhalt(), "3") << druckart;
    }
    EXPECT_EQ(z().stand.fallanzahl, 5);
}

TEST_F(Seriendrucktest, JahresansichtDruecktDieJahressummenMitJahrestitel) {
    fenster().steuerung().monatklicken(12);
    test::ereignisseabarbeiten();
    Seriendruckfenster& f = öffnen();
    EXPECT_EQ(beschriftung(f, "Label3"), "für den  Monat JAHRESGEHALT 2019");
    // The pay statement has no annual form: the message once, nothing opened.
    // (Leaving the amount field typed into last warns that the year takes no input.)
    meldungen.aufrufe.clear();
    drucken(f);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Nachricht");
    EXPECT_FALSE(vorschau());

    meldungen.aufrufe.clear();
    wählen(f, 0);
    tippen(f, "Ende", "2");
    drucken(f);
    ASSERT_TRUE(vorschau()) << meldungen.letztertext();
    const Bildschirmflaeche& blatt = vorschau()->ansicht().blatt();
    // The gross total carries the annual entry of the month list instead of "BRUTTO-" and the month.
    const auto titel = blatt.textfindenmit("ENTGELT FÜR DAS JAHR  2019");
    ASSERT_TRUE(titel);
    EXPECT_TRUE(titel->schrift.fett) << titel->text;
    EXPECT_FALSE(blatt.textfindenmit("BRUTTO-")) << blatt.textfindenmit("BRUTTO-")->text;
    test::fotosichern(*vorschau(), "seriendruck_jahr");
    EXPECT_EQ(z().stand.fallnummer, 1);
    EXPECT_EQ(z().rechnung.monatsanzeige, 12);
}

} // namespace
} // namespace verdanto
