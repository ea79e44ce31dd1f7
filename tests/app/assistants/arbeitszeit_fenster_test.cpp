// The working-time window in the whole program: toolbar button 23 opens it on the main window's
// month and closes it again, and it keeps working on the file of the year it was opened for when the
// main window switches the year; its sheets open in the program's print preview, the month's pay
// goes into the memo field, and its links go through the program's link router.

#include "../programmtest.h"

#include "app/assistants/arbeitszeitanbindung_fenster.h"
#include "assistants/vacation/arbeitszeit_fenster.h"
#include "basis/testordner.h"
#include "casefiles/falldateiregister.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/gitter.h"
#include "platform/ui/zahlenfeld.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <filesystem>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Arbeitszeittest : public test::Programmtest {
protected:
    void SetUp() override { starten(true); }
    Programmzustand& z() { return programm->zustand; }
    void knopf23() {
        klicken("men23");
        test::ereignisseabarbeiten();
    }
    Arbeitszeitfenster& öffnen() {
        knopf23();
        Arbeitszeitfenster* f = arbeitszeitfenster(*programm);
        if (!f) throw std::runtime_error("keine Arbeitszeit: " + meldungen.letztertext());
        return *f;
    }
    fs::path datei(int jahr) { return z().stand.userpfad() / arbeitszeitdateiname(jahr, z().stand.fallnummer); }
    template <class T = QWidget> T& teil(Arbeitszeitfenster& f, const QString& name) {
        T* e = f.findChild<T*>(name);
        if (!e) throw std::runtime_error("kein Element " + name.toStdString());
        return *e;
    }
    // A click into day `tag` of Std(n), then digits into whatever has the focus.
    void tippen(Arbeitszeitfenster& f, int n, int tag, const QString& tasten) {
        auto& g = teil<ui::Gitter>(f, QString("Std%1").arg(n));
        int y = 0;
        while (y < g.height() && g.zeilebeipixel(y) != tag)
            ++y;
        test::mausklick(g, QPoint(g.width() / 2, y + 3));
        for (QChar c : tasten)
            test::zeichentippen(*f.focusWidget(), QString(c));
        test::ereignisseabarbeiten();
    }
};

TEST_F(Arbeitszeittest, KnopfDreiundzwanzigOeffnetDenMonatDesHauptfensters) {
    klicken("Mon2"); // March
    Arbeitszeitfenster& f = öffnen();
    QPointer<Arbeitszeitfenster> zeiger(&f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_EQ(f.erfassungsmonat(), 3);
    EXPECT_EQ(teil<ui::Befehlsknopf>(f, "Monat3").hintergrundfarbe(), rgbfarbe(255, 255, 0));
    EXPECT_EQ(f.umgebung().fall, z().stand.fallnummer);
    knopf23();
    EXPECT_TRUE(!zeiger || zeiger->istentladen());
    EXPECT_EQ(arbeitszeitfenster(*programm), nullptr);

    klicken("Mon12"); // the year view
    Arbeitszeitfenster& g = öffnen();
    EXPECT_EQ(g.erfassungsmonat(), 1);
    // The sheets open in the program's preview, over the working-time window.
    klicken(teil(g, "Command2"));
    test::ereignisseabarbeiten();
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    Druckvorschau* vorschau = programm->vorschau().vorschau();
    ASSERT_NE(vorschau, nullptr);
    EXPECT_EQ(vorschau->titel(), "Jahres-Tabelle");
    klicken(teil(g, "Command1"));
    test::ereignisseabarbeiten();
    ASSERT_NE(programm->vorschau().vorschau(), nullptr);
    EXPECT_EQ(programm->vorschau().vorschau()->titel(), "Monats-Tabelle");
    programm->vorschau().vorschau()->entladen();
    knopf23();
    EXPECT_EQ(arbeitszeitfenster(*programm), nullptr);
}

TEST_F(Arbeitszeittest, UebertragSetztDasMemofeldUndSchliesst) {
    klicken("Mon2"); // March
    {
        Arbeitszeitdatei d(z().stand, z().stand.fallnummer);
        Arbeitszeitsatz m;
        m.werte[0] = 2469; // 24,69 € an hour, five days of ten hours
        d.schreiben(monatssatznummer(3), m);
        Arbeitszeitsatz tag;
        tag.werte = {480, 1080, 0, 0, 0, 0, 0, 0};
        for (int t = 1; t <= 5; ++t)
            d.schreiben(tagessatznummer(3, t), tag);
    }
    Arbeitszeitfenster& f = öffnen();
    QPointer<Arbeitszeitfenster> zeiger(&f);
    klicken(teil(f, "Übertrag"));
    test::ereignisseabarbeiten();
    auto& memo = element<ui::Zahlenfeld>("mencalc");
    EXPECT_DOUBLE_EQ(memo.wert(), 1234.5);
    EXPECT_EQ(memo.inhalt(), "1234,50");
    EXPECT_TRUE(!zeiger || zeiger->istentladen());
    EXPECT_EQ(arbeitszeitfenster(*programm), nullptr);
}

TEST_F(Arbeitszeittest, DieLinksGehenDurchDenLinkrouter) {
    Arbeitszeitfenster& f = öffnen();
    klicken(teil(f, "Urlaub"));
    klicken(teil(f, "Urlaubsgesetz"));
    ASSERT_EQ(geöffneteseiten.size(), 1u) << meldungen.letztertext();
    EXPECT_EQ(geöffneteseiten[0], "https://www.gesetze-im-internet.de/burlg/index.html");
    // Web calls switched off: the router's message and no page.
    z().stand.akteinstellungssatz.internetgesperrt = 1;
    geöffneteseiten.clear();
    for (const char* knopf : {"Urlaubsgesetz", "Hilfe"}) {
        meldungen.aufrufe.clear();
        klicken(teil(f, knopf));
        ASSERT_EQ(meldungen.aufrufe.size(), 1u) << knopf;
        EXPECT_EQ(meldungen.aufrufe[0].titel, "Alle Hilfetexte und Vorschriften nur noch im Internet") << knopf;
    }
    EXPECT_TRUE(geöffneteseiten.empty());
}

TEST_F(Arbeitszeittest, EinJahreswechselLaesstDasFensterBeiSeinerDatei) {
    Arbeitszeitfenster& f = öffnen();
    ASSERT_EQ(z().stand.arbeitsjahr, 2019);
    const std::string vorher = test::Testordner::inhalt(datei(2019));
    klicken("year2");
    ASSERT_EQ(z().stand.arbeitsjahr, 2018);
    ASSERT_EQ(arbeitszeitfenster(*programm), &f);
    tippen(f, 1, 4, "0800");
    EXPECT_NE(test::Testordner::inhalt(datei(2019)), vorher);
    EXPECT_FALSE(fs::exists(datei(2018)));
    Arbeitszeitdatei neunzehn(f.umgebung().stand, f.umgebung().fall);
    EXPECT_EQ(neunzehn.tag(1, 4).werte[0], 480);
}

} // namespace
} // namespace verdanto
