#include "dialog/tablettanzeige_fenster.h"

#include "dialog/seitencodes.h"
#include "platform/ui/bildschirmplatz.h"
#include "platform/ui/tasten.h"

#include <QApplication>

namespace verdanto {

namespace {

constexpr int ohnewiederaufbau = 334; // tariff tables missing: an open dialog stays
constexpr int sonderzahlungen = 555;  // keeps the main window's hint
constexpr int benutzerseite = 208;    // the user page ignores the deactivation
constexpr int abzüge = 8;             // deductions page, which the net-to-gross panel belongs to

// The page of a code that has no page yet: its caption and a plain German line.
class Nichtverfügbareseite : public Tablettseite {
public:
    void aufbauen(Tablett& t) override {
        ui::Bezeichnung& titel = t.zeile(0);
        titel.lagesetzen(200, 200, 8000, 300);
        titel.fettsetzen(true);
        titel.schriftgrößesetzen(12);
        titel.beschriftungsetzen(seitenüberschrift(t.seitencode()));
        titel.sichtbarsetzen(true);
        ui::Bezeichnung& hinweis = t.zeile(1);
        hinweis.lagesetzen(200, 700, 8000, 300);
        hinweis.beschriftungsetzen(nichtverfügbartext);
        hinweis.sichtbarsetzen(true);
    }
};

} // namespace

Tablettanzeige::Tablettanzeige(const Seitenregister& seiten, Arbeitsstand& stand, Tastenmodus& tasten,
                               std::function<Hauptfenstermasse()> hauptfenster, QWidget* eltern)
    : seiten_(seiten), stand_(stand), tasten_(tasten), hauptfenster_(std::move(hauptfenster)),
      eltern_(eltern) {}

Tablettanzeige::~Tablettanzeige() {
    if (fenster_) {
        fenster_->seitesetzen(nullptr);
        fenster_->beientladen = {};
        delete fenster_.data();
    }
}

void Tablettanzeige::seitezeigen(int seitencode) {
    Tablett* t = nullptr;
    if (fenster_ && !fenster_->istentladen() && seitencode == ohnewiederaufbau) {
        // The open dialog stays loaded: its page ends without the closing step.
        t = fenster_.data();
        t->seitesetzen(nullptr);
        seite_.reset();
        t->seitencodesetzen(seitencode);
    } else {
        schliessen();
        gemerkt_ = standmerken(stand_);
        t = new Tablett(seitencode, eltern_.data());
        t->setWindowFlag(Qt::Window, true);
        t->ereignisgrenze = ereignisgrenze;
        fenster_ = t;
        if (seitencode != sonderzahlungen) aufrufen(wirkung.hinweisleeren);
    }
    if (wirkung.seitencodegeändert) wirkung.seitencodegeändert(seitencode);
    t->leeren();
    const Hauptfenstermasse h = hauptfenster_ ? hauptfenster_() : Hauptfenstermasse{};
    const Rechteck r = tablettplatzieren(seitencode, h);
    const QRect pixel = t->eigenermassstab().rechteck(r.links, r.oben, r.breite, r.höhe);
    t->setGeometry(pixel);
    // Laid over the main window: it stays with it where that window reaches beyond the screen.
    if (h.fenster.breite > 0 && h.fenster.höhe > 0)
        t->setProperty(
            ui::bezugsflächeneigenschaft,
            t->eigenermassstab().rechteck(h.fenster.links, h.fenster.oben, h.fenster.breite, h.fenster.höhe));
    t->beschriftungsetzen(seitenüberschrift(seitencode));
    seite_ = seiten_.erzeugen(seitencode);
    if (!seite_) seite_ = std::make_unique<Nichtverfügbareseite>();
    t->seitesetzen(seite_.get());
    anschliessen(*t);
    seite_->aufbauen(*t);
    t->zeigen();
}

void Tablettanzeige::anschliessen(Tablett& t) {
    t.beientladen = [this, &t] {
        beimschliessen(t);
        return false;
    };
    t.beitasteunten = [this](int& taste, int) {
        if (taste != ui::taste::escape) return;
        tasten_.tasteignorieren = true;
        tasten_.tastenstufe = 0;
        tasten_.tastenstand.clear();
        aufrufen(wirkung.tastenstandleeren);
    };
    t.beideaktivierung = [this, &t] { deaktiviert(t); };
    t.beiklick = [&t] {
        if (schliesstbeiflächenklick(t.seitencode())) t.entladen();
    };
    t.beimausbewegung = [this](const ui::Maus&) { aufrufen(wirkung.hinweisleeren); };
    t.beiseitenwahl = [this](int code) { seitezeigen(code); };
}

void Tablettanzeige::deaktiviert(Tablett& t) {
    // A question of the closing step took the focus: the dialog closes already.
    if (t.istentladen() || t.imentladen()) return;
    // A question or a progress window of the program itself is no turn to another window.
    if (QApplication::activeModalWidget()) return;
    int code = t.seitencode();
    if (code == benutzerseite) return;
    if (code == ohnewiederaufbau) {
        // The window of the missing tariff tables only lives while it has the focus.
        aufrufen(wirkung.neuzeichnenfreigeben);
        t.entladen();
        return;
    }
    if (wirkung.rückrechnungbeenden && wirkung.rückrechnungbeenden()) {
        code = abzüge; // the net-to-gross panel closes with the dialog
        t.seitencodesetzen(code);
    }
    if (seite_) seite_->deaktiviert(t);
    if (schliesstbeideaktivierung(t.seitencode())) t.entladen();
}

void Tablettanzeige::beimschliessen(Tablett& t) {
    const int seitencode = t.seitencode();
    // The closing step may store: a file error is said there and the dialog closes all the same.
    if (seite_ && t.seite() == seite_.get()) t.seitenereignis([this, &t] { seite_->geschlossen(t); });
    if (fenster_) fenster_->seitesetzen(nullptr);
    if (standbeimschliessen(seitencode, stand_, gemerkt_) && beistandzurück) beistandzurück();
    aufrufen(wirkung.geschlossen);
    if (wirkung.seitencodegeändert) wirkung.seitencodegeändert(0);
}

void Tablettanzeige::schliessen() {
    if (fenster_) fenster_->entladen();
    fenster_ = nullptr;
    seite_.reset();
}

void Tablettanzeige::nachberechnung() {
    if (fenster_ && seite_ && !fenster_->istentladen()) seite_->aktualisieren(*fenster_);
}

} // namespace verdanto
