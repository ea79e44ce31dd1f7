#include "reports/batch/seriendruck_fenster.h"

#include "platform/ui/befehlsknopf.h"
#include "platform/ui/benannt.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/optionsknopf.h"
#include "platform/ui/textfeld.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <charconv>

namespace verdanto {

namespace {

ui::Bezeichnung& bezeichnung(QWidget* eltern, const char* name, const std::string& text = {}) {
    auto& b = ui::benannt<ui::Bezeichnung>(eltern, name);
    b.beschriftungsetzen(text);
    return b;
}

ui::Textfeld& zahlbox(QWidget* eltern, const char* name) {
    auto& f = ui::benannt<ui::Textfeld>(eltern, name);
    f.maxlängesetzen(4);
    f.ausrichtungsetzen(ui::Ausrichtung::rechts);
    f.setFixedWidth(60);
    // Whole numbers only.
    f.beitaste = [](int& zeichen) {
        if (zeichen >= 32 && (zeichen < '0' || zeichen > '9')) zeichen = 0;
    };
    return f;
}

ui::Befehlsknopf& knopf(QWidget* eltern, const char* name, const char* text) {
    auto& k = ui::benannt<ui::Befehlsknopf>(eltern, name);
    k.beschriftungsetzen(text);
    k.setMinimumWidth(110);
    return k;
}

std::optional<int> zahlaus(const std::string& text) {
    int wert = 0;
    const auto [rest, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || rest != text.data() + text.size()) return std::nullopt;
    return wert;
}

void zahlzeigen(ui::Textfeld& feld, int wert) {
    const std::string text = std::to_string(wert);
    if (feld.inhalt() == text) return;
    ui::Stumm still(feld);
    feld.inhaltsetzen(text);
}

QHBoxLayout* reihe(QWidget* von, QWidget* feld, QWidget* name) {
    auto* r = new QHBoxLayout;
    if (von) r->addWidget(von);
    r->addWidget(feld);
    r->addWidget(name, 1);
    return r;
}

} // namespace

Seriendruckfenster::Seriendruckfenster(Seriendruckauswahl auswahl, Wege wege, QWidget* eltern)
    : ui::Fenster(eltern), auswahl_(std::move(auswahl)), wege_(std::move(wege)) {
    setObjectName("Seriendruck");
    beschriftungsetzen(std::string(seriendrucktitel));
    aufbauen();
    anzeigen();
    druckartanzeigen();
    beientladen = [this] {
        if (wege_.geschlossen) wege_.geschlossen();
        return false;
    };
}

void Seriendruckfenster::aufbauen() {
    auto* links = new QVBoxLayout;
    links->addWidget(&bezeichnung(this, "Label1", "Gehaltsberechnungen  für folgende Bedienstete"));
    anfang_ = &zahlbox(this, "Anfang");
    ende_ = &zahlbox(this, "Ende");
    erstername_ = &bezeichnung(this, "erstername");
    letztername_ = &bezeichnung(this, "letztername");
    links->addLayout(reihe(&bezeichnung(this, "Label4", "von"), anfang_, erstername_));
    links->addLayout(reihe(&bezeichnung(this, "Label5", "bis"), ende_, letztername_));
    links->addSpacing(8);
    links->addWidget(&bezeichnung(this, "Label3", auswahl_.label3()));

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(
        &bezeichnung(this, "Label6", "Gehaltsberechnungen für den aktuell eingestellten Bediensteten"));
    rechts->addWidget(&bezeichnung(this, "bediensteter1", auswahl_.bediensteter1()));
    rechts->addWidget(&bezeichnung(this, "Label9", "für folgende Monate"));
    anfang1_ = &zahlbox(this, "Anfang1");
    ende1_ = &zahlbox(this, "Ende1");
    erstermonat_ = &bezeichnung(this, "ersterMonat");
    letztermonat_ = &bezeichnung(this, "LetzterMonat");
    rechts->addLayout(reihe(nullptr, anfang1_, erstermonat_));
    rechts->addLayout(reihe(nullptr, ende1_, letztermonat_));
    rechts->addSpacing(8);

    bool jahrbegonnen = false;
    for (const Druckartoption& o : druckartoptionen()) {
        // All options share the window, so choosing one deselects every other.
        auto& k = ui::benannt<ui::Optionsknopf>(this, QString("Druckart%1").arg(o.index));
        k.beschriftungsetzen(std::string(o.beschriftung));
        k.beiklick = [this, index = o.index] {
            auswahl_.druckartwählen(index);
            druckartanzeigen();
            if (wege_.druckartgewählt) wege_.druckartgewählt(index);
        };
        druckarten_[o.index] = &k;
        if (o.spalte == Druckartspalte::jahresübersichten && !jahrbegonnen) {
            links->addSpacing(8);
            links->addWidget(&bezeichnung(this, "Label2", auswahl_.label2()));
            jahrbegonnen = true;
        }
        (o.spalte == Druckartspalte::monate ? rechts : links)->addWidget(&k);
    }
    links->addStretch(1);
    rechts->addStretch(1);

    feldverbinden(*anfang_, &Seriendruckauswahl::anfangsetzen);
    feldverbinden(*ende_, &Seriendruckauswahl::endesetzen);
    feldverbinden(*anfang1_, &Seriendruckauswahl::anfang1setzen);
    feldverbinden(*ende1_, &Seriendruckauswahl::ende1setzen);

    auto& drucken = knopf(this, "Druckbefehl", "Druckbefehl");
    drucken.beiklick = [this] {
        if (wege_.drucken) wege_.drucken(auswahl_);
    };
    auto& hilfe = knopf(this, "Hilfe", "Hilfe");
    hilfe.beiklick = [this] {
        if (wege_.hilfe) wege_.hilfe();
    };
    auto& schliessen = knopf(this, "Schließen", "Schließen");
    schliessen.beiklick = [this] { entladen(); };

    auto* hälften = new QHBoxLayout;
    hälften->addLayout(links, 1);
    hälften->addSpacing(24);
    hälften->addLayout(rechts, 1);
    auto* knöpfe = new QHBoxLayout;
    knöpfe->addStretch(1);
    knöpfe->addWidget(&drucken);
    knöpfe->addWidget(&hilfe);
    knöpfe->addWidget(&schliessen);
    auto* ganz = new QVBoxLayout(this);
    ganz->setContentsMargins(16, 12, 16, 12);
    ganz->addLayout(hälften, 1);
    ganz->addLayout(knöpfe);
}

// Every change of a box, typed or set, goes through its corrections; the box then shows the
// corrected value and the labels follow.
void Seriendruckfenster::feldverbinden(ui::Textfeld& feld, void (Seriendruckauswahl::*setzen)(int)) {
    feld.beiänderung = [this, &feld, setzen] {
        const auto wert = zahlaus(feld.inhalt());
        if (!wert) return; // an empty box waits for the number being typed
        (auswahl_.*setzen)(*wert);
        anzeigen();
    };
}

void Seriendruckfenster::anzeigen() {
    zahlzeigen(*anfang_, auswahl_.anfang());
    zahlzeigen(*ende_, auswahl_.ende());
    zahlzeigen(*anfang1_, auswahl_.anfang1());
    zahlzeigen(*ende1_, auswahl_.ende1());
    erstername_->beschriftungsetzen(auswahl_.erstername());
    letztername_->beschriftungsetzen(auswahl_.letztername());
    erstermonat_->beschriftungsetzen(auswahl_.erstermonat());
    letztermonat_->beschriftungsetzen(auswahl_.letztermonat());
}

// The kind chosen is bold and light red, the others regular black.
void Seriendruckfenster::druckartanzeigen() {
    for (auto& [index, k] : druckarten_) {
        const bool gewählt = auswahl_.hervorgehoben(index);
        k->fettsetzen(gewählt);
        k->schriftfarbesetzen(gewählt ? hellrot : textschwarz);
        if (gewählt && !k->wert()) {
            ui::Stumm still(*k);
            k->wertsetzen(true);
        }
    }
}

ui::Optionsknopf* Seriendruckfenster::druckart(int index) const {
    const auto it = druckarten_.find(index);
    return it == druckarten_.end() ? nullptr : it->second;
}

} // namespace verdanto
