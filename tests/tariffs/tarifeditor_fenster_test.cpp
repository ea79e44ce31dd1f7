#include "tariffs/tarifeditor_fenster.h"

#include "../platform/fotos.h"
#include "basis/meldungen.h"
#include "basis/satzdatei.h"
#include "basis/satzfelder.h"
#include "basis/testordner.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "platform/qtumgebung.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/rollbalken.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "tarifhilfen.h"

#include <QLineEdit>

namespace verdanto {
namespace {

class Tarifeditorfensterfall : public test::QtTest {
protected:
    test::Testordner ordner;
    SkriptMeldungen meldungen;
    Aufzeichnungsflaeche drucker;

    std::unique_ptr<Tarifeditorfenster> öffnen(int dienstverhältnis = 0) {
        Tarifeditorumgebung u;
        u.datenpfad = ordner.pfad();
        u.arbeitsjahr = 2019;
        u.monatsindex = 2;
        u.monatsname = "MÄRZ";
        u.fallgebiet = 3;
        u.dienstverhältnis = dienstverhältnis;
        u.text = [](int n) { return n >= 4220 && n <= 4246 ? "Feld " + std::to_string(n - 4219) : "Text " + std::to_string(n); };
        std::vector<std::string> gebiete;
        for (int a = 0; a < 18; ++a) gebiete.push_back("Gebiet " + std::to_string(a));
        auto f = std::make_unique<Tarifeditorfenster>(u, gebiete, ordner / "user1", meldungen, drucker);
        f->resize(1200, 700);
        f->show();
        return f;
    }
    template <class T> T& element(QWidget& f, const QString& name) {
        auto* e = f.findChild<T*>(name);
        if (!e) throw std::runtime_error("kein Element " + name.toStdString());
        return *e;
    }
    Tarifzeilenwerte zeile(int monat, int nummer) {
        const Satzdatei d(test::tarifpfad(ordner.pfad(), 2019, monat), Tarifzeile::satzlaenge, Dateimodus::nurlesen);
        return satzlesen<Tarifzeile>(d.lesen(static_cast<std::uint64_t>(nummer))).beträge;
    }
};

TEST_F(Tarifeditorfensterfall, EintippenUndEnterSpeichertBisDezember) {
    test::tarifjahrschreiben(ordner.pfad(), 2019, test::monatsbetrag);
    auto f = öffnen();
    EXPECT_EQ(f->beschriftung(), "Tarife ab MÄRZ 2019:  ; ; ; ");
    EXPECT_EQ(element<ui::Tafel>(*f, "label0").beschriftung(), "Feld 1");
    EXPECT_EQ(element<ui::Tafel>(*f, "SSPanel1").beschriftung(), "1  (Text 3001)");
    auto& feld = element<ui::Textfeld>(*f, "fieldboxes3");
    const int nummer = 3 * 440 + 1;
    EXPECT_EQ(feld.inhalt(), tariffeldtext(test::monatsbetrag(3, nummer, 3)));
    feld.selectAll();
    test::zeichentippen(feld, "2.345,67");
    test::tastesenden(feld, Qt::Key_Return, "\r");
    for (int monat = 3; monat <= 12; ++monat) EXPECT_EQ(zeile(monat, nummer)[3], 234567) << monat;
    EXPECT_EQ(zeile(2, nummer)[3], test::monatsbetrag(2, nummer, 3));
    EXPECT_EQ(feld.inhalt(), "2.345,67");

    feld.selectAll();
    test::zeichentippen(feld, "abc");
    test::tastesenden(feld, Qt::Key_Return, "\r");
    EXPECT_NE(meldungen.letztertext().find("kein gültiger Betrag"), std::string::npos);
    EXPECT_EQ(zeile(12, nummer)[3], 234567);
}

TEST_F(Tarifeditorfensterfall, TabelleGebietUndStufeWählen) {
    test::tarifjahrschreiben(ordner.pfad(), 2019, test::zeilenbetrag, {3});
    auto f = öffnen(10);
    EXPECT_EQ(f->editor().tabelle(), 9);
    auto& schalter = element<ui::Tafel>(*f, "Schalter13");
    test::mausklick(schalter, schalter.rect().center());
    EXPECT_EQ(f->editor().tabelle(), 13);
    auto& balken = element<ui::Rollbalken>(*f, "SSScroll1");
    EXPECT_EQ(balken.maximum(), 24);
    balken.wertsetzen(21);
    EXPECT_EQ(element<ui::Tafel>(*f, "SSPanel1").beschriftung(), "435  (Entgeltgruppe S 11Ü)");
    EXPECT_EQ(element<ui::Textfeld>(*f, "fieldboxes0").inhalt(), tariffeldtext((3 * 440 + 435) * 100));

    element<ui::Auswahlliste>(*f, "Tarifgebiet").listenindexsetzen(7);
    EXPECT_EQ(f->editor().gebiet(), 7);
    EXPECT_EQ(balken.wert(), 1);
    EXPECT_EQ(element<ui::Tafel>(*f, "SSPanel1").beschriftung(), "240  (Entgeltgruppe S 18)");

    {
        auto& s24 = element<ui::Tafel>(*f, "Schalter24");
        test::mausklick(s24, s24.rect().center());
    }
    EXPECT_FALSE(element<ui::Textfeld>(*f, "fieldboxes18").isVisible());
    EXPECT_TRUE(element<ui::Textfeld>(*f, "fieldboxes17").isVisible());
}

TEST_F(Tarifeditorfensterfall, AnhebenKommentarUndDrucken) {
    test::tarifjahrschreiben(ordner.pfad(), 2019, [](int, std::int64_t, int) { return 100000; }, {3});
    auto f = öffnen();
    auto& prozente = element<ui::Textfeld>(*f, "txtprozente");
    prozente.inhaltsetzen("3");
    element<ui::Textfeld>(*f, "ww16").inhaltsetzen("123,45");
    element<ui::Befehlsknopf>(*f, "Command1").klicken();
    EXPECT_EQ(element<ui::Textfeld>(*f, "fieldboxes0").inhalt(), "1030");
    EXPECT_EQ(element<ui::Textfeld>(*f, "fieldboxes15").inhalt(), "1000");
    EXPECT_EQ(element<ui::Textfeld>(*f, "fieldboxes16").inhalt(), "123,45");
    EXPECT_EQ(element<ui::Textfeld>(*f, "fieldboxes17").inhalt(), "1000"); // empty box: unchanged
    // Nothing is written until a field is stored.
    const Satzdatei d(test::tarifpfad(ordner.pfad(), 2019, 3), Tarifzeile::satzlaenge, Dateimodus::nurlesen);
    EXPECT_EQ(satzlesen<Tarifzeile>(d.lesen(3 * 440 + 1)).beträge[0], 100000);

    element<ui::Befehlsknopf>(*f, "SSCommand4").klicken();
    auto& zeile2 = element<ui::Textfeld>(*f, "zeile1");
    EXPECT_TRUE(zeile2.isVisible());
    zeile2.inhaltsetzen("Erhöhung 3 %");
    test::tastesenden(zeile2, Qt::Key_Return, "\r");
    EXPECT_EQ(f->beschriftung(), "Tarife ab MÄRZ 2019:  ; Erhöhung 3 %; ; ");

    element<ui::Befehlsknopf>(*f, "SSCommand2").klicken();
    ASSERT_FALSE(drucker.dokumente().empty());
    EXPECT_TRUE(drucker.dokumente().back().beendet);
    test::fotosichern(*f, "tarifeditor");
}

TEST_F(Tarifeditorfensterfall, WartungsknöpfeNurMitMarker) {
    auto f = öffnen();
    EXPECT_FALSE(element<ui::Befehlsknopf>(*f, "export").isVisible());
    ordner.datei("intern.har");
    f->beiaktivierung();
    EXPECT_TRUE(element<ui::Befehlsknopf>(*f, "export").isVisible());
    EXPECT_TRUE(element<ui::Textfeld>(*f, "zielboxes14").isVisible());
}

TEST_F(Tarifeditorfensterfall, UmschichtenKopiertDieGewählteTabelle) {
    test::tarifjahrschreiben(ordner.pfad(), 2016, test::monatsbetrag, {1});
    auto f = öffnen();
    element<ui::Befehlsknopf>(*f, "SSCommand3").klicken();
    EXPECT_TRUE(element<ui::Tafel>(*f, "Kopieauswahl").isVisible());
    element<ui::Auswahlliste>(*f, "Quellgebiet").listenindexsetzen(3);
    EXPECT_EQ(element<ui::Auswahlliste>(*f, "Zielgebiet").listenindex(), 3);
    element<ui::Auswahlliste>(*f, "Zieljahr").listenindexsetzen(4);
    EXPECT_EQ(element<ui::Befehlsknopf>(*f, "Zieltabelle2").beschriftung(), "nach 2020_2er Tarife kopieren");
    element<ui::Auswahlliste>(*f, "Quelldienst").listenindexsetzen(9);
    element<ui::Befehlsknopf>(*f, "Zieltabelle2").klicken();
    const Satzdatei d(test::tarifpfad(ordner.pfad(), 2020, 2), Tarifzeile::satzlaenge, Dateimodus::nurlesen);
    EXPECT_EQ(satzlesen<Tarifzeile>(d.lesen(3 * 440 + 160)).beträge[2], test::monatsbetrag(1, 3 * 440 + 160, 2));
    EXPECT_EQ(d.satzanzahl(), static_cast<std::uint64_t>(3 * 440 + 179));
}

} // namespace
} // namespace verdanto
