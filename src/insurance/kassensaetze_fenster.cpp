#include "insurance/kassensaetze_fenster.h"

#include "dialog/platzierung.h"
#include "insurance/fensterbau_ansicht.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"

#include <QApplication>

namespace verdanto {

namespace {

constexpr int zeilenoben = 2050; // top of January's row
constexpr int zeilenhöhe = 300;
constexpr int knopflinks = 9900;
constexpr int knopfbreite = 2300;

using insurance::anlegen;
using insurance::etikett;

ui::Befehlsknopf& knopf(QWidget* eltern, const char* name, const char* text, int oben,
                        std::function<void()> klick) {
    auto& k = anlegen<ui::Befehlsknopf>(eltern, name, knopflinks, oben, knopfbreite, 360);
    k.beschriftungsetzen(text);
    k.beiklick = std::move(klick);
    return k;
}

const char* monatsnamen[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                               "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

} // namespace

Rechteck kassensätzeplatz(const Hauptfenstermasse& h) {
    return {h.fenster.links, h.fenster.oben + 640, h.fenster.breite - h.rechtsfeld.breite,
            h.hinweis.höhe + h.linksfeld.höhe - 500};
}

Kassensätzefenster::Kassensätzefenster(Kassensatzumgebung umgebung, int fallkasse, Farbwert hintergrund,
                                       const Rechteck& platz, std::function<void(const Linkanfrage&)> link,
                                       QWidget* eltern)
    : ui::Fenster(eltern), modell_(std::move(umgebung), fallkasse), link_(std::move(link)) {
    setObjectName("KV");
    beschriftungsetzen("Beitrags- und Umlagesätze der Krankenkassen");
    aufbauen(hintergrund);
    // Wide enough for every control, however small the main window is.
    const Rechteck r{platz.links, platz.oben, std::max(platz.breite, 12500), std::max(platz.höhe, 6600)};
    setGeometry(eigenermassstab().rechteck(r.links, r.oben, r.breite, r.höhe));
    beientladen = [this] {
        modell_.schließen();
        if (beigeschlossen) beigeschlossen();
        return false;
    };
    kassen_->setFocus();
}

Kassensätzefenster::~Kassensätzefenster() = default;

void Kassensätzefenster::aufbauen(Farbwert hintergrund) {
    hintergrundfarbesetzen(hintergrund);
    auto& titel = etikett(this, "Label2", "Beitrags- und Umlagesätze der Krankenkassen", 200, 100, 8000, 400);
    titel.schriftgrößesetzen(12);
    titel.fettsetzen(true);
    auto& jahr = etikett(this, "Label3", std::to_string(modell_.arbeitsjahr()), 8300, 100, 1200, 400);
    jahr.schriftgrößesetzen(12);
    jahr.fettsetzen(true);

    kassen_ = &anlegen<ui::Auswahlliste>(this, "Combo1", 200, 600, 6300, 330);
    for (const std::string& e : modell_.kasseneinträge())
        kassen_->hinzufügen(e);
    kassen_->listenindexsetzen(modell_.kasse());
    kassen_->beiklick = [this] {
        modell_.kassewählen(kassen_->listenindex());
        allezeigen();
    };
    knopf(this, "SSCommand1", "Ihre Krankenkasse im Internet", 600, [this] {
        link_(modell_.internetlink());
    }).lagesetzen(6700, 600, 3500, 360);

    etikett(this, "Label1", "Krankenversicherung", 1800, 1050, 3200, 250)
        .ausrichtungsetzen(ui::Ausrichtung::mitte);
    etikett(this, "Label8", "allgemeiner Beitragssatz        50:50", 1800, 1300, 1550, 720);
    etikett(this, "Label9", "ermäßigter*) Beitragsssatz        50:50", 3450, 1300, 1550, 720);
    etikett(this, "Label7_0", "U 1", 5100, 1050, 1550, 250).ausrichtungsetzen(ui::Ausrichtung::mitte);
    etikett(this, "Label5", "%-Satz der Umlage für die Entgeltfortzahl.", 5100, 1300, 1550, 720);
    etikett(this, "Label7_1", "U 2", 6750, 1050, 1550, 250).ausrichtungsetzen(ui::Ausrichtung::mitte);
    etikett(this, "Label6", "%-Satz der Umlage für den Mutterschutz", 6750, 1300, 1550, 720);
    etikett(this, "Label11", "AN-Zusatz- beitrag", 8400, 1300, 1300, 720);

    for (int monat = 0; monat < 12; ++monat) {
        auto& panel = anlegen<ui::Tafel>(this, "Monate" + std::to_string(monat), 200,
                                         zeilenoben + monat * zeilenhöhe, 1500, zeilenhöhe - 20);
        panel.beschriftungsetzen(std::string("   ") + monatsnamen[monat]);
        panel.ausrichtungsetzen(ui::Ausrichtung::links);
        panel.aussenkantesetzen(ui::Kante::erhaben);
        panel.hintergrundfarbesetzen(hintergrund);
    }
    spaltebauen(Satzspalte::allgemein, "kvzahl", 1800, 1550);
    spaltebauen(Satzspalte::ermäßigt, "kvzahle", 3450, 1550);
    spaltebauen(Satzspalte::u1, "u1zahl", 5100, 1550);
    spaltebauen(Satzspalte::u2, "u2zahl", 6750, 1550);
    spaltebauen(Satzspalte::zusatz, "zusatz", 8400, 1300);

    const int unten = zeilenoben + 12 * zeilenhöhe;
    etikett(this, "Label10", "*) z.B. bei Altersteilzeit  in der Freizeitphase", 1800, unten + 50, 6000, 250);
    etikett(this, "Label4", "Die Eingabetaste bewirkt das Speichern.", 200, unten + 350, 6000, 250);

    // The insolvency levy is fixed by ordinance for each year: shown, not typed.
    auto& insolvenz = anlegen<ui::Tafel>(this, "insolvenz", knopflinks, 1300, knopfbreite, 1250);
    insolvenz.beschriftungsetzen("");
    insolvenz.aussenkantesetzen(ui::Kante::erhaben);
    insolvenz.hintergrundfarbesetzen(hintergrund);
    etikett(&insolvenz, "Label12", "Insolvenzgeldumlage in %", 100, 60, 2100, 280);
    auto& satz = anlegen<ui::Textfeld>(&insolvenz, "Umlagesatz", 100, 400, 1000, 330);
    satz.inhaltsetzen(modell_.insolvenztext());
    satz.stilsetzen(ui::Feldstil::ergebnis);
    satz.gesperrtsetzen(true);
    satz.setReadOnly(true);
    satz.ausrichtungsetzen(ui::Ausrichtung::rechts);
    etikett(&insolvenz, "Label13", "gesetzlich festgelegt", 100, 800, 2100, 280);

    knopf(this, "SSCommand3", "Info", 2800, [this] { link_(Kassensatzfenster::infolink()); });
    knopf(this, "SSCommand4", "Hilfe", 3250, [this] { link_(Kassensatzfenster::hilfelink()); });
    knopf(this, "SSCommand6", "Vorgaben", 3700, [this] {
        modell_.vorgaben();
        allezeigen();
    });
    knopf(this, "SSCommand5", "Schließen", 4150, [this] { entladen(); });
    // "SSCommand2" is not used by this window; the numbering keeps the names the other windows know.
}

void Kassensätzefenster::spaltebauen(Satzspalte spalte, const char* name, int links, int breite) {
    auto& reihe = felder_[static_cast<std::size_t>(spalte)];
    for (int monat = 0; monat < 12; ++monat) {
        auto& f = anlegen<ui::Textfeld>(this, name + std::to_string(monat), links,
                                        zeilenoben + monat * zeilenhöhe, breite, zeilenhöhe - 20);
        f.ausrichtungsetzen(ui::Ausrichtung::rechts);
        // A rate is always typed anew.
        f.beifokus = [&f](ui::Fokusgrund) { f.inhaltsetzen(""); };
        f.beitaste = [this, spalte, monat](int& zeichen) { taste(spalte, monat, zeichen); };
        reihe[static_cast<std::size_t>(monat)] = &f;
    }
    spaltezeigen(spalte);
}

void Kassensätzefenster::taste(Satzspalte spalte, int monat, int& zeichen) {
    ui::Textfeld& feld = *felder_[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(monat)];
    switch (Kassensatzfenster::taste(zeichen)) {
    case Tastenwirkung::durchlassen:
        return;
    case Tastenwirkung::verwerfen:
        zeichen = 0;
        QApplication::beep();
        feld.inhaltsetzen("");
        return;
    case Tastenwirkung::speichern:
        zeichen = 0;
        modell_.eingeben(spalte, monat, feld.inhalt());
        spaltezeigen(spalte);
        return;
    }
}

void Kassensätzefenster::spaltezeigen(Satzspalte spalte) {
    const auto& reihe = felder_[static_cast<std::size_t>(spalte)];
    for (int monat = 0; monat < 12; ++monat)
        if (auto* f = reihe[static_cast<std::size_t>(monat)]) f->inhaltsetzen(modell_.zelle(spalte, monat));
}

void Kassensätzefenster::allezeigen() {
    for (int s = 0; s < satzspalten; ++s)
        spaltezeigen(static_cast<Satzspalte>(s));
}

} // namespace verdanto
