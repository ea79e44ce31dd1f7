#include "basis/textfeld.h"
#include "casefiles/benutzerdatei.h"
#include "casefiles/benutzerverteilung.h"
#include "casefiles/jahresdateien.h"
#include "dialog/benutzerseite.h"
#include "dialog/erlaeuterungsseite.h"
#include "dialog/zusatzelemente_ansicht.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"

#include <QPointer>

namespace verdanto {

namespace {

constexpr Farbwert weiß = rgbfarbe(255, 255, 255);
constexpr Farbwert dialoggrund = rgbfarbe(240, 240, 240);

ui::Auswahlliste& bereichsliste(Tablett& t, int k) {
    return t.combo(k);
}
ui::Textfeld& text(Tablett& t, int i) {
    return zusatzelement<ui::Textfeld>(t, ("Text" + std::to_string(i)).c_str());
}
ui::Textfeld& eingabe(Tablett& t, int i) {
    return zusatzelement<ui::Textfeld>(t, ("Eingabe" + std::to_string(i)).c_str());
}
ui::Bezeichnung& hinweis(Tablett& t, int i) {
    return zusatzelement<ui::Bezeichnung>(t, ("Label" + std::to_string(i)).c_str());
}
ui::Bezeichnung& sonderzeichen(Tablett& t) {
    return zusatzelement<ui::Bezeichnung>(t, "Sonderzeichen");
}
ui::Kontrollkasten& serverkasten(Tablett& t, int slot) {
    return zusatzelement<ui::Kontrollkasten>(t, ("Check" + std::to_string(slot)).c_str());
}
ui::Tafel& adminmodus(Tablett& t) {
    return zusatzelement<ui::Tafel>(t, "Adminmodus");
}

// Enter reaches the handler and is not typed into the box.
template <class Handlung> void beienter(ui::Textfeld& feld, Handlung handlung) {
    feld.beitaste = [handlung](int& zeichen) {
        if (zeichen != 13) return;
        zeichen = 0;
        handlung();
    };
}

void knopfsetzen(Tablett& t, int k, const std::string& text, int oben, int links, int breite,
                 int höhe = 350) {
    t.befehl(k).beschriftungsetzen(text);
    t.befehl(k).lagesetzen(links, oben, breite, höhe);
    t.befehl(k).sichtbarsetzen(true);
}

void zeilesetzen(Tablett& t, int i, const std::string& text, int oben, int links, int breite,
                 int höhe = 300) {
    ui::Bezeichnung& z = t.zeile(i);
    z.beschriftungsetzen(text);
    z.lagesetzen(links, oben, breite, höhe);
    z.sichtbarsetzen(true);
}

// The server rows of the page as the folder choice needs them; the dialog may be gone meanwhile.
class Serverzeilen : public Serverseite {
public:
    explicit Serverzeilen(Tablett& t) : t_(&t) {}
    bool verteilen(int slot) override { return t_ && serverkasten(*t_, slot).wert(); }
    void serverzeilesetzen(int slot, const std::string& pfad) override {
        if (t_) t_->zeile(12 + slot).beschriftungsetzen(pfad);
    }
    void neuaufbauen() override {}

private:
    QPointer<Tablett> t_;
};

} // namespace

bool Benutzerseite::administrator(const Tablett& t) const {
    return t.seitencode() == administratorcode;
}

void Benutzerseite::aufbauen(Tablett& t) {
    const Arbeitsstand& st = u_.zustand.stand;
    const auto& programm = st.programmpfad;
    zeilesetzen(t, 0, "U S E R  auswählen", 250, 200, 3500);
    knopfsetzen(t, 9, "Hilfe", 250, 4000, 3000);
    knopfsetzen(t, 7, "Schließen", 250, 7300, 3700, 800);
    t.befehl(7).schriftgrößesetzen(12);
    for (int k = 0; k < 10; ++k) {
        ui::Auswahlliste& l = bereichsliste(t, k);
        l.lagesetzen(200, 600 + 350 * k, 3500, 330);
        l.sichtbarsetzen(true);
        listefüllen(t, k);
        l.beiklick = [this, &t, k] { wählen(t, k); };
        ui::Textfeld& gruppe = text(t, k + 1);
        gruppe.lagesetzen(4000, 650 + 350 * k, 3000, 330);
        gruppe.inhaltsetzen(gruppenbezeichnung(programm, k + 1));
        gruppe.gesperrtsetzen(true);
        gruppe.hintergrundfarbesetzen(dialoggrund);
        gruppe.sichtbarsetzen(true);
        beienter(gruppe, [this, &t, k] { gruppeumbenennen(t, k + 1); });
    }
    zeilesetzen(t, 1, "U S E R  verwalten", 5300, 200, 3500);
    for (int i : {0, 1}) {
        t.zeile(i).schriftgrößesetzen(12);
        t.zeile(i).fettsetzen(true);
    }
    knopfsetzen(t, 6, "Hilfe", 5300, 4000, 3000);
    zeilesetzen(t, 2, "Verdanto-Administrator-Paßwort eingeben", 5600, 200, 5000, 250);
    t.zeile(2).schriftgrößesetzen(8);
    ui::Textfeld& code = text(t, 0);
    code.lagesetzen(200, 5850, 3500, 330);
    code.hintergrundfarbesetzen(weiß);
    code.inhaltsetzen("");
    code.sichtbarsetzen(true);
    beienter(code, [this, &t] {
        if (administrator(t))
            umbenennen(t);
        else
            codeprüfen(t);
    });
    zeilesetzen(t, 22, st.userverzeichnis, 5850, 4000, 3000, 330);
    knopfsetzen(t, 5, "Passwort zurücksetzen", 6300, 200, 3500);
    t.befehl(5).schriftgrößesetzen(8);
    zeilesetzen(t, 23, "", 6300, 4000, 3000, 350);
    t.zeile(23).zeilenumbruchsetzen(true);
    knopfsetzen(t, 1, " S c h u t z  (nur bei User001)", 6700, 200, 3500);
    zeilesetzen(t, 24, schutztext(st.schutzaktiv), 6700, 4000, 3000, 350);
    knopfsetzen(t, 2, "Speichern unter", 7100, 200, 3500);
    zeilesetzen(t, 25, st.datenpfad.string(), 7100, 4000, 3000, 900);
    t.zeile(25).zeilenumbruchsetzen(true);
    knopfsetzen(t, 3, "Userdaten aus der Version 2018 übernehmen", 8100, 200, 6850);
    for (int i : {22, 23, 24, 25})
        t.zeile(i).setFrameShape(QFrame::Box);
    for (int k : {1, 2, 3, 5})
        t.befehl(k).aktivsetzen(false);

    // The password entry, shown when a protected area is chosen.
    const char* hinweise[] = {"Bitte geben Sie Ihr Paßwort in Feld 1 ein:",
                              "Das vorgegebene Passwort lautet:",
                              vorgabepasswort,
                              "Bitte schließen Sie alle Eingaben mit der Eingabe-Taste ab.",
                              "Wenn Sie Ihr Paßwort  ändern möchten, dann tragen Sie Ihr neues Paßwort bitte "
                              "zuerst in das Textfeld 2 ein und zur Bestätigung nochmals in Textfeld 3. Erst "
                              "dann geben Sie Ihr noch aktuelles Paßwort in Textfeld 1 ein.",
                              "Paßwort (max. 35 Zeichen)",
                              "1",
                              "2",
                              "3"};
    constexpr int oben[] = {1240, 1840, 2080, 3010, 3880, 5800, 2365, 5950, 6580};
    for (int i = 0; i <= 8; ++i) {
        ui::Bezeichnung& h = hinweis(t, i);
        h.beschriftungsetzen(hinweise[i]);
        const bool nummer = i >= 6;
        h.lagesetzen(7300, oben[i], nummer ? 250 : 3700, i == 4 ? 1500 : 300);
        h.zeilenumbruchsetzen(i == 4 || i == 3);
        if (i == 3) h.höhesetzen(600);
    }
    sonderzeichen(t).beschriftungsetzen("(keine Umlaute, keine Sonderzeichen)");
    sonderzeichen(t).lagesetzen(8750, 1600, 3500, 250);
    sonderzeichen(t).schriftgrößesetzen(8);
    constexpr int eingabeoben[] = {2410, 6040, 6640};
    for (int i = 1; i <= 3; ++i) {
        ui::Textfeld& e = eingabe(t, i);
        e.lagesetzen(7585, eingabeoben[i - 1], 3400, 350);
        e.maxlängesetzen(35);
        e.kennwortzeichensetzen("*");
        e.hintergrundfarbesetzen(weiß);
    }
    beienter(eingabe(t, 2), [&t] {
        eingabe(t, 3).inhaltsetzen("");
        eingabe(t, 3).fokussetzen();
    });
    beienter(eingabe(t, 3), [&t] {
        eingabe(t, 1).inhaltsetzen("");
        eingabe(t, 1).fokussetzen();
    });
    beienter(eingabe(t, 1), [this, &t] { passwortbestätigen(t); });
    passworteingabezeigen(t, false);
    adminmodus(t).sichtbarsetzen(false);
    gewählt_ = 0;
    t.seitencodesetzen(benutzerauswahlcode);
}

void Benutzerseite::listefüllen(Tablett& t, int gruppe) {
    ui::Auswahlliste& l = bereichsliste(t, gruppe);
    const auto beiklick = std::move(l.beiklick); // filling is no choice
    l.leeren();
    for (const std::string& eintrag : benutzergruppe(u_.zustand.stand.programmpfad, gruppe))
        l.hinzufügen(eintrag);
    l.listenindexsetzen(0);
    l.beiklick = beiklick;
}

void Benutzerseite::passworteingabezeigen(Tablett& t, bool zeigen) {
    for (int i = 0; i <= 8; ++i)
        hinweis(t, i).sichtbarsetzen(zeigen);
    sonderzeichen(t).sichtbarsetzen(zeigen);
    for (int i = 1; i <= 3; ++i) {
        eingabe(t, i).inhaltsetzen("");
        eingabe(t, i).sichtbarsetzen(zeigen);
    }
    if (zeigen) eingabe(t, 1).fokussetzen();
}

void Benutzerseite::wählen(Tablett& t, int gruppe) {
    const int index = bereichsliste(t, gruppe).listenindex();
    if (index < 0) return;
    const int n = 10 * gruppe + index + 1;
    for (int k = 0; k < 10; ++k)
        bereichsliste(t, k).hintergrundfarbesetzen(k == gruppe ? gelb : weiß);
    gewählt_ = n;
    if (administrator(t)) {
        // Chosen for the administration only.
        t.zeile(22).beschriftungsetzen(userverzeichnisbilden(n));
        t.zeile(23).beschriftungsetzen("");
        t.befehl(5).aktivsetzen(n >= 2);
        const std::string eintrag = bereichsliste(t, gruppe).eintrag(index);
        text(t, 0).inhaltsetzen(std::string(trimmen(eintrag.substr(eintrag.find(". ") + 2))));
        text(t, 0).fokussetzen();
        return;
    }
    if (n == 1) {
        u_.meldungen.meldung("Der Speicherbereich des Users 001 ist öffentlich und kann nicht mit einem "
                             "Paßwort geschützt werden.",
                             Knoepfe::ok, Symbol::information, "Öffentlicher Speicherbereich");
        Benutzerseitenumgebung& u = u_;
        if (u.bereichwechseln && u.bereichwechseln(1)) u.zustand.stand.userauswahl = 1;
        t.entladen();
        return;
    }
    passworteingabezeigen(t, true);
}

void Benutzerseite::passwortbestätigen(Tablett& t) {
    const int n = gewählt_;
    const Passwortfolge folge = passwortprüfen(u_.zustand.stand.programmpfad, n, eingabe(t, 1).inhalt(),
                                               eingabe(t, 2).inhalt(), eingabe(t, 3).inhalt(), u_.meldungen);
    switch (folge) {
    case Passwortfolge::falsch:
        passworteingabezeigen(t, false);
        return;
    case Passwortfolge::ungültig:
        eingabe(t, 2).inhaltsetzen("");
        eingabe(t, 3).inhaltsetzen("");
        eingabe(t, 2).fokussetzen();
        return;
    case Passwortfolge::öffnen:
    case Passwortfolge::geändert: {
        Benutzerseitenumgebung& u = u_;
        if (u.bereichwechseln && u.bereichwechseln(n)) u.zustand.stand.userauswahl = n;
        t.entladen();
        return;
    }
    }
}

void Benutzerseite::codeprüfen(Tablett& t) {
    ui::Textfeld& code = text(t, 0);
    switch (netzwerkpasswortprüfen(code.inhalt())) {
    case Netzwerkcode::falschelänge:
        u_.meldungen.meldung("Ihre Eingabe entspricht nicht einem gültigen Netzwerk-Paßwort.", Knoepfe::ok,
                             Symbol::keins, "Sorry ... ");
        code.inhaltsetzen("");
        return;
    case Netzwerkcode::unbekannt:
        return;
    case Netzwerkcode::administrator:
        administratorzeigen(t);
        return;
    }
}

void Benutzerseite::administratorzeigen(Tablett& t) {
    text(t, 0).inhaltsetzen("");
    t.zeile(11).beschriftungsetzen("Bitte oben User auswählen und dann im Textfeld editieren.");
    t.zeile(11).lagesetzen(200, 4400, 6850, 300);
    t.zeile(11).sichtbarsetzen(true);
    t.zeile(22).beschriftungsetzen("Noch kein User ausgewählt.");
    t.zeile(2).beschriftungsetzen("Ausgewählte User-Bezeichnung umbenennen:");
    for (int k : {1, 2, 3})
        t.befehl(k).aktivsetzen(true);
    t.befehl(5).aktivsetzen(false); // until an area is chosen
    ui::Tafel& panel = adminmodus(t);
    panel.beschriftungsetzen(
        "Administrator-Modus:  Ein Zutritt in den Bereich eines Users ist in diesem Modus "
        "nicht möglich.  Dazu wäre ein Schließen und erneutes Öffnen des Fensters "
        "erforderlich.");
    panel.zeilenumbruchsetzen(true);
    panel.ausrichtungsetzen(ui::Ausrichtung::links, ui::Senkrecht::mitte);
    panel.hintergrundfarbesetzen(gelb);
    panel.lagesetzen(7300, 4300, std::max(3700, t.breite() - 7500), 1200);
    panel.sichtbarsetzen(true);
    passworteingabezeigen(t, false);
    for (int j = 1; j <= 10; ++j) {
        text(t, j).gesperrtsetzen(false);
        text(t, j).hintergrundfarbesetzen(weiß);
    }
    serverzeigen(t);
    gewählt_ = 0;
    t.seitencodesetzen(administratorcode);
}

void Benutzerseite::serverzeigen(Tablett& t) {
    const auto& programm = u_.zustand.stand.programmpfad;
    const int breite = std::max(3700, t.breite() - 7500);
    zeilesetzen(t, 3, "Programm-Verzeichnis auf den einzelnen Servern", 5650, 7300, breite);
    t.zeile(3).schriftgrößesetzen(10);
    t.zeile(3).fettsetzen(true);
    zeilesetzen(t, 33, "Zum Ändern bitte aktivieren und draufklicken", 5950, 7300, breite, 250);
    t.zeile(33).schriftgrößesetzen(8);
    for (int i = 0; i < serveranzahl; ++i) {
        const Servereintrag e = servereintrag(programm, i);
        const int oben = 6250 + 330 * i;
        ui::Kontrollkasten& kasten = serverkasten(t, i);
        kasten.beiklick = {};
        kasten.wertsetzen(e.aktiv);
        kasten.lagesetzen(7300, oben, 300, 300);
        kasten.sichtbarsetzen(true);
        kasten.beiklick = [this, &t, i] {
            if (!serveraktivsetzen(u_.zustand.stand.programmpfad, i, serverkasten(t, i).wert(), u_.meldungen))
                serverkasten(t, i).wertsetzen(servereintrag(u_.zustand.stand.programmpfad, i).aktiv);
        };
        zeilesetzen(t, 12 + i, e.pfad, oben, 7600, breite - 300, 300);
        t.zeile(12 + i).setFrameShape(QFrame::Box);
        t.zeile(12 + i).schriftgrößesetzen(8);
    }
}

void Benutzerseite::zeilenklick(Tablett& t, int index) {
    const int slot = index - 12;
    if (!administrator(t) || slot < 0 || slot >= serveranzahl) return;
    if (!serverkasten(t, slot).wert() || !u_.serverordnerwählen) return;
    Serverzeilen zeilen(t);
    u_.serverordnerwählen(slot, zeilen);
}

void Benutzerseite::umbenennen(Tablett& t) {
    const int n = gewählt_;
    if (n < 1) return; // no area chosen: nothing is stored
    ui::Textfeld& feld = text(t, 0);
    if (!bezeichnungschreiben(u_.zustand.stand.programmpfad, n, feld.inhalt(), u_.meldungen)) return;
    feld.inhaltsetzen("");
    const int gruppe = (n - 1) / 10;
    listefüllen(t, gruppe);
    const auto beiklick = std::move(bereichsliste(t, gruppe).beiklick);
    bereichsliste(t, gruppe).listenindexsetzen((n - 1) % 10);
    bereichsliste(t, gruppe).beiklick = beiklick;
    bereichsliste(t, gruppe).hintergrundfarbesetzen(gelb);
}

void Benutzerseite::gruppeumbenennen(Tablett& t, int j) {
    if (!administrator(t)) return;
    if (!bezeichnungschreiben(u_.zustand.stand.programmpfad, 100 + j, text(t, j).inhalt(), u_.meldungen))
        return;
    text(t, j % 10 + 1).fokussetzen();
}

void Benutzerseite::knopf(Tablett& t, int nummer) {
    Arbeitsstand& st = u_.zustand.stand;
    switch (nummer) {
    case 9:
        if (u_.hilfe) u_.hilfe("111", "20375");
        return;
    case 6:
        if (u_.hilfe) u_.hilfe("111", "20357");
        return;
    case 7:
        t.entladen();
        return;
    default:
        break;
    }
    if (!administrator(t)) return;
    switch (nummer) {
    case 5:
        if (gewählt_ >= 2 && passwortzurücksetzen(st.programmpfad, gewählt_, u_.meldungen))
            t.zeile(23).beschriftungsetzen(std::string(" zurückgesetzt auf ") + vorgabepasswort);
        break;
    case 1:
        if (const auto aktiv = schutzumschalten(st.programmpfad, u_.meldungen)) {
            st.schutzaktiv = *aktiv;
            t.zeile(24).beschriftungsetzen(schutztext(*aktiv));
        }
        break;
    case 2:
        // The data folder of the current area; no server entry is touched from here.
        if (u_.speicherortfestlegen) u_.speicherortfestlegen(0);
        break;
    case 3: {
        // Set first: the question and the folder choice must not close the page.
        t.seitencodesetzen(337);
        if (u_.meldungen.meldung(
                "Bei \"Ja\" öffnet sich ein Datei-Explorer.\rBitte wählen Sie darin das "
                "Programmverzeichnis der Version 2018 aus.\r(i.d.R. C:\\Programme\\Verdanto2018)",
                Knoepfe::janein, Symbol::frage,
                "Userbezeichnungen und zugehörige Passwörter aus Version 2018 übernehmen?") != 6 ||
            !u_.speicherortfestlegen) {
            t.seitencodesetzen(administratorcode);
            break;
        }
        const int danach = u_.speicherortfestlegen(337);
        if (t.istentladen()) return;
        t.seitencodesetzen(danach == 337 ? administratorcode : danach);
        for (int k = 0; k < 10; ++k)
            listefüllen(t, k);
        break;
    }
    default:
        break;
    }
}

void benutzerseiteeintragen(Seitenregister& r, Benutzerseitenumgebung& u) {
    r.eintragen(benutzerseitencode, [&u] { return std::make_unique<Benutzerseite>(u); });
}

} // namespace verdanto
