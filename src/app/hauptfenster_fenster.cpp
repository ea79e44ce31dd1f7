#include "app/hauptfenster_fenster.h"

#include "app/befehle_fenster.h"
#include "app/entgeltordnung_fenster.h"
#include "app/hinweistexte.h"
#include "app/pages/tablettanbindung_fenster.h"
#include "app/schalterregeln.h"
#include "app/zeilenbefehle.h"
#include "basis/befehlsgrenze.h"
#include "basis/textfeld.h"
#include "calc/monatsrechner.h"
#include "casefiles/einstellungen.h"
#include "casefiles/programmstart.h"
#include "lines/betragseingabe.h"
#include "lines/datumsfeld.h"
#include "lines/ergebnisanzeige.h"
#include "lines/ergebnisbereich_ansicht.h"
#include "lines/fensterfarben.h"
#include "lines/zeilenhandler.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/bildschirmplatz.h"
#include "platform/ui/fenster.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/massstab.h"
#include "platform/ui/tafel.h"
#include "platform/ui/tasten.h"
#include "platform/ui/textfeld.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>
#include <cstdlib>

namespace verdanto {

namespace {

constexpr std::int32_t grau = 0xC0C0C0;
constexpr std::int32_t sonderregelgelb = 0x00FFFF; // colour 14 of the sixteen-colour palette

// Pages the small buttons open.
constexpr int multiplikatorenseite = 47;
constexpr int stufenrechnerseite = 273;
constexpr int jahresentgeltseite = 432;

const std::array<const char*, 13> monatsnamen = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul",
                                                 "Aug", "Sep", "Okt", "Nov", "Dez", "Jahr"};
const std::array<const char*, 6> kopiertexte = {"I → P", "P → R", "P → I", "R → P", "I → R", "R → I"};

// A key-down that would type, delete, paste or confirm in a text field; moving the cursor, copying,
// the modifiers alone, Esc, Tab and the function keys change nothing.
bool textänderndetaste(int taste, int umschalt) {
    namespace k = ui::taste;
    if (taste >= k::f1 && taste < k::f1 + 24) return false;
    const bool strg = (umschalt & 2) != 0;
    switch (taste) {
    case k::tab:
    case k::umschalt:
    case k::strg:
    case k::alt:
    case k::escape:
    case k::bildauf:
    case k::bildab:
    case k::ende:
    case k::pos1:
    case k::links:
    case k::hoch:
    case k::rechts:
    case k::runter:
        return false;
    case k::einfügen:
        return (umschalt & 1) != 0; // Shift+Insert pastes
    case 'A':
    case 'C':
        return !strg; // select all, copy
    default:
        return true;
    }
}

// "z17" -> ("z", 17); names without a number give -1.
std::pair<std::string, int> namenteilen(const std::string& name) {
    std::size_t i = name.size();
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9')
        --i;
    if (i == name.size()) return {name, -1};
    return {name.substr(0, i), std::atoi(name.c_str() + i)};
}

template <class T> T& anlegen(QWidget* eltern, const std::string& name, Elementverzeichnis& v) {
    auto* e = new T(eltern);
    e->setObjectName(QString::fromStdString(name));
    v.eintragen(name, *e);
    return *e;
}

} // namespace

Hauptfenster::Hauptfenster(Programmzustand& zustand, Bildschirm& bildschirm, Monatsrechner& rechner,
                           Meldungen& meldungen, QWidget* eltern)
    : QMainWindow(eltern), z_(zustand), bildschirm_(bildschirm), meldungen_(meldungen),
      steuerung_(zustand, bildschirm, rechner, meldungen, *this),
      wache_(zustand, [this] { steuerung_.realtiptext(); }),
      webseiten_(meldungen, [this](const QUrl& adresse) {
          return browser ? browser(adresse.toString().toStdString()) : QDesktopServices::openUrl(adresse);
      }) {
    setObjectName("form1");
    setWindowTitle("Verdanto");
    // The program lines are laid out for a narrow sans face (Arial metrics; Liberation Sans).
    QFont schrift = font();
    schrift.setFamily("Arial");
    schrift.setPointSizeF(8);
    setFont(schrift);

    auto* mitte = new QWidget(this);
    setCentralWidget(mitte);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(2, 2, 2, 2);
    spalte->setSpacing(2);
    ego_ = new Entgeltordnungsleiste(mitte, z_, bildschirm_, meldungen_, *this, elemente_,
                                     [this](const std::string& t, std::int32_t f) { hinweissetzen(t, f); });
    druckkopfbauen(*mitte, *spalte);
    streifenbauen(*mitte, *spalte);
    spalte->addWidget(&ego_->panel());

    // On a screen too small for all lines the two halves scroll; the strips and the hint bar stay.
    auto* rollfläche = new QScrollArea(mitte);
    rollfläche->setObjectName("Zeilenfläche");
    rollfläche->setFrameShape(QFrame::NoFrame);
    rollfläche->setWidgetResizable(true);
    auto* inhalt = new QWidget;
    rollfläche->setWidget(inhalt);
    spalte->addWidget(rollfläche, 1);
    rollfläche_ = rollfläche;
    auto* körper = new QHBoxLayout(inhalt);
    körper->setContentsMargins(0, 0, 0, 0);
    körper->setSpacing(3);
    auto& brutto = anlegen<ui::Tafel>(inhalt, "SSPanel2", elemente_);
    auto& netto = anlegen<ui::Tafel>(inhalt, "SSPanel1", elemente_);
    // The gross side has the seven flag columns more than the net side.
    körper->addWidget(&brutto, 8);
    körper->addWidget(&netto, 7);
    auto* links = new QVBoxLayout(&brutto);
    auto* rechts = new QVBoxLayout(&netto);
    for (auto* seite : {links, rechts}) {
        seite->setContentsMargins(2, 2, 2, 2);
        seite->setSpacing(2);
    }
    zeilen_ = std::make_unique<Zeilenbereich>(*links, *rechts, elemente_, bereichsbeschriftung);
    schalterbauen(*links, *rechts);
    sonderregelnverbinden();
    links->addStretch(1);
    rechts->addStretch(1);

    tip_ = &anlegen<ui::Tafel>(mitte, "Tip", elemente_);
    tip_->ausrichtungsetzen(ui::Ausrichtung::links);
    tip_->aussenkantesetzen(ui::Kante::vertieft);
    tip_->setFixedHeight(20);
    tip_->beschriftungsetzen(hinweisanfang);
    tip_->zeilenumbruchsetzen(false);
    spalte->addWidget(tip_);

    auto& erinnerung = anlegen<ui::Bezeichnung>(mitte, "BW_SONDERZAHLUNG_03_2018", elemente_);
    erinnerung.beschriftungsetzen("Sonderzahlung nicht vergessen:");
    erinnerung.hide();
    timer99_.intervallsetzen(0);
    timer99_.beiablauf = [&erinnerung] { erinnerung.setVisible(!erinnerung.isVisible()); };

    ergebnisverbinden();
    for (const auto& [name, element] : elemente_.alle()) {
        const std::string n = name;
        auto über = element->beimausüber;
        if (über) continue; // the program lines route their own hover
        element->beimausüber = [this, n] { mausüber(n); };
        element->beimausweg = [this, n] { mausweg(n); };
    }
    zeilen_->beimausüber = [this](const std::string& n) { mausüber(n); };
    zeilen_->beiklick = [this](const std::string& n) {
        befehlsgrenze(meldungen_, [&] { zeilenknopfklicken(n); });
    };
    zeilen_->beimausweg = [this](const std::string& n) { mausweg(n); };
    bildschirm_.beianzeige = [this] { anzeigen(); };
    bildschirm_.zeilennummern = [](int zeile) { return zeilennummer(zeile); };
    bildschirm_.beifallumordnung = [this] { return steuerung_.umordnungvorbereiten(); };

    timer2_.intervallsetzen(2000);
    timer2_.aktivsetzen(false);
    timer2_.beiablauf = [this] { zeitgebertakt(); };
    befehle_ = std::make_unique<Befehlszentrale>(*this, z_, bildschirm_, meldungen_, elemente_);
    // Every page opens through the window's browser hook (tests record the addresses there).
    befehle_->webseitenverwenden(webseiten_);
}

Hauptfenster::~Hauptfenster() {
    bildschirm_.beianzeige = nullptr;
    bildschirm_.zeilennummern = nullptr;
    bildschirm_.beifallumordnung = nullptr;
    // The fields lose their focus while the window goes: that is no input.
    rechner_ = nullptr;
    for (int f = 0; f < Zeilenbild::felder; ++f)
        if (auto* t = elemente_.finden(element("t", f))) t->beifokusverlust = nullptr;
}

void Hauptfenster::streifenbauen(QWidget& mitte, QVBoxLayout& spalte) {
    auto* oben = new QHBoxLayout;
    oben->setSpacing(3);
    spalte.addLayout(oben);
    auto& ebenen = anlegen<ui::Tafel>(&mitte, "Abereich11", elemente_);
    auto* ebenenreihe = new QHBoxLayout(&ebenen);
    ebenenreihe->setContentsMargins(3, 2, 3, 2);
    ebenenreihe->setSpacing(2);
    auto& titel = anlegen<ui::Bezeichnung>(&ebenen, "Label7", elemente_);
    titel.beschriftungsetzen(bereichsbeschriftung(11));
    titel.durchsichtigsetzen(true);
    ebenenreihe->addWidget(&titel);
    for (int i = 0; i <= 2; ++i) {
        auto& modi = anlegen<ui::Tafel>(&ebenen, element("modi", i), elemente_);
        modi.beschriftungsetzen(ebenenname(i));
        modi.setFixedSize(44, 20);
        modi.beiklick = [this, i] { befehlsgrenze(meldungen_, [&] { steuerung_.ebeneklicken(i); }); };
        ebenenreihe->addWidget(&modi);
    }
    for (int i = 0; i <= 5; ++i) {
        auto& k = anlegen<ui::Befehlsknopf>(&ebenen, element("kopier", i), elemente_);
        k.beschriftungsetzen(kopiertexte[static_cast<std::size_t>(i)]);
        k.setFixedHeight(20);
        k.setMinimumWidth(36);
        k.setFocusPolicy(Qt::NoFocus);
        k.beiklick = [this, i] { befehlsgrenze(meldungen_, [&] { steuerung_.kopierklicken(i); }); };
        ebenenreihe->addWidget(&k);
    }
    oben->addWidget(&ebenen, 1);

    auto& fall = anlegen<ui::Bezeichnung>(&mitte, "Label10", elemente_);
    fall.beschriftungsetzen("Fall-Nr.");
    oben->addWidget(&fall);
    fallbox_ = &anlegen<ui::Textfeld>(&mitte, "tdbnumber1", elemente_);
    fallbox_->setFixedSize(52, 20);
    fallbox_->ausrichtungsetzen(ui::Ausrichtung::rechts);
    fallbox_->maxlängesetzen(5);
    fallbox_->beiänderung = [this] {
        befehlsgrenze(meldungen_, [&] { steuerung_.fallnummergeändert(fallbox_->inhalt()); });
    };
    fallbox_->beidoppelklick = [this] {
        befehlsgrenze(meldungen_, [&] { steuerung_.fallboxdoppelklick(); });
    };
    fallbox_->beitaste = [this](int& zeichen) {
        bool genommen = false;
        befehlsgrenze(meldungen_, [&] { genommen = steuerung_.fallboxtaste(zeichen); });
        if (genommen)
            zeichen = 0;
        else if (zeichen >= 32 && (zeichen < '0' || zeichen > '9'))
            zeichen = 0; // whole numbers only
    };
    oben->addWidget(fallbox_);
    tastenstand_ = &anlegen<ui::Bezeichnung>(&mitte, "Tastenstand", elemente_);
    tastenstand_->setMinimumWidth(40);
    oben->addWidget(tastenstand_);
    oben->addWidget(ego_);

    auto& zeitraum = anlegen<ui::Tafel>(&mitte, "Abereich12", elemente_);
    auto* monate = new QHBoxLayout(&zeitraum);
    monate->setContentsMargins(3, 2, 3, 2);
    monate->setSpacing(2);
    for (int i = 0; i <= 12; ++i) {
        auto& mon = anlegen<ui::Tafel>(&zeitraum, element("Mon", i), elemente_);
        mon.beschriftungsetzen(monatsnamen[static_cast<std::size_t>(i)]);
        mon.setMinimumSize(28, 20);
        mon.beiklick = [this, i] { befehlsgrenze(meldungen_, [&] { steuerung_.monatklicken(i); }); };
        monate->addWidget(&mon, 1);
    }
    monate->addSpacing(8);
    for (int i = 0; i <= 4; ++i) {
        auto& jahr = anlegen<ui::Tafel>(&zeitraum, element("year", i), elemente_);
        jahr.beschriftungsetzen(std::to_string(programmjahr1 + i));
        jahr.setMinimumSize(32, 20);
        jahr.beiklick = [this, i] { befehlsgrenze(meldungen_, [&] { steuerung_.jahrklicken(i); }); };
        monate->addWidget(&jahr, 1);
    }
    spalte.addWidget(&zeitraum);
}

// The print header panel: hidden but for the screen printout, which fills its labels.
void Hauptfenster::druckkopfbauen(QWidget& mitte, QVBoxLayout& spalte) {
    auto& kopf = anlegen<ui::Tafel>(&mitte, "Abereich13", elemente_);
    kopf.aussenkantesetzen(ui::Kante::keine);
    const ui::Massstab m = ui::Massstab::bildschirm(this);
    kopf.setFixedSize(m.pixel(2565), m.pixel(2595));
    struct Kopflabel {
        const char* name;
        int oben;
        int höhe;
        bool fett;
    };
    for (const Kopflabel& l : {Kopflabel{"Label30", 90, 240, false}, Kopflabel{"Label24", 360, 240, true},
                               Kopflabel{"Label25", 600, 240, false}, Kopflabel{"Label26", 960, 240, true},
                               Kopflabel{"Label27", 1230, 240, true}, Kopflabel{"Label28", 1500, 285, true},
                               Kopflabel{"Label29", 1800, 730, false}}) {
        auto& label = anlegen<ui::Bezeichnung>(&kopf, l.name, elemente_);
        label.schriftartsetzen("Arial");
        label.schriftgrößesetzen(8.25);
        label.fettsetzen(l.fett);
        label.ausrichtungsetzen(ui::Ausrichtung::mitte);
        label.durchsichtigsetzen(true);
        label.lagesetzen(55, l.oben, 2450, l.höhe);
        // The closing text's lines go on in the next, broken at a blank, never cut at their ends.
        label.zeilenumbruchsetzen(std::string_view(l.name) == "Label29");
    }
    dynamic_cast<ui::Bezeichnung*>(elemente_.finden("Label26"))->beschriftungsetzen("GEHALTSBERECHNUNG");
    kopf.hide();
    spalte.addWidget(&kopf, 0, Qt::AlignLeft);
}

void Hauptfenster::schalterbauen(QVBoxLayout& links, QVBoxLayout& rechts) {
    auto* linksunten = new QHBoxLayout;
    QWidget* linkeseite = links.parentWidget();
    auto& soldat = anlegen<ui::Kontrollkasten>(linkeseite, "Soldat", elemente_);
    soldat.beschriftungsetzen("Soldat");
    soldat.beiklick = [this, &soldat] {
        befehlsgrenze(meldungen_, [&] { steuerung_.soldatsetzen(soldat.wert()); });
    };
    linksunten->addWidget(&soldat);
    for (const auto& [name, text] : {std::pair{"BBGLBG", "BBG"},
                                     {"inProzent", "%"},
                                     {"Stufenbewegung", "Stufen"},
                                     {"Höher", "Höhergr."}}) {
        auto& knopf = anlegen<ui::Befehlsknopf>(linkeseite, name, elemente_);
        knopf.beschriftungsetzen(text);
        knopf.setFixedHeight(18);
        knopf.setMinimumWidth(30); // the switches give way to the program lines
        knopf.setFocusPolicy(Qt::NoFocus);
        linksunten->addWidget(&knopf);
    }
    elemente_.finden("Stufenbewegung")->beiklick = [this] {
        befehlsgrenze(meldungen_, [&] {
            if (trimmen(z_.rechnung.stufendatum).empty())
                meldungen_.meldung(stufenbewegungohnedatum, Knoepfe::ok, Symbol::keins, stufenbewegungtitel);
            else
                tablettseitezeigen(stufenrechnerseite);
        });
    };
    elemente_.finden("inProzent")->beiklick = [this] {
        befehlsgrenze(meldungen_, [&] { tablettseitezeigen(multiplikatorenseite); });
    };
    elemente_.finden("Höher")->beiklick = [this] {
        befehlsgrenze(meldungen_, [&] { befehle_->ausführen(höhergruppierungbefehl()); });
    };
    elemente_.finden("BBGLBG")->beiklick = [this] {
        befehlsgrenze(meldungen_, [&] {
            const Linkanfrage link = beamtengesetzlink(z_.rechnung.zeilenauswahl[2]);
            linköffnen(link.linkcode, link.pfad);
        });
    };
    linksunten->addStretch(1);
    links.addLayout(linksunten);

    auto* rechtsunten = new QHBoxLayout;
    QWidget* rechteseite = rechts.parentWidget();
    auto& nr63 = anlegen<ui::Kontrollkasten>(rechteseite, "CheckNr63", elemente_);
    nr63.beschriftungsetzen("frei");
    // The box takes its new state after this handler; the switch reads it once the release is done,
    // so the box and the month agree (a release beside the box changes nothing but still calculates).
    nr63.beimausloslassen = [this, &nr63](const ui::Maus&) {
        QTimer::singleShot(0, this, [this, &nr63] {
            befehlsgrenze(meldungen_, [&] { steuerung_.nr63setzen(nr63.wert()); });
        });
    };
    rechtsunten->addWidget(&nr63);
    auto& kürzen = anlegen<ui::Befehlsknopf>(rechteseite, "nichtkürzen", elemente_);
    kürzen.beschriftungsetzen(kürzungsbeschriftung(steuerung_.ohnekürzung));
    kürzen.setFixedSize(22, 18);
    kürzen.beiklick = [this, &kürzen] {
        befehlsgrenze(meldungen_, [&] { steuerung_.kürzungumschalten(); });
        kürzen.beschriftungsetzen(kürzungsbeschriftung(steuerung_.ohnekürzung));
    };
    rechtsunten->addWidget(&kürzen);
    auto& kv = anlegen<ui::Befehlsknopf>(rechteseite, "KVPflicht", elemente_);
    kv.beschriftungsetzen("KV-Pflicht?");
    kv.beiklick = [this] { befehlsgrenze(meldungen_, [&] { tablettseitezeigen(jahresentgeltseite); }); };
    kv.setFixedHeight(18);
    kv.setMinimumWidth(30);
    rechtsunten->addWidget(&kv);
    for (const char* name : {"sspanel10", "SSPanel11", "SSPanel12"}) {
        auto& anteil = anlegen<ui::Tafel>(rechteseite, name, elemente_);
        anteil.setFixedHeight(18);
        anteil.setMinimumWidth(30);
        anteil.setMaximumWidth(60);
        anteil.aussenkantesetzen(ui::Kante::vertieft);
        rechtsunten->addWidget(&anteil);
    }
    rechtsunten->addStretch(1);
    rechts.addLayout(rechtsunten);
}

// The special-rule buttons of the keyed lines open the rule of their line.
void Hauptfenster::sonderregelnverbinden() {
    for (int zeile : {24, 47, 42, 43, 44}) {
        auto* sr = elemente_.finden(element("SR", zeile));
        if (!sr) continue;
        sr->beiklick = [this, zeile, sr] {
            befehlsgrenze(meldungen_, [&] { sonderregelklicken(zeile, *sr); });
        };
    }
}

void Hauptfenster::sonderregelklicken(int zeile, ui::Steuerelement& sr) {
    switch (sonderregelwahl(z_.stand, z_.rechnung)) {
    case Sonderregelwahl::realsperre:
        steuerung_.realtiptext();
        return;
    case Sonderregelwahl::keine:
        return;
    case Sonderregelwahl::öffnen:
        break;
    }
    aktzeile_ = zeile;
    sr.hintergrundfarbesetzen(sonderregelgelb);
    const auto* com = dynamic_cast<ui::Befehlsknopf*>(elemente_.finden(element("com", zeile)));
    befehle_->ausführen(sonderregelbefehl(zeile, com ? com->beschriftung() : zeilennummer(zeile)));
    // Closing the window gives the button the colour of the right-hand input fields again; a window
    // that did not open leaves it so at once.
    if (!befehle_->befehlsregister().hat(sonderregelungenziel))
        sr.hintergrundfarbesetzen(z_.parameter.farbtabelle[16]);
}

// ---- start-up

Bildschirmmaße Hauptfenster::bildschirm() {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    if (!schirm) return {};
    const ui::Massstab m = ui::Massstab::bildschirm(this);
    return {m.twips(schirm->size().width()), m.twips(schirm->size().height())};
}

Bildschirmmaße Hauptfenster::fensterraum() const {
    const QScreen* schirm = screen();
    if (!schirm) return {};
    const QSize raum = schirm->availableGeometry().size() - (frameGeometry().size() - geometry().size());
    const ui::Massstab m = ui::Massstab::bildschirm(this);
    return {m.twips(raum.width()), m.twips(raum.height())};
}

void Hauptfenster::hauptfensterladen(Programmzustand& z) {
    steuerung_.ereignissperre = true;
    if (z.stand.fallnummer == 0) z.stand.fallnummer = 1;
    if (z.stand.aktmonat < 1) z.stand.aktmonat = 1;
    setWindowState(Qt::WindowNoState);
    fallboxtextsetzen(std::to_string(std::abs(z.stand.fallnummer)));
    steuerung_.ereignissperre = false;
    geladen_ = true;
}

void Hauptfenster::fensterfarbenanwenden(const std::array<std::int32_t, 18>& farbtabelle) {
    Zeilenbild& bild = bildschirm_.bild();
    const Zeitraumfarben zeitraum{z_.stand.jahresindex, ebenenfarbe(z_.stand.arbeitsebene).value_or(0)};
    verdanto::fensterfarbenanwenden(bild, farbtabelle, z_.rechnung, zeitraum);
    zeilen_->farbenanwenden(bild);
    if (const auto stil = rahmenstil(farbtabelle[17])) {
        for (int i = 0; i <= 10; ++i) {
            if (auto* tafel = dynamic_cast<ui::Tafel*>(elemente_.finden(element("Abereich", i)))) {
                tafel->umrisssetzen(stil->umriss);
                tafel->aussenkantesetzen(stil->erhaben ? ui::Kante::erhaben : ui::Kante::keine);
            }
        }
    }
    monatjahrmarkieren(z_.rechnung.monatsanzeige, z_.stand.jahresindex,
                       ebenenfarbe(z_.stand.arbeitsebene).value_or(0));
}

void Hauptfenster::ebenenleistesetzen(int arbeitsebene, std::int32_t farbe) {
    for (int i = 0; i <= 2; ++i) {
        auto* modi = dynamic_cast<ui::Tafel*>(elemente_.finden(element("modi", i)));
        if (!modi) continue;
        const bool aktiv = i == arbeitsebene;
        modi->hintergrundfarbesetzen(aktiv ? farbe : grau);
        modi->aussenkantesetzen(aktiv ? ui::Kante::erhaben : ui::Kante::vertieft);
        modi->fettsetzen(aktiv);
    }
}

void Hauptfenster::jahresleistesetzen(int jahresindex, std::int32_t farbe) {
    for (int i = 0; i <= 4; ++i) {
        if (auto* jahr = dynamic_cast<ui::Tafel*>(elemente_.finden(element("year", i)))) {
            jahr->hintergrundfarbesetzen(i == jahresindex ? farbe : z_.parameter.farbtabelle[12]);
            jahr->aussenkantesetzen(i == jahresindex ? ui::Kante::vertieft : ui::Kante::erhaben);
        }
    }
    // The levy icon names the levies of the working year from the start on, not only after a year
    // button was clicked.
    beschriftungsetzen("extra32", umlagetext(jahresindex));
}

void Hauptfenster::monatjahrmarkieren(int monatsindex, int jahresindex, std::int32_t farbe) {
    for (int i = 0; i <= 12; ++i) {
        auto* mon = dynamic_cast<ui::Tafel*>(elemente_.finden(element("Mon", i)));
        if (!mon) continue;
        const bool gewählt = i == monatsindex;
        mon->aussenkantesetzen(gewählt ? ui::Kante::vertieft : ui::Kante::erhaben);
        mon->innenkantesetzen(ui::Kante::keine);
        mon->kantenbreitesetzen(1);
        mon->randbreitesetzen(0);
        mon->hintergrundfarbesetzen(gewählt ? farbe : z_.parameter.farbtabelle[12]);
    }
    jahresleistesetzen(jahresindex, farbe);
}

bool Hauptfenster::normalzustand() {
    return !isMinimized() && !isMaximized();
}

// The stored place is that of the window with its frame; until the frame is known (after the
// window is shown) it counts as the inner size.
void Hauptfenster::fensterplatzieren(const Fenstergeometrie& g) {
    rahmenwunsch_ = ui::Massstab::bildschirm(this).rechteck(g.links, g.oben, g.breite, g.höhe);
    rahmenanwenden();
}

void Hauptfenster::rahmenanwenden() {
    if (!rahmenwunsch_ || !normalzustand()) return;
    const QSize zusatz = frameGeometry().size() - geometry().size();
    resize((rahmenwunsch_->size() - zusatz).expandedTo(QSize(1, 1)));
    move(rahmenwunsch_->topLeft());
    allessichtbarmachen();
    aufbildschirmbringen();
}

// A window smaller than its program lines need grows until they show whole; the screen limits it.
// It is as wide as the toolbar's buttons in one row, too, and no narrower where the screen has the
// room: a toolbar that does not fit folds its last buttons out over the layer buttons and the case
// number.
void Hauptfenster::allessichtbarmachen() {
    if (!rollfläche_ || !rollfläche_->widget()) return;
    for (QWidget* w : {static_cast<QWidget*>(this), centralWidget(), rollfläche_->widget()})
        if (w && w->layout()) w->layout()->activate();
    const QSize nötig =
        rollfläche_->widget()->minimumSizeHint().expandedTo(rollfläche_->widget()->sizeHint());
    QSize fehlt = nötig - rollfläche_->size();
    if (auto* leiste = findChild<QToolBar*>("Werkzeugleiste"); leiste && !leiste->isHidden()) {
        const int leistenbreite = leiste->sizeHint().width() + width() - leiste->width();
        const QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
        const int schirmbreite =
            schirm ? schirm->availableGeometry().width() - (frameGeometry().width() - width())
                   : leistenbreite;
        setMinimumWidth(std::min(leistenbreite, schirmbreite));
        fehlt.setWidth(std::max(fehlt.width(), leistenbreite - width()));
    }
    if (fehlt.width() > 0 || fehlt.height() > 0) resize(size() + fehlt.expandedTo(QSize(0, 0)));
}

// The window with its frame onto the screen it covers most (the primary one when it covers none),
// no larger than that screen's free area.
void Hauptfenster::aufbildschirmbringen() {
    if (!normalzustand()) return;
    rahmenzusatz_ = ui::aufbildschirmbringen(*this);
}

// The window manager may put its frame around the window after it was shown: the window is
// placed again once, with the frame it now has. A frame that leaves the window where it was moves
// nothing, so the check runs when the window is activated or painted as well; otherwise a title bar
// above the screen's top edge could not be reached.
void Hauptfenster::rahmenprüfen() {
    if (!isVisible() || !normalzustand()) return;
    if (ui::rahmengeändert(*this, rahmenzusatz_)) aufbildschirmbringen();
}

void Hauptfenster::moveEvent(QMoveEvent* ereignis) {
    QMainWindow::moveEvent(ereignis);
    rahmenprüfen();
}

bool Hauptfenster::event(QEvent* ereignis) {
    const bool ergebnis = QMainWindow::event(ereignis);
    if (ereignis->type() == QEvent::WindowActivate || ereignis->type() == QEvent::UpdateRequest ||
        ereignis->type() == QEvent::Paint)
        rahmenprüfen();
    return ergebnis;
}

void Hauptfenster::titelsetzen(const std::string& titel) {
    setWindowTitle(QString::fromStdString(titel));
}

void Hauptfenster::zeile49ausblenden() {
    if (auto* z49 = elemente_.finden("z49")) z49->sichtbarsetzen(false);
}

void Hauptfenster::zeigen() {
    show();
    if (rahmenwunsch_)
        rahmenanwenden(); // the frame is known now
    else
        aufbildschirmbringen();
    timer2_.aktivsetzen(true);
}

// ---- switches

// Through the box's own closing: its line button gets its colour back, and the focus does not pass
// on to the case number.
void Hauptfenster::kcomboverbergen() {
    if (auswahlkasten_)
        auswahlkasten_->steuerung().schließen();
    else if (auto* kcombo = elemente_.finden("Kcombo"))
        kcombo->sichtbarsetzen(false);
}

void Hauptfenster::fallboxeingabesetzen(bool an) {
    fallbox_->gesperrtsetzen(!an);
}

void Hauptfenster::fallboxtextsetzen(const std::string& text) {
    ui::Stumm still(*fallbox_);
    fallbox_->inhaltsetzen(text);
}

void Hauptfenster::beschriftungsetzen(const std::string& name, const std::string& text) {
    ui::Steuerelement* e = elemente_.finden(name);
    if (auto* knopf = dynamic_cast<ui::Befehlsknopf*>(e)) knopf->beschriftungsetzen(text);
    if (auto* tafel = dynamic_cast<ui::Tafel*>(e)) tafel->beschriftungsetzen(text);
}

void Hauptfenster::hinweissetzen(const std::string& text, std::int32_t farbe) {
    tip_->schriftfarbesetzen(farbe);
    tip_->beschriftungsetzen(text);
}

std::string Hauptfenster::hinweis() const {
    return tip_->beschriftung();
}

// The window with its frame; a maximised window gives the place it returns to, so that the next
// start does not open a normal window of the size of the whole screen.
std::optional<Fenstergeometrie> Hauptfenster::geometrie() {
    if (isMinimized()) return std::nullopt;
    const ui::Massstab m = ui::Massstab::bildschirm(this);
    const QRect rahmen = frameGeometry();
    const QRect innen = geometry();
    const QMargins zusatz(innen.left() - rahmen.left(), innen.top() - rahmen.top(),
                          rahmen.right() - innen.right(), rahmen.bottom() - innen.bottom());
    const QRect r = isMaximized() || isFullScreen() ? normalGeometry().marginsAdded(zusatz) : rahmen;
    return Fenstergeometrie{m.twips(r.y()), m.twips(r.x()), m.twips(r.width()), m.twips(r.height())};
}

bool Hauptfenster::tastenmodus() {
    return !tastenstand_->beschriftung().empty();
}

// ---- display

void Hauptfenster::anzeigen() {
    zeilen_->bildanwenden(bildschirm_.bild(), z_.rechnung);
    ego_->anzeigen();
    ergebnis_->anwenden(bildschirm_.ergebnis(), bildschirm_.spalten(), z_.parameter.farbtabelle[2]);
    monatjahrmarkieren(z_.rechnung.monatsanzeige, z_.stand.jahresindex,
                       ebenenfarbe(z_.stand.arbeitsebene).value_or(0));
    if (z_.rechnung.monatsanzeige != 12 && z_.stand.fallnummer >= 1) {
        if (fallbox_->inhalt() != std::to_string(z_.stand.fallnummer) && !fallbox_->inhalt().empty())
            fallboxtextsetzen(std::to_string(z_.stand.fallnummer));
    }
    auto* nr63 = dynamic_cast<ui::Kontrollkasten*>(elemente_.finden("CheckNr63"));
    auto* soldat = dynamic_cast<ui::Kontrollkasten*>(elemente_.finden("Soldat"));
    if (nr63) {
        ui::Stumm still(*nr63);
        nr63->wertsetzen(z_.rechnung.nr63markiert != 0);
    }
    if (soldat) {
        ui::Stumm still(*soldat);
        soldat->wertsetzen(z_.rechnung.soldatenstufen != 0);
    }
    if (nachanzeige) ui::aufrufen(nachanzeige);
}

// The help and law buttons of the lines (the option box has closed already).
void Hauptfenster::zeilenknopfklicken(const std::string& name) {
    const auto [reihe, i] = namenteilen(name);
    const auto* knopf = dynamic_cast<ui::Befehlsknopf*>(elemente_.finden(element("com", i)));
    const std::string nummer = knopf ? knopf->beschriftung() : zeilennummer(i);
    if (reihe == "com")
        befehle_->ausführen(zeilenhilfebefehl(i, nummer));
    else if (reihe == "par")
        befehle_->ausführen(vorschriftbefehl(i, nummer));
}

void Hauptfenster::fettsetzen(const std::string& name, bool fett) {
    if (ui::Steuerelement* e = elemente_.finden(name)) e->fettsetzen(fett);
}

void Hauptfenster::mausüber(const std::string& name) {
    const auto [reihe, i] = namenteilen(name);
    const Monatsrechnung& m = z_.rechnung;
    const std::string nummer = zeilennummer(i);
    std::optional<std::string> text;
    std::int32_t farbe = textschwarz;
    if (reihe == "Mon") {
        fettsetzen(name, true);
        text = monatshinweis(i, monatsnamen[static_cast<std::size_t>(std::clamp(i, 0, 12))],
                             z_.stand.arbeitsjahr);
    } else if (reihe == "year") {
        fettsetzen(name, true);
        text = jahreshinweis(i, std::to_string(programmjahr1 + i));
    } else if (reihe == "modi") {
        fettsetzen(name, true);
        text = ebenenhinweis();
    } else if (reihe == "kopier") {
        fettsetzen(name, true);
        text = kopierhinweis(i);
    } else if (reihe == "Abereich") {
        text = bereichshinweis(i, m.zeilenauswahl[4]);
    } else if (reihe == "z" && i >= 0 && i <= 53) {
        fettsetzen(name, true);
        if (i == 3) zeiger3setzen();
        // A line without an explanation of its own shows none, not the one of the last line.
        hilfstext_ = zeilenerklärung(i, m).value_or(std::string());
        text = auswahlhinweis(i, nummer, hilfstext_);
    } else if (reihe == "com") {
        fettsetzen(name, true);
        if (auto* e = elemente_.finden(name)) e->schriftfarbesetzen(hellrot);
        text = hilfehinweis(nummer);
    } else if (reihe == "par") {
        fettsetzen(name, true);
        if (auto* e = elemente_.finden(name)) e->schriftfarbesetzen(0xFF0000); // light blue
        text = paragraphenhinweis(i, "§", nummer, m.zeilenauswahl[4]);
    } else if (reihe == "t") {
        fettsetzen(name, true);
        if (!wache_.eingabefrei()) {
            if (auto* z0 = elemente_.finden("z0")) z0->fokussetzen();
            return;
        }
        const bool eingabe = i >= 0 && i < Zeilenbild::felder &&
                             bildschirm_.bild().feldstil[static_cast<std::size_t>(i)] == Feldregel::eingabe;
        text = betragshinweis(i, nummer, eingabe);
    } else if (reihe == "SR") {
        fettsetzen(name, true);
        const auto* com = dynamic_cast<ui::Befehlsknopf*>(elemente_.finden(element("com", i)));
        hilfstext_ = schlüsselpräfix(i, com ? com->beschriftung() : nummer);
        text = schlüsselhinweis(hilfstext_);
    } else if (reihe == "inProzent") {
        text = prozenthinweis(m.zeilenauswahl[4] < 9 ? z_.parameter.beamtenfaktor : z_.parameter.tariffaktor);
    } else if (auto* anteil = dynamic_cast<ui::Tafel*>(elemente_.finden(name));
               anteil && (name == "sspanel10" || name == "SSPanel11" || name == "SSPanel12")) {
        anteil->tipptextsetzen(anteil->beschriftung());
        text = anteilhinweis(name, anteil->beschriftung());
    } else {
        text = elementhinweis(name);
    }
    if (text) hinweissetzen(*text, farbe);
}

// The option button of line 3 shows by its pointer whether it opens a list of its own.
void Hauptfenster::zeiger3setzen() {
    auto* z3 = dynamic_cast<ui::Befehlsknopf*>(elemente_.finden("z3"));
    const int r = z_.rechnung.zeilenauswahl[4];
    if (!z3) return;
    if (r == 6 || r == 7 || r == 25 || r == 26 || r == 27 || r == 36 || r == 37)
        z3->setCursor(Qt::PointingHandCursor);
    else if (r >= 0 && r <= 35)
        z3->setCursor(Qt::ArrowCursor);
}

void Hauptfenster::mausweg(const std::string& name) {
    const auto [reihe, i] = namenteilen(name);
    (void)i;
    if (reihe == "Mon" || reihe == "year" || reihe == "modi" || reihe == "kopier" || reihe == "z" ||
        reihe == "t")
        fettsetzen(name, false);
    if (reihe == "SR") {
        fettsetzen(name, false);
        tip_->schriftfarbesetzen(textschwarz);
    }
    if (reihe == "com" || reihe == "par") {
        fettsetzen(name, false);
        if (auto* e = elemente_.finden(name)) e->schriftfarbesetzen(textschwarz);
    }
}

// ---- line input

void Hauptfenster::zeileneingabeverbinden(Monatsrechnungsdienst& rechner, Programmzeilenhandler& handler) {
    rechner_ = &rechner;
    handler_ = &handler;
    eingabefelderverbinden();
    ego_->verbinden(rechner, handler);
    auswahlkasten_ =
        std::make_unique<Auswahlkastenfenster>(*this, elemente_, z_, bildschirm_, rechner, handler,
                                               meldungen_, *this, [this] { steuerung_.realtiptext(); });
    befehle_->eingabeverbinden(rechner, handler);
}

// Enter and leaving a field run the same confirmation; a second pass without a change does nothing.
// A field left in the year view was confirmed in its month already: leaving it there does nothing.
// The year view takes no key that would change a field: each shows the notice that the year is
// changed through its months and goes no further, so the field keeps the year's sum.
void Hauptfenster::eingabefelderverbinden() {
    for (int f = 0; f < Zeilenbild::felder; ++f) {
        auto* t = dynamic_cast<ui::Textfeld*>(elemente_.finden(element("t", f)));
        if (!t) continue;
        t->beitasteunten = [this](int& taste, int umschalt) {
            if (taste != 0 && textänderndetaste(taste, umschalt) && steuerung_.jahrfix()) taste = 0;
        };
        // Characters that have no key code of their own (e.g. "*", "€", the umlauts).
        t->beitaste = [this](int& zeichen) {
            if (zeichen != ui::taste::tab && zeichen != ui::taste::escape && steuerung_.jahrfix())
                zeichen = 0;
        };
        QObject::connect(t, &QLineEdit::returnPressed, this,
                         [this, f] { befehlsgrenze(meldungen_, [&] { betragbestätigen(f); }); });
        t->beifokusverlust = [this, f](ui::Fokusgrund) {
            befehlsgrenze(meldungen_, [&] { betragbestätigen(f, true); });
        };
    }
    datumsfeld_ = dynamic_cast<ui::Textfeld*>(elemente_.finden("bdabeginn"));
    if (datumsfeld_)
        QObject::connect(datumsfeld_, &QLineEdit::returnPressed, this,
                         [this] { befehlsgrenze(meldungen_, [&] { datumbestätigen(); }); });
}

void Hauptfenster::betragbestätigen(int feld, bool verlassen) {
    auto* t = dynamic_cast<ui::Textfeld*>(elemente_.finden(element("t", feld)));
    // A message box of the confirmation takes the focus: that focus loss is no second input.
    if (!t || !rechner_ || !handler_ || eingabeläuft_ || t->stil() != ui::Feldstil::eingabe) return;
    if (!wache_.eingabefrei()) return;
    const std::string text = t->inhalt();
    const QScopedValueRollback<bool> läuft(eingabeläuft_, true);
    Monatslauf lauf = rechner_->lauf(z_);
    Falldienste dienste{meldungen_, *rechner_, bildschirm_};
    const std::optional<Betragsumwandlung> u =
        verlassen ? betragsfeldverlassen(lauf, feld, text, *handler_, dienste, *this)
                  : betragsfeldbestätigen(lauf, feld, text, *handler_, dienste, *this);
    if (!u) {
        // Left in the year view: the field shows the year's sum, also after a paste from its menu.
        if (t->isModified()) {
            ui::Stumm still(*t);
            t->inhaltsetzen(betragstext(feld, z_.rechnung));
        }
        return;
    }
    // The field may have gone with the refresh of its line; look it up again.
    if (auto* neu = dynamic_cast<ui::Textfeld*>(elemente_.finden(element("t", feld)))) {
        ui::Stumm still(*neu);
        neu->inhaltsetzen(u->feldtext); // empty in the year view, the old value after a refusal
    }
}

void Hauptfenster::datumbestätigen() {
    if (!datumsfeld_ || !rechner_ || !handler_ || eingabeläuft_) return;
    if (!wache_.eingabefrei()) return;
    const QScopedValueRollback<bool> läuft(eingabeläuft_, true);
    Monatslauf lauf = rechner_->lauf(z_);
    Falldienste dienste{meldungen_, *rechner_, bildschirm_};
    const Datumsergebnis e =
        datumsfeldbestätigen(lauf, datumsfeld_->inhalt(), *handler_, dienste, *this, stufeeinsbeginn);
    ui::Stumm still(*datumsfeld_);
    datumsfeld_->inhaltsetzen(std::string(trimmen(e.feldtext))); // a deleted date is ten blanks
}

void Hauptfenster::datumübernehmen(const std::string& text) {
    if (!datumsfeld_) return;
    {
        ui::Stumm still(*datumsfeld_);
        datumsfeld_->inhaltsetzen(text);
    }
    datumsfeld_->fokussetzen();
    // Within an assistant's transfer the date is one step of its operation: a failure ends the
    // transfer, whose owner reports it, instead of letting the steps after it go on.
    if (z_.dateien.imvorgang())
        datumbestätigen();
    else
        befehlsgrenze(meldungen_, [&] { datumbestätigen(); });
}

void Hauptfenster::fensterentladen(const std::string& name) {
    if (const auto it = entladewege.find(name); it != entladewege.end() && it->second) it->second();
}

void Hauptfenster::neuzeichnensperren() {
    if (neuzeichnenhalter_++ == 0) zeichensperre_.sperren(*this);
}

void Hauptfenster::neuzeichnenfreigeben() {
    if (neuzeichnenhalter_ == 0) return;
    if (--neuzeichnenhalter_ == 0) zeichensperre_.freigeben();
}

void Hauptfenster::zeilenanzeigen() {
    bildschirm_.berechnetanzeigen(z_);
}

void Hauptfenster::nichtverfügbar() {
    meldungen_.meldung("Diese Seite ist in dieser Programmfassung noch nicht verfügbar.", Knoepfe::ok,
                       Symbol::information, "Hinweis");
}

void Hauptfenster::linköffnen(const std::string& linkcode, const std::string& pfadwort) {
    befehle_->ausführen(Befehl::linköffnen(linkcode, pfadwort, "Internetseite " + pfadwort));
}
void Hauptfenster::tablettseitezeigen(int seitencode) {
    if (tablett_)
        tablett_->seitezeigen(seitencode);
    else
        nichtverfügbar();
}
void Hauptfenster::zählkinderfensterzeigen() {
    if (zählkinderöffnen)
        zählkinderöffnen();
    else
        nichtverfügbar();
}
void Hauptfenster::beitragsnachweiszeigen(int kasse) {
    if (beitragsnachweisöffnen)
        beitragsnachweisöffnen(kasse);
    else
        nichtverfügbar();
}
void Hauptfenster::rückwärtsrechnen() {
    befehle_->rückwärtsrechnen();
}
void Hauptfenster::tastenmodusbeenden() {
    befehle_->tastenmoduszurücksetzen();
}

void Hauptfenster::farbenöffnen() {
    if (farbfenster_) farbfenster_->entladen();
    farbfenster_ = new Farbauswahlfenster(z_.parameter, farbwahl_, z_.dateien, z_.stand, this);
    const auto allefärben = [this] { fensterfarbenanwenden(z_.parameter.farbtabelle); };
    farbfenster_->beisegmentfärben = [allefärben](int) { allefärben(); };
    farbfenster_->beiallefärben = allefärben;
    farbfenster_->beideaktivierung = [this] {
        if (farbfenster_) farbfenster_->entladen();
    };
    farbfenster_->beientladen = [this] {
        befehle_->tastenmoduszurücksetzen(); // Esc also leaves the keyboard command mode
        return false;
    };
    // The main window's top and height, 0.6 of its width (not below what the window needs), centred.
    const QRect haupt = geometry();
    const int breite = std::max(haupt.width() * 6 / 10, farbfenster_->minimumSizeHint().width());
    farbfenster_->setGeometry(haupt.x() + haupt.width() / 2 - breite / 2, haupt.y(), breite, haupt.height());
    farbfenster_->zeigen();
}

void Hauptfenster::zeitgebertakt() {
    Zeitgeberlage lage;
    // The page code of the open dialog page: a part-time-retirement sheet keeps the timer still.
    lage.seitencode = tablett_ ? tablett_->anzeige().seitencode() : 0;
    lage.dialogoffen = QApplication::activeModalWidget() != nullptr;
    lage.wahl22 = z_.rechnung.zeilenauswahl[22];
    lage.wahl4 = z_.rechnung.zeilenauswahl[4];
    lage.benutzerwechselausstehend = false; // the user page that starts a switch is not part of this window
    const Takt takt = verdanto::zeitgebertakt(zeitgeberstand_, lage);
    if (takt.blinken) {
        if (auto* atz = elemente_.finden("SSCommand2"))
            atz->schriftfarbesetzen(atz->schriftfarbe() == 0xFFFFFF ? textschwarz : 0xFFFFFF);
    }
    if (takt.updateprüfen) updateergebnis(zeitgeberstand_, beiupdateprüfung ? beiupdateprüfung() : true);
}

void Hauptfenster::zeitgeberfortsetzen() {
    if (!z_.stand.programmende) timer2_.aktivsetzen(true);
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    // Settings that cannot be written are said; the program ends all the same.
    befehlsgrenze(meldungen_, [&] { verdanto::einstellungenspeichern(z_.stand, z_.dateien, geometrie()); });
    timer2_.aktivsetzen(false);
    const QScopedValueRollback<bool> schliesst(schliesst_, true);
    // The windows and the page still open store what they hold while the files are open.
    alleformenentladen();
    z_.dateien.allesschließen();
    ereignis->accept();
}

void Hauptfenster::alleformenentladen() {
    z_.stand.programmende = true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this) continue;
        if (auto* fenster = dynamic_cast<ui::Fenster*>(w))
            fenster->entladen();
        else if (w->isVisible())
            w->close();
    }
    if (!schliesst_) close();
}

// Shown again after it was hidden: a window that opened a month of the case asked for a refresh.
void Hauptfenster::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    if (!geladen_ || !z_.stand.neuanzeigemerker) return;
    z_.stand.neuanzeigemerker = false;
    bildschirm_.bildschirmaktualisieren(z_);
}

} // namespace verdanto
