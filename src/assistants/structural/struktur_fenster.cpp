#include "assistants/structural/struktur_fenster.h"

#include "basis/meldungen.h"
#include "basis/textfeld.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/optionsknopf.h"
#include "platform/ui/rahmen.h"
#include "platform/ui/tafel.h"
#include "platform/ui/rollinhalt.h"

#include <array>

namespace verdanto {

namespace {

constexpr Farbwert fensterfarbe = rgbfarbe(238, 238, 238);
constexpr Farbwert hellgelb = rgbfarbe(255, 255, 192);
constexpr Farbwert gewähltohne = rgbfarbe(221, 221, 221);
constexpr Farbwert titelgrau = rgbfarbe(128, 128, 128);
constexpr Farbwert titelrot = rgbfarbe(255, 0, 0);

constexpr int fensterbreite = 16200;
constexpr int fensterhöhe = 10200;

template <class T>
T& anlegen(QWidget* eltern, const std::string& name, int links, int oben, int breite, int höhe) {
    auto* e = new T(eltern);
    e->setObjectName(QString::fromStdString(name));
    e->lagesetzen(links, oben, breite, höhe);
    e->schriftartsetzen("Arial");
    e->schriftgrößesetzen(8);
    // Black of its own: a frame's caption colour must not pass to its options.
    e->schriftfarbesetzen(textschwarz);
    return *e;
}

template <class T> T& finden(const QWidget* fenster, const std::string& name) {
    return *fenster->findChild<T*>(QString::fromStdString(name));
}

ui::Bezeichnung& etikett(QWidget* eltern, const std::string& name, const std::string& text, int links,
                         int oben, int breite, int höhe = 240) {
    auto& b = anlegen<ui::Bezeichnung>(eltern, name, links, oben, breite, höhe);
    b.beschriftungsetzen(text);
    b.zeilenumbruchsetzen(true);
    b.durchsichtigsetzen(true);
    return b;
}

ui::Rahmen& rahmen(QWidget* eltern, const std::string& name, const std::string& text, int links, int oben,
                   int breite, int höhe) {
    auto& r = anlegen<ui::Rahmen>(eltern, name, links, oben, breite, höhe);
    r.beschriftungsetzen(text);
    r.fettsetzen(true);
    return r;
}

std::string n(const char* stamm, int i) {
    return stamm + std::to_string(i);
}

// The option of a group with index i, colour and check as the model says.
void optionzeigen(ui::Optionsknopf& o, bool an, Farbwert farbe) {
    if (o.wert() != an) o.wertsetzen(an);
    o.hintergrundfarbesetzen(farbe);
}

} // namespace

Strukturfenster::Strukturfenster(std::vector<std::string> fallnamen, const std::filesystem::path& datenpfad,
                                 Meldungen& meldungen, Wege wege, QWidget* eltern)
    : ui::Fenster(eltern), fallnamen_(std::move(fallnamen)), tabelle_(datenpfad), meldungen_(meldungen),
      wege_(std::move(wege)) {
    setObjectName("Struktur");
    beschriftungsetzen("Strukturausgleich aus der Überleitung in den TVöD (ohne Gewähr)");
    aufbauen();
    setGeometry(eigenermassstab().rechteck(300, 300, fensterbreite, fensterhöhe));
    // Wider than a laptop's screen: there it scrolls.
    ui::rollbarmachen(*this);
    beientladen = [this] {
        if (wege_.beigeschlossen) wege_.beigeschlossen();
        return false;
    };
    if (!tabelle_.vorhanden())
        meldungen_.meldung(tabelle_.fehler(), Knoepfe::ok, Symbol::ausruf, "Strukturausgleich");
}

Strukturfenster::~Strukturfenster() = default;

// The whole content, also what lies scrolled out of view on a small screen.
QImage Strukturfenster::bild() {
    return ui::ganzesbild(*this);
}

std::string Strukturfenster::fallname() const {
    return fall_ >= 1 && static_cast<std::size_t>(fall_) <= fallnamen_.size()
               ? getrimmt(fallnamen_[fall_ - 1])
               : "";
}

void Strukturfenster::aufbauen() {
    hintergrundfarbesetzen(fensterfarbe);
    auto& liste = anlegen<ui::Auswahlliste>(this, "Combo1", 120, 120, 4200, 315);
    for (const auto& name : fallnamen_)
        liste.hinzufügen(getrimmt(name));
    liste.beiklick = [this, &liste] {
        if (!füllen_ && liste.listenindex() >= 0) fallladen(liste.listenindex() + 1);
    };
    etikett(this, "Label2", "Bitte gehen Sie der Reihe nach vor (von 1. bis 7.). ", 4500, 150, 4200)
        .fettsetzen(true);
    auto& rot =
        etikett(this, "Label3", "Bei Feldern mit roter Überschrift fehlt die Auswahl.", 8800, 150, 4500);
    rot.schriftfarbesetzen(titelrot);

    auto& status = rahmen(this, "SSFrame1", "Status am Überleitungszeitpunkt", 120, 550, 10700, 8750);

    auto& dienst = rahmen(&status, "SSFrame3", "1. Dienstverhältnis", 120, 1500, 2600, 1450);
    for (int i = 4; i <= 7; ++i) {
        auto& o = anlegen<ui::Optionsknopf>(&dienst, n("Dienst", i), 120, 270 + (i - 4) * 270, 2300, 250);
        o.beschriftungsetzen(strukturdienstname(i));
        o.beiklick = [this, i] {
            if (füllen_) return;
            auswahl_.dienstwahl = i;
            auswahl_.gewählt.dienst = true;
            tabelle_.listestarten(i);
            neuberechnen();
        };
    }

    auto& eg = rahmen(&status, "SSFrame2", "", 120, 300, 10400, 1100);
    for (int i = 0; i < egruppenanzahl; ++i) {
        const int x = 120 + i * 600;
        auto& t = anlegen<ui::Tafel>(&eg, n("Enummer", i), x, 300, 560, 330);
        t.aussenkantesetzen(ui::Kante::erhaben);
        t.fettsetzen(true);
        auto& o = anlegen<ui::Optionsknopf>(&eg, n("Egruppe", i), x + 180, 700, 300, 300);
        const auto klick = [this, i] {
            if (füllen_) return;
            wählen(auswahl_.egruppenwahl, auswahl_.gewählt.egruppe, i);
        };
        o.beiklick = klick;
        t.beiklick = klick;
    }

    auto& gebiet = rahmen(&status, "SSFrame6", "3. Tarifgebiet", 120, 3050, 2600, 1200);
    for (int i = 0; i <= 1; ++i) {
        auto& o = anlegen<ui::Optionsknopf>(&gebiet, n("Gebiet", i), 120, 270 + i * 270, 2300, 250);
        o.beschriftungsetzen(i == 0 ? "West" : "Ost");
        o.beiklick = [this, i] {
            if (!füllen_) wählen(auswahl_.gebietwahl, auswahl_.gewählt.gebiet, i);
        };
    }
    etikett(&gebiet, "Ostanp", "jeweiliger (!) Ost- Anpassungssatz", 420, 800, 2100, 380);

    auto& zuschlag = rahmen(&status, "SSFrame4", "4. Ortszuschlag", 120, 4350, 2600, 1700);
    for (int i = 1; i <= 2; ++i) {
        auto& o = anlegen<ui::Optionsknopf>(&zuschlag, n("zuschlag", i), 120, 270 + (i - 1) * 270, 1000, 250);
        o.beschriftungsetzen(i == 1 ? "Stufe 1" : "Stufe 2");
        o.beiklick = [this, i] {
            if (füllen_) return;
            // The halving is only possible with Stufe 2.
            if (i == 1) auswahl_.halbierungswahl = 1;
            wählen(auswahl_.zuschlagwahl, auswahl_.gewählt.zuschlag, i);
        };
    }
    auto& halb = anlegen<ui::Kontrollkasten>(&zuschlag, "Halbierung", 1100, 540, 1450, 250);
    halb.beschriftungsetzen("Eheg. im öff.D.");
    halb.beiklick = [this, &halb] {
        if (füllen_) return;
        if (halb.wert()) {
            auswahl_.halbierungswahl = 2;
            auswahl_.zuschlagwahl = 2;
            auswahl_.gewählt.zuschlag = true;
        } else {
            auswahl_.halbierungswahl = 1;
        }
        neuberechnen();
    };
    etikett(&zuschlag, "Label4", "nach den tatsäch- lichen Verhältnissen bei In-Kraft-Treten des TVÜ", 120,
            850, 2400, 700);

    etikett(&status, "Label1",
            "Nur weiß hinterlegte Optionsfelder führen zu einem Strukturaus- gleich. Aber nicht für jede "
            "Kombination "
            "der weiß hinterlegten Optionsfelder ist ein Strukturausgleich festgelegt.",
            120, 6200, 2600, 1500);

    auto& vg = rahmen(&status, "SSFrame5", "5. Verg. Gr.,", 2850, 1500, 2500, 7100);
    etikett(&vg, "Label5", "in die originär eingruppiert wurde", 120, 250, 2300, 450);
    for (int i = 0; i < vgruppenanzahl; ++i) {
        auto& o = anlegen<ui::Optionsknopf>(&vg, n("Vgruppe", i), 120, 700 + i * 315, 2250, 280);
        o.beiklick = [this, i] {
            if (!füllen_) wählen(auswahl_.vgruppenwahl, auswahl_.gewählt.vgruppe, i);
        };
    }
    auto& auf = rahmen(&status, "SSFrame8", "6. mit Aufstieg", 5450, 1500, 2600, 7100);
    for (int i = 0; i < aufstiegsanzahl; ++i) {
        auto& o = anlegen<ui::Optionsknopf>(&auf, n("Aufstieg", i), 120, 300 + i * 480, 2400, 440);
        o.beiklick = [this, i] {
            if (!füllen_) wählen(auswahl_.aufstiegwahl, auswahl_.gewählt.aufstieg, i);
        };
    }
    auto& stufe = rahmen(&status, "SSFrame7", "7. aus Stufe", 8150, 1500, 2400, 7100);
    etikett(&stufe, "Label6", "bei In-Kraft-Treten des TVÜ", 120, 250, 2200, 250);
    for (int i = 0; i < stufenanzahl; ++i) {
        auto& o = anlegen<ui::Optionsknopf>(&stufe, n("SStufe", i), 120, 550 + i * 400, 2200, 360);
        o.beiklick = [this, i] {
            if (!füllen_) wählen(auswahl_.stufenwahl, auswahl_.gewählt.stufe, i);
        };
    }

    auto& plan = rahmen(this, "SSFrame9", "= Strukturausgleich", 10950, 550, 5100, 8750);
    const std::array<const char*, 3> köpfe{"Jahr", "monatl.", "im Jahr"};
    const std::array<const char*, 3> spalten{"Jahrspalte", "Monatspalte", "Gesamtspalte"};
    const std::array<int, 3> links{120, 1350, 2950}, breiten{1200, 1550, 1900};
    for (int s = 0; s < 3; ++s)
        for (int r = 0; r <= 16; ++r) {
            auto& t = anlegen<ui::Tafel>(&plan, n(spalten[static_cast<std::size_t>(s)], r),
                                         links[static_cast<std::size_t>(s)], 300 + r * 285,
                                         breiten[static_cast<std::size_t>(s)], 270);
            t.schriftgrößesetzen(9);
            t.aussenkantesetzen(r == 0 ? ui::Kante::keine : ui::Kante::vertieft);
            t.ausrichtungsetzen(s == 0 ? ui::Ausrichtung::mitte : ui::Ausrichtung::rechts);
            if (r == 0) {
                t.beschriftungsetzen(köpfe[static_cast<std::size_t>(s)]);
                t.fettsetzen(true);
            }
        }
    etikett(&plan, "monatlich", "", 1350, 5180, 3500);
    auto& ergebnis = etikett(&plan, "Ergebnis", "", 120, 5500, 4800, 300);
    ergebnis.fettsetzen(true);
    ergebnis.zeilenumbruchsetzen(true);
    ergebnis.schriftgrößesetzen(10);
    etikett(&plan, "Keinaufstieg", "", 120, 5850, 4800).schriftfarbesetzen(titelrot);
    etikett(&plan, "ab2009", ab2009text, 120, 6100, 4800).schriftfarbesetzen(titelrot);
    etikett(&plan, "zahlungsende",
            "Wenn der Wegfall des Strukturausgleichs nicht mit einem Stufenaufstieg zusammenfällt, wird er "
            "bis zum "
            "nächsten Stufenaufstieg weitergezahlt, nicht jedoch beim Aufstieg in die Endstufe.",
            120, 6350, 4800, 720);
    etikett(
        &plan, "Höhergruppierung",
        "Bei Höhergruppierungen wird der Unterschiedsbetrag zum bisherigen Entgelt auf den Strukturausgleich "
        "angerechnet.",
        120, 7100, 4800, 480);
    etikett(&plan, "Hinweis",
            "AUSSERTARIFLICH:\nAuch in der durch Aufstieg erreichten Verg.Gr. steht der Strukturausgleich "
            "zu, wenn "
            "die Stufe zutrifft.",
            120, 7650, 4800, 700);

    struct Knopf {
        const char* name;
        const char* text;
    };
    const std::array<Knopf, 6> knöpfe{{{"Speichern", "Speichern"},
                                       {"Drucken", "Drucken"},
                                       {"SSCommand1", "Hinweise zu § 12"},
                                       {"TVÜVKA", "Liste"},
                                       {"Hilfe", "Hilfe"},
                                       {"Schließen", "Schließen"}}};
    for (std::size_t k = 0; k < knöpfe.size(); ++k) {
        auto& b = anlegen<ui::Befehlsknopf>(this, knöpfe[k].name, 120 + static_cast<int>(k) * 2150, 9450,
                                            2000, 420);
        b.beschriftungsetzen(knöpfe[k].text);
    }
    auto& speichern = finden<ui::Befehlsknopf>(this, "Speichern");
    knopffarbe_ = speichern.farbstand();
    speichern.tipptextsetzen("Grün = Änderungen sind noch nicht gespeichert.");
    speichern.beiklick = [this] { this->speichern(); };
    finden<ui::Befehlsknopf>(this, "Drucken").beiklick = [this] {
        if (wege_.drucken) wege_.drucken();
    };
    finden<ui::Befehlsknopf>(this, "Hilfe").beiklick = [this] {
        if (wege_.link) wege_.link("110", "S/Strukturausgleich", 0);
    };
    finden<ui::Befehlsknopf>(this, "SSCommand1").beiklick = [this] {
        if (!wege_.link) return;
        const int d = auswahl_.dienstwahl;
        if (d == 4)
            wege_.link("157", "", 662);
        else if (d == 5)
            wege_.link("154", "", 663);
        else
            wege_.link("141", "", 664);
    };
    finden<ui::Befehlsknopf>(this, "TVÜVKA").beiklick = [this] {
        if (!wege_.link) return;
        const int d = auswahl_.dienstwahl;
        if (d == 4)
            wege_.link("157", "", 665);
        else if (d == 5)
            wege_.link("154", "", 666);
        else
            wege_.link("141", "", d == 7 ? 668 : 667);
    };
    finden<ui::Befehlsknopf>(this, "Schließen").beiklick = [this] { entladen(); };
}

void Strukturfenster::fallwählen(int fall) {
    auto& liste = finden<ui::Auswahlliste>(this, "Combo1");
    if (fall < 1 || fall > liste.anzahl()) fall = 1;
    if (liste.listenindex() == fall - 1) {
        fallladen(fall);
    } else {
        füllen_ = false;
        liste.listenindexsetzen(fall - 1);
    }
}

void Strukturfenster::fallladen(int fall) {
    fall_ = fall;
    satz_ = wege_.stammsatzlesen ? wege_.stammsatzlesen(fall) : Stammsatz{};
    // Every option off, the colours as before any marking.
    farben_.gebiet.fill(markierungweiß);
    farben_.zuschlag.fill(markierungweiß);
    farben_.egruppe.fill(fensterfarbe);
    farben_.enummer.fill(fensterfarbe);
    farben_.vgruppe.fill(fensterfarbe);
    farben_.aufstieg.fill(fensterfarbe);
    farben_.sstufe.fill(fensterfarbe);
    const Strukturdaten daten = strukturdatenholen(satz_, auswahl_);
    if (daten.ortszuschlagzurückgesetzt)
        meldungen_.meldung(ortszuschlagmeldungtext, Knoepfe::ok, Symbol::keins, ortszuschlagmeldungtitel);
    tabelle_.listestarten(auswahl_.dienstwahl);
    neuberechnen();
}

void Strukturfenster::wählen(int& wert, bool& gewählt, int index) {
    wert = index;
    gewählt = true;
    neuberechnen();
}

void Strukturfenster::neuberechnen() {
    optionen_ = strukturoptionen(auswahl_);
    plan_ = strukturberechnen(auswahl_, tabelle_, optionen_.aufstiegsichtbar[5]);
    if (auswahl_.gewählt.dienst)
        strukturmarkieren(markierungstabelle(auswahl_.dienstwahl), auswahl_, fensterfarbe, farben_);
    anzeigen();
}

void Strukturfenster::anzeigen() {
    füllen_ = true;
    const Strukturauswahl& a = auswahl_;
    const auto& g = a.gewählt;
    const auto titel = [this](const char* rahmenname, bool grau) {
        finden<ui::Rahmen>(this, rahmenname).schriftfarbesetzen(grau ? titelgrau : titelrot);
    };
    // A chosen option is light yellow when it can lead to a compensation, a darker grey otherwise.
    const auto gewähltfarbe = [](Farbwert markiert) {
        return markiert == markierungweiß ? hellgelb : gewähltohne;
    };

    // Step 1.
    for (int i = 4; i <= 7; ++i) {
        const bool an = g.dienst && a.dienstwahl == i;
        optionzeigen(finden<ui::Optionsknopf>(this, n("Dienst", i)), an, an ? hellgelb : markierungweiß);
    }
    titel("SSFrame3", g.dienst);

    // Step 2.
    finden<ui::Rahmen>(this, "SSFrame2").beschriftungsetzen(optionen_.egruppenrahmen);
    for (int i = 0; i < egruppenanzahl; ++i) {
        const bool an = g.egruppe && a.egruppenwahl == i;
        auto& o = finden<ui::Optionsknopf>(this, n("Egruppe", i));
        auto& t = finden<ui::Tafel>(this, n("Enummer", i));
        optionzeigen(o, an, an ? hellgelb : farben_.egruppe[i]);
        t.hintergrundfarbesetzen(an ? hellgelb : farben_.enummer[i]);
        t.aussenkantesetzen(an ? ui::Kante::vertieft : ui::Kante::erhaben);
        t.beschriftungsetzen(optionen_.enummer[i]);
        o.sichtbarsetzen(optionen_.egruppesichtbar[i]);
        t.sichtbarsetzen(optionen_.egruppesichtbar[i]);
    }
    titel("SSFrame2", g.egruppe);

    // Step 3.
    for (int i = 0; i <= 1; ++i) {
        const bool an = g.gebiet && a.gebietwahl == i;
        optionzeigen(finden<ui::Optionsknopf>(this, n("Gebiet", i)), an, an ? hellgelb : markierungweiß);
    }
    finden<ui::Optionsknopf>(this, "Gebiet1").beschriftungsetzen(optionen_.ost);
    finden<ui::Bezeichnung>(this, "Ostanp").sichtbarsetzen(optionen_.ostanpassung);
    titel("SSFrame6", g.gebiet);

    // Step 4.
    bool zuschlaggrau = false;
    for (int i = 1; i <= 2; ++i) {
        const bool an = g.zuschlag && a.zuschlagwahl == i;
        const Farbwert markiert = farben_.zuschlag[static_cast<std::size_t>(i)];
        if (an) zuschlaggrau = markiert == markierungweiß;
        optionzeigen(finden<ui::Optionsknopf>(this, n("zuschlag", i)), an,
                     an ? (markiert == markierungweiß ? hellgelb : fensterfarbe) : markiert);
    }
    auto& halb = finden<ui::Kontrollkasten>(this, "Halbierung");
    halb.wertsetzen(a.halbierungswahl == 2);
    halb.hintergrundfarbesetzen(a.halbierungswahl == 2 ? hellgelb : markierungweiß);
    titel("SSFrame4", zuschlaggrau);

    // Steps 5 to 7.
    for (int i = 0; i < vgruppenanzahl; ++i) {
        auto& o = finden<ui::Optionsknopf>(this, n("Vgruppe", i));
        const bool an = g.vgruppe && a.vgruppenwahl == i;
        o.beschriftungsetzen(optionen_.vgruppe[i]);
        o.sichtbarsetzen(optionen_.vgruppesichtbar[i]);
        optionzeigen(o, an, an ? gewähltfarbe(farben_.vgruppe[i]) : farben_.vgruppe[i]);
    }
    titel("SSFrame5", g.vgruppe);
    bool aufstieggrau = false, stufegrau = false;
    for (int i = 0; i < aufstiegsanzahl; ++i) {
        auto& o = finden<ui::Optionsknopf>(this, n("Aufstieg", i));
        const bool an = g.aufstieg && a.aufstiegwahl == i;
        if (an) aufstieggrau = farben_.aufstieg[i] == markierungweiß;
        o.beschriftungsetzen(optionen_.aufstieg[i]);
        o.sichtbarsetzen(optionen_.aufstiegsichtbar[i]);
        optionzeigen(o, an, an ? gewähltfarbe(farben_.aufstieg[i]) : farben_.aufstieg[i]);
    }
    titel("SSFrame8", aufstieggrau);
    for (int i = 0; i < stufenanzahl; ++i) {
        auto& o = finden<ui::Optionsknopf>(this, n("SStufe", i));
        const bool an = g.stufe && a.stufenwahl == i;
        if (an) stufegrau = farben_.sstufe[i] == markierungweiß;
        o.beschriftungsetzen(optionen_.sstufe[i]);
        o.sichtbarsetzen(optionen_.sstufesichtbar[i]);
        optionzeigen(o, an, an ? gewähltfarbe(farben_.sstufe[i]) : farben_.sstufe[i]);
    }
    titel("SSFrame7", stufegrau);

    // The schedule.
    for (int r = 1; r <= 16; ++r) {
        const auto& z = plan_.zeilen[static_cast<std::size_t>(r - 1)];
        auto& j = finden<ui::Tafel>(this, n("Jahrspalte", r));
        auto& m = finden<ui::Tafel>(this, n("Monatspalte", r));
        auto& s = finden<ui::Tafel>(this, n("Gesamtspalte", r));
        j.beschriftungsetzen(z.jahr);
        m.beschriftungsetzen(z.monat);
        s.beschriftungsetzen(z.gesamt);
        j.hintergrundfarbesetzen(z.jahrfarbe);
        m.hintergrundfarbesetzen(z.monatfarbe);
        s.hintergrundfarbesetzen(z.gesamtfarbe);
        j.sichtbarsetzen(z.jahrsichtbar);
        m.sichtbarsetzen(z.monatsichtbar);
        s.sichtbarsetzen(z.gesamtsichtbar);
    }
    finden<ui::Bezeichnung>(this, "monatlich").beschriftungsetzen(optionen_.monatlich);
    // The note on a table that is not held takes two lines; the hint on promotions moves below it
    // (no record was found, so the note on March 2009 is hidden).
    finden<ui::Bezeichnung>(this, "Ergebnis").beschriftungsetzen(plan_.ergebnis);
    finden<ui::Bezeichnung>(this, "Ergebnis").höhesetzen(plan_.tabellefehlt ? 560 : 300);
    finden<ui::Bezeichnung>(this, "Keinaufstieg").beschriftungsetzen(plan_.keinaufstieg);
    finden<ui::Bezeichnung>(this, "Keinaufstieg").obensetzen(plan_.tabellefehlt ? 6100 : 5850);
    finden<ui::Bezeichnung>(this, "ab2009").sichtbarsetzen(plan_.ab2009);
    finden<ui::Bezeichnung>(this, "zahlungsende").sichtbarsetzen(plan_.zahlungsendesichtbar);
    finden<ui::Bezeichnung>(this, "Höhergruppierung").sichtbarsetzen(plan_.höhergruppierungsichtbar);
    finden<ui::Befehlsknopf>(this, "Speichern").hintergrundfarbesetzen(plan_.speichernfarbe);
    füllen_ = false;
}

void Strukturfenster::speichern() {
    if (fall_ < 1 || !wege_.speichern) return;
    // The record as stored now: only the two settings fields change.
    Stammsatz satz = wege_.stammsatzlesen ? wege_.stammsatzlesen(fall_) : satz_;
    strukturausgleichspeichern(auswahl_, satz);
    if (!wege_.speichern(fall_, satz)) return;
    satz_.strukturangaben = satz.strukturangaben;
    satz_.strukturcode = satz.strukturcode;
    if (knopffarbe_) finden<ui::Befehlsknopf>(this, "Speichern").farbstandsetzen(*knopffarbe_);
}

} // namespace verdanto
