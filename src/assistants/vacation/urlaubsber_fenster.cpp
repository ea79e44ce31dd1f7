#include "assistants/vacation/urlaubsber_fenster.h"

#include "assistants/vacation/urlaubsdatei.h"
#include "assistants/vacation/urlaubsregeln.h"
#include "basis/dateifehler.h"
#include "basis/dienste.h"
#include "basis/eingabefehler.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/benannt.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/rahmen.h"
#include "platform/ui/rollinhalt.h"
#include "platform/ui/textfeld.h"
#include "platform/ui/zahlenfeld.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <utility>

namespace verdanto {

namespace {

constexpr const char* fenstertitel = "Urlaubsberechnung";
const std::string nichtgelesen =
    "Das Urlaubsblatt dieses Falles konnte nicht gelesen werden. Damit es nicht überschrieben wird, "
    "werden die Eingaben nicht gespeichert.";

// Computed values on light yellow, values of the case on light orange, the line that counts yellow.
constexpr Farbwert hellgelb = rgbfarbe(255, 255, 192);
constexpr Farbwert hellorange = rgbfarbe(255, 224, 192);
constexpr Farbwert gelb = rgbfarbe(255, 255, 0); // colour 14 of the sixteen-colour palette
constexpr Farbwert restgelb = rgbfarbe(255, 255, 128);
constexpr Farbwert rot = rgbfarbe(255, 0, 0);
constexpr Farbwert weiß = rgbfarbe(255, 255, 255);

constexpr int wertbreite = 90;
constexpr int feldbreite = 70;
constexpr int werthöhe = 22;

ui::Bezeichnung& zeichen(QWidget* eltern, const char* text) {
    auto* b = new ui::Bezeichnung(eltern);
    b->beschriftungsetzen(text);
    b->ausrichtungsetzen(ui::Ausrichtung::mitte);
    return *b;
}

// A computed value: right-aligned in a sunken box on light yellow.
ui::Bezeichnung& ergebnis(QWidget* eltern, const std::string& name) {
    auto& b = ui::benannt<ui::Bezeichnung>(eltern, name);
    b.ausrichtungsetzen(ui::Ausrichtung::rechts);
    b.hintergrundfarbesetzen(hellgelb);
    b.setFixedSize(wertbreite, werthöhe);
    b.setFrameShape(QFrame::Panel);
    b.setFrameShadow(QFrame::Sunken);
    return b;
}

// Caption parts of one line side by side.
QWidget* reihe(QWidget* eltern, std::initializer_list<QWidget*> teile, bool dehnen = true) {
    auto* w = new QWidget(eltern);
    auto* r = new QHBoxLayout(w);
    r->setContentsMargins(0, 0, 0, 0);
    r->setSpacing(4);
    for (QWidget* t : teile)
        r->addWidget(t);
    if (dehnen) r->addStretch(1);
    return w;
}

} // namespace

Urlaubsberfenster::Urlaubsberfenster(Urlaubsumgebung umgebung, Meldungen& meldungen, QWidget* eltern)
    : ui::Blattfenster(meldungen, fenstertitel, nichtgelesen, umgebung.tastenmoduszurücksetzen, eltern),
      u_(std::move(umgebung)) {
    setObjectName("Urlaubsber");
    beschriftungsetzen(fenstertitel);
    bauen();
}

Urlaubsberfenster::~Urlaubsberfenster() = default;

ui::Zahlenfeld& Urlaubsberfenster::zahlenfeld(QWidget* eltern, const std::string& n, const Feldangabe& angabe,
                                              int stellen, double höchstens,
                                              std::function<void(double)> eingabe) {
    auto& f = ui::benannt<ui::Zahlenfeld>(eltern, n);
    f.nachkommastellensetzen(stellen);
    f.grenzensetzen(0, höchstens);
    // What lies outside is refused aloud and the field keeps its value.
    f.beibereichsfehler = [this, angabe, höchstens](const std::string& eingabe) {
        const int grenzstellen = std::string_view(angabe.einheit) == "Euro" ? 2 : 0;
        meldungen_.meldung(
            bereichsfehlertext(angabe.bezeichnung, eingabe, 0, höchstens, grenzstellen, angabe.einheit),
            Knoepfe::ok, Symbol::ausruf, std::string(eingabefehlertitel));
    };
    f.setFixedWidth(feldbreite);
    f.beiänderung = [this, &f, eingabe = std::move(eingabe)] {
        if (ereignissperre_) return;
        eingabe(f.wert());
        anzeigen();
    };
    return f;
}

ui::Bezeichnung& Urlaubsberfenster::wert(QWidget* eltern, int i) {
    auto& b = ergebnis(eltern, ui::gliedname("url", i));
    url_[static_cast<std::size_t>(i)] = &b;
    return b;
}

ui::Bezeichnung& Urlaubsberfenster::anteil(QWidget* eltern, int i) {
    auto& b = ergebnis(eltern, ui::gliedname("Verhältnis", i));
    verhältnis_[static_cast<std::size_t>(i)] = &b;
    return b;
}

void Urlaubsberfenster::bauen() {
    // Taller than a laptop's screen: there it scrolls, the payment in lieu and the buttons in reach.
    auto* senkrecht = new QVBoxLayout(ui::rollinhalt(*this));
    senkrecht->setSpacing(6);
    senkrecht->addWidget(obenbauen());
    senkrecht->addWidget(restbauen());
    senkrecht->addWidget(knöpfebauen());
    senkrecht->addStretch(1);
}

// Lines 1 to 15: the entitlement and the statutory minimums.
QWidget* Urlaubsberfenster::obenbauen() {
    auto* teil = new QWidget(this);
    auto* g = new QGridLayout(teil);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(3);
    g->setColumnStretch(0, 1);
    int z = 0;
    const auto zeile = [&](QWidget* links, const char* vorzeichen, QWidget* rechts) {
        g->addWidget(links, z, 0);
        if (vorzeichen) g->addWidget(&zeichen(teil, vorzeichen), z, 1);
        if (rechts) g->addWidget(rechts, z, 2, Qt::AlignRight);
        ++z;
    };

    auto& u0 = wert(teil, 0);
    auto& u1 = wert(teil, 1);
    auto& u2 = wert(teil, 2);
    for (ui::Bezeichnung* b : {&u0, &u1, &u2})
        b->hintergrundfarbesetzen(hellorange);
    u0.tipptextsetzen("Geburtstag aus den Stammdaten (\"Büroklammer in Programmzeile 6)");
    u2.setFixedWidth(260);
    u2.ausrichtungsetzen(ui::Ausrichtung::links);
    zeile(reihe(teil, {&ui::etikett(teil, "Label1", "1.  Geboren am"), &u0}), nullptr, nullptr);
    zeile(reihe(teil, {&ui::etikett(teil, "Label9", "Demnach wird im Laufe des Urlaubsjahres das "), &u1,
                       &ui::etikett(teil, "Label13", ". Lebensjahr vollendet.")}),
          nullptr, nullptr);
    zeile(
        reihe(teil, {&ui::etikett(teil, "Label2", "2.  Vergütungsgruppe zu Beginn des Urlaubsjahres"), &u2}),
        nullptr, &ui::etikett(teil, "Label5", "Urlaubstage"));

    anspruch_ = &zahlenfeld(teil, "Anspruch", {"Urlaubsanspruch bei Fünftagewoche (Zeile 3)", "Tage"}, 0,
                            Urlaubsblatt::fünftagewochentage, [this](double v) { blatt_.anspruchsetzen(v); });
    zeile(reihe(teil, {&ui::etikett(teil, "Label10", "3.  Urlaubsanspruch bei"), anspruch_,
                       &ui::etikett(teil, "Label6", "Fünf"),
                       &ui::etikett(teil, "Label7",
                                    "-Tagewoche (5 Arbeitstage * 52 Wochen = 260 Arbeitstage jährl.)")}),
          nullptr, &wert(teil, 3));
    zusatzfeld_ = &zahlenfeld(teil, "Zusatzfeld", {"Zusatzurlaub (Zeile 4)", "Tage"}, 0,
                              Urlaubsblatt::fünftagewochentage, [this](double v) { blatt_.zusatzsetzen(v); });
    zeile(&ui::etikett(teil, "Label3", "4.  +  Zusatzurlaub "), "+", zusatzfeld_);
    zeile(&ui::etikett(teil, "Label16", "5.  Zwischenergebnis"), "=", &wert(teil, 4));

    // Line 6: the conversion box.
    auto& rahmen = ui::benannt<ui::Rahmen>(teil, "SSFrame1");
    rahmen.beschriftungsetzen("Umrechnung bei Abweichungen von der Fünftagewoche");
    auto* rr = new QHBoxLayout(&rahmen);
    auto* bruch = new QWidget(&rahmen);
    auto* br = new QVBoxLayout(bruch);
    br->setContentsMargins(0, 0, 0, 0);
    br->setSpacing(0);
    auto& u5 = wert(bruch, 5);
    u5.setFixedWidth(50);
    br->addWidget(&u5);
    auto& l15 = ui::etikett(bruch, "Label15", "260");
    l15.ausrichtungsetzen(ui::Ausrichtung::mitte);
    l15.setFrameShape(QFrame::HLine);
    l15.setFrameShape(QFrame::NoFrame);
    br->addWidget(&l15);
    rr->addWidget(bruch);
    rr->addWidget(&zeichen(&rahmen, "X"));
    rr->addWidget(&zeichen(&rahmen, "("));
    combo1_ = &ui::benannt<ui::Auswahlliste>(&rahmen, "Combo1");
    for (int i = 0; i < wochentageeinträge; ++i)
        combo1_->hinzufügen(wochentagetext(i));
    rr->addWidget(combo1_);
    rr->addWidget(&zeichen(&rahmen, "+"));
    combo3_ = &ui::benannt<ui::Auswahlliste>(&rahmen, "Combo3");
    for (int k = 0; k < abweichungseinträge; ++k)
        combo3_->hinzufügen(abweichungstext(k));
    rr->addWidget(combo3_);
    rr->addWidget(&zeichen(&rahmen, ")"));
    rr->addWidget(&ui::etikett(&rahmen, "Label24", "= ( kaufm. gerundet)"));
    rr->addStretch(1);
    combo1_->beiklick = [this] {
        if (ereignissperre_) return;
        blatt_.wochentagesetzen(combo1_->listenindex());
        anzeigen();
    };
    combo3_->beiklick = [this] {
        if (ereignissperre_) return;
        blatt_.abweichungsetzen(combo3_->listenindex());
        anzeigen();
    };
    zeile(reihe(teil, {&ui::etikett(teil, "Label4", "6.  "), &rahmen}), nullptr, &wert(teil, 6));

    weitererzusatz_ =
        &zahlenfeld(teil, "TDBNumber9", {"Zusatzurlaub (Zeile 7)", "Tage"}, 1, Urlaubsblatt::jahrestage,
                    [this](double v) { blatt_.weitererzusatzsetzen(v); });
    zeile(&ui::etikett(teil, "Label54", "7.  +  Zusatzurlaub"), "+", weitererzusatz_);
    zeile(&ui::etikett(teil, "Label8", "8.   = Zwischensumme"), "=", &wert(teil, 7));

    monate9_ =
        &zahlenfeld(teil, "TDBNumber4", {"Volle Beschäftigungsmonate (Zeile 9)", "Monate"}, 0,
                    Urlaubsblatt::monatsgrenze, [this](double v) { blatt_.beschäftigungsmonatesetzen(v); });
    monate9_->setFixedWidth(40);
    zeile(reihe(teil, {&ui::etikett(teil, "Label31", "9.  Der Anspruch aus"), monate9_,
                       &ui::etikett(teil, "Label32", "vollen Beschäftigungsmonaten  beträgt anteilig")}),
          "=", &wert(teil, 8));
    auto& l25 = ui::etikett(teil, "Label25",
                            " (BUrlV: beim Ausscheiden wegen Rente i.d. 1. Jahreshälfte = 6 Monate, i.d. 2. "
                            "Jahreshälfte = 12 Monate)");
    zeile(&l25, nullptr, nullptr);
    monate10_ = &zahlenfeld(teil, "TDBNumber2", {"Monate mit befristeter Rente (Zeile 10)", "Monate"}, 0,
                            Urlaubsblatt::monatsgrenze, [this](double v) { blatt_.rentenmonatesetzen(v); });
    monate10_->setFixedWidth(40);
    zeile(reihe(teil, {&ui::etikett(teil, "Label19", "10.  - Kürzung für"), monate10_,
                       &ui::etikett(teil, "Label20",
                                    "volle Kal.-Monate des Bezugs von befristeter Rente wegen verminderter "
                                    "Erwerbsfähigkeit")}),
          "-", &wert(teil, 9));
    monate11_ =
        &zahlenfeld(teil, "TDBNumber3", {"Monate Sonderurlaub (Zeile 11)", "Monate"}, 0,
                    Urlaubsblatt::monatsgrenze, [this](double v) { blatt_.sonderurlaubsmonatesetzen(v); });
    monate11_->setFixedWidth(40);
    zeile(reihe(teil, {&ui::etikett(teil, "Label21", "11.  - Kürzung für"), monate11_,
                       &ui::etikett(
                           teil, "Label22",
                           "volle Kalendermonate Sonderurlaub (ausgen. Fortbildungsurlaub bis 3 Monate)")}),
          "-", &wert(teil, 10));
    label63_ = &ui::etikett(teil, "Label63", "");
    zeile(reihe(teil, {&ui::etikett(teil, "Label11", "12.  Gesamter Urlaubsanspruch  für das laufende Jahr"),
                       label63_}),
          "=", &wert(teil, 11));

    const auto gesetzknopf = [&](const char* n, const std::string& text, std::function<Linkanfrage()> ziel) {
        auto& k = ui::benannt<ui::Befehlsknopf>(teil, n);
        k.beschriftungsetzen(text);
        k.beiklick = [this, ziel = std::move(ziel)] {
            if (u_.link) u_.link(ziel());
        };
        return &k;
    };
    label12_ = &ui::etikett(teil, "Label12", "");
    zeile(reihe(teil, {&ui::etikett(teil, "Label34", "13.  Mindesturlaub nach "),
                       gesetzknopf("SSCommand5", "§ 3 BUrlG", [] { return burlglink(); }), label12_}),
          nullptr, &wert(teil, 15));
    label29_ = &ui::etikett(teil, "Label29", "");
    auto* z14 =
        reihe(teil, {&ui::etikett(teil, "Label58", "14.  Mindesturlaub nach "),
                     gesetzknopf("SSCommand6", "§ 19 JArbSchG", [] { return jarbschglink(); }), label29_});
    auto& u16 = wert(teil, 16);
    zeile(z14, nullptr, &u16);
    zeile14_ = {z14, &u16};

    check_ = &ui::benannt<ui::Kontrollkasten>(teil, "SSCheck1");
    check_->beiklick = [this] {
        if (ereignissperre_) return;
        blatt_.schwerbehindertsetzen(check_->wert());
        anzeigen();
    };
    label14_ = &ui::etikett(teil, "Label14", "");
    sgbknopf_ = gesetzknopf("SSCommand7", sgbneuntext(u_.stand.arbeitsjahr),
                            [this] { return sgbneunlink(u_.stand.arbeitsjahr); });
    zeile(reihe(teil,
                {&ui::etikett(teil, "Label41", "15."), check_,
                 &ui::etikett(teil, "Label18", "Zusatzurlaub f. Schwerbehinderte "), sgbknopf_, label14_}),
          "+", &wert(teil, 12));
    return teil;
}

// Lines 16 to 20: the entitlement of the year, the previous year's rest, the days taken, the
// remainder and the payment in lieu.
QWidget* Urlaubsberfenster::restbauen() {
    auto* teil = new QWidget(this);
    auto* g = new QGridLayout(teil);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(3);
    g->setColumnStretch(1, 1);
    int z = 0;
    g->addWidget(&ui::etikett(teil, "Label28", "Tage"), z, 2, Qt::AlignCenter);
    g->addWidget(&ui::etikett(teil, "Label39", "von"), z, 3, Qt::AlignCenter);
    g->addWidget(&ui::etikett(teil, "Label47", "Anteil"), z, 4, Qt::AlignCenter);
    ++z;
    g->addWidget(&ui::etikett(teil, "Label59", "16.  Urlaubsanspruch für das laufende Jahr"), z, 0, 1, 2);
    g->addWidget(&wert(teil, 13), z, 2);
    g->addWidget(&wert(teil, 27), z, 3);
    g->addWidget(&anteil(teil, 9), z, 4);
    ++z;
    g->addWidget(&ui::etikett(teil, "Label37", "17.  Resturlaub aus dem Vorjahr"), z, 0, 1, 2);
    rest_ = &zahlenfeld(teil, "tdbnumber11", {"Resturlaub aus dem Vorjahr, Tage (Zeile 17)", "Tage"}, 1,
                        Urlaubsblatt::restgrenze, [this](double v) { blatt_.vorjahresrestsetzen(v); });
    restvon_ = &zahlenfeld(teil, "tdbnumber12", {"Resturlaub aus dem Vorjahr, von (Zeile 17)", "Tage"}, 1,
                           Urlaubsblatt::jahrestage, [this](double v) { blatt_.vorjahresanspruchsetzen(v); });
    g->addWidget(rest_, z, 2, Qt::AlignRight);
    g->addWidget(restvon_, z, 3, Qt::AlignRight);
    g->addWidget(&anteil(teil, 0), z, 4);
    ++z;
    g->addWidget(&ui::etikett(teil, "Label38", "18.  Verbrauchter Urlaub im laufenden Jahr"), z, 0, 1, 2);
    ++z;
    static constexpr std::array<const char*, 6> reihennamen{"Label42", "Label43", "Label44",
                                                            "Label45", "Label46", "Label26"};
    for (int p = 1; p <= Urlaubsblatt::zeiträume; ++p) {
        const auto i = static_cast<std::size_t>(p);
        g->addWidget(
            &ui::etikett(teil, reihennamen[i - 1], std::string(1, static_cast<char>('a' + p - 1)) + ")"), z,
            0, Qt::AlignRight);
        auto& t = ui::benannt<ui::Textfeld>(teil, ui::gliedname("Text1", p));
        t.maxlängesetzen(static_cast<int>(Urlaubssatz::zeitraumlänge));
        t.setPlaceholderText(
            QString::fromUtf8(zeitraumvorlage.data(), static_cast<int>(zeitraumvorlage.size())));
        t.beiänderung = [this, p, &t] {
            if (!ereignissperre_) blatt_.zeitraumtextsetzen(p, t.inhalt());
        };
        zeitraumtext_[i] = &t;
        g->addWidget(&t, z, 1);
        const std::string zeitraum =
            "Verbrauchter Urlaub " + std::string(1, static_cast<char>('a' + p - 1)) + ")";
        zeitraumtage_[i] =
            &zahlenfeld(teil, ui::gliedname("tdbnumber5", p), {zeitraum + ", Tage (Zeile 18)", "Tage"}, 1,
                        Urlaubsblatt::jahrestage, [this, p](double v) { blatt_.zeitraumtagesetzen(p, v); });
        zeitraumvon_[i] = &zahlenfeld(teil, ui::gliedname("tdbnumber6", p),
                                      {zeitraum + ", von (Zeile 18)", "Tage"}, 1, Urlaubsblatt::jahrestage,
                                      [this, p](double v) { blatt_.zeitraumanspruchsetzen(p, v); });
        g->addWidget(zeitraumtage_[i], z, 2, Qt::AlignRight);
        g->addWidget(zeitraumvon_[i], z, 3, Qt::AlignRight);
        g->addWidget(&anteil(teil, p), z, 4);
        ++z;
    }
    label48_ = &ui::etikett(teil, "Label48", "");
    label48_->schriftfarbesetzen(rot);
    g->addWidget(reihe(teil, {&ui::etikett(teil, "Label40", "19. Resturlaub"), label48_}), z, 0, 1, 2);
    auto& u14 = wert(teil, 14);
    u14.hintergrundfarbesetzen(restgelb);
    g->addWidget(&u14, z, 2);
    g->addWidget(&wert(teil, 17), z, 3);
    g->addWidget(&anteil(teil, 7), z, 4);
    ++z;
    g->addWidget(&anteil(teil, 8), z, 4);
    ++z;

    // Line 20: the formula of the payment in lieu.
    auto& rahmen = ui::benannt<ui::Rahmen>(teil, "Frame1");
    rahmen.beschriftungsetzen("Formel für die Urlaubsabgeltung");
    auto* rr = new QGridLayout(&rahmen);
    auto& oben = ui::etikett(&rahmen, "Formel1", "Monatl. Urlaubsverg. x 12 x abzugeltende Tage");
    auto& unten = ui::etikett(&rahmen, "Formel2", "52 * Anzahl der Arbeitstage je Woche");
    for (ui::Bezeichnung* b : {&oben, &unten}) {
        b->schriftfarbesetzen(rot);
        b->ausrichtungsetzen(ui::Ausrichtung::mitte);
    }
    oben.setFrameShape(QFrame::NoFrame);
    rr->addWidget(&oben, 0, 0);
    rr->addWidget(&unten, 1, 0);
    vergütung_ =
        &zahlenfeld(&rahmen, "tdbnumber7", {"Monatliche Urlaubsvergütung (Zeile 20)", "Euro"}, 2,
                    Urlaubsblatt::vergütungsgrenze, [this](double v) { blatt_.urlaubsvergütungsetzen(v); });
    vergütung_->setFixedWidth(100);
    abzugelten_ =
        &zahlenfeld(&rahmen, "TDBNumber10", {"Abzugeltende Tage (Zeile 20)", "Tage"}, 1,
                    Urlaubsblatt::jahrestage, [this](double v) { blatt_.abzugeltendetagesetzen(v); });
    rr->addWidget(reihe(&rahmen, {&ui::etikett(&rahmen, "Label35", "Beispiel: Urlaubsvergütung"), vergütung_,
                                  &ui::etikett(&rahmen, "Label27", "abzugeltende Tage"), abzugelten_}),
                  0, 1);
    label36_ = &ui::etikett(&rahmen, "Label36", "");
    label36_->hintergrundfarbesetzen(hellgelb);
    rr->addWidget(label36_, 1, 1);
    rr->setColumnStretch(1, 1);
    g->addWidget(&rahmen, z, 0, 1, 5);
    return teil;
}

QWidget* Urlaubsberfenster::knöpfebauen() {
    auto* teil = new QWidget(this);
    auto* r = new QHBoxLayout(teil);
    r->setContentsMargins(0, 0, 0, 0);
    const auto knopf = [&](const char* n, const char* text, std::function<void()> klick) {
        auto& k = ui::benannt<ui::Befehlsknopf>(teil, n);
        k.beschriftungsetzen(text);
        k.beiklick = std::move(klick);
        r->addWidget(&k);
    };
    knopf("SSCommand1", "Drucken", [this] {
        if (u_.drucken) u_.drucken(blatt_);
    });
    knopf("SSCommand2", "Vorschrift", [this] {
        if (u_.link) u_.link(urlaubsvorschriftlink(u_.vorlage.dienstverhältnis));
    });
    knopf("SSCommand3", "Hilfe", [this] {
        if (u_.link) u_.link(urlaubhilfelink());
    });
    r->addStretch(1);
    knopf("SSCommand4", "Schliessen", [this] { schließenklicken(); });
    return teil;
}

void Urlaubsberfenster::laden() {
    ereignissperre_ = true;
    Urlaubssatz gelesen{};
    try {
        gelesen = urlaubssatzlesen(u_.stand, u_.vorlage.fall);
    } catch (const std::exception& f) {
        unlesbar(f.what());
    }
    blatt_.laden(u_.vorlage, gelesen);
    beschriftungsetzen(blatt_.titel());
    anspruch_->hintergrundfarbesetzen(blatt_.anspruchhell() ? hellgelb : weiß);
    {
        ui::Stumm s1(*combo1_), s3(*combo3_), s4(*check_);
        combo1_->listenindexsetzen(blatt_.wochentage());
        combo3_->listenindexsetzen(blatt_.abweichung());
        check_->wertsetzen(blatt_.schwerbehindert());
    }
    feldzeigen(*zusatzfeld_, blatt_.zusatzfeld());
    feldzeigen(*weitererzusatz_, blatt_.weitererzusatz());
    feldzeigen(*restvon_, blatt_.vorjahresanspruch());
    for (int p = 1; p <= Urlaubsblatt::zeiträume; ++p) {
        const auto i = static_cast<std::size_t>(p);
        // The stored form text shows as a hint the first key replaces, not as text typing runs on.
        ui::Stumm s(*zeitraumtext_[i]);
        const bool vorlage = blatt_.zeitraumtext(p) == zeitraumvorlage;
        zeitraumtext_[i]->inhaltsetzen(vorlage ? std::string() : blatt_.zeitraumtext(p));
        feldzeigen(*zeitraumtage_[i], blatt_.zeitraumtage(p));
        feldzeigen(*zeitraumvon_[i], blatt_.zeitraumanspruch(p));
    }
    feldzeigen(*vergütung_, blatt_.urlaubsvergütung());
    label63_->beschriftungsetzen(blatt_.rundungshinweis());
    url_[0]->beschriftungsetzen(blatt_.geburtsdatumtext());
    url_[1]->beschriftungsetzen(std::to_string(blatt_.lebensalter()));
    url_[2]->beschriftungsetzen(u_.vorlage.gruppentext);
    anzeigen();
    geöffnet_ = blatt_.satzbilden();
    ereignissperre_ = false;
}

void Urlaubsberfenster::feldzeigen(ui::Zahlenfeld& feld, double wert) {
    if (feld.wert() == wert && feld.inhalt() == ui::Zahlenfeld::zahltext(wert, feld.nachkommastellen()))
        return;
    if (feld.wert() == wert && feld.hasFocus()) return; // the user is typing it
    ui::Stumm s(feld);
    feld.wertsetzen(wert);
}

// Copies the sheet into the controls: results, shares, texts, marks, and the inputs the sheet
// corrected.
void Urlaubsberfenster::anzeigen() {
    const bool sperre = std::exchange(ereignissperre_, true);
    feldzeigen(*anspruch_, blatt_.grundurlaub());
    feldzeigen(*monate9_, blatt_.beschäftigungsmonate());
    feldzeigen(*monate10_, blatt_.rentenmonate());
    feldzeigen(*monate11_, blatt_.sonderurlaubsmonate());
    feldzeigen(*rest_, blatt_.vorjahresrest());
    feldzeigen(*abzugelten_, blatt_.abzugeltendetage());

    const auto setzen = [this](int i, const std::string& text) {
        url_[static_cast<std::size_t>(i)]->beschriftungsetzen(text);
    };
    setzen(3, std::to_string(blatt_.grundurlaub()));
    setzen(4, std::to_string(blatt_.zwischenergebnis()));
    setzen(5, std::to_string(blatt_.zwischenergebnis()));
    setzen(6, urlaubszahl(blatt_.umrechnungsergebnis()));
    setzen(7, std::to_string(blatt_.zwischensumme()));
    setzen(8, urlaubszahl(blatt_.anteilanspruch()));
    setzen(9, urlaubszahl(blatt_.rentenkürzung()));
    setzen(10, urlaubszahl(blatt_.sonderurlaubskürzung()));
    setzen(11, urlaubszahl(blatt_.gesamtanspruch()));
    setzen(12, urlaubszahl(blatt_.schwerbehindertenurlaub()));
    setzen(13, urlaubszahl(blatt_.jahresurlaub()));
    setzen(27, urlaubszahl(blatt_.jahresurlaub()));
    setzen(14, blatt_.resttage());
    setzen(15, urlaubszahl(blatt_.mindesturlaubanteil()));
    setzen(16, urlaubszahl(blatt_.jugendurlaubanteil()));
    setzen(17, urlaubszahl(blatt_.bezugsanspruch()));
    url_[11]->hintergrundfarbesetzen(blatt_.markiert(Urlaubszeile::zeile12) ? gelb : hellgelb);
    url_[15]->hintergrundfarbesetzen(blatt_.markiert(Urlaubszeile::zeile13) ? gelb : hellgelb);
    url_[16]->hintergrundfarbesetzen(blatt_.markiert(Urlaubszeile::zeile14) ? gelb : hellgelb);

    for (int i = 0; i <= 8; ++i)
        verhältnis_[static_cast<std::size_t>(i)]->beschriftungsetzen(
            anteilstext(i == 7 ? blatt_.restanteil() : blatt_.anteil(i)));
    verhältnis_[9]->beschriftungsetzen("1,000000");

    label12_->beschriftungsetzen(blatt_.mindesturlaubtext());
    label29_->beschriftungsetzen(blatt_.jugendurlaubtext());
    label14_->beschriftungsetzen(blatt_.schwerbehindertentext());
    label48_->beschriftungsetzen(blatt_.resthinweis());
    label36_->beschriftungsetzen(blatt_.abgeltungstext());
    for (QWidget* w : zeile14_)
        w->setVisible(blatt_.jugendzeile());
    ereignissperre_ = sperre;
}

bool Urlaubsberfenster::geändert() const {
    return blatt_.satzbilden() != geöffnet_;
}

void Urlaubsberfenster::satzschreiben() {
    urlaubssatzschreiben(u_.stand, u_.vorlage.fall, blatt_.satzbilden());
}

} // namespace verdanto
