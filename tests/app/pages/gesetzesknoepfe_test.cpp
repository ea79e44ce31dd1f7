// Every law and help button of every page of the dialog, clicked as a user clicks it on the program
// with the shipped link list: each opens a web page, or it names a law that has no official address
// and says so. "Die Internetseite ist noch nicht fertig" for a law that the federal law portal
// publishes fails here.

#include "../programmtest.h"

#include "casefiles/einstellungen.h"
#include "dialog/linkrouter.h"
#include "dialog/tablett_fenster.h"
#include "lines/auswahlkasten.h"
#include "platform/ui/befehlsknopf.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

namespace verdanto {
namespace {

// Buttons whose law has no page on an official portal (a tariff agreement, an association's site):
// page code and caption, with the reason.
const std::map<std::pair<int, std::string>, std::string>& ohneamtlicheseite() {
    static const std::map<std::pair<int, std::string>, std::string> liste = {
        // The annual special payment of the tariff agreements (records 767 and 768).
        {{64, "Vorschrift"}, "Tarifvertrag, kein Gesetz: kein amtliches Portal"},
        {{117, "Vorschrift"}, "Tarifvertrag, kein Gesetz: kein amtliches Portal"},
    };
    return liste;
}

bool gesetzoderhilfe(const std::string& beschriftung) {
    static const std::regex muster("§|Hilfe|[Gg]esetz|[Vv]erordnung|Rechengrößen|EStG|SGB|Vorschrift");
    return std::regex_search(beschriftung, muster);
}

class Gesetzesknopftest : public test::Programmtest {};

TEST_F(Gesetzesknopftest, JederGesetzesUndHilfeknopfFuehrtZuEinerSeite) {
    ASSERT_NO_FATAL_FAILURE(starten(true));
    // The link list the program ships.
    std::filesystem::copy_file(std::filesystem::path(VERDANTO_PROGRAMMDATEN) / linklistename,
                               programm->zustand.stand.programmpfad / linklistename,
                               std::filesystem::copy_options::overwrite_existing);
    Arbeitsstand& st = programm->zustand.stand;
    st.akteinstellungssatz.herausgeberadresse = zeichenfeld("https://verlag.example/hilfe", 65);
    einstellungenspeichern(st, programm->zustand.dateien);
    // A federal civil servant: the laws of the pages are federal laws.
    Programmzustand& z = programm->zustand;
    z.rechnung.zeilenauswahl[2] = 3;
    z.rechnung.zeilenauswahl[4] = 0;
    programm->rechner.monatberechnen(z);
    programm->bildschirm.bildschirmaktualisieren(z);
    fenster().show();
    test::ereignisseabarbeiten();

    std::vector<std::string> befunde;
    std::set<std::string> geklickt;
    std::map<std::string, std::string> adressen;
    for (int code : programm->tablett.seiten().codes()) {
        fenster().tablettseitezeigen(code);
        test::ereignisseabarbeiten();
        if (seitencode() != code) continue; // the page refused for this case
        std::vector<std::string> knöpfe;
        for (auto* k : offeneseite().findChildren<ui::Befehlsknopf*>())
            if (k->isVisible() && gesetzoderhilfe(k->beschriftung()))
                knöpfe.push_back(k->objectName().toStdString());
        for (const std::string& name : knöpfe) {
            fenster().tablettseitezeigen(code);
            test::ereignisseabarbeiten();
            auto* k = seitencode() == code
                          ? offeneseite().findChild<ui::Befehlsknopf*>(QString::fromStdString(name))
                          : nullptr;
            if (!k) continue;
            const std::string beschriftung(trimmen(k->beschriftung()));
            meldungen.aufrufe.clear();
            geöffneteseiten.clear();
            klicken(*k);
            test::ereignisseabarbeiten();
            const std::string wo = "Seite " + std::to_string(code) + " „" + beschriftung + "“";
            geklickt.insert(wo);
            const bool nichtfertig =
                std::any_of(meldungen.aufrufe.begin(), meldungen.aufrufe.end(), [](const auto& a) {
                    return a.text.find("noch nicht fertig") != std::string::npos;
                });
            if (nichtfertig && !ohneamtlicheseite().contains({code, beschriftung}))
                befunde.push_back(wo + ": noch nicht fertig");
            if (!geöffneteseiten.empty()) adressen[wo] = geöffneteseiten.front();
            for (const std::string& a : geöffneteseiten)
                if (a.rfind("https://", 0) != 0) befunde.push_back(wo + ": " + a);
            if (!nichtfertig && geöffneteseiten.empty())
                befunde.push_back(
                    wo + ": keine Seite und keine Meldung" +
                    (meldungen.aufrufe.empty() ? std::string() : " (" + meldungen.letztertext() + ")"));
        }
        programm->tablett.anzeige().schliessen();
        test::ereignisseabarbeiten();
    }
    EXPECT_TRUE(befunde.empty()) << [&] {
        std::string s;
        for (const auto& b : befunde)
            s += b + "\n";
        return s;
    }();
    // The laws the publisher's server used to hold open on the federal law portal.
    const std::string portal = "https://www.gesetze-im-internet.de/";
    EXPECT_EQ(adressen["Seite 84 „Bundeskindergeldgesetz“"], portal + "bkgg_1996/");
    EXPECT_EQ(adressen["Seite 63 „RV §§“"], portal + "sgb_6/__158.html");
    EXPECT_EQ(adressen["Seite 63 „Rechengrößen 2019“"], portal + "svbezgrv_2019/");
    std::string alle;
    for (const auto& g : geklickt)
        alle += g + "\n";
    RecordProperty("geklickt", alle);
}

// Every web button of every option box, clicked on the program as a user clicks it: the law opens
// on the federal portal, the manual pages and the ordinance on the publisher's server through the
// link router, and only a fund whose address is not known says that none is stored. Every relation
// of line 4 in every state of line 2 is looked at; each different box with web buttons is clicked
// through, and each shows every button the program gives it.
TEST_F(Gesetzesknopftest, JederKnopfDerAuswahlkaestenFuehrtZuEinerSeite) {
    ASSERT_NO_FATAL_FAILURE(starten(true));
    Arbeitsstand& st = programm->zustand.stand;
    const std::string verlag = "https://verlag.example/hilfe";
    st.akteinstellungssatz.herausgeberadresse = zeichenfeld(verlag, 65);
    einstellungenspeichern(st, programm->zustand.dateien);
    Programmzustand& z = programm->zustand;
    fenster().show();
    test::ereignisseabarbeiten();
    // Funds the program has no address for; their buttons say so.
    const std::set<std::string> ohneadresse = {"",
                                               "Kommunaler Versorgungsverband Baden-Württemberg",
                                               "Kommunaler Versorgungsverband Meckl.-Vorp.",
                                               "Versorgungsausgleichskasse Schleswig-Holstein",
                                               "Kommunaler Versorgungsverband Brandenburg",
                                               "Versorgungskasse für die Beamten der Gemeinden",
                                               "Beamtenversorgungskasse Kurhessen-Waldeck",
                                               "Kommunalbeamten-Versorgungskasse Nassau",
                                               "Niedersächsische Versorgungskasse",
                                               "Versorgungskasse Oldenburg",
                                               "Rheinische Versorgungskassen",
                                               "Westfälisch-Lippische Versorgungskasse",
                                               "Pfälzische Pensionsanstalt",
                                               "Ruhegehaltskasse Saarland",
                                               "Kommunaler Versorgungsverband Sachsen",
                                               "Kommunaler Versorgungsverband Thüringen"};
    std::vector<std::string> befunde;
    std::map<std::string, std::string> adressen;
    int geklickt = 0;
    std::string unerreichbar; // boxes whose line the main window does not show for that case
    const auto kastenprüfen = [&](int zeile, int land, int dv, std::size_t erwartet) {
        const std::string zname = "z" + std::to_string(zeile);
        const std::string fall = " (Verhältnis " + std::to_string(dv) + ")";
        auto* knopf = fenster().findChild<QWidget*>(QString::fromStdString(zname));
        if (!knopf || !knopf->isVisible()) {
            unerreichbar += "Zeile " + std::to_string(zeile) + ", Land " + std::to_string(land) + fall + "\n";
            return;
        }
        std::size_t gesehen = 0;
        for (int b = 0; b < 4; ++b) {
            programm->tablett.anzeige().schliessen();
            klicken(*knopf);
            test::ereignisseabarbeiten();
            if (!element("Kcombo").isVisible()) {
                befunde.push_back("Zeile " + std::to_string(zeile) + ", Land " + std::to_string(land) + fall +
                                  ": der Kasten öffnet nicht (" + meldungen.letztertext() + ")");
                return;
            }
            auto& w = element<ui::Befehlsknopf>("zgridwww" + std::to_string(b));
            if (!w.isVisible()) continue;
            ++gesehen;
            const std::string beschriftung(trimmen(w.beschriftung()));
            const std::string wo = "Zeile " + std::to_string(zeile) + ", Land " + std::to_string(land) +
                                   " „" + beschriftung + "“";
            meldungen.aufrufe.clear();
            geöffneteseiten.clear();
            klicken(w);
            test::ereignisseabarbeiten();
            ++geklickt;
            const bool ohne = meldungen.letztertext().find("keine Internetadresse") != std::string::npos;
            if (ohne && !ohneadresse.contains(beschriftung))
                befunde.push_back(wo + fall + ": keine Internetadresse");
            if (!geöffneteseiten.empty()) adressen.emplace(wo, geöffneteseiten.front());
            for (const std::string& a : geöffneteseiten)
                if (a.rfind("https://", 0) != 0) befunde.push_back(wo + fall + ": " + a);
            if (!ohne && geöffneteseiten.empty())
                befunde.push_back(wo + fall + ": keine Seite (" + meldungen.letztertext() + ")");
        }
        if (gesehen != erwartet)
            befunde.push_back("Zeile " + std::to_string(zeile) + ", Land " + std::to_string(land) + fall +
                              ": " + std::to_string(gesehen) + " von " + std::to_string(erwartet) +
                              " Knöpfen sichtbar");
    };
    const auto fallsetzen = [&](int land, int dv) {
        programm->tablett.anzeige().schliessen();
        z.rechnung.zeilenauswahl[2] = static_cast<std::int16_t>(land);
        z.rechnung.zeilenauswahl[4] = static_cast<std::int16_t>(dv);
        programm->rechner.monatberechnen(z);
        programm->bildschirm.bildschirmaktualisieren(z);
        test::ereignisseabarbeiten();
    };
    // Every box with web buttons in every state of line 2 and every relation of line 4, as the
    // program builds it; one case of each different set of buttons and layout is clicked through.
    struct Vertreter {
        int zeile, land, dv;
        std::size_t knöpfe;
    };
    std::map<std::string, Vertreter> kästen;
    const int länder = programm->bildschirm.zeilen().listen[2].größe();
    const int verhältnisse = programm->bildschirm.zeilen().listen[4].größe();
    ASSERT_GT(länder, 1);
    ASSERT_GT(verhältnisse, 1);
    for (int dv = 0; dv < verhältnisse; ++dv)
        for (int land = 0; land < länder; ++land) {
            fallsetzen(land, dv);
            Kastenfall f{z.rechnung, programm->bildschirm.zeilen()};
            f.arbeitsjahr = z.stand.arbeitsjahr;
            f.fallanzahl = z.stand.fallanzahl;
            f.farbtabelle = z.parameter.farbtabelle;
            for (int zeile = 0; zeile <= 55; ++zeile) {
                const Auswahlkasten k = auswahlkastenaufbauen(zeile, f);
                if (k.art != Kastenart::kasten || k.knöpfe.empty()) continue;
                std::string schlüssel = std::to_string(zeile) + "|" + std::to_string(k.reihen.size()) + "|" +
                                        std::to_string(static_cast<int>(k.lage.art)) + "|" +
                                        std::to_string(static_cast<int>(k.seite));
                for (const Webknopf& w : k.knöpfe)
                    schlüssel += "|" + w.beschriftung + ">" + w.adresse + w.seite.linkcode + w.seite.pfad;
                // A button without caption offers nothing and is not shown.
                const auto gezeigt = std::count_if(k.knöpfe.begin(), k.knöpfe.end(),
                                                   [](const Webknopf& w) { return !w.beschriftung.empty(); });
                kästen.emplace(schlüssel, Vertreter{zeile, land, dv, static_cast<std::size_t>(gezeigt)});
            }
        }
    for (const auto& [schlüssel, v] : kästen) {
        fallsetzen(v.land, v.dv);
        kastenprüfen(v.zeile, v.land, v.dv, v.knöpfe);
    }
    RecordProperty("unerreichbar", unerreichbar);
    programm->tablett.anzeige().schliessen();
    EXPECT_GT(geklickt, 0);
    EXPECT_TRUE(befunde.empty()) << [&] {
        std::string s;
        for (const auto& b : befunde)
            s += b + "\n";
        return s;
    }();
    EXPECT_EQ(adressen["Zeile 25, Land 2 „Versorgungsrücklagegesetz des Bundes“"],
              "https://www.gesetze-im-internet.de/versr_cklg/");
    EXPECT_EQ(adressen["Zeile 25, Land 8 „Versorgungsrücklagegesetz des Bundes“"],
              "https://www.gesetze-im-internet.de/versr_cklg/");
    EXPECT_EQ(adressen["Zeile 25, Land 15 „Versorgungsrücklagegesetz des Bundes“"],
              "https://www.gesetze-im-internet.de/versr_cklg/");
    // The manual's pages are the same in every state.
    const auto adresse = [&](int zeile, const std::string& beschriftung) {
        for (const auto& [wo, a] : adressen)
            if (wo.starts_with("Zeile " + std::to_string(zeile) + ", ") &&
                wo.ends_with("„" + beschriftung + "“"))
                return a;
        return std::string();
    };
    EXPECT_EQ(adresse(0, "Hinweis zum Schutz personenbezogener Daten"), verlag + "/manual/163.htm");
    EXPECT_EQ(adresse(22, "Ausführliche Erläuterung"), verlag + "/manual/51.htm");
    EXPECT_EQ(adressen["Zeile 25, Land 14 „Pensionsfonds-ZuführungsVO Sachsen-Anhalt“"],
              verlag + "/Pensionsfondsgesetz/PZVO-SA.htm");
}

} // namespace
} // namespace verdanto
