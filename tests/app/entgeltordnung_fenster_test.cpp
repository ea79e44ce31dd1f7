// The pay-scale key strip of the main window with real widgets: "EntgO" opens the panel, a key typed
// into it and Enter give the case the key's group and step, and the key button shows the key.

#include "../casefiles/fallhilfen.h"
#include "../platform/qtumgebung.h"
#include "../tariffs/egohilfen.h"

#include "../platform/fotos.h"
#include "app/programm_fenster.h"
#include "casefiles/dateipfade.h"
#include "casefiles/fallverwaltung.h"
#include "lines/entgeltordnungeingabe.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"

#include <QImage>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

// Links the window is asked to open.
class Linkfenster : public Hauptfenster {
public:
    using Hauptfenster::Hauptfenster;
    std::vector<std::pair<std::string, std::string>> links;
    void linköffnen(const std::string& code, const std::string& pfad) override {
        links.emplace_back(code, pfad);
    }
};

class Entgeltordnungfenstertest : public test::QtTest {
protected:
    test::Testordner ordner;
    SkriptMeldungen meldungen;
    Programmzustand z;
    Bildschirm bildschirm{meldungen};
    Monatsrechnungsdienst rechner{meldungen, bildschirm};
    Programmzeilenhandler handler{meldungen};
    std::unique_ptr<Linkfenster> fenster;

    void SetUp() override {
        // The catalogues and tables the build put into the program folder, so that captions show.
        const fs::path gebaut = fs::path(VERDANTO_FENSTERFOTO).parent_path().parent_path() / "bin";
        for (const char* unter : {"Texte", "Tarife"}) {
            fs::create_directories(ordner / unter);
            std::error_code f;
            fs::copy(gebaut / unter, ordner / unter, fs::copy_options::recursive, f);
        }
        for (int monat = 1; monat <= 12; ++monat) // at least empty tables for every month of 2019
            if (!fs::exists(ordner / "Tarife" / ("2019" + std::to_string(monat) + ".ttt")))
                ordner.datei("Tarife/2019" + std::to_string(monat) + ".ttt", std::string(108, '\0'));
        test::egolisteschreiben(ordner.pfad(), Egoliste::vka, 538,
                                {{117, test::egosatz("2-11-01-9b-01", "000012024036048", 0, 0,
                                                     "Sachbearbeiter", "Sachbearbeiterin")}});
        bildschirm.rechnerverbinden(rechner);
        rechner.zeilenhandlerverwenden(handler);
        fenster = std::make_unique<Linkfenster>(z, bildschirm, rechner, meldungen);
        fenster->zeileneingabeverbinden(rechner, handler);
        Falldienste d{meldungen, rechner, bildschirm};
        ASSERT_TRUE(programmstarten(z, d, *fenster, ordner.pfad())) << meldungen.letztertext();
        fenster->resize(1200, 860);
        fenster->show();
        // A municipal employee.
        z.rechnung.zeilenauswahl[4] = 12;
        z.rechnung.zeilenauswahl[5] = 5;
        rechner.monatberechnen(z);
        bildschirm.bildschirmaktualisieren(z);
        meldungen.aufrufe.clear();
    }
    void TearDown() override {
        fenster.reset();
        test::QtTest::TearDown();
    }
    template <class T> T& element(const char* name) {
        auto* e = fenster->findChild<T*>(QString::fromUtf8(name));
        if (!e) throw std::runtime_error(std::string("kein Element ") + name);
        return *e;
    }
    void klicken(QWidget& w) { test::mausklick(w, w.rect().center()); }
    void eingeben(const QString& text) {
        auto& feld = element<ui::Textfeld>("Eingabe");
        feld.setFocus();
        feld.selectAll();
        test::zeichentippen(feld, text);
        test::tastesenden(feld, Qt::Key_Return);
    }
};

TEST_F(Entgeltordnungfenstertest, SchluesselEintippenUndEnter) {
    auto& panel = element<ui::Tafel>("Entgeltordnung");
    EXPECT_FALSE(panel.isVisible());
    klicken(element<ui::Befehlsknopf>("EGO"));
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(element<ui::Befehlsknopf>("TVLEntgeltordnung").beschriftung(), "TVöD-Entgeltordnung-VKA");
    test::ereignisseabarbeiten();
    test::fotosichern(*fenster, "entgeltordnung_panel");

    klicken(element<ui::Kontrollkasten>("weiblich"));
    eingeben("2-11-01-9b-01");
    // No municipal pay tables are shipped: the calculation says so, nothing else is said.
    for (const auto& a : meldungen.aufrufe)
        EXPECT_NE(a.text.find("keine Tabellenwerte"), std::string::npos) << a.text;
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(z.rechnung.zeilenauswahl[4], 12);
    EXPECT_EQ(z.rechnung.zeilenauswahl[5], 18);
    EXPECT_EQ(z.rechnung.zeilenauswahl[7], 1); // no step 1 in the durations: step option 1
    EXPECT_EQ(z.rechnung.aktmonatssatz.egoschlüssel, "2-11-01-9b-01");
    EXPECT_EQ(element<ui::Befehlsknopf>("TVD").beschriftung(), "2-11-01-9b-01");
    // The option buttons show the group, step and title entries of their lists.
    const std::string gruppe = element<ui::Befehlsknopf>("z5").beschriftung();
    const std::string stufe = element<ui::Befehlsknopf>("z7").beschriftung();
    const std::string titel = element<ui::Befehlsknopf>("z6").beschriftung();
    EXPECT_NE(gruppe.find("9b"), std::string::npos) << gruppe;
    EXPECT_NE(stufe.find("2"), std::string::npos) << stufe;
    EXPECT_NE(titel.find("Sachbearbeiterin"), std::string::npos) << titel;
    EXPECT_EQ(
        test::satzausdatei<Monatssatz>(ordner / "User001" / falldateiname(2019, z.stand.arbeitsebene, 12), 1)
            .egoschlüssel,
        "2-11-01-9b-01");
    test::ereignisseabarbeiten(); // the layout takes back the panel's row
    test::fotosichern(*fenster, "entgeltordnung_uebernommen");

    // The key button opens the document at the key's page.
    klicken(element<ui::Befehlsknopf>("TVD"));
    ASSERT_EQ(fenster->links.size(), 1u);
    EXPECT_EQ(fenster->links[0], (std::pair<std::string, std::string>{"001", "ego_vka_final.pdf#page=53"}));
}

TEST_F(Entgeltordnungfenstertest, FehlgeformterSchluesselLeertDenKnopf) {
    klicken(element<ui::Befehlsknopf>("EGO"));
    eingeben("2-11-01-9b-01");
    ASSERT_EQ(element<ui::Befehlsknopf>("TVD").beschriftung(), "2-11-01-9b-01");
    klicken(element<ui::Befehlsknopf>("EGO"));
    EXPECT_EQ(element<ui::Textfeld>("Eingabe").inhalt(), "");
    eingeben("2-11x01-9b-01");
    EXPECT_EQ(element<ui::Befehlsknopf>("TVD").beschriftung(), "");
    EXPECT_FALSE(element<ui::Tafel>("Entgeltordnung").isVisible());
    EXPECT_EQ(z.rechnung.aktmonatssatz.egoschlüssel, std::string(13, ' '));
}

TEST_F(Entgeltordnungfenstertest, FehlendeListeMeldetDieDatei) {
    fs::remove(ordner / "Texte" / "ego_vka.txt");
    klicken(element<ui::Befehlsknopf>("EGO"));
    eingeben("2-11-01-9b-01");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_NE(meldungen.letztertext().find("ego_vka.txt"), std::string::npos) << meldungen.letztertext();
    EXPECT_EQ(z.rechnung.zeilenauswahl[5], 5);
    EXPECT_FALSE(fs::exists(ordner / "Texte" / "ego_vka.txt"));
    EXPECT_TRUE(element<ui::Tafel>("Entgeltordnung").isVisible());
}

TEST_F(Entgeltordnungfenstertest, KnoepfeUndHinweise) {
    klicken(element<ui::Befehlsknopf>("EGO"));
    klicken(element<ui::Befehlsknopf>("TVLEntgeltordnung"));
    klicken(element<ui::Befehlsknopf>("TVLErläuterung")); // no instructions for the municipal list
    ASSERT_EQ(fenster->links.size(), 1u);
    EXPECT_EQ(fenster->links[0], (std::pair<std::string, std::string>{"001", "ego_vka_final.pdf#page=13"}));
    klicken(element<ui::Befehlsknopf>("TVLZurück"));
    EXPECT_FALSE(element<ui::Tafel>("Entgeltordnung").isVisible());

    QEvent über(QEvent::Enter);
    QApplication::sendEvent(&element<ui::Befehlsknopf>("EGO"), &über);
    EXPECT_EQ(fenster->hinweis(), egohinweis);
    QApplication::sendEvent(&element<ui::Befehlsknopf>("TVD"), &über);
    EXPECT_EQ(fenster->hinweis(), tvdhinweis);

    // A civil servant: the button says so.
    z.rechnung.zeilenauswahl[4] = 5;
    klicken(element<ui::Befehlsknopf>("EGO"));
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Leer");
}

} // namespace
} // namespace verdanto

namespace verdanto {
namespace {

TEST_F(Entgeltordnungfenstertest, EigenerDatenordnerUndNeustart) {
    SkriptOrdnerwahl wahl;
    wahl.antworten.push_back((ordner / "daten").string());
    fenster->speicherortfestlegen(wahl);
    const fs::path neu = ordner / "daten" / "Verdanto2019";
    EXPECT_EQ(z.stand.datenpfad, neu);
    EXPECT_TRUE(fs::is_directory(neu / "User001"));
    EXPECT_TRUE(fs::exists(neu / "Texte" / "ego_vka.txt"));
    EXPECT_FALSE(z.stand.tarifdateifehlt);
    EXPECT_TRUE(fenster->isVisible());

    // Cancelled: nothing changes.
    fenster->speicherortfestlegen(wahl);
    EXPECT_EQ(z.stand.datenpfad, neu);
}

} // namespace
} // namespace verdanto
