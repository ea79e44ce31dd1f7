#include "assistants/jubilee/jda_fenster.h"

#include "assistants/jubilee/jubilaeumsdatei.h"
#include "assistants/jubilee/jubilaeumsfensterregeln.h"
#include "basis/dateifehler.h"
#include "basis/textfeld.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/benannt.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/datumseingabe.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/optionsknopf.h"
#include "platform/ui/rollinhalt.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace verdanto {

namespace {

constexpr int enter = 13;
constexpr int datumsbreite = 100;

const std::string nichtgelesen =
    "Das Jubiläumsblatt dieses Falles konnte nicht gelesen werden. Damit es nicht überschrieben wird, "
    "werden die Eingaben nicht gespeichert.";

const std::array<const char*, 7> kündigungstexte{
    "bis zu                   1 Jahr           ein Monat zum Monatsschluss",
    "von mehr als        1 Jahr           6 Wochen zum Schluss des Kalendervierteljahres",
    "von mindestens    5 Jahren      3 Monate zum Schluss des Kalendervierteljahres",
    "von mindestens    8 Jahren      4 Monate zum Schluss des Kalendervierteljahres",
    "von mindestens  10 Jahren      5 Monate zum Schluss des Kalendervierteljahres",
    "von mindestens  12 Jahren      6 Monate zum Schluss des Kalendervierteljahres",
    "von mindestens  15 Jahren und 40. Lj. vollendet und Tarifgebiet West = nur kündbar bei wichtigem Grund "
    "(übergeleitete unkündbare BAT-Angestellte bleiben unkündbar).",
};

ui::Tafel& tafel(QWidget* eltern, const std::string& name, int breite) {
    auto& t = ui::benannt<ui::Tafel>(eltern, name);
    t.aussenkantesetzen(ui::Kante::vertieft);
    t.ausrichtungsetzen(ui::Ausrichtung::mitte);
    t.setFixedWidth(breite);
    t.setMinimumHeight(20);
    return t;
}

// A small button that shows only its arrow.
ui::Befehlsknopf& pfeil(QWidget* eltern, const std::string& name, const char* richtung) {
    auto& k = ui::benannt<ui::Befehlsknopf>(eltern, name);
    k.beschriftungsetzen(richtung);
    k.setFixedSize(22, 22);
    return k;
}

Farbwert farbwert(Farbe f) {
    return rgbfarbe(f.rot, f.gruen, f.blau);
}

// The clock the sheet counts to: the one given, else the computer's.
const Uhr& uhrsichern(Jdaumgebung& u) {
    if (!u.uhr) u.uhr = std::make_shared<Systemuhr>();
    return *u.uhr;
}

} // namespace

Jdafenster::Jdafenster(Jdaumgebung umgebung, Meldungen& meldungen, QWidget* eltern)
    : ui::Blattfenster(meldungen, std::string(jdafenstertitel), nichtgelesen,
                       umgebung.tastenmoduszurücksetzen, eltern),
      u_(std::move(umgebung)), blatt_(uhrsichern(u_), u_.ost) {
    setObjectName("JDA");
    beschriftungsetzen("Berechnung der Jubiläumszuwendung");
    bauen();
}

Jdafenster::~Jdafenster() = default;

void Jdafenster::bauen() {
    // Wider than a laptop's screen: there it scrolls.
    auto* senkrecht = new QVBoxLayout(ui::rollinhalt(*this));
    senkrecht->addWidget(kopfbauen());
    senkrecht->addWidget(zeilenbauen());
    senkrecht->addWidget(ergebnisbauen());
    senkrecht->addWidget(aufkleberbauen());
    senkrecht->addStretch(1);
}

// The buttons along the top; the retirement age and the two modes at the right.
QWidget* Jdafenster::kopfbauen() {
    auto* kopf = new QWidget(this);
    auto* reihe = new QHBoxLayout(kopf);
    reihe->setContentsMargins(0, 0, 0, 0);
    const auto knopf = [&](const char* n, const char* text, std::function<void()> klick) {
        auto& k = ui::benannt<ui::Befehlsknopf>(kopf, n);
        k.beschriftungsetzen(text);
        k.beiklick = std::move(klick);
        reihe->addWidget(&k, 0, Qt::AlignTop);
    };
    knopf("Hilfetexte", "      Texte", [this] { u_.link(jdatextlink(u_.dienstverhältnis, blatt_.modus(), u_.ost)); });
    knopf("SSCommand2", "  § 622 BGB", [this] { u_.link(jdabgblink()); });
    knopf("Hilfe", "      Hilfe", [this] { u_.link(jdahilfelink()); });
    knopf("Drucken", "       JDA", [this] { u_.drucken("JDA"); });
    knopf("DruckBeschäftigung", "       Dienstzeit", [this] { u_.drucken("Dienstzeit"); });
    knopf("SSCommand1", "     Info", [this] { u_.link(jdainfolink()); });
    knopf("Schließen", "        Schließen", [this] { schließenklicken(); });
    reihe->addStretch(1);

    auto* rechts = new QGridLayout;
    rechts->setHorizontalSpacing(4);
    reihe->addLayout(rechts);
    for (int i = 0; i < 2; ++i) {
        auto& o = ui::benannt<ui::Optionsknopf>(kopf, ui::gliedname("Opt", i));
        o.beiklick = [this, i] {
            if (ereignissperre_) return;
            blatt_.modussetzen(i);
            umschalter();
        };
        opt_[static_cast<std::size_t>(i)] = &o;
        rechts->addWidget(&o, 1 + 2 * i, 0);
        auto& l = ui::etikett(kopf, i == 0 ? "Label4" : "Label7",
                              i == 0 ? "Eintritt in den Ruhestand nach" : "Kündigung");
        l.beiklick = [this, i] { opt_[static_cast<std::size_t>(i)]->wertsetzen(true); };
        rechts->addWidget(&l, 1 + 2 * i, 1);
    }
    const auto knopfpaar = [&](const char* weniger, const char* mehr, ui::Tafel*& anzeige, const char* n,
                               const char* über, const char* übername, int spalte, std::function<void()> ab,
                               std::function<void()> auf) {
        auto& links = pfeil(kopf, weniger, "◀");
        links.beiklick = [this, ab] {
            ab();
            anzeigen();
        };
        anzeige = &tafel(kopf, n, 34);
        auto& rechtsknopf = pfeil(kopf, mehr, "▶");
        rechtsknopf.beiklick = [this, auf] {
            auf();
            anzeigen();
        };
        rechts->addWidget(&ui::etikett(kopf, übername, über), 0, spalte + 1, Qt::AlignHCenter);
        rechts->addWidget(&links, 1, spalte);
        rechts->addWidget(anzeige, 1, spalte + 1);
        rechts->addWidget(&rechtsknopf, 1, spalte + 2);
        altersknöpfe_.push_back(&links);
        altersknöpfe_.push_back(&rechtsknopf);
    };
    knopfpaar("jünger", "Altern", alter_, "Alter", "Jahren", "Label6", 2, [this] { blatt_.jünger(); },
              [this] { blatt_.älter(); });
    rechts->addWidget(&ui::etikett(kopf, "Label16", "und"), 1, 5);
    knopfpaar("weniger", "mehr", monat_, "month", "Monaten", "Label15", 6, [this] { blatt_.wenigermonate(); },
              [this] { blatt_.mehrmonate(); });
    return kopf;
}

// Birthday, service start and reference date, then the period rows with their sums.
QWidget* Jdafenster::zeilenbauen() {
    auto* teil = new QWidget(this);
    auto* g = new QGridLayout(teil);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    // Columns: 0 down, 1 up, 2 from, 3 to, 4 comment, 5 counter, 6 tick, 7 days, 8 months, 9 years.
    for (int i = 0; i < jdadatumsanzahl; ++i) {
        // The sheet checks a typed date when it is confirmed and refuses one that is none, so the
        // field passes the text on as typed.
        auto& d = ui::benannt<ui::Datumseingabe>(teil, ui::gliedname("Datum", i));
        d.setFixedWidth(datumsbreite);
        if (i <= jdafeld::stichtag) {
            d.beitaste = [this, i](int& zeichen) {
                if (zeichen == enter) datumbestätigen(i);
            };
            d.beifokusverlust = [this, i](ui::Fokusgrund grund) {
                if (grund != ui::Fokusgrund::fensterwechsel) datumverlassen(i);
            };
        } else {
            d.gesperrtsetzen(true);
        }
        if (i >= 2 && i <= 25) {
            d.beimausüber = [&d] { d.fettsetzen(true); };
            d.beimausweg = [&d] { d.fettsetzen(false); };
        }
        if (i >= jdafeld::vorverlegt) d.sichtbarsetzen(false);
        datum_[static_cast<std::size_t>(i)] = &d;
    }
    int z = 0;
    g->addWidget(&ui::etikett(teil, "Text0", "Geburtstag am . . . . . . . . . . . . . . . . . . . . ."), z, 0,
                 1, 4);
    g->addWidget(datum_[0], z, 4, Qt::AlignLeft);
    ++z;
    g->addWidget(&ui::etikett(teil, "Text1", "Tag, ab dem Dienstbezüge zustehen"), z, 0, 1, 4);
    auto* bis = new QHBoxLayout;
    bis->addWidget(datum_[1]);
    bis->addWidget(&ui::etikett(teil, "Label18", "bis"));
    bis->addWidget(datum_[20]);
    bis->addStretch(1);
    g->addLayout(bis, z, 4);
    ++z;

    const auto längen = [&](int i, int zeile) {
        for (int t = 0; t < 3; ++t) {
            static constexpr std::array<const char*, 3> stämme{"Tage", "Monat", "Jahr"};
            auto& tf = tafel(teil, ui::gliedname(stämme[static_cast<std::size_t>(t)], i), 30);
            länge_[static_cast<std::size_t>(i)][static_cast<std::size_t>(t)] = &tf;
            g->addWidget(&tf, zeile, 7 + t);
        }
    };
    const auto kopfzeile = [&](const char* n, const char* text, bool spalten) {
        g->addWidget(&ui::etikett(teil, n, text), z, 0, 1, 6);
        if (spalten) {
            g->addWidget(&ui::etikett(teil, "Label1", "*"), z, 6, Qt::AlignHCenter);
            int s = 7;
            for (const auto& [tn, tt] : {std::pair{"Text8", "T"}, {"Text9", "M"}, {"Text10", "J"}})
                g->addWidget(&ui::etikett(teil, tn, tt), z, s++, Qt::AlignHCenter);
        }
        ++z;
    };
    const auto periodenzeile = [&](int k) {
        if (Jubiläumsblatt::abmöglich(k)) {
            auto& ab = pfeil(teil, ui::gliedname("ab", k), "▼");
            ab.beiklick = [this, k] {
                blatt_.ab(k);
                anzeigen();
            };
            g->addWidget(&ab, z, 0);
        }
        if (Jubiläumsblatt::aufmöglich(k)) {
            auto& auf = pfeil(teil, ui::gliedname("auf", k), "▲");
            auf.beiklick = [this, k] {
                blatt_.auf(k);
                anzeigen();
            };
            g->addWidget(&auf, z, 1);
        }
        g->addWidget(datum_[static_cast<std::size_t>(2 * k)], z, 2);
        g->addWidget(datum_[static_cast<std::size_t>(2 * k + 1)], z, 3);
        auto& e = ui::benannt<ui::Textfeld>(teil, ui::gliedname("Eingabe", k));
        e.maxlängesetzen(static_cast<int>(jdabemerkungsgrenze));
        e.setMinimumWidth(260);
        e.beiänderung = [this, k] { bemerkunggeändert(k); };
        e.beitaste = [this, k](int& zeichen) { bemerkungstaste(k, zeichen); };
        eingabe_[static_cast<std::size_t>(k)] = &e;
        g->addWidget(&e, z, 4);
        auto& zä = ui::etikett(teil, ui::gliedname("Zähler", k), "60");
        zä.ausrichtungsetzen(ui::Ausrichtung::rechts);
        zähler_[static_cast<std::size_t>(k)] = &zä;
        g->addWidget(&zä, z, 5);
        auto& b = ui::benannt<ui::Kontrollkasten>(teil, ui::gliedname("box", k));
        b.beiklick = [this, k] {
            if (ereignissperre_) return;
            ergebniszeigen(blatt_.boxsetzen(k, box_[static_cast<std::size_t>(k)]->wert()));
        };
        box_[static_cast<std::size_t>(k)] = &b;
        g->addWidget(&b, z, 6, Qt::AlignHCenter);
        längen(k, z);
        ++z;
    };
    const auto summenzeile = [&](int i, QLayout* links) {
        g->addLayout(links, z, 0, 1, 7);
        längen(i, z);
        ++z;
    };
    const auto textzeile = [&](std::initializer_list<QWidget*> teile) {
        auto* r = new QHBoxLayout;
        r->setSpacing(8);
        for (QWidget* w : teile)
            r->addWidget(w);
        r->addStretch(1);
        return r;
    };

    kopfzeile("Text2", "Anrechenbare Zeiten   v o r   dem Tag, ab dem Dienstbezüge zustehen:", true);
    for (int k = 1; k <= 6; ++k)
        periodenzeile(k);
    summenzeile(10, textzeile({&ui::etikett(teil, "Text3", "Summe der anrechenbaren Vorzeiten :")}));
    label9_ = &ui::etikett(teil, "Label9", "");
    label14_ = &ui::etikett(teil, "Label14", "");
    summenzeile(11, textzeile({&ui::etikett(teil, "Text11", "+ Beschäftigungszeit vom"), label9_,
                               &ui::etikett(teil, "Label13", "bis"), label14_}));
    summenzeile(12,
                textzeile({&ui::etikett(teil, "Text12", "= anrechenbare Beschäftigungszeiten insgesamt")}));
    kopfzeile("Text14", "davon sind nicht zu berücksichtigen (z.B. unbezahlter Sonderurlaub)", false);
    for (int k = 7; k <= 9; ++k)
        periodenzeile(k);
    summenzeile(13,
                textzeile({&ui::etikett(teil, "Text15", "Summe der nicht zu berücksichtigenden Zeiten:")}));
    label19_ = &ui::etikett(teil, "Label19", "");
    summenzeile(
        14, textzeile({&ui::etikett(teil, "Text16", "Somit maßgebliche Beschäftigungszeit bis"), label19_}));
    for (int i = 10; i <= 14; ++i)
        for (ui::Tafel* t : länge_[static_cast<std::size_t>(i)])
            t->fettsetzen(i == 12 || i == 14);
    auto* fuss = textzeile(
        {&ui::etikett(teil, "Label3", "*"), &ui::etikett(teil, "Label2", ") im öffentlichen Dienst = x")});
    g->addLayout(fuss, z++, 0, 1, 10);
    for (int i = jdafeld::vorverlegt; i < jdadatumsanzahl; ++i)
        g->addWidget(datum_[static_cast<std::size_t>(i)], z, i - jdafeld::vorverlegt + 2);
    g->setColumnStretch(4, 1);
    return teil;
}

// The start of the jubilee service age, the retirement date, the three jubilees and the notice dates.
QWidget* Jdafenster::ergebnisbauen() {
    auto* teil = new QWidget(this);
    auto* g = new QGridLayout(teil);
    g->setContentsMargins(0, 6, 0, 0);
    g->setVerticalSpacing(2);
    g->addWidget(&ui::etikett(teil, "Text4", "Beginn des Jubiläumsdienstalters"), 0, 0, 1, 2);
    g->addWidget(datum_[jdafeld::jubiläumsbeginn], 0, 2);
    text13_ = &ui::etikett(teil, "Text13", std::string(ruhestandsvorgabetext));
    g->addWidget(text13_, 1, 0, 1, 2);
    g->addWidget(datum_[jdafeld::ruhestand], 1, 2);
    g->addWidget(&ui::etikett(teil, "Beginntext", std::string(ruhestandsbeginntext)), 2, 0, 1, 2);
    ruhestandsbeginn_ = &ui::benannt<ui::Datumseingabe>(teil, "Ruhestandsbeginn");
    ruhestandsbeginn_->setFixedWidth(datumsbreite);
    ruhestandsbeginn_->gesperrtsetzen(true);
    g->addWidget(ruhestandsbeginn_, 2, 2);
    for (int j = 0; j < 3; ++j) {
        static constexpr std::array<const char*, 3> jahre{"25", "40", "50"};
        g->addWidget(&ui::etikett(teil, ui::gliedname("Jahre", j + 1), jahre[static_cast<std::size_t>(j)]),
                     3 + j, 0, Qt::AlignRight);
        g->addWidget(&ui::etikett(teil, ui::gliedname("Label5", j + 1), "- jähriges Dienstjubiläum"), 3 + j,
                     1);
        g->addWidget(datum_[static_cast<std::size_t>(jdafeld::jubiläum25 + j)], 3 + j, 2);
        auto& n = ui::etikett(teil, ui::gliedname("Text", 5 + j), "(wird nicht erreicht)");
        n.schriftfarbesetzen(hellrot);
        nichterreicht_[static_cast<std::size_t>(j)] = &n;
        g->addWidget(&n, 3 + j, 3);
    }
    auto& l10 = ui::etikett(teil, "Label10", "spätestens zu kündigen am");
    termin_ = &ui::etikett(teil, "Termin", "");
    termin_->fettsetzen(true);
    auto& l11 = ui::etikett(teil, "Label11", "zum");
    ziel_ = &ui::etikett(teil, "Ziel", "");
    ziel_->fettsetzen(true);
    g->addWidget(&l10, 0, 5);
    g->addWidget(termin_, 0, 6);
    g->addWidget(&l11, 1, 5, Qt::AlignRight);
    g->addWidget(ziel_, 1, 6);
    auto& l12 = ui::etikett(
        teil, "Label12", "*) oder vorher, wenn an diesem Tag (z.B. Sonntag) nicht zugestellt werden kann.");
    l12.setWordWrap(true);
    g->addWidget(&l12, 2, 5, 2, 2, Qt::AlignTop);
    g->setColumnStretch(4, 1);
    g->setColumnMinimumWidth(6, 110);
    kündigungsteil_ = {&l10, termin_, &l11, ziel_, &l12};
    return teil;
}

// The notice block of the period-of-employment mode.
QWidget* Jdafenster::aufkleberbauen() {
    auto& a = tafel(this, "Aufkleber", 0);
    a.setMinimumWidth(0);
    a.setMaximumWidth(QWIDGETSIZE_MAX);
    a.ausrichtungsetzen(ui::Ausrichtung::links);
    auto* s = new QVBoxLayout(&a);
    s->setSpacing(1);
    auto& kopf = ui::etikett(
        &a, "Label8",
        "Wenn für diese Berechnung der Beschäftigungszeit § 34 Abs. 3 TVöD / TV-L zutrifft, gelten "
        "folgende Kündigungsfristen (abweichend von § 622 BGB):");
    kopf.setWordWrap(true);
    kopf.fettsetzen(true);
    s->addWidget(&kopf);
    for (int z = 0; z < 7; ++z) {
        auto& l =
            ui::etikett(&a, ui::gliedname("Kündigung", z), kündigungstexte[static_cast<std::size_t>(z)]);
        l.setWordWrap(true);
        l.setAutoFillBackground(true);
        kündigung_[static_cast<std::size_t>(z)] = &l;
        s->addWidget(&l);
    }
    kündigungsteil_.push_back(&a);
    return &a;
}

void Jdafenster::laden() {
    Jubiläumssatz satz{};
    if (u_.fall >= 1) {
        try {
            satz = jubiläumssatzlesen(u_.userordner, u_.jahr, u_.fall);
        } catch (const Dateifehler& f) {
            unlesbar(std::string(f.what()) + "\n" + nichtgelesen);
        }
    }
    const Jdaergebnis e = blatt_.laden(satz, u_.stammgeburtsdatum, u_.stammeintrittsdatum);
    anzeigen();
    umschalter();
    geöffnet_ = blatt_.satzbilden();
    ereignissperre_ = false;
    for (const Jdameldung& m : e.meldungen)
        melden(m);
    geburtstagweitergeben(e.stammgeburtstag);
}

void Jdafenster::anzeigen() {
    const bool sperre = ereignissperre_;
    ereignissperre_ = true;
    for (int i = 0; i < jdadatumsanzahl; ++i) {
        ui::Datumseingabe& d = *datum_[static_cast<std::size_t>(i)];
        if (d.inhalt() != blatt_.datum(i)) d.inhaltsetzen(blatt_.datum(i));
    }
    for (int k = 1; k <= jdazeilenanzahl; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string text(rechtstrimmen(blatt_.bemerkung(k)));
        if (rechtstrimmen(eingabe_[i]->inhalt()) != text) eingabe_[i]->inhaltsetzen(text);
        zähler_[i]->beschriftungsetzen(std::to_string(blatt_.zähler(k)));
        if (box_[i]->wert() != blatt_.angekreuzt(k)) box_[i]->wertsetzen(blatt_.angekreuzt(k));
    }
    for (int i = 1; i <= jdalängenanzahl; ++i) {
        const auto texte = blatt_.längentexte(i);
        for (std::size_t t = 0; t < 3; ++t)
            länge_[static_cast<std::size_t>(i)][t]->beschriftungsetzen(texte[t]);
    }
    // No age is shown, and none can be stepped, before there is a birthday.
    const bool alter = blatt_.ruhestandsalterbekannt();
    alter_->beschriftungsetzen(alter ? std::to_string(blatt_.ruhestandsjahre()) : std::string());
    monat_->beschriftungsetzen(alter ? std::to_string(blatt_.ruhestandsmonate()) : std::string());
    for (QWidget* k : altersknöpfe_) {
        k->setEnabled(alter);
        k->setToolTip(alter ? QString() : QStringLiteral("Das Alter folgt aus dem Geburtstag."));
    }
    if (ruhestandsbeginn_->inhalt() != blatt_.ruhestandsbeginn())
        ruhestandsbeginn_->inhaltsetzen(blatt_.ruhestandsbeginn());
    label9_->beschriftungsetzen(blatt_.dienstbeginntext());
    label14_->beschriftungsetzen(blatt_.stichtagtext());
    label19_->beschriftungsetzen(blatt_.maßgeblichbistext());
    text13_->beschriftungsetzen(blatt_.ruhestandstext());
    termin_->beschriftungsetzen(blatt_.termintext());
    ziel_->beschriftungsetzen(blatt_.zieltext());
    for (int z = 0; z < 7; ++z)
        kündigung_[static_cast<std::size_t>(z)]->hintergrundfarbesetzen(farbwert(blatt_.kündigungsfarbe(z)));
    for (int j = 0; j < 3; ++j) {
        nichterreicht_[static_cast<std::size_t>(j)]->sichtbarsetzen(blatt_.nichterreicht(j));
        datum_[static_cast<std::size_t>(jdafeld::jubiläum25 + j)]->hintergrundfarbesetzen(
            farbwert(blatt_.jubiläumsfarbe(j)));
    }
    if (!opt_[static_cast<std::size_t>(blatt_.modus())]->wert())
        opt_[static_cast<std::size_t>(blatt_.modus())]->wertsetzen(true);
    ereignissperre_ = sperre;
}

void Jdafenster::umschalter() {
    beschriftungsetzen(jdatitel(blatt_.modus(), u_.fallname));
    for (QWidget* w : kündigungsteil_)
        w->setVisible(blatt_.modus() == 1);
}

// Messages first, then the question on the birthday, then the focus; a field that is to be judged in
// turn is judged with the text it holds, as if Enter were pressed there.
void Jdafenster::ergebniszeigen(Jdaergebnis e) {
    for (;;) {
        for (const Jdameldung& m : e.meldungen)
            melden(m);
        if (e.frage) {
            const int antwort = meldungen_.meldung(e.frage->text, e.frage->knöpfe, Symbol::frage,
                                                   e.frage->titel, e.frage->vorgabe);
            blatt_.geburtstagsfrageantworten(antwort);
        }
        anzeigen();
        geburtstagweitergeben(e.stammgeburtstag);
        if (!e.fokus) return;
        const int index = e.fokus->index;
        if (e.fokus->ziel == Jdafokus::Ziel::bemerkung) {
            eingabe_[static_cast<std::size_t>(index)]->fokussetzen();
            return;
        }
        datum_[static_cast<std::size_t>(index)]->fokussetzen();
        if (!e.fokus->auswerten) return;
        e = blatt_.datumauswerten(index, datum_[static_cast<std::size_t>(index)]->inhalt());
    }
}

void Jdafenster::datumbestätigen(int i) {
    if (ereignissperre_) return;
    ergebniszeigen(blatt_.datumauswerten(i, datum_[static_cast<std::size_t>(i)]->inhalt()));
}

// Leaving a field judges it when its text differs from what the sheet holds (after Enter the sheet
// already judged it).
void Jdafenster::datumverlassen(int i) {
    if (ereignissperre_ || istentladen()) return;
    if (datum_[static_cast<std::size_t>(i)]->inhalt() == blatt_.datum(i)) return;
    datumbestätigen(i);
}

void Jdafenster::bemerkunggeändert(int k) {
    if (ereignissperre_) return;
    blatt_.bemerkungsetzen(k, eingabe_[static_cast<std::size_t>(k)]->inhalt());
    zähler_[static_cast<std::size_t>(k)]->beschriftungsetzen(std::to_string(blatt_.zähler(k)));
}

// The field itself refuses characters beyond 60; Enter moves on to the from-date of the next row.
void Jdafenster::bemerkungstaste(int k, int& zeichen) {
    if (zeichen != enter) return;
    zeichen = 0;
    if (k < jdazeilenanzahl) datum_[static_cast<std::size_t>(2 * k + 2)]->fokussetzen();
}

bool Jdafenster::geändert() const {
    return blatt_.satzbilden() != geöffnet_;
}

void Jdafenster::satzschreiben() {
    if (u_.fall >= 1) jubiläumssatzschreiben(u_.userordner, u_.jahr, u_.fall, blatt_.satzbilden());
}

void Jdafenster::melden(const Jdameldung& m) {
    meldungen_.meldung(m.text, m.knöpfe, Symbol::keins, m.titel);
}

void Jdafenster::geburtstagweitergeben(const std::optional<std::string>& geburtstag) {
    if (!geburtstag || !u_.geburtstagübernehmen) return;
    if (const auto fehler = u_.geburtstagübernehmen(*geburtstag))
        meldungen_.meldung(*fehler, Knoepfe::ok, Symbol::ausruf, std::string(jdafenstertitel));
}

} // namespace verdanto
