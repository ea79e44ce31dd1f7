#include "assistants/vacation/arbeitszeit_fenster.h"

#include "assistants/vacation/datumsspalten.h"
#include "assistants/vacation/zeiteingabe.h"
#include "basis/dateifehler.h"
#include "basis/textfeld.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/farben.h"
#include "platform/ui/gitter.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/rollinhalt.h"
#include "platform/ui/tafel.h"
#include "platform/ui/tasten.h"
#include "platform/ui/textfeld.h"
#include "platform/ui/zeitgeber.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

namespace verdanto {

namespace {

// Geometry in twips.
constexpr int fensterbreite = 12650;
constexpr int fensterhöhe = 12060;
constexpr int gitteroben = 3120;
constexpr int gitterhöhe = 7905;
constexpr int zeilenhöhe = 255;
constexpr int kopfoben = 1980;
constexpr int kopfhöhe = 1110;
constexpr int schichtabstand = 2000;
// The partial-vacation panel covers the grids, below the full-month boxes.
constexpr int teilurlaubsoben = 1890;

constexpr Farbwert monatsfarbe = rgbfarbe(255, 255, 0); // palette colour 14
constexpr Farbwert weiß = rgbfarbe(255, 255, 255);

constexpr std::array<const char*, 14> monatsknöpfe = {
    "",           "      Jan.", "     Febr.", "     März", "    April", "     Mai", "     Juni",
    "     Juli",  "     Aug.",  "    Sept.",  "      Okt.", "      Nov.", "     Dez.", "Jahresgehalt"};

const char* const leertitel = "U n w i d e r r u f l i c h !";
const char* const nichtgeöffnet = "Die Arbeitszeiten dieses Falls werden nicht gespeichert, solange die Datei nicht "
                                  "geöffnet werden kann.";

QString name(const char* grund, int index) {
    return QString::fromUtf8(grund) + QString::number(index);
}

ui::Bezeichnung* bezeichnung(QWidget* eltern, const std::string& text, int links, int oben, int breite, int höhe) {
    auto* b = new ui::Bezeichnung(eltern);
    b->beschriftungsetzen(text);
    b->lagesetzen(links, oben, breite, höhe);
    return b;
}

// A grid of rows 1..31 for the days under a hidden row 0, without scroll bars.
ui::Gitter* tagesraster(QWidget* eltern, const QString& name, int spalten, int zeilen) {
    auto* g = new ui::Gitter(eltern);
    g->setObjectName(name);
    g->zeilensetzen(zeilen);
    g->spaltensetzen(spalten);
    g->festzeilensetzen(1);
    g->festspaltensetzen(0);
    g->balkensetzen(ui::Gitterbalken::keine);
    g->zeilenhöhesetzen(0, 0);
    for (int z = 1; z < zeilen; ++z)
        g->zeilenhöhesetzen(z, zeilenhöhe);
    for (int s = 0; s < spalten; ++s) {
        g->spaltenausrichtungsetzen(s, ui::Ausrichtung::rechts);
        for (int z = 1; z < zeilen; ++z)
            g->zellhintergrundsetzen(z, s, weiß);
    }
    return g;
}

// The stored list index of the annual vacation; one outside 0..8 is taken as 0 (24 days).
int urlaubstageindexlesen(const Arbeitszeitsatz& kopf) {
    const int index = kopf.werte[kopffeld::urlaubstageindex];
    return index < 0 || index > 8 ? 0 : index;
}

Farbwert farbwert(Farbe f) {
    return f.zahl();
}

std::int16_t auf16(int wert) {
    return static_cast<std::int16_t>(
        std::clamp(wert, int{std::numeric_limits<std::int16_t>::min()}, int{std::numeric_limits<std::int16_t>::max()}));
}

} // namespace

Linkanfrage urlaubsgesetzlink() {
    // Host and path of the law on the federal portal; the router adds "https://www." and ".html".
    return {"200", "gesetze-im-internet.de/burlg/index", 0};
}

Arbeitszeitfenster::Arbeitszeitfenster(Arbeitszeitumgebung umgebung, Meldungen& meldungen, QWidget* eltern)
    : ui::Fenster(eltern), u_(std::move(umgebung)), meldungen_(meldungen) {
    setObjectName("Arbeitszeit");
    beschriftungsetzen(arbeitszeitbeschriftung);
    if (!u_.uhr) u_.uhr = std::make_shared<Systemuhr>();
    bauen();
    // Taller than a laptop's screen: there it scrolls up and down, with room beside the controls for
    // the scroll bar so that it never scrolls sideways.
    ui::rollbarmachen(*this);
    resize(width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent), height());
    beientladen = [this] {
        timer1_->aktivsetzen(false);
        lagespeichern();
        datei_.reset();
        return false;
    };
}

Arbeitszeitfenster::~Arbeitszeitfenster() = default;

void Arbeitszeitfenster::bauen() {
    const ui::Massstab& m = eigenermassstab();
    resize(m.pixel(fensterbreite), m.pixel(fensterhöhe));

    // Top row: year, case, date, clock and the sheets.
    bezeichnung(this, std::to_string(u_.stand.arbeitsjahr), 135, 90, 600, 300)->setObjectName("Jahreszahl");
    auto* beschäftigter = bezeichnung(this, getrimmt(u_.fallname), 800, 90, 2900, 300);
    beschäftigter->setObjectName("Beschäftigter");
    beschäftigter->fettsetzen(true);
    datumsangabe_ = bezeichnung(this, "", 3750, 90, 1150, 300);
    datumsangabe_->setObjectName("Datumsangabe");
    uhr_ = bezeichnung(this, "", 4950, 90, 650, 300);
    uhr_->setObjectName("Uhr");
    struct Knopf {
        const char* name;
        const char* beschriftung;
        int links;
        int breite;
        std::function<void()> aktion;
    };
    const auto knöpfe = [](QWidget* eltern, int oben, std::initializer_list<Knopf> liste) {
        for (const Knopf& k : liste) {
            auto* b = new ui::Befehlsknopf(eltern);
            b->setObjectName(k.name);
            b->beschriftungsetzen(k.beschriftung);
            b->lagesetzen(k.links, oben, k.breite, 375);
            b->beiklick = k.aktion;
        }
    };
    knöpfe(this, 30,
           {{"Hilfe", "H i l f e", 5650, 1050, [this] { linköffnen(Linkanfrage::keineseite()); }},
            {"Command1", "Monats-Tabelle", 6800, 1700, [this] { blattzeigen(monatsblattcode); }},
            {"Command2", "Jahres-Tabelle", 8600, 1700, [this] { blattzeigen(jahresblattcode); }},
            {"Urlaub", "Urlaubsanspruch", 10400, 1970, [this] { urlaubumschalten(); }}});

    // Month buttons, year table and the full-month boxes.
    for (int i = 1; i <= 13; ++i) {
        auto* b = new ui::Befehlsknopf(this);
        b->setObjectName(name("Monat", i));
        b->beschriftungsetzen(monatsknöpfe[static_cast<std::size_t>(i)]);
        b->lagesetzen(135 + 855 * i, 480, i == 13 ? 1245 : 855, 345);
        b->beiklick = [this, i] { monatwählen(i); };
        monatknöpfe_[static_cast<std::size_t>(i)] = b;
        knopffarben_[static_cast<std::size_t>(i)] = b->farbstand();
    }
    jahrestabelle_ = new ui::Gitter(this);
    jahrestabelle_->setObjectName("Jahrestabelle");
    jahrestabelle_->zeilensetzen(3);
    jahrestabelle_->spaltensetzen(13);
    jahrestabelle_->festzeilensetzen(0);
    jahrestabelle_->festspaltensetzen(0);
    jahrestabelle_->balkensetzen(ui::Gitterbalken::keine);
    for (int s = 0; s < 13; ++s) {
        jahrestabelle_->spaltenbreitesetzen(s, s == 12 ? 1245 : 855);
        jahrestabelle_->spaltenausrichtungsetzen(s, ui::Ausrichtung::rechts);
    }
    jahrestabelle_->setFocusPolicy(Qt::NoFocus);
    jahrestabelle_->schriftgrößesetzen(7.5); // a pay of "12.345,67" fits its column
    for (int z = 0; z < 3; ++z)
        jahrestabelle_->zeilenhöhesetzen(z, 240);
    jahrestabelle_->lagesetzen(990, 840, 11505, 720);
    bezeichnung(this, "Tage", 135, 840, 840, 240);
    bezeichnung(this, "Stunden", 135, 1080, 840, 240);
    bezeichnung(this, "Lohn in €", 135, 1320, 840, 240);
    bezeichnung(this, "Voller Monat", 135, 1620, 1300, 255);
    for (int i = 1; i <= 12; ++i) {
        auto* c = new ui::Kontrollkasten(this);
        c->setObjectName(name("Check", i));
        c->lagesetzen(i == 1 ? 1500 : 135 + 855 * i, 1620, 300, 255);
        c->beiklick = [this] { vollmonatgeklickt(); };
        check_[static_cast<std::size_t>(i)] = c;
        kastenfarben_[static_cast<std::size_t>(i)] = c->farbstand();
    }

    // The date column and the day grids.
    blatt_ = tagesraster(this, "Blatt", 2, 32);
    // "30. Sep." and "Donnerstag" fit their columns.
    blatt_->schriftgrößesetzen(7.5);
    blatt_->spaltenbreitesetzen(0, 700);
    blatt_->spaltenbreitesetzen(1, 985);
    blatt_->spaltenausrichtungsetzen(1, ui::Ausrichtung::links);
    blatt_->setFocusPolicy(Qt::NoFocus);
    blatt_->lagesetzen(100, gitteroben, 1685, gitterhöhe);
    for (int j = 1; j <= arbeitszeitschichten; ++j) {
        kopfbauen(j);
        const int versatz = schichtabstand * (j - 1);
        constexpr std::array<int, 4> links = {1945, 2275, 2635, 2965};
        for (int k = 0; k < 4; ++k) {
            const int n = 4 * j - 3 + k;
            auto* g = tagesraster(this, name("Std", n), 1, 32);
            g->spaltenbreitesetzen(0, 315);
            g->spaltenausrichtungsetzen(0, ui::Ausrichtung::mitte);
            g->lagesetzen(links[static_cast<std::size_t>(k)] + versatz, gitteroben, 300, gitterhöhe);
            g->beitaste = [this, n](int& zeichen) { zifferntaste(n, zeichen); };
            g->beitasteunten = [this, n](int& taste, int) {
                if (taste != ui::taste::entfernen && taste != ui::taste::rücktaste) return;
                taste = 0;
                zeitlöschen(n);
            };
            // A press empties the cell under the mouse, so that a new value can be typed.
            g->beimausdruck = [g](const ui::Maus& maus) {
                const int zeile = g->zeilebei(maus.y);
                if (zeile >= 1 && zeile <= arbeitszeittage) g->textsetzen(zeile, 0, {});
            };
            std_[static_cast<std::size_t>(n)] = g;
        }
        auto* z = tagesraster(this, name("Zeit", j), 1, 32);
        z->spaltenbreitesetzen(0, 510);
        z->lagesetzen(3330 + versatz, gitteroben, 450, gitterhöhe);
        z->setFocusPolicy(Qt::NoFocus);
        zeit_[static_cast<std::size_t>(j)] = z;
    }
    kopfbauen(5);
    quersumme_ = tagesraster(this, "Quersumme", 3, 34);
    // The mark needs little room, a month's pay in bold (e.g. 12.345,67) more.
    constexpr std::array<int, 3> summenspalten = {600, 800, 970};
    for (int s = 0; s < 3; ++s)
        quersumme_->spaltenbreitesetzen(s, summenspalten[static_cast<std::size_t>(s)]);
    quersumme_->zeilenhöhesetzen(32, 30);
    quersumme_->zeilenhöhesetzen(33, 330);
    for (int s = 0; s < 3; ++s) {
        quersumme_->zellfettsetzen(33, s, true);
        quersumme_->zellhintergrundsetzen(32, s, rgbfarbe(0, 0, 0));
    }
    quersumme_->spaltenausrichtungsetzen(0, ui::Ausrichtung::mitte);
    quersumme_->lagesetzen(10000, gitteroben, 2370, 8295);
    quersumme_->setFocusPolicy(Qt::NoFocus);

    teilurlaubbauen();

    leeren_ = new ui::Befehlsknopf(this);
    leeren_->setObjectName("leeren");
    leeren_->beschriftungsetzen("Monats-Tabelle leeren");
    leeren_->lagesetzen(1945, 11520, 2800, 375);
    leeren_->beiklick = [this] { monatleeren(); };
    knöpfe(this, 11520,
           {{"Übertrag", "Übertrag in das Memofeld", 5300, 3000, [this] { übertragen(); }},
            {"Schliessen", "Schliessen", 10870, 1500, [this] { entladen(); }}});

    timer1_ = new ui::Zeitgeber(this);
    timer1_->setObjectName("Timer1");
    timer1_->aktivsetzen(false);
    timer1_->intervallsetzen(1000);
    timer1_->beiablauf = [this] { uhrzeigen(); };
}

void Arbeitszeitfenster::kopfbauen(int j) {
    auto* k = new ui::Tafel(this);
    k->setObjectName(name("Kopf", j));
    kopf_tafeln_[static_cast<std::size_t>(j)] = k;
    const auto klein = [k](const std::string& text, int links, int oben, int breite, int höhe) {
        auto* b = bezeichnung(k, text, links, oben, breite, höhe);
        b->schriftgrößesetzen(7.5);
        return b;
    };
    // Column heads above the grids they name.
    const auto spaltenköpfe = [&](std::initializer_list<std::pair<const char*, int>> köpfe, int breite) {
        for (const auto& [text, links] : köpfe)
            klein(text, links, 860, breite, 230)->ausrichtungsetzen(ui::Ausrichtung::mitte);
    };
    if (j == 5) {
        k->lagesetzen(10000, kopfoben, 2370, kopfhöhe);
        auto* titel = klein("  M o n a t s v e r d i e n s t", 0, 60, 2370, 300);
        titel->fettsetzen(true);
        spaltenköpfe({{"Tage", 0}}, 600);
        spaltenköpfe({{"Stunden", 600}}, 800);
        spaltenköpfe({{"Verdienst", 1400}}, 970);
        return;
    }
    k->lagesetzen(1945 + schichtabstand * (j - 1), kopfoben, 1835, kopfhöhe);
    const std::string nummer = std::to_string(j) + ".   E I N S A T Z";
    bezeichnung(k, (j == 4 ? "   " : "  ") + nummer, 0, 60, 1835, 300)->fettsetzen(true);
    klein("Stundenlohn", 60, 390, 940, 285);
    auto* satz = new ui::Textfeld(k);
    satz->setObjectName(name("Satz", j));
    satz->lagesetzen(1000, 360, 760, 300);
    satz->ausrichtungsetzen(ui::Ausrichtung::rechts);
    satz->beitaste = [this](int& zeichen) {
        if (zeichen != ui::taste::eingabe) return;
        zeichen = 0;
        sätzebestätigen();
    };
    satz->beimausdruck = [satz](const ui::Maus&) { satz->inhaltsetzen({}); };
    satz_[static_cast<std::size_t>(j)] = satz;
    klein("v o n        b i s ", 60, 680, 1700, 220);
    spaltenköpfe({{"Std.", 0}, {"Min.", 330}, {"Std.", 690}, {"Min.", 1020}}, 300);
    spaltenköpfe({{"Dauer", 1385}}, 450);
}

// The partial vacation under the federal vacation law, over the grids below the full-month boxes.
void Arbeitszeitfenster::teilurlaubbauen() {
    teilurlaub_ = new ui::Tafel(this);
    teilurlaub_->setObjectName("Teilurlaub");
    teilurlaub_->lagesetzen(100, teilurlaubsoben, 12395, fensterhöhe - teilurlaubsoben);
    teilurlaub_->umrisssetzen(true);
    ui::Tafel* t = teilurlaub_;
    const auto text = [t](const std::string& inhalt, int links, int oben, int breite) {
        auto* b = bezeichnung(t, inhalt, links, oben, breite, 220);
        b->schriftgrößesetzen(7.5);
        return b;
    };
    const auto wert = [&](int i, int links, int oben, int breite = 1100) {
        auto* b = text("", links, oben, breite);
        b->setObjectName(name("Label", i));
        b->ausrichtungsetzen(ui::Ausrichtung::rechts);
        label_[static_cast<std::size_t>(i)] = b;
        return b;
    };
    constexpr int wt = 5640;
    constexpr int ut = 8040;
    constexpr int breit = 12100;

    text("Rechtsgrundlage für die folgende Berechnung:   B U N D E S U R L A U B S G E S E T Z", 100, 60, 8000)
        ->fettsetzen(true);
    struct Paneltext {
        int oben;
        int links;
        const char* inhalt;
    };
    for (const Paneltext& z : std::initializer_list<Paneltext>{
             {480, 100, "§ 3 Der Urlaub beträgt jährlich mindestens 24 Werktage. Als Werktage gelten alle "
                        "Kalendertage, die nicht Sonn- oder Feiertage sind."},
             {840, 100, "§ 4 Der   v o l l e   Urlaubsanspruch wird erstmalig nach sechsmonatigem Bestehen des "
                        "Arbeitsverhältnisses erworben."},
             {1200, 100, "§ 5 (1) Anspruch auf ein Zwölftel des Jahresurlaubs für jeden vollen Monat des Bestehens "
                         "des Arbeitsverhältnisses hat der Arbeitnehmer"},
             {1560, 700, "a) für Zeiten eines Kalenderjahres, für die er wegen Nichterfüllung der Wartezeit in diesem "
                         "Kalenderjahr keinen vollen Urlaubsanspruch erwirbt."},
             {1920, 700, "b) wenn er vor erfüllter Wartezeit aus dem Arbeitsverhältnis ausscheidet,"},
             {2280, 700, "c) wenn er nach erfüllter Wartezeit in der ersten Hälfte eines Kalenderjahres aus dem "
                         "Arbeitsverhältnis ausscheidet."},
             {2640, 100, "§ 5 (2) Bruchteile von Urlaubstagen, die mindestens einen halben Tag ergeben, sind auf "
                         "volle Urlaubstage aufzurunden."},
             {9960, 100, "*) Das BUrlG hindert den Arbeitgeber nicht daran, nicht volle Monate zu vollen Monaten "
                         "großzügig aufzurunden."}})
        text(z.inhalt, z.links, z.oben, breit - z.links);
    text("B E R E C H N U N G  eines  T E I L U R L A U B S :", 100, 3240, 5400)->fettsetzen(true);
    text("WERKTAGE (WT)", wt, 3240, 1600)->fettsetzen(true);
    text("URLAUBSTAGE", ut, 3240, 1600)->fettsetzen(true);
    text("Berechnung des Urlaubsentgelts (§ 11 BUrlG)", 100, 6720, 5400)->fettsetzen(true);

    // The rows: caption, value label and its column (0 = none, the field or the list).
    struct Zeile {
        int oben;
        const char* beschriftung;
        int label;
        int links;
    };
    for (const Zeile& z : std::initializer_list<Zeile>{
             {3600, "  1. Werktage im Kalenderjahr ", 1, wt},
             {3840, "  (52 Wochen zu je 6 WT oder 12 Monate zu je 26 WT)", 0, 0},
             {4200, "  2. Erster voller Monat im Urlaubsjahr *)", 3, wt},
             {4560, "  3. Letzter voller Monat im Urlaubsjahr *)", 4, wt},
             {4920, "  4. Anzahl der vollen Monate", 5, wt},
             {5280, "  5. Arbeitstage in diesem Zeitraum (4.)", 6, wt},
             {5640, "  6. Anteil der Arbeitstage (5.) an den Werktagen (1.) ", 7, wt},
             {6000, "  7. Prozentualer Anteil nach Zeile 6 nun bezogen auf den Jahresurlaub (1.)", 8, ut},
             {6360, "  8. Rundung nach § 5 Abs. 2 BUrlG", 9, ut},
             {7080, "  9. Arbeitstage in den drei letzten Monaten", 11, wt},
             {7440, "10. Arbeitsstunden in den letzten drei Monaten", 12, wt},
             {7800, "11. Lohn in den drei letzten Monaten", 10, wt},
             {8160, "12. Arbeitsstunden pro Tag (10. / 9.)", 13, wt},
             {8520, "13. Durchschnittl. Stundenlohn (11. / 10.)", 14, wt},
             {8880, "14. Massgeblicher Stundenlohn", 0, 0},
             {9240, "15. Urlaubsentgelt", 15, ut}}) {
        text(z.beschriftung, 100, z.oben, z.label == 8 ? ut - 200 : 5400);
        if (z.label != 0) wert(z.label, z.links, z.oben, z.links == ut ? 1600 : 1100);
    }
    label_[1]->beschriftungsetzen("312");
    // Row 15: rounded days X hours per day X rate = vacation pay.
    wert(16, 2040, 9240, 1550);
    wert(17, 3960, 9240, 1450);
    wert(18, wt, 9240);
    text("X", 3700, 9240, 200);
    text("X", 5450, 9240, 200);
    text("=", 7300, 9240, 300);
    text("siehe früheste grüne Markierung oben", 6900, 4200, 5200);
    text("siehe späteste rote Markierung oben", 6900, 4560, 5200);
    text("<--bitte nach § 11 BUrlG anpassen", 6900, 8880, 5200);
    vollerurlaub_ = text("ACHTUNG: ab 6 vollen Monaten voller Urlaubsanspruch ! !", 6900, 4920, 5400);
    vollerurlaub_->setObjectName("vollerUrlaub");
    vollerurlaub_->schriftfarbesetzen(hellrot);
    vollerurlaub_->fettsetzen(true);
    vollerurlaub_->hide();

    urlaubstage_ = new ui::Auswahlliste(t);
    urlaubstage_->setObjectName("Urlaubstage");
    urlaubstage_->lagesetzen(ut + 700, 3560, 900, 300);
    for (int tage = 24; tage <= 32; ++tage)
        urlaubstage_->hinzufügen(std::to_string(tage));
    urlaubstage_->beiklick = [this] { urlaubstagegewählt(); };
    vorgabe_ = new ui::Textfeld(t);
    vorgabe_->setObjectName("Vorgabe");
    vorgabe_->lagesetzen(wt + 100, 8850, 1000, 280);
    vorgabe_->ausrichtungsetzen(ui::Ausrichtung::rechts);
    vorgabe_->beitaste = [this](int& zeichen) {
        if (zeichen != ui::taste::eingabe) return;
        zeichen = 0;
        vorgabebestätigen();
    };
    vorgabe_->beimausdruck = [this](const ui::Maus&) { vorgabe_->inhaltsetzen({}); };

    struct Panelknopf {
        const char* name;
        const char* beschriftung;
        int links;
        std::function<void()> aktion;
    };
    for (const Panelknopf& k : std::initializer_list<Panelknopf>{
             {"Urlaubsgesetz", "Urlaubsgesetz", 8500, [this] { linköffnen(urlaubsgesetzlink()); }},
             {"Command3", "Schliessen", 10400, [this] { teilurlaub_->hide(); }}}) {
        auto* b = new ui::Befehlsknopf(t);
        b->setObjectName(k.name);
        b->beschriftungsetzen(k.beschriftung);
        b->lagesetzen(k.links, 30, 1700, 375);
        b->beiklick = k.aktion;
    }
    teilurlaub_->hide();
}

bool Arbeitszeitfenster::dateiöffnen() {
    try {
        datei_.emplace(u_.stand, u_.fall);
        return true;
    } catch (const Dateifehler& f) {
        meldungen_.meldung(std::string(f.what()) + "\n" + nichtgeöffnet, Knoepfe::ok, Symbol::kritisch, arbeitszeittitel);
        return false;
    }
}

template <class Schritt> bool Arbeitszeitfenster::amdatei(Schritt schritt) {
    if (!datei_ && !dateiöffnen()) {
        anzeigen(); // nothing is stored
        return false;
    }
    try {
        schritt();
        return true;
    } catch (const Dateifehler& f) {
        meldungen_.meldung(f.what(), Knoepfe::ok, Symbol::kritisch, arbeitszeittitel);
    }
    // Show what is stored.
    try {
        monat_.laden(*datei_, monat_.monat());
    } catch (const Dateifehler&) {
        monat_.neu(monat_.monat());
    }
    anzeigen();
    return false;
}

void Arbeitszeitfenster::laden() {
    Arbeitszeitsatz kopf{};
    if (dateiöffnen()) {
        try {
            kopf = datei_->kopf();
        } catch (const Dateifehler& f) {
            meldungen_.meldung(f.what(), Knoepfe::ok, Symbol::kritisch, arbeitszeittitel);
        }
    }
    kopf_ = kopf;

    // The stored place, kept on the screen.
    const ui::Massstab& m = eigenermassstab();
    QPoint lage(m.pixel(kopf.werte[kopffeld::links]), m.pixel(kopf.werte[kopffeld::oben]));
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect fläche = schirm->availableGeometry();
        lage.setX(std::clamp(lage.x(), fläche.left(), std::max(fläche.left(), fläche.right() - width())));
        lage.setY(std::clamp(lage.y(), fläche.top(), std::max(fläche.top(), fläche.bottom() - height())));
    }
    move(lage);

    datumsangabe_->beschriftungsetzen(heutetext(*u_.uhr));
    uhrzeigen();
    zeigen();
    kopfzeigen(kopf);

    const int monat = u_.monatsanzeige >= 0 && u_.monatsanzeige <= 11 ? u_.monatsanzeige + 1 : 1;
    monat_.neu(monat);
    monataktivieren();
    timer1_->aktivsetzen(true);
    geladen_ = true;
}

// The stored full months, vacation days and default rate; only the first and the last full month
// are ticked again.
void Arbeitszeitfenster::kopfzeigen(const Arbeitszeitsatz& kopf) {
    vollmonate_ = vollmonatelesen(kopf.werte);
    label_[3]->beschriftungsetzen(vollmonatstext(vollmonate_.erster));
    label_[4]->beschriftungsetzen(vollmonatstext(vollmonate_.letzter));
    label_[5]->beschriftungsetzen(std::to_string(vollmonate_.anzahl));
    {
        ui::Stumm stumm(*urlaubstage_);
        urlaubstage_->setCurrentIndex(urlaubstageindexlesen(kopf));
    }
    vorgabe_->inhaltsetzen(stundenlohntext(kopf.werte[kopffeld::vorgabesatz]));
    füllt_ = true;
    const std::array<bool, 12> angekreuzt = angekreuztemonate(vollmonate_);
    for (int i = 1; i <= 12; ++i) {
        auto* c = check_[static_cast<std::size_t>(i)];
        ui::Stumm stumm(*c);
        c->wertsetzen(angekreuzt[static_cast<std::size_t>(i - 1)]);
    }
    füllt_ = false;
    kästchenfärben();
}

void Arbeitszeitfenster::kästchenfärben() {
    for (int i = 1; i <= 12; ++i) {
        auto* c = check_[static_cast<std::size_t>(i)];
        c->farbstandsetzen(kastenfarben_[static_cast<std::size_t>(i)]);
        switch (kästchenmarke(i, vollmonate_)) {
        case Kästchenmarke::erster:
            c->hintergrundfarbesetzen(farbwert(erstermonatsfarbe));
            break;
        case Kästchenmarke::letzter:
            c->hintergrundfarbesetzen(farbwert(letztermonatsfarbe));
            break;
        case Kästchenmarke::keine:
            break;
        }
    }
}

void Arbeitszeitfenster::uhrzeigen() {
    uhr_->beschriftungsetzen(uhrzeittext(*u_.uhr));
}

void Arbeitszeitfenster::monatwählen(int monat) {
    teilurlaub_->hide();
    if (monat < 1 || monat > 12) return;
    leeren_->beschriftungsetzen("Tabelle für " + zeitmonatskürzel(monat) + " löschen");
    monat_.neu(monat);
    monataktivieren();
}

void Arbeitszeitfenster::monataktivieren() {
    const int monat = monat_.monat();
    for (int i = 1; i <= 12; ++i) {
        auto* b = monatknöpfe_[static_cast<std::size_t>(i)];
        b->farbstandsetzen(knopffarben_[static_cast<std::size_t>(i)]);
        if (i == monat) b->hintergrundfarbesetzen(monatsfarbe);
    }
    datumsspaltenzeigen();
    // A file that could not be opened was reported at opening; the empty month is shown.
    if (!datei_) {
        anzeigen();
        return;
    }
    if (!amdatei([&] {
            monat_.laden(*datei_, monat);
            monat_.tabellerechnen(*datei_);
        }))
        return;
    anzeigen();
}

void Arbeitszeitfenster::anzeigen() {
    std::vector<ui::Gitter*> gitter;
    for (int n = 1; n <= tagesgitter; ++n)
        gitter.push_back(std_[static_cast<std::size_t>(n)]);
    for (int j = 1; j <= arbeitszeitschichten; ++j)
        gitter.push_back(zeit_[static_cast<std::size_t>(j)]);
    gitter.push_back(quersumme_);
    for (ui::Gitter* g : gitter)
        g->neuzeichnensetzen(false);
    for (int d = 1; d <= arbeitszeittage; ++d)
        tageszeile(d);
    quersumme_->textsetzen(33, 0, monat_.summetagetext());
    quersumme_->textsetzen(33, 1, monat_.summestundentext());
    quersumme_->textsetzen(33, 2, monat_.summeverdiensttext());
    for (int j = 1; j <= arbeitszeitschichten; ++j)
        satz_[static_cast<std::size_t>(j)]->inhaltsetzen(monat_.satztext(j));
    for (ui::Gitter* g : gitter)
        g->neuzeichnensetzen(true);
    // Every change of a month record shows in the year table and the panel at once.
    jahrestabellefüllen();
}

void Arbeitszeitfenster::tageszeile(int tag) {
    for (int k = 0; k < 8; ++k) {
        std_[static_cast<std::size_t>(2 * k + 1)]->textsetzen(tag, 0, monat_.stundentext(tag, k));
        std_[static_cast<std::size_t>(2 * k + 2)]->textsetzen(tag, 0, monat_.minutentext(tag, k));
    }
    for (int j = 1; j <= arbeitszeitschichten; ++j)
        zeit_[static_cast<std::size_t>(j)]->textsetzen(tag, 0, monat_.dauertext(tag, j));
    quersumme_->textsetzen(tag, 0, monat_.merkertext(tag));
    quersumme_->textsetzen(tag, 1, monat_.tagesstundentext(tag));
    quersumme_->textsetzen(tag, 2, monat_.tagesverdiensttext(tag));
}

void Arbeitszeitfenster::zifferntaste(int n, int& zeichen) {
    if (zeichen == ui::taste::tab) return;
    const int taste = std::exchange(zeichen, 0);
    ui::Gitter* g = std_[static_cast<std::size_t>(n)];
    const int tag = g->zeile();
    if (tag < 1 || tag > arbeitszeittage || taste < '0' || taste > '9') return;
    const int nachbar = n % 2 == 0 ? n - 1 : n + 1;
    const Zeiteingabe e =
        zifferntippen(n, g->text(tag, 0), static_cast<char>(taste), std_[static_cast<std::size_t>(nachbar)]->text(tag, 0));
    g->textsetzen(tag, 0, e.text);
    int fokus = e.fokus;
    if (e.zeit) {
        Arbeitszeitantwort antwort;
        if (!amdatei([&] { antwort = monat_.zeitsetzen(tag, zeitfeldvongitter(n), *e.zeit, *datei_); })) return;
        if (!antwort.angenommen) {
            meldungen_.meldung(antwort.meldung, Knoepfe::ok, Symbol::ausruf, arbeitszeittitel);
            tageszeile(tag);
            fokus = n - 1;
        } else {
            anzeigen();
        }
    }
    ui::Gitter* ziel = std_[static_cast<std::size_t>(fokus)];
    ziel->zeilesetzen(tag);
    ziel->setFocus(Qt::OtherFocusReason);
}

void Arbeitszeitfenster::zeitlöschen(int n) {
    const int tag = std_[static_cast<std::size_t>(n)]->zeile();
    if (tag < 1 || tag > arbeitszeittage) return;
    if (amdatei([&] { monat_.zeitlöschen(tag, zeitfeldvongitter(n), *datei_); })) anzeigen();
}

void Arbeitszeitfenster::sätzebestätigen() {
    std::array<std::string, arbeitszeitschichten> texte;
    for (int j = 1; j <= arbeitszeitschichten; ++j)
        texte[static_cast<std::size_t>(j - 1)] = satz_[static_cast<std::size_t>(j)]->inhalt();
    Arbeitszeitantwort antwort;
    int falsch = 0;
    if (!amdatei([&] { antwort = monat_.sätzesetzen(texte, *datei_, falsch); })) return;
    if (antwort.angenommen) {
        anzeigen();
        return;
    }
    meldungen_.meldung(antwort.meldung, Knoepfe::ok, Symbol::ausruf, arbeitszeittitel);
    for (int j = 1; j <= arbeitszeitschichten; ++j)
        if (falsch == 0 || falsch == j) satz_[static_cast<std::size_t>(j)]->inhaltsetzen(monat_.satztext(j));
}

void Arbeitszeitfenster::vorgabebestätigen() {
    const int gespeichert = kopf_ ? kopf_->werte[kopffeld::vorgabesatz] : 0;
    // Without a confirmed rate the field shows the proposal of the last computation.
    const auto wiederherstellen = [&] { vorgabe_->inhaltsetzen(gespeichert != 0 ? stundenlohntext(gespeichert) : teil_.vorgabe); };
    const std::string text = vorgabe_->inhalt();
    if (getrimmt(text).empty()) {
        wiederherstellen();
        return;
    }
    const Stundenlohn lohn = stundenlohnlesen(text);
    if (!lohn.cent) {
        meldungen_.meldung(lohn.meldung, Knoepfe::ok, Symbol::ausruf, arbeitszeittitel);
        wiederherstellen();
        return;
    }
    const auto cent = static_cast<std::int16_t>(*lohn.cent);
    if (!amdatei([&] { datei_->kopffeldschreiben(kopffeld::vorgabesatz, cent); })) {
        wiederherstellen();
        return;
    }
    if (kopf_) kopf_->werte[kopffeld::vorgabesatz] = cent;
    vorgabe_->inhaltsetzen(stundenlohntext(cent));
    jahrestabellefüllen();
}

void Arbeitszeitfenster::monatleeren() {
    const int monat = monat_.monat();
    const int antwort =
        meldungen_.meldung("Alle Einträge für den Monat " + zeitmonatskürzel(monat) + " werden gelöscht.",
                           Knoepfe::okabbrechen, Symbol::ausruf, leertitel, Vorgabe::bewahren);
    if (antwort != antwortok) return;
    if (amdatei([&] { monat_.leeren(*datei_); })) {
        datumsspaltenzeigen();
        anzeigen();
    }
}

// The place the window is left at is kept for the next opening. Only a place that differs from the
// stored one is written: opening and closing alone, or a resize, write nothing.
void Arbeitszeitfenster::lagespeichern() {
    if (!geladen_ || !datei_) return;
    const ui::Massstab& m = eigenermassstab();
    const std::int16_t oben = auf16(m.twips(y()));
    const std::int16_t links = auf16(m.twips(x()));
    amdatei([&] {
        const Arbeitszeitsatz kopf = datei_->kopf();
        if (kopf.werte[kopffeld::oben] != oben || kopf.werte[kopffeld::links] != links)
            datei_->lageschreiben(oben, links);
    });
}

// One row per day of the month, the weekends coloured across every day grid and the rows after the
// month's last day hidden; the grids are drawn once, when all is set.
void Arbeitszeitfenster::datumsspaltenzeigen() {
    const Datumsspalten spalten = datumsspalten(u_.stand.arbeitsjahr, monat_.monat());
    struct Raster {
        ui::Gitter* gitter;
        int höhe;
    };
    std::vector<Raster> raster{{blatt_, spalten.gitterhöhe}};
    for (int n = 1; n <= tagesgitter; ++n)
        raster.push_back({std_[static_cast<std::size_t>(n)], spalten.gitterhöhe});
    for (int j = 1; j <= arbeitszeitschichten; ++j)
        raster.push_back({zeit_[static_cast<std::size_t>(j)], spalten.gitterhöhe});
    raster.push_back({quersumme_, spalten.summenhöhe});
    for (const Raster& r : raster)
        r.gitter->neuzeichnensetzen(false);
    for (int d = 1; d <= arbeitszeittage; ++d) {
        const Datumszeile& z = spalten.zeilen[static_cast<std::size_t>(d - 1)];
        blatt_->textsetzen(d, 0, z.datum);
        blatt_->textsetzen(d, 1, z.wochentag);
        for (const Raster& r : raster) {
            for (int s = 0; s < r.gitter->spalten(); ++s)
                r.gitter->zellhintergrundsetzen(d, s, farbwert(z.farbe));
            r.gitter->zeilenhöhesetzen(d, z.sichtbar ? zeilenhöhe : 0);
        }
    }
    for (const Raster& r : raster) {
        if (r.höhe > 0) r.gitter->höhesetzen(r.höhe);
        r.gitter->neuzeichnensetzen(true);
    }
}

// The year table from the twelve month records, then the partial vacation from it.
void Arbeitszeitfenster::jahrestabellefüllen() {
    std::array<Arbeitszeitsatz, 12> sätze{};
    if (datei_) {
        try {
            sätze = datei_->monate();
        } catch (const Dateifehler&) {
            // Reported by the step that failed; the table shows nothing rather than old figures.
        }
    }
    jahr_ = zeitjahrbilden(zeitmonate(sätze));
    for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 13; ++s)
            jahrestabelle_->textsetzen(z, s, jahr_.zellen[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]);

    const Arbeitszeitsatz kopf = kopf_.value_or(Arbeitszeitsatz{});
    const int vorgabesatz = kopf.werte[kopffeld::vorgabesatz];
    teil_ = teilurlaubberechnen(jahr_, vollmonate_, urlaubstageindexlesen(kopf), vorgabesatz);
    const std::pair<int, const std::string*> werte[] = {
        {3, &teil_.zeile2},  {4, &teil_.zeile3},   {5, &teil_.zeile4},   {6, &teil_.zeile5},
        {7, &teil_.zeile6},  {8, &teil_.zeile7},   {9, &teil_.zeile8},   {11, &teil_.zeile9},
        {12, &teil_.zeile10}, {10, &teil_.zeile11}, {13, &teil_.zeile12}, {14, &teil_.zeile13},
        {16, &teil_.entgelttage}, {17, &teil_.entgeltstunden}, {18, &teil_.entgeltsatz}, {15, &teil_.entgelt}};
    for (const auto& [i, text] : werte)
        label_[static_cast<std::size_t>(i)]->beschriftungsetzen(*text);
    vollerurlaub_->setVisible(teil_.vollerurlaub);
    // An unconfirmed rate follows the computed average; a confirmed one stays as typed.
    if (vorgabesatz == 0) vorgabe_->inhaltsetzen(teil_.vorgabe);
}

// A box ticked or unticked: the lowest and the highest ticked month are the full months; only they
// are stored (header fields 0 to 2, the other fields as read).
void Arbeitszeitfenster::vollmonatgeklickt() {
    if (füllt_) return;
    std::array<bool, 12> angekreuzt{};
    for (int i = 1; i <= 12; ++i)
        angekreuzt[static_cast<std::size_t>(i - 1)] = check_[static_cast<std::size_t>(i)]->wert();
    const Vollmonate v = vollmonatebestimmen(angekreuzt);
    Arbeitszeitsatz kopf{};
    if (!amdatei([&] {
            kopf = datei_->kopf();
            vollmonateeintragen(kopf.werte, v);
            datei_->schreiben(arbeitszeitkopfsatz, kopf);
        })) {
        // Nothing stored: the boxes show the stored months again.
        kopfzeigen(kopf_.value_or(Arbeitszeitsatz{}));
        jahrestabellefüllen();
        return;
    }
    kopf_ = kopf;
    vollmonate_ = v;
    kästchenfärben();
    jahrestabellefüllen();
}

void Arbeitszeitfenster::urlaubstagegewählt() {
    const int index = urlaubstage_->listenindex();
    if (index < 0 || index > 8) return;
    if (!amdatei([&] { datei_->kopffeldschreiben(kopffeld::urlaubstageindex, static_cast<std::int16_t>(index)); })) {
        ui::Stumm stumm(*urlaubstage_);
        urlaubstage_->setCurrentIndex(urlaubstageindexlesen(kopf_.value_or(Arbeitszeitsatz{})));
        return;
    }
    if (kopf_) kopf_->werte[kopffeld::urlaubstageindex] = static_cast<std::int16_t>(index);
    jahrestabellefüllen();
}

// Opens the panel with fresh values, or hides it.
void Arbeitszeitfenster::urlaubumschalten() {
    if (teilurlaub_->isVisible()) {
        teilurlaub_->hide();
        return;
    }
    jahrestabellefüllen();
    teilurlaub_->show();
    teilurlaub_->raise();
}

Arbeitszeitauszug Arbeitszeitfenster::auszugnehmen() {
    jahrestabellefüllen();
    const Arbeitszeitkopf kopf =
        arbeitszeitkopfbilden(u_.stand.akteinstellungssatz, u_.stamm, *u_.uhr, u_.fallname, u_.stand.arbeitsjahr);
    const Arbeitszeitsatz k = kopf_.value_or(Arbeitszeitsatz{});
    return arbeitszeitauszugbilden(kopf, jahr_, vollmonate_, urlaubstageindexlesen(k), teil_,
                                   auszugsmonatbilden(monat_, datumsspalten(u_.stand.arbeitsjahr, monat_.monat())));
}

// The month (61) or the year sheet (60) in the print preview over this window, drawn from the
// snapshot taken now.
void Arbeitszeitfenster::blattzeigen(int berichtscode) {
    teilurlaub_->hide();
    Arbeitszeitauszug auszug = auszugnehmen();
    if (!u_.blattzeigen) return;
    const ui::Massstab& m = eigenermassstab();
    const QRect lage = frameGeometry();
    u_.blattzeigen(
        berichtscode, std::move(auszug),
        Rechteck{m.twips(lage.x()), m.twips(lage.y()), m.twips(lage.width()), m.twips(lage.height())});
}

// The month's pay into the main window's memo field; then the window closes.
void Arbeitszeitfenster::übertragen() {
    if (u_.memofeld) u_.memofeld(monat_.summeverdienst());
    entladen();
}

void Arbeitszeitfenster::linköffnen(const Linkanfrage& anfrage) {
    if (u_.link) u_.link(anfrage);
}

} // namespace verdanto
