/*
 * Runs the window in which a case's social-insurance status is entered, decided and stored. Input
 * goes into one working sheet, blatt_; svzentrum decides on it, and entscheiden puts the returned
 * sheet and decision back on screen. The constructor builds the controls before wiring them, and
 * laden must then succeed for record, sheet and decision to hold the case. While sperre_ is set
 * the controls are being filled by the program, and their input handlers ignore it. Saving and
 * transferring bring sheet and result into satz_ through SVSpeichern and close the window; closing
 * alone stores nothing.
 */
#include "insurance/sozialversicherung_fenster.h"

#include "basis/dateifehler.h"
#include "basis/zahlformat.h"
#include "insurance/svdatei.h"
#include "insurance/svgrenzen.h"
#include "insurance/svtexte.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/farben.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/optionsknopf.h"
#include "platform/ui/rahmen.h"
#include "platform/ui/rollinhalt.h"
#include "platform/ui/tafel.h"
#include "platform/ui/tasten.h"
#include "platform/ui/zahlenfeld.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace verdanto {

namespace {

// Marks the transfer button of the column held in blatt_.übertragsspalte.
constexpr Farbwert gelb = rgbfarbe(255, 255, 0);

// The position in this list is the number that goes into blatt_.hauptart and selects hbopt_, so
// texts may be reworded but not reordered. The loops over the 13 options rely on its length.
const std::array<const char*, 13> hauptarten = {"Angestellter oder Arbeiter",
                                                "Beamter",
                                                "Schüler",
                                                "Auszubildender",
                                                "Student als Aushilfe",
                                                "Student im Vor-/Nachpraktikum",
                                                "Student im Zwischenpraktikum",
                                                "Altersrentner über 65",
                                                "Altersrentner unter 65",
                                                "Berufsunfähigkeitsrentner",
                                                "Erwerbsunfähigkeitsrentner",
                                                "Selbständig",
                                                "Keine"};
// The position is the value of both blatt_.hauptkv and blatt_.minikv. The mini-job group takes the
// first three texts from here and has its own wording for the fourth.
const std::array<const char*, 4> kvarten = {"Mitglied in gesetzl. KV", "freiw. in GKV (Firmenzahler)",
                                            "freiw. in GKV (Selbstzahler)", "privat oder nicht KV-versich."};
// The position is the value of blatt_.schülerart. The long runs of blanks are significant:
// umbrochen turns the first of them into the line break.
const std::array<const char*, 4> schülerarten = {
    "a)  Nur in den           Sommerferien", "b) Laufend, aber weniger          als 15 Std. pro Woche",
    "c) Schnupperwochen oder       Praktika als Fachschüler", "d) soweit nicht a) bis c)"};

// The Qt parent owns the new control and deletes it, so the returned reference and the pointers
// kept in the members last as long as that parent. The object name is more than a label:
// betragsfeldverbinden recognises the month fields by it.
template <class T> T& anlegen(QWidget* eltern, const std::string& name) {
    auto* e = new T(eltern);
    e->setObjectName(QString::fromStdString(name));
    return *e;
}

std::string nummeriert(const char* name, int i) {
    return name + std::to_string(i);
}

// Blanks that only made the old fixed-width captions wrap are not shown.
std::string einzeilig(const std::string& text) {
    // The text is copied character by character, and a blank that follows a blank is dropped only
    // once more than three characters are out. A double blank after a leading mark therefore
    // survives: "a)  Nur   x" becomes "a)  Nur x".
    std::string aus;
    for (const char c : text) {
        if (c == ' ' && !aus.empty() && aus.back() == ' ' && aus.size() > 3) continue;
        aus += c;
    }
    return aus;
}

// The run of blanks that made an old fixed-width caption wrap becomes the line break, so that the
// column stays narrow.
std::string umbrochen(const std::string& text) {
    // It takes three blanks to make a break, so the two after "a)" do not count: "a)  Nur in den
    // Sommerferien" is split before "Sommerferien". A text without such a run, like the one under
    // d), comes back unchanged.
    const std::size_t lücke = text.find("   ");
    if (lücke == std::string::npos) return text;
    const std::size_t weiter = text.find_first_not_of(' ', lücke);
    // When only blanks follow the gap, weiter is npos and the second line stays empty; substr with
    // npos as its start would throw.
    return text.substr(0, lücke) + "\n" + (weiter == std::string::npos ? "" : text.substr(weiter));
}

// The button takes no keyboard focus, so a click on it does not pull the focus out of an amount
// field, which would store the figure and decide again.
ui::Befehlsknopf& infoknopf(QWidget* eltern, const std::string& name) {
    auto& k = anlegen<ui::Befehlsknopf>(eltern, name);
    k.beschriftungsetzen("i");
    k.setFixedSize(18, 18);
    k.setFocusPolicy(Qt::NoFocus);
    k.tipptextsetzen("Erläuterung");
    return k;
}

// Amounts run from 0 to 99,999,999, so no negative figure can be entered. The number of decimals
// is the caller's: two for money, none for months, whose upper limit is then narrowed.
ui::Zahlenfeld& betragsfeld(QWidget* eltern, const std::string& name, int stellen) {
    auto& f = anlegen<ui::Zahlenfeld>(eltern, name);
    f.nachkommastellensetzen(stellen);
    f.grenzensetzen(0, 99'999'999);
    f.ausrichtungsetzen(ui::Ausrichtung::rechts);
    f.setFixedWidth(90);
    return f;
}

// Shows a calculated figure and is locked against typing. The focus can still reach such a field,
// which is why verbinden gives these fields a handler that passes it on.
ui::Textfeld& anzeigefeld(QWidget* eltern, const std::string& name) {
    auto& f = anlegen<ui::Textfeld>(eltern, name);
    f.stilsetzen(ui::Feldstil::ergebnis);
    f.gesperrtsetzen(true);
    f.ausrichtungsetzen(ui::Ausrichtung::rechts);
    f.setFixedWidth(90);
    return f;
}

double alsdouble(Waehrung w) {
    return w.alsdouble();
}

Waehrung betragaus(const ui::Zahlenfeld& f) {
    return Waehrung::vondouble(f.wert());
}

QLabel* textlabel(QWidget* eltern, const std::string& text) {
    auto* l = new QLabel(QString::fromStdString(text), eltern);
    l->setWordWrap(true);
    return l;
}

} // namespace

// The title uses u_ and not the parameter, which has already been moved from. aufbauen has to come
// before verbinden, because the wiring dereferences the control pointers that building fills in.
// The controls show no case data until laden has run.
Sozialversicherungsfenster::Sozialversicherungsfenster(Svfensterumgebung umgebung, Meldungen& meldungen,
                                                       QWidget* eltern)
    : ui::Fenster(eltern), u_(std::move(umgebung)), meldungen_(meldungen) {
    setObjectName("SV");
    beschriftungsetzen(svfenstertitel(u_.fallname));
    aufbauen();
    verbinden();
    // The flag is set before the callback runs, so a second unloading does not report the closing
    // again. The same flag stops the amount fields from storing a figure when they lose the focus
    // during closing.
    beientladen = [this] {
        if (!geschlossen_) {
            geschlossen_ = true;
            ui::aufrufen(u_.beigeschlossen);
        }
        return false;
    };
}

Sozialversicherungsfenster::~Sozialversicherungsfenster() {
    // The fields lose the focus while the widgets are taken down: their handlers must not run then.
    for (auto* feld : findChildren<ui::Textfeld*>()) {
        // The handlers capture this and work on its members. The child widgets are deleted by the
        // base class only after those members are destroyed, so a handler still attached then
        // would reach into dead objects.
        feld->beifokus = nullptr;
        feld->beifokusverlust = nullptr;
        feld->beitasteunten = nullptr;
        feld->beitaste = nullptr;
        feld->beiänderung = nullptr;
    }
}

// Must run before the window is used. On a file error it shows the message and returns false, with
// sheet and decision as they were. satz_ keeps the record as read, while blatt_ is the working
// copy that the controls change; only SVSpeichern brings the two together again.
bool Sozialversicherungsfenster::laden() {
    try {
        satz_ = svsatzholen(u_.userpfad, u_.arbeitsjahr, u_.fallnummer, u_.bundesland, u_.fallname);
    } catch (const Dateifehler& fehler) {
        meldungen_.meldung(fehler.what(), Knoepfe::ok, Symbol::kritisch, "Sozialversicherungsstatus");
        return false;
    }
    blatt_ = svreinholen(satz_);
    entscheiden();
    return true;
}

// Closes without writing anything, the same way as the "Schließen" button.
void Sozialversicherungsfenster::verwerfen() {
    entladen();
}

// ---- building ----

void Sozialversicherungsfenster::aufbauen() {
    // The narrow sans face of the main window: the four columns side by side fit a laptop's screen.
    QFont schrift = font();
    schrift.setFamily("Arial");
    schrift.setPointSizeF(8);
    setFont(schrift);
    // On a screen narrower still the window scrolls sideways.
    auto* raster = new QGridLayout(ui::rollinhalt(*this));
    raster->setContentsMargins(6, 6, 6, 6);
    raster->setHorizontalSpacing(6);
    raster->setVerticalSpacing(4);
    // The two left columns span rows 0 and 1, while the mini-job side uses row 0 for the panel
    // shared by both jobs and row 1 for the two jobs themselves. Below the heading, result column
    // n stands under input column n; this number from 0 to 3 is also the one übertragen receives.
    raster->addWidget(hauptspaltebauen(), 0, 0, 2, 1);
    raster->addWidget(kurzspaltebauen(), 0, 1, 2, 1);
    raster->addWidget(minipanelbauen(), 0, 2, 1, 2);
    raster->addWidget(minispaltebauen(0), 1, 2);
    raster->addWidget(minispaltebauen(1), 1, 3);

    auto& ergebnisse = anlegen<ui::Tafel>(this, "SSPanel1");
    ergebnisse.beschriftungsetzen("E r g e b n i s s e");
    ergebnisse.fettsetzen(true);
    ergebnisse.setFixedHeight(20);
    raster->addWidget(&ergebnisse, 2, 0, 1, 4);
    for (int spalte = 0; spalte < 4; ++spalte)
        raster->addWidget(ergebnisspaltebauen(spalte), 3, spalte);

    auto* knöpfe = new QHBoxLayout;
    knöpfe->addStretch(1);
    auto& speichernknopf = anlegen<ui::Befehlsknopf>(this, "Speichern");
    speichernknopf.beschriftungsetzen("Speichern");
    speichernknopf.tipptextsetzen("Speichern und schließen");
    speichernknopf.beiklick = [this] { speichern(); };
    auto& schliessen = anlegen<ui::Befehlsknopf>(this, "Schliessen");
    schliessen.beschriftungsetzen("Schließen");
    schliessen.tipptextsetzen("Ohne Speicherung abbrechen");
    schliessen.beiklick = [this] { entladen(); };
    auto& hilfe = anlegen<ui::Befehlsknopf>(this, "Hilfe");
    hilfe.beschriftungsetzen("Hilfe");
    hilfe.beiklick = [this] { ui::aufrufen(u_.hilfe, std::string("000"), 859); };
    for (auto* k : {&speichernknopf, &schliessen, &hilfe}) {
        k->setMinimumWidth(100);
        knöpfe->addWidget(k);
    }
    raster->addLayout(knöpfe, 4, 0, 1, 4);
    for (int spalte = 0; spalte < 4; ++spalte)
        raster->setColumnStretch(spalte, 1);
    // Spare height goes to the input row, so that heading, results and buttons keep their natural
    // height.
    raster->setRowStretch(1, 1);
}

// Builds column 0. All panels are created here, whatever the case; which of them are visible is
// settled later by entscheidunganzeigen from the flags of the decision. Each group of options sits
// on its own parent: the kinds of work on the frame, health insurance and pupil's work on their
// panels.
QWidget* Sozialversicherungsfenster::hauptspaltebauen() {
    auto& rahmen = anlegen<ui::Rahmen>(this, "HB0");
    rahmen.beschriftungsetzen("Hauptbeschäftigung");
    hb_[0] = &rahmen;
    auto* spalte = new QVBoxLayout(&rahmen);
    spalte->setSpacing(2);
    arbeitgeber_[0] = &anlegen<ui::Textfeld>(&rahmen, "Arbeitgeber0");
    spalte->addWidget(arbeitgeber_[0]);

    // One below the other: the column leaves the width to the mini-jobs, and has the height.
    auto* arten = new QGridLayout;
    arten->setVerticalSpacing(0);
    for (int i = 0; i < 13; ++i) {
        hbopt_[static_cast<std::size_t>(i)] = &anlegen<ui::Optionsknopf>(&rahmen, nummeriert("HBOpt", i));
        hbopt_[static_cast<std::size_t>(i)]->beschriftungsetzen(hauptarten[static_cast<std::size_t>(i)]);
        arten->addWidget(hbopt_[static_cast<std::size_t>(i)], i, 0, Qt::AlignLeft);
    }
    spalte->addLayout(arten);

    kvtafel_ = &anlegen<ui::Rahmen>(&rahmen, "KVTafel");
    kvtafel_->beschriftungsetzen("Krankenversicherung");
    auto* kv = new QGridLayout(kvtafel_);
    kv->setVerticalSpacing(0);
    for (int i = 0; i < 4; ++i) {
        hbkv_[static_cast<std::size_t>(i)] = &anlegen<ui::Optionsknopf>(kvtafel_, nummeriert("HBKV", i));
        hbkv_[static_cast<std::size_t>(i)]->beschriftungsetzen(kvarten[static_cast<std::size_t>(i)]);
        kv->addWidget(hbkv_[static_cast<std::size_t>(i)], i, 0, Qt::AlignLeft);
    }
    spalte->addWidget(kvtafel_);

    hbcheck_ = &anlegen<ui::Kontrollkasten>(&rahmen, "HBCheck");
    // In two lines, like the kinds of work of a pupil, so that the column stays narrow.
    hbcheck_->beschriftungsetzen("über 20 Std. pro Woche an mehr\nals 26 Wochen (182 T.)");
    spalte->addWidget(hbcheck_);
    hr_ = &anlegen<ui::Kontrollkasten>(&rahmen, "HR");
    hr_->beschriftungsetzen("AN zahlt auch in der Gleitzone\ndie vollen RV-Beiträge");
    spalte->addWidget(hr_);

    schülertafel_ = &anlegen<ui::Rahmen>(&rahmen, "Schülertafel");
    schülertafel_->beschriftungsetzen("Arbeitsumfang");
    auto* schüler = new QGridLayout(schülertafel_);
    schüler->setVerticalSpacing(0);
    for (int i = 0; i < 4; ++i) {
        schüler_[static_cast<std::size_t>(i)] =
            &anlegen<ui::Optionsknopf>(schülertafel_, nummeriert("Schüler", i));
        schüler_[static_cast<std::size_t>(i)]->beschriftungsetzen(
            umbrochen(schülerarten[static_cast<std::size_t>(i)]));
        schüler->addWidget(schüler_[static_cast<std::size_t>(i)], i, 0, Qt::AlignLeft);
    }
    // Beside the first kind, whose line is short, not in a column of its own.
    image1_ = &infoknopf(schülertafel_, "Image1");
    schüler->addWidget(image1_, 0, 0, Qt::AlignRight);
    spalte->addWidget(schülertafel_);

    sventgelt_ = &anlegen<ui::Tafel>(&rahmen, "SVEntgelt");
    sventgelt_->aussenkantesetzen(ui::Kante::keine);
    auto* entgelt = new QHBoxLayout(sventgelt_);
    entgelt->setContentsMargins(0, 2, 0, 2);
    auto& label18 = anlegen<ui::Bezeichnung>(sventgelt_, "Label18");
    label18.beschriftungsetzen("Sozialvers.pflichtiges Entgelt");
    entgelt->addWidget(&label18);
    hbeuro_ = &betragsfeld(sventgelt_, "HBEuro", 2);
    entgelt->addWidget(hbeuro_);
    sventgelt_->setFixedHeight(28);
    spalte->addWidget(sventgelt_);
    spalte->addStretch(1);
    return &rahmen;
}

// Builds column 1. The texts for duration and limit depend on the working year and are therefore
// fetched instead of being fixed here. The frame's title and the caption of the second tick box
// are only starting values, replaced at each decision.
QWidget* Sozialversicherungsfenster::kurzspaltebauen() {
    auto& rahmen = anlegen<ui::Rahmen>(this, "HB1");
    rahmen.beschriftungsetzen("Zeitgeringfügige Beschäftigung");
    hb_[1] = &rahmen;
    auto* spalte = new QVBoxLayout(&rahmen);
    spalte->setSpacing(2);
    arbeitgeber_[1] = &anlegen<ui::Textfeld>(&rahmen, "Arbeitgeber1");
    spalte->addWidget(arbeitgeber_[1]);
    const auto dauern = svkurzdauertexte(u_.arbeitsjahr);
    for (int i = 0; i < 3; ++i) {
        kbopt_[static_cast<std::size_t>(i)] = &anlegen<ui::Optionsknopf>(&rahmen, nummeriert("KBopt", i));
        kbopt_[static_cast<std::size_t>(i)]->beschriftungsetzen(dauern[static_cast<std::size_t>(i)]);
        spalte->addWidget(kbopt_[static_cast<std::size_t>(i)]);
    }
    // The order is that of blatt_.kurzmerkmale: box i reads and writes element i.
    const std::array<std::string, 3> merkmale = {
        "regelmäßig", svkurzgrenzentext(svgrenzen(u_.arbeitsjahr, 1)), "berufsmäßig"};
    for (int i = 0; i < 3; ++i) {
        auto* reihe = new QHBoxLayout;
        kbcheck_[static_cast<std::size_t>(i)] =
            &anlegen<ui::Kontrollkasten>(&rahmen, nummeriert("KBCheck", i));
        kbcheck_[static_cast<std::size_t>(i)]->beschriftungsetzen(merkmale[static_cast<std::size_t>(i)]);
        reihe->addWidget(kbcheck_[static_cast<std::size_t>(i)]);
        // The middle box has no explanation, so kbcheckb_[1] is never assigned here. Wiring and
        // showing use only elements 0 and 2, and a loop over the whole array would meet that gap.
        if (i != 1) {
            kbcheckb_[static_cast<std::size_t>(i)] = &infoknopf(&rahmen, nummeriert("KBCheckB", i));
            reihe->addWidget(kbcheckb_[static_cast<std::size_t>(i)]);
        }
        reihe->addStretch(1);
        spalte->addLayout(reihe);
    }
    auto& label1 = anlegen<ui::Bezeichnung>(&rahmen, "Label1");
    label1.beschriftungsetzen(
        "Im Kalenderjahr zusammen mit früheren kurzfristigen, versich.- freien Beschäftigungen");
    label1.zeilenumbruchsetzen(true);
    spalte->addWidget(&label1);
    spalte->addStretch(1);
    return &rahmen;
}

// Holds what applies to both mini-jobs together, and so spans their two columns: one health
// insurance choice and one pension waiver.
QWidget* Sozialversicherungsfenster::minipanelbauen() {
    auto& panel = anlegen<ui::Rahmen>(this, "SSPanel2");
    panel.beschriftungsetzen("Entgeltgeringfügige Beschäftigungen");
    auto* spalte = new QVBoxLayout(&panel);
    spalte->setSpacing(2);
    gkvträger_ = &anlegen<ui::Rahmen>(&panel, "GKVträger");
    gkvträger_->beschriftungsetzen("Krankenversicherung");
    auto* kv = new QGridLayout(gkvträger_);
    kv->setVerticalSpacing(0);
    for (int i = 0; i < 4; ++i) {
        gbkv_[static_cast<std::size_t>(i)] = &anlegen<ui::Optionsknopf>(gkvträger_, nummeriert("GBKV", i));
        gbkv_[static_cast<std::size_t>(i)]->beschriftungsetzen(i == 3 ? "privat oder nicht KV-versichert"
                                                                      : kvarten[static_cast<std::size_t>(i)]);
        // Fills the two-by-two block downwards: options 0 and 1 stand in the left column, 2 and 3
        // in the right.
        kv->addWidget(gbkv_[static_cast<std::size_t>(i)], i % 2, i / 2, Qt::AlignLeft);
    }
    spalte->addWidget(gkvträger_);
    gbcheck1_ = &anlegen<ui::Kontrollkasten>(&panel, "GBCheck1");
    gbcheck1_->beschriftungsetzen("Verzicht auf Befreiung in der RV");
    spalte->addWidget(gbcheck1_);
    return &panel;
}

// Three numberings meet here. The job arrays count from 0, the control names from 1, and the
// window's columns from 2. For i = 1 the wage field is loh_[1] with the name "loh2", while the
// frame is hb_[3] with the name "HB3" and the employer field is arbeitgeber_[3].
QWidget* Sozialversicherungsfenster::minispaltebauen(int i) {
    const int spaltennummer = i + 2;
    const std::size_t k = static_cast<std::size_t>(i);
    const int n = i + 1; // the index the controls carry
    auto& rahmen = anlegen<ui::Rahmen>(this, nummeriert("HB", spaltennummer));
    rahmen.beschriftungsetzen(i == 0 ? "Zuerst aufgenommener Mini-Job"
                                     : "Später aufgenommene Mini-Jobs (summiert)");
    hb_[static_cast<std::size_t>(spaltennummer)] = &rahmen;
    // Both frames get a stacked layout, but only the second one receives another page.
    // entscheidunganzeigen fetches the stack as the layout of hb_[3], so it has to stay the
    // frame's direct layout.
    auto* stapel = new QStackedLayout(&rahmen);
    auto* innen = new QWidget(&rahmen);
    stapel->addWidget(innen);
    auto* spalte = new QVBoxLayout(innen);
    spalte->setSpacing(2);
    spalte->setContentsMargins(4, 14, 4, 4);
    arbeitgeber_[static_cast<std::size_t>(spaltennummer)] =
        &anlegen<ui::Textfeld>(innen, nummeriert("Arbeitgeber", spaltennummer));
    spalte->addWidget(arbeitgeber_[static_cast<std::size_t>(spaltennummer)]);
    priv_[k] = &anlegen<ui::Kontrollkasten>(innen, nummeriert("priv", n));
    priv_[k]->beschriftungsetzen("Beschäftigung im Privathaushalt");
    spalte->addWidget(priv_[k]);

    auto* felder = new QGridLayout;
    felder->setVerticalSpacing(2);
    loh_[k] = &betragsfeld(innen, nummeriert("loh", n), 2);
    mon_[k] = &betragsfeld(innen, nummeriert("Mon", n), 0);
    // The field itself admits two digits; the limit of 12 is applied by the handlers attached in
    // verbinden.
    mon_[k]->grenzensetzen(0, 99);
    url_[k] = &betragsfeld(innen, nummeriert("Url", n), 2);
    wei_[k] = &betragsfeld(innen, nummeriert("Wei", n), 2);
    allmo_[k] = &anzeigefeld(innen, nummeriert("AllMo", n));
    jasum_[k] = &anzeigefeld(innen, nummeriert("JaSum", n));
    modurch_[k] = &anzeigefeld(innen, nummeriert("MoDurch", n));
    felder->addWidget(textlabel(innen, "Berechn. d. Geringfügigkeitsgrenze"), 0, 0, 1, 2);
    const std::array<std::pair<const char*, QWidget*>, 7> zeilen = {{
        {"Monatslohn", loh_[k]},
        {"Monate", mon_[k]},
        {"Monatslohn x Monate = Jahreslohn", allmo_[k]},
        {"Urlaubsgeld", url_[k]},
        {"Weihnachtsgeld", wei_[k]},
        {"Jahresgehalt", jasum_[k]},
        {"Monatsdurchschnitt", modurch_[k]},
    }};
    // Row 0 is taken by the heading across both columns, so entry z goes into row z + 1.
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        felder->addWidget(textlabel(innen, zeilen[z].first), static_cast<int>(z) + 1, 0);
        felder->addWidget(zeilen[z].second, static_cast<int>(z) + 1, 1);
    }
    spalte->addLayout(felder);
    gbgrenze_[k] = &anlegen<ui::Bezeichnung>(innen, nummeriert("GBGrenze", n));
    // The first text is final. The second is a starting value that each decision replaces with
    // gbgrenze2text. Whether the line is visible at all is up to the decision.
    gbgrenze_[k]->beschriftungsetzen(i == 0 ? "Geringfügigkeitsgrenze überschritten"
                                            : svminigrenzentext(svgrenzen(u_.arbeitsjahr, 1)));
    gbgrenze_[k]->zeilenumbruchsetzen(true);
    gbgrenze_[k]->schriftfarbesetzen(hellrot);
    spalte->addWidget(gbgrenze_[k]);
    spalte->addStretch(1);
    if (i == 1) {
        // The second job has two pages in one place: the fields, and a cover asking for a first
        // mini-job. The decision's deckel2 flag chooses between them.
        minispalte2_ = innen;
        deckel2_ = &anlegen<ui::Tafel>(&rahmen, "deckel2");
        deckel2_->beschriftungsetzen("Erst nach Eingabe eines ersten Mini-Jobs");
        stapel->addWidget(deckel2_);
    }
    return &rahmen;
}

// Builds one result column: five lines for tax and the four insurances, a text page that can take
// their place, and the transfer button beneath.
QWidget* Sozialversicherungsfenster::ergebnisspaltebauen(int spalte) {
    static constexpr std::array<const char*, 4> präfixe = {"SVH", "SVK", "SV1", "SVW"};
    static constexpr std::array<const char*, 5> zeilennamen = {"Steuer", "KV", "PV", "RV", "AV"};
    const std::size_t s = static_cast<std::size_t>(spalte);
    auto& panel = anlegen<ui::Tafel>(this, nummeriert("Ergebnis", spalte));
    panel.aussenkantesetzen(ui::Kante::vertieft);
    auto* spalteinnen = new QVBoxLayout(&panel);
    spalteinnen->setContentsMargins(4, 4, 4, 4);
    spalteinnen->setSpacing(2);
    // This stack must remain the first item of the panel's layout, and the text page a direct
    // child of the panel. entscheidunganzeigen keeps no pointer to the stack and finds it by that
    // path.
    auto* stapel = new QStackedLayout;
    auto* felder = new QWidget(&panel);
    auto* raster = new QGridLayout(felder);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setVerticalSpacing(1);
    // The lines carry the row numbers 36 to 40 of the decision's result table, stored at 0 to 4.
    // The number is also part of the control name: column 0, row 36 is "SVH36".
    for (int zeile = 36; zeile <= 40; ++zeile) {
        const std::size_t z = static_cast<std::size_t>(zeile - 36);
        raster->addWidget(textlabel(felder, zeilennamen[z]), static_cast<int>(z), 0, Qt::AlignTop);
        auto& label = anlegen<ui::Bezeichnung>(felder, präfixe[s] + std::to_string(zeile));
        label.setMinimumWidth(160);
        // A long option text wraps rather than being cut off in a narrow window.
        label.zeilenumbruchsetzen(true);
        ergebnis_[s][z] = &label;
        raster->addWidget(&label, static_cast<int>(z), 1);
    }
    raster->setColumnStretch(1, 1);
    ergebnisfeld_[s] = felder;
    stapel->addWidget(felder);
    vielleicht_[s] = &anlegen<ui::Tafel>(&panel, nummeriert("vielleicht", spalte));
    vielleicht_[s]->aussenkantesetzen(ui::Kante::keine);
    vielleicht_[s]->zeilenumbruchsetzen(true);
    stapel->addWidget(vielleicht_[s]);
    spalteinnen->addLayout(stapel);

    auto* unten = new QHBoxLayout;
    übertrag_[s] = &anlegen<ui::Befehlsknopf>(&panel, nummeriert("Übertrag", spalte));
    übertrag_[s]->beschriftungsetzen("Ü b e r t r a g e n");
    unten->addWidget(übertrag_[s], 1);
    // Only columns 1 and 2 have an explanation button of their own, and its visibility follows the
    // decision.
    if (spalte == 1) {
        lstkurz_ = &infoknopf(&panel, "Lstkurz");
        unten->addWidget(lstkurz_);
    }
    if (spalte == 2) {
        lstinfo_ = &infoknopf(&panel, "LSTinfo");
        unten->addWidget(lstinfo_);
    }
    spalteinnen->addLayout(unten);
    return &panel;
}

// ---- input routing: store the value in the sheet, decide, show ----

void Sozialversicherungsfenster::verbinden() {
    // A name goes into the sheet with each change of the text but triggers no new decision. The
    // field accepts no more characters than the record's name length.
    for (int i = 0; i < 4; ++i) {
        ui::Textfeld* f = arbeitgeber_[static_cast<std::size_t>(i)];
        f->maxlängesetzen(static_cast<int>(Sozialversicherungssatz::namenlänge));
        f->beiänderung = [this, f, i] {
            if (!sperre_) blatt_.arbeitgeber[static_cast<std::size_t>(i)] = f->inhalt();
        };
    }
    for (int i = 0; i < 13; ++i) {
        hbopt_[static_cast<std::size_t>(i)]->beiklick = [this, i] {
            // Only an option that is now switched on counts as a choice. A click reported for one
            // that is off, or while blattanzeigen is setting the options, leaves the sheet alone.
            if (sperre_ || !hbopt_[static_cast<std::size_t>(i)]->wert()) return;
            blatt_.hauptart = static_cast<std::int16_t>(i);
            entscheiden();
        };
    }
    // Health insurance is one choice for the main job and the mini-jobs: the two groups mirror each other.
    const auto kvwählen = [this](int i) {
        // Both values are set before deciding, so the redisplay moves the other group to the same
        // option. Option 2 chosen for the main job, for example, also selects option 2 for the
        // mini-jobs.
        blatt_.hauptkv = blatt_.minikv = static_cast<std::int16_t>(i);
        entscheiden();
    };
    for (int i = 0; i < 4; ++i) {
        hbkv_[static_cast<std::size_t>(i)]->beiklick = [this, i, kvwählen] {
            if (!sperre_ && hbkv_[static_cast<std::size_t>(i)]->wert()) kvwählen(i);
        };
        gbkv_[static_cast<std::size_t>(i)]->beiklick = [this, i, kvwählen] {
            if (!sperre_ && gbkv_[static_cast<std::size_t>(i)]->wert()) kvwählen(i);
        };
        schüler_[static_cast<std::size_t>(i)]->beiklick = [this, i] {
            if (sperre_ || !schüler_[static_cast<std::size_t>(i)]->wert()) return;
            blatt_.schülerart = static_cast<std::int16_t>(i);
            entscheiden();
        };
    }
    hbcheck_->beiklick = [this] {
        if (sperre_) return;
        // Ticks are kept in the sheet as -1 for set and 0 for not set, here and in the handlers
        // below; showing tests only for a value other than 0.
        blatt_.mehrals20stunden = hbcheck_->wert() ? -1 : 0;
        entscheiden();
    };
    // The full pension contribution of the main job and the waiver of the mini-jobs are one tick.
    const auto rvhaken = [this](bool an) {
        // Either box sets both fields, and the redisplay then ticks or clears the other one.
        blatt_.vollerrvbeitrag = blatt_.rvverzicht = an ? -1 : 0;
        entscheiden();
    };
    hr_->beiklick = [this, rvhaken] {
        if (!sperre_) rvhaken(hr_->wert());
    };
    gbcheck1_->beiklick = [this, rvhaken] {
        if (!sperre_) rvhaken(gbcheck1_->wert());
    };
    for (int i = 0; i < 3; ++i) {
        kbopt_[static_cast<std::size_t>(i)]->beiklick = [this, i] {
            if (sperre_ || !kbopt_[static_cast<std::size_t>(i)]->wert()) return;
            blatt_.kurzfristart = static_cast<std::int16_t>(i);
            entscheiden();
        };
        kbcheck_[static_cast<std::size_t>(i)]->beiklick = [this, i] {
            if (sperre_) return;
            blatt_.kurzmerkmale[static_cast<std::size_t>(i)] =
                kbcheck_[static_cast<std::size_t>(i)]->wert() ? -1 : 0;
            entscheiden();
        };
    }
    for (std::size_t k = 0; k < 2; ++k) {
        priv_[k]->beiklick = [this, k] {
            if (sperre_) return;
            blatt_.privathaushalt[k] = priv_[k]->wert() ? -1 : 0;
            entscheiden();
        };
        // Enter leads from the wage straight to the holiday pay, passing over the months, then to
        // the Christmas bonus, and from there in the first job to the wage of the second. In the
        // second job the chain ends at the bonus.
        betragsfeldverbinden(
            *loh_[k], [this, k](Waehrung w) { blatt_.monatslohn[k] = w; },
            [this, k] { url_[k]->fokussetzen(); });
        // The value is limited once more on its way into the sheet, independently of what the
        // field shows.
        betragsfeldverbinden(
            *mon_[k], [this, k](Waehrung w) { blatt_.monate[k] = svmonatebegrenzen(w); },
            [this, k] { url_[k]->fokussetzen(); });
        betragsfeldverbinden(
            *url_[k], [this, k](Waehrung w) { blatt_.urlaubsgeld[k] = w; },
            [this, k] { wei_[k]->fokussetzen(); });
        betragsfeldverbinden(
            *wei_[k], [this, k](Waehrung w) { blatt_.weihnachtsgeld[k] = w; },
            [this, k] {
                if (k == 0) loh_[1]->fokussetzen();
            });
        // The months stay within 0..12 however the field is left.
        mon_[k]->beitaste = [this, k](int&) {
            if (mon_[k]->wert() > 12) mon_[k]->wertsetzen(12);
        };
        // The calculated fields hand the focus on: annual wage and annual salary to the monthly
        // average, and that to the wage field. Moving through them thus ends in a field that can
        // be edited.
        allmo_[k]->beifokus = [this, k](ui::Fokusgrund) { modurch_[k]->fokussetzen(); };
        jasum_[k]->beifokus = [this, k](ui::Fokusgrund) { modurch_[k]->fokussetzen(); };
        modurch_[k]->beifokus = [this, k](ui::Fokusgrund) { loh_[k]->fokussetzen(); };
    }
    // Nothing follows this field, so Enter stores the figure and leaves the focus where it is.
    betragsfeldverbinden(
        *hbeuro_, [this](Waehrung w) { blatt_.hauptentgelt = w; }, [] {});

    for (int spalte = 0; spalte < 4; ++spalte)
        übertrag_[static_cast<std::size_t>(spalte)]->beiklick = [this, spalte] { übertragen(spalte); };
    // The string is the key with which svinfo looks up the explanation.
    image1_->beiklick = [this] { infozeigen("Image1"); };
    kbcheckb_[0]->beiklick = [this] { infozeigen("KBCheckB0"); };
    kbcheckb_[2]->beiklick = [this] { infozeigen("KBCheckB2"); };
    lstinfo_->beiklick = [this] { infozeigen("LSTinfo"); };
    lstkurz_->beiklick = [this] { infozeigen("Lstkurz"); };
}

// An amount field is cleared when entered, so that a figure is typed afresh; Enter or leaving it
// stores the figure and decides again.
void Sozialversicherungsfenster::betragsfeldverbinden(ui::Zahlenfeld& feld,
                                                      std::function<void(Waehrung)> speichern,
                                                      std::function<void()> nachenter) {
    // The handler holds the field by reference, which works because the handler belongs to that
    // field. Entering sets the value to 0, so a field left without typing stores 0.
    feld.beifokus = [this, &feld](ui::Fokusgrund) {
        if (sperre_) return;
        ui::Stumm still(feld);
        feld.wertsetzen(0);
        feld.allesauswählen();
    };
    // Shared by Enter and by leaving the field. The name speichern means the parameter here, the
    // setter for one value of the sheet, and not the window's method of the same name.
    const auto übernehmen = [this, &feld, speichern] {
        // Month fields are known by the name prefix "Mon", so the names given in minispaltebauen
        // matter. The field has to be corrected here because blattanzeigen does not overwrite a
        // field that has the focus: with 15 typed and Enter pressed, only this step makes it show
        // 12.
        if (feld.objectName().startsWith("Mon") && feld.wert() > 12) {
            ui::Stumm still(feld);
            feld.wertsetzen(12);
        }
        speichern(betragaus(feld));
        entscheiden();
    };
    feld.beitasteunten = [übernehmen, nachenter](int& code, int) {
        if (code != ui::taste::eingabe) return;
        // Setting the code to 0 consumes the key. The figure is stored before the focus moves on,
        // so the decision is already up to date when the next field is entered.
        code = 0;
        übernehmen();
        nachenter();
    };
    feld.beifokusverlust = [this, übernehmen](ui::Fokusgrund grund) {
        // Switching to another window is not the end of an entry, so nothing is stored then. Once
        // closing has begun, a late loss of focus must not start a decision either.
        if (geschlossen_ || grund == ui::Fokusgrund::fensterwechsel) return;
        übernehmen();
    };
}

// ---- showing ----

void Sozialversicherungsfenster::entscheiden() {
    // svzentrum may change the sheet as well as judge it, so its version replaces blatt_ before
    // anything is shown. Setting controls can set off their own handlers; without sperre_ these
    // would write half-updated values back and call this method again. The lock is a plain flag
    // without a counter, so calls must not be nested.
    entscheidung_ = svzentrum(blatt_, u_.fall);
    blatt_ = entscheidung_.blatt;
    sperre_ = true;
    blattanzeigen();
    entscheidunganzeigen();
    sperre_ = false;
}

// Brings the input controls into line with the sheet. It relies on entscheiden having set sperre_,
// since otherwise the settings made here would count as user input.
void Sozialversicherungsfenster::blattanzeigen() {
    for (std::size_t i = 0; i < 4; ++i) {
        if (arbeitgeber_[i]->inhalt() != blatt_.arbeitgeber[i])
            arbeitgeber_[i]->inhaltsetzen(blatt_.arbeitgeber[i]);
    }
    const auto wählen = [](auto& knöpfe, int i) {
        // A value outside the group selects nothing and clears nothing: with -1 the options stay
        // as they are.
        if (i >= 0 && i < static_cast<int>(knöpfe.size()))
            knöpfe[static_cast<std::size_t>(i)]->wertsetzen(true);
    };
    wählen(hbopt_, blatt_.hauptart);
    wählen(hbkv_, blatt_.hauptkv);
    wählen(gbkv_, blatt_.minikv);
    wählen(schüler_, blatt_.schülerart);
    wählen(kbopt_, blatt_.kurzfristart);
    hbcheck_->wertsetzen(blatt_.mehrals20stunden != 0);
    hr_->wertsetzen(blatt_.vollerrvbeitrag != 0);
    gbcheck1_->wertsetzen(blatt_.rvverzicht != 0);
    for (std::size_t i = 0; i < 3; ++i)
        kbcheck_[i]->wertsetzen(blatt_.kurzmerkmale[i] != 0);
    const auto betrag = [](ui::Zahlenfeld* f, Waehrung w) {
        // The field being edited keeps what was typed; the other amounts are refreshed from the
        // sheet.
        if (!f->hasFocus()) f->wertsetzen(alsdouble(w));
    };
    betrag(hbeuro_, blatt_.hauptentgelt);
    for (std::size_t k = 0; k < 2; ++k) {
        priv_[k]->wertsetzen(blatt_.privathaushalt[k] != 0);
        betrag(loh_[k], blatt_.monatslohn[k]);
        betrag(mon_[k], blatt_.monate[k]);
        betrag(url_[k], blatt_.urlaubsgeld[k]);
        betrag(wei_[k], blatt_.weihnachtsgeld[k]);
    }
    // At most one button is yellow. A column value outside 0 to 3 leaves all four in the normal
    // button colour.
    for (std::size_t i = 0; i < 4; ++i)
        übertrag_[i]->hintergrundfarbesetzen(static_cast<int>(i) == blatt_.übertragsspalte
                                                 ? gelb
                                                 : ui::farbeaus(palette().color(QPalette::Button)));
}

// Carries the figures, texts and visibility flags of the decision over to the controls. The rules
// behind them lie in svzentrum; a new rule of display belongs there and arrives here as a flag.
void Sozialversicherungsfenster::entscheidunganzeigen() {
    const Sventscheidung& e = entscheidung_;
    const Svanzeige& a = e.anzeige;
    for (std::size_t k = 0; k < 2; ++k) {
        allmo_[k]->inhaltsetzen(zahlformatieren(e.jahreslohn[k], "#,##0.00"));
        jasum_[k]->inhaltsetzen(zahlformatieren(e.jahresgehalt[k], "#,##0.00"));
        modurch_[k]->inhaltsetzen(zahlformatieren(e.monatsdurchschnitt[k], "#,##0.00"));
        gbgrenze_[k]->sichtbarsetzen(a.gbgrenze[k]);
        priv_[k]->sichtbarsetzen(a.priv[k]);
    }
    kvtafel_->sichtbarsetzen(a.kvtafel);
    schülertafel_->sichtbarsetzen(a.schülertafel);
    gkvträger_->sichtbarsetzen(a.gkvträger);
    sventgelt_->sichtbarsetzen(a.sventgelt);
    hbcheck_->sichtbarsetzen(a.hbcheck);
    hr_->sichtbarsetzen(a.hr);
    gbcheck1_->sichtbarsetzen(a.gbcheck1);
    gbcheck1_->beschriftungsetzen(einzeilig(a.gbcheck1text));
    hb_[1]->beschriftungsetzen(a.hb1text);
    kbcheck_[0]->sichtbarsetzen(a.kbcheck0);
    kbcheckb_[0]->sichtbarsetzen(a.kbcheckb0);
    kbcheck_[1]->beschriftungsetzen(a.kbcheck1text);
    kbcheck_[2]->sichtbarsetzen(a.kbcheck2);
    kbcheckb_[2]->sichtbarsetzen(a.kbcheckb2);
    gbgrenze_[1]->beschriftungsetzen(a.gbgrenze2text);
    // The cover hides all fields of the second job at once, so they need no visibility flags for
    // this.
    if (auto* stapel = qobject_cast<QStackedLayout*>(hb_[3]->layout()))
        stapel->setCurrentWidget(a.deckel2 ? static_cast<QWidget*>(deckel2_) : minispalte2_);
    lstinfo_->sichtbarsetzen(a.lstinfo);
    lstkurz_->sichtbarsetzen(a.lstkurz);
    for (std::size_t s = 0; s < 4; ++s) {
        for (int zeile = 36; zeile <= 40; ++zeile) {
            const int option = e.svergebnis.zelle(static_cast<int>(s), zeile);
            // The tax line is row 36 in the result table, but its option texts are looked up under
            // row 33. Rows 37 to 40 have the same number in both.
            const int programmzeile = zeile == 36 ? 33 : zeile;
            // If the environment supplies no lookup for texts, the bare option number is shown.
            ergebnis_[s][static_cast<std::size_t>(zeile - 36)]->beschriftungsetzen(
                u_.optionstext ? u_.optionstext(programmzeile, option) : std::to_string(option));
        }
        vielleicht_[s]->beschriftungsetzen(a.vielleichttext[s]);
        // The path runs from the text page to its panel, to the panel's layout, and to the first
        // item of that, which is the stack. A changed order in ergebnisspaltebauen would make the
        // cast yield null, and the page would no longer switch.
        if (auto* stapel =
                qobject_cast<QStackedLayout*>(vielleicht_[s]->parentWidget()->layout()->itemAt(0)->layout()))
            stapel->setCurrentWidget(a.vielleicht[s] ? static_cast<QWidget*>(vielleicht_[s])
                                                     : ergebnisfeld_[s]);
        // A column that shows the text page instead of results cannot be transferred, even if its
        // transfer flag is set.
        übertrag_[s]->sichtbarsetzen(a.übertrag[s] && !a.vielleicht[s]);
    }
}

// ---- buttons ----

void Sozialversicherungsfenster::speichern() {
    // Sheet and result enter the record first, then the record goes to file. If writing fails, the
    // message appears and the window stays open with all entries, so saving can be tried again; it
    // closes only after success.
    SVSpeichern(blatt_, entscheidung_.svergebnis, satz_);
    try {
        svsatzschreiben(u_.userpfad, u_.arbeitsjahr, u_.fallnummer, satz_);
    } catch (const Dateifehler& fehler) {
        meldungen_.meldung(fehler.what(), Knoepfe::ok, Symbol::kritisch, "Sozialversicherungsstatus");
        return;
    }
    entladen();
}

// Takes over one result column, 0 to 3, into the case. If the environment refuses, nothing has
// been changed yet. Otherwise the column is noted in the sheet, and the record is either handed to
// the environment's callback or, where there is none, written here.
void Sozialversicherungsfenster::übertragen(int spalte) {
    if (u_.übertragverweigert && u_.übertragverweigert()) return;
    const Svvorschlag ergebnis = entscheidung_.svergebnis;
    const std::int16_t bisher = blatt_.übertragsspalte;
    // The column must be set before SVSpeichern, so that the record carries the new mark.
    blatt_.übertragsspalte = static_cast<std::int16_t>(spalte);
    SVSpeichern(blatt_, ergebnis, satz_);
    // The window is gone before the case is recalculated; the environment outlives it. The sheet is
    // stored with the case's lines.
    if (u_.übertragen) {
        // Callback, result and record are local copies because entladen can end the life of the
        // window and with it u_, entscheidung_ and satz_. After that call no member may be
        // touched.
        auto übertragen = u_.übertragen;
        const Sozialversicherungssatz satz = satz_;
        entladen();
        übertragen(ergebnis, spalte, satz);
        return;
    }
    try {
        svsatzschreiben(u_.userpfad, u_.arbeitsjahr, u_.fallnummer, satz_);
    } catch (const Dateifehler& fehler) {
        // The transfer did not take place, so the sheet returns to the previous column and the
        // yellow mark stays where it was.
        blatt_.übertragsspalte = bisher;
        meldungen_.meldung(fehler.what(), Knoepfe::ok, Symbol::kritisch, "Sozialversicherungsstatus");
        return;
    }
    entladen();
}

// The explanation can depend on the current decision, through lstinfoart, as well as on the
// button. An empty title means there is nothing to explain, and no message appears.
void Sozialversicherungsfenster::infozeigen(const std::string& bild) {
    const Svinfo info = svinfo(bild, entscheidung_.lstinfoart);
    if (info.titel.empty()) return;
    meldungen_.meldung(svinfotext(info), Knoepfe::ok, Symbol::information, info.titel);
}

} // namespace verdanto
