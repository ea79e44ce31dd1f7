// Every command source of the main window against what the program has built: each command of the
// menu keys, the toolbar buttons, the line icons by relation and options, the keyboard letters, the
// line buttons and the buttons that open pages reaches a registered window, report, procedure or
// page, or stands on the one list of pending targets with the part that will build it. A target that
// is neither fails here, so no command can be left without an answer.

#include "programmtest.h"

#include "app/ausstehendeziele.h"
#include "app/befehle_fenster.h"
#include "app/iconbefehle.h"
#include "app/menuebefehle.h"
#include "app/tastenbefehle.h"
#include "app/werkzeugbefehle.h"
#include "app/zeilenbefehle.h"
#include "dialog/seitencodes.h"

#include <map>
#include <set>

namespace verdanto {
namespace {

class Befehlsquellentest : public test::Programmtest {
protected:
    void SetUp() override { starten(true); }

    // Where the command goes; empty when it has no target (nothing or a message).
    std::string ziel(const Befehl& b, int dienstverhältnis) const {
        switch (b.art) {
        case Befehlsart::keine:
        case Befehlsart::meldung:
            return {};
        case Befehlsart::seite:
            return seitenziel(seitencodeauflösen(b.seitencode, dienstverhältnis));
        case Befehlsart::link:
            return linkrouterziel;
        default:
            return b.ziel;
        }
    }
    bool gebaut(const std::string& z) {
        if (z.rfind("Seite ", 0) == 0) return programm->tablett.seiten().hat(std::stoi(z.substr(6)));
        return fenster().befehle().befehlsregister().hat(z);
    }
    // Records the target with the first source that named it.
    void prüfen(const Befehl& b, const std::string& quelle, int dienstverhältnis = 0) {
        const std::string z = ziel(b, dienstverhältnis);
        if (!z.empty()) ziele.emplace(z, quelle);
    }

    std::map<std::string, std::string> ziele; // target -> first source
};

TEST_F(Befehlsquellentest, JedesZielIstGebautOderAusstehend) {
    // Menu keys and buttons, in the situations that change their command.
    std::vector<Menülage> menülagen(3);
    menülagen[1].tarifdateifehlt = true;
    menülagen[2].schutzaktiv = true;
    for (const Menülage& l : menülagen) {
        for (const std::string& k : menüschlüssel())
            prüfen(menübefehl(k, l), "Menü " + k);
        for (int knopf = 1; knopf <= menüknöpfe; ++knopf)
            prüfen(menüknopfbefehl(knopf, l), "Menüknopf " + std::to_string(knopf));
    }

    // Toolbar buttons.
    std::vector<Werkzeuglage> werkzeuglagen(5);
    werkzeuglagen[1].arbeitsjahr = 2020;
    werkzeuglagen[2].geburtsjahrleer = true;
    werkzeuglagen[3].monatsanzeige = 12;
    werkzeuglagen[4].vorschauoffen = true;
    for (const Werkzeuglage& l : werkzeuglagen)
        for (int i = 0; i < werkzeugknöpfe; ++i)
            prüfen(werkzeugbefehl(i, l), "men" + std::to_string(i));

    // Line icons by relation, area and the options their commands depend on.
    for (int r = 0; r <= 37; ++r)
        for (int land : {0, 3, 10, 17})
            for (int wahl22 : {0, 2, 6})
                for (int wahl11 : {0, 13})
                    for (int wahl25 : {0, 5})
                        for (int anzeige : {0, 12}) {
                            Iconlage l;
                            l.dienstverhältnis = r;
                            l.land = land;
                            l.wahl22 = wahl22;
                            l.wahl11 = wahl11;
                            l.wahl25 = wahl25;
                            l.monatsanzeige = anzeige;
                            l.aktmonat = anzeige == 12 ? 13 : 1;
                            l.zeilenwert1 = l.zeilenwert3 = 4000000;
                            for (int i = 0; i < lineicons; ++i)
                                prüfen(iconbefehl(i, l),
                                       "extra" + std::to_string(i) + " Verhältnis " + std::to_string(r), r);
                        }

    // Help and law buttons of every line, the special rules, the promotion assistant.
    for (int zeile = 0; zeile <= 55; ++zeile) {
        prüfen(zeilenhilfebefehl(zeile, zeilennummer(zeile)), "com" + std::to_string(zeile));
        prüfen(vorschriftbefehl(zeile, zeilennummer(zeile)), "par" + std::to_string(zeile));
        prüfen(sonderregelbefehl(zeile, zeilennummer(zeile)), "SR" + std::to_string(zeile));
    }
    prüfen(höhergruppierungbefehl(), "Höher");

    // Buttons that open a page (the main window's small buttons, "Faktoren" of page 49).
    for (int seite : {47, 273, 432, 49})
        prüfen(Befehl::seiteöffnen(seite), "Seitenknopf " + std::to_string(seite));

    // Keyboard: every letter with every number; a click must reach a control of the window.
    std::set<std::string> fehlendeelemente;
    for (char buchstabe = 'A'; buchstabe <= 'Z'; ++buchstabe)
        for (int n = 0; n <= 99; ++n) {
            Tastenbefehlsmodus modus;
            Tastenlage lage;
            lage.optionzeilen = 20;
            lage.betragsfeldoffen = [](int) { return true; };
            modus.taste(buchstabe, lage);
            modus.taste('0' + n / 10, lage);
            const Tastenaktion a = modus.taste('0' + n % 10, lage);
            const std::string quelle = std::string(1, buchstabe) + (n < 10 ? "0" : "") + std::to_string(n);
            switch (a.art) {
            case Tastenaktionsart::klicken:
            case Tastenaktionsart::fokus:
            case Tastenaktionsart::fokusklicken:
                if (!fenster().elemente().finden(a.element))
                    fehlendeelemente.insert(quelle + " " + a.element);
                break;
            case Tastenaktionsart::menü:
                prüfen(menübefehl(a.menüschlüssel, {}), quelle);
                break;
            case Tastenaktionsart::icon:
                prüfen(iconbefehl(a.zahl, {}), quelle);
                break;
            case Tastenaktionsart::werkzeugbefehl:
                prüfen(werkzeugbefehl(a.zahl, {}), quelle);
                break;
            default:
                break;
            }
        }
    EXPECT_TRUE(fehlendeelemente.empty()) << [&] {
        std::string s;
        for (const auto& e : fehlendeelemente)
            s += e + "\n";
        return s;
    }();

    std::string weder;
    for (const auto& [z, quelle] : ziele)
        if (!gebaut(z) && !ausstehendesziel(z)) weder += "{\"" + z + "\", \"\"}, // " + quelle + "\n";
    EXPECT_TRUE(weder.empty()) << "weder gebaut noch ausstehend:\n" << weder;

    // The list holds only what is pending: a target that was built leaves it.
    for (const Ausstehendesziel& a : ausstehendeziele()) {
        EXPECT_FALSE(gebaut(a.ziel)) << a.ziel << " ist gebaut und steht noch auf der Liste";
        EXPECT_FALSE(a.fähigkeit.empty()) << a.ziel;
    }
}

} // namespace
} // namespace verdanto
