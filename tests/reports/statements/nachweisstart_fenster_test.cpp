// A statement that refuses to start, or whose reading the user cancelled, gives the catalogue no
// document: its command opens no preview and leaves an open one as it is.

#include "basis/zeichenflaecheaufzeichnung.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include "../../platform/qtumgebung.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

class Nachweisstart : public test::QtTest {};

TEST_F(Nachweisstart, OhneDokumentKeineVorschau) {
    SkriptMeldungen meldungen;
    Aufzeichnungsflaeche drucker;
    QWidget hauptfenster;
    Vorschaustarter starter{drucker, meldungen, &hauptfenster,
                            [] {
                                return Rechteck{0, 0, 11000, 9000};
                            },
                            [] { return 16000; }};
    bool abgebrochen = true;
    Berichtskatalog katalog;
    katalog.eintragen("LStrNachweis", [&abgebrochen]() -> std::optional<Berichtsauftrag> {
        if (abgebrochen) return std::nullopt;
        Berichtsauftrag a;
        a.titel = "Lohnsteuernachweis";
        a.bericht = [](Zeichenflaeche& f) { f.zeiledrucken("Nachweis"); };
        return a;
    });
    std::map<std::string, std::function<void()>> befehle;
    katalogeintragen(
        katalog, [&starter]() -> Vorschaustarter& { return starter; },
        [&befehle](const std::string& name, std::function<void()> start) {
            befehle[name] = std::move(start);
        });
    ASSERT_TRUE(befehle.contains("LStrNachweis"));
    befehle["LStrNachweis"]();
    EXPECT_EQ(starter.vorschau(), nullptr);
    abgebrochen = false;
    befehle["LStrNachweis"]();
    Druckvorschau* offen = starter.vorschau();
    ASSERT_NE(offen, nullptr);
    abgebrochen = true;
    befehle["LStrNachweis"]();
    EXPECT_EQ(starter.vorschau(), offen);
    offen->entladen();
}

} // namespace
} // namespace verdanto
