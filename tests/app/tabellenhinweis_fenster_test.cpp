// The notice of the pay-table amounts the program does not ship, in the result panel of the main window
// on a laptop's screen: a civil servant of a state, whose pay table is not shipped, gets the notice, and
// every word of it lies inside the part of the panel that is seen, wrapped at words, nothing cut off.

#include "programmtest.h"

#include "../platform/fotos.h"
#include "../platform/schirmlauf.h"

#include "lines/ergebnisanzeige.h"
#include "platform/ui/bezeichnung.h"

#include <QRegion>

#include <string>

namespace verdanto {
namespace {

class Tabellenhinweistest : public test::Programmtest {};

TEST_F(Tabellenhinweistest, AufDemLaptopIstJedesWortZuLesen) {
    if (!test::schirmhat(test::laptopschirm)) {
        test::aufschirmwiederholen(ordner.pfad(), "Tabellenhinweistest.AufDemLaptopIstJedesWortZuLesen",
                                   test::laptopschirm);
        return;
    }
    ASSERT_NO_FATAL_FAILURE(starten(true));
    fenster().show();
    test::ereignisseabarbeiten();
    // A civil servant of Baden-Württemberg: the program ships no pay table of that state.
    Programmzustand& z = programm->zustand;
    z.rechnung.zeilenauswahl[2] = 0;
    z.rechnung.zeilenauswahl[4] = 0;
    programm->rechner.monatberechnen(z);
    programm->bildschirm.bildschirmaktualisieren(z);
    test::ereignisseabarbeiten();
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(schirm.contains(fenster().frameGeometry()));

    auto& hinweis = element<ui::Bezeichnung>("Tabellenhinweis");
    ASSERT_TRUE(hinweis.isVisible()) << meldungen.letztertext();
    const std::string text = hinweis.beschriftung();
    EXPECT_NE(text.find("fehlen Tabellenwerte: Grundgehalt"), std::string::npos) << text;
    EXPECT_NE(text.find(tabellenfehlttext), std::string::npos) << text;
    EXPECT_EQ(hinweis.text().toStdString(), text) << "shown whole, not shortened";
    EXPECT_TRUE(hinweis.wordWrap());
    test::fotosichern(fenster(), "laptop_tabellenhinweis");
    test::fotosichern(element("SSPanel1"), "laptop_tabellenhinweis_tafel");

    // The lines as the label breaks them, and the part of the label that is seen.
    const QRect innen = hinweis.contentsRect();
    const QRect zeilen = hinweis.fontMetrics().boundingRect(
        innen, static_cast<int>(hinweis.alignment()) | Qt::TextWordWrap, hinweis.text());
    EXPECT_TRUE(innen.contains(zeilen)) << "text " << zeilen.width() << "x" << zeilen.height() << " in "
                                        << innen.width() << "x" << innen.height();
    const QRegion ungesehen = QRegion(zeilen).subtracted(hinweis.visibleRegion());
    EXPECT_TRUE(ungesehen.isEmpty()) << "hidden: " << ungesehen.boundingRect().height() << " px of "
                                     << zeilen.height();
    const QRect imfenster(hinweis.mapTo(&fenster(), zeilen.topLeft()), zeilen.size());
    EXPECT_TRUE(fenster().rect().contains(imfenster));
}

} // namespace
} // namespace verdanto
