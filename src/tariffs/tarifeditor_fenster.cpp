#include "tariffs/tarifeditor_fenster.h"

#include "basis/meldungen.h"
#include "basis/zeichenflaeche.h"
#include "casefiles/programmjahre.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/benannt.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/farben.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/rollbalken.h"
#include "platform/ui/rollinhalt.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "tariffs/tarifdruck.h"
#include "tariffs/tarifexporte.h"
#include "tariffs/tarifkommentar.h"
#include "tariffs/tarifkopie.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace verdanto {

namespace {

constexpr Farbwert hellgrau = rgbfarbe(0xE0, 0xE0, 0xE0);
constexpr Farbwert gelb = rgbfarbe(0xFF, 0xFF, 0x00);

ui::Bezeichnung& hinweis(QWidget* eltern, const std::string& text) {
    auto& b = *new ui::Bezeichnung(eltern);
    b.beschriftungsetzen(text);
    return b;
}

} // namespace

Tarifeditorfenster::Tarifeditorfenster(Tarifeditorumgebung umgebung, std::vector<std::string> gebietsnamen,
                                       std::filesystem::path userpfad, Meldungen& meldungen,
                                       Zeichenflaeche& drucker, QWidget* eltern)
    : ui::Fenster(eltern), gebietsnamen_(std::move(gebietsnamen)), userpfad_(std::move(userpfad)),
      meldungen_(meldungen), drucker_(drucker) {
    setObjectName("Tarife");
    gebietsnamen_.resize(tarifbereiche);
    editor_ = std::make_unique<Tarifeditor>(std::move(umgebung), meldungen_);
    aufbauen();
    beiaktivierung = [this] { wartungsknöpfezeigen(); };
    wartungsknöpfezeigen();
    anzeigen();
}

Tarifeditorfenster::~Tarifeditorfenster() = default;

void Tarifeditorfenster::aufbauen() {
    // Wider and lower than a laptop's screen with all its fields: there it fits the screen and scrolls.
    auto* haupt = new QHBoxLayout(ui::rollinhalt(*this));
    auto* links = new QVBoxLayout;
    auto* mitte = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    haupt->addLayout(links);
    haupt->addLayout(mitte, 1);
    haupt->addLayout(rechts);

    links->addWidget(&hinweis(this, "1. Wählen Sie das Tarifgebiet:"));
    gebietsliste_ = &ui::benannt<ui::Auswahlliste>(this, "Tarifgebiet");
    for (const auto& name : gebietsnamen_)
        gebietsliste_->hinzufügen(name);
    gebietsliste_->listenindexsetzen(editor_->gebiet());
    gebietsliste_->beiklick = [this] {
        if (füllt_) return;
        editor_->gebietwählen(gebietsliste_->listenindex());
        anzeigen();
    };
    links->addWidget(gebietsliste_);
    links->addWidget(&hinweis(this, "2. Dienstverhältnis:"));
    tabellenknöpfebauen(*links);
    links->addStretch(1);

    mitte->addWidget(&hinweis(this, "3. Wählen Sie mit dem Schieberegler die Gehaltsgruppe"));
    stufenbalken_ = &ui::benannt<ui::Rollbalken>(this, "SSScroll1");
    stufenbalken_->setOrientation(Qt::Horizontal);
    stufenbalken_->beiänderung = [this] {
        if (füllt_) return;
        editor_->stufewählen(stufenbalken_->wert());
        anzeigen();
    };
    mitte->addWidget(stufenbalken_);
    zeilenpanel_ = &ui::benannt<ui::Tafel>(this, "SSPanel1");
    zeilenpanel_->setMinimumHeight(22);
    mitte->addWidget(zeilenpanel_);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(&hinweis(this, "4. Geben Sie die Werte ein für"));
    kopf->addWidget(&hinweis(this, "(Entertaste speichert)"));
    kopf->addStretch(1);
    mitte->addLayout(kopf);
    auto* raster = new QGridLayout;
    raster->setVerticalSpacing(1);
    felderbauen(*raster);
    mitte->addLayout(raster);
    mitte->addStretch(1);

    auto* knöpfe = new QHBoxLayout;
    const auto knopf = [&](const char* name, const char* text,
                           std::function<void()> aktion) -> ui::Befehlsknopf& {
        auto& k = ui::benannt<ui::Befehlsknopf>(this, name);
        k.beschriftungsetzen(text);
        k.beiklick = std::move(aktion);
        knöpfe->addWidget(&k);
        return k;
    };
    knopf("Nullstellung", "Nullstellung", [this] {
        if (editor_->zeilenullstellen()) anzeigen();
    }).tipptextsetzen("Setzt alle Werte dieses Datensatzes auf Null - auch in allen Folgemonaten!!!");
    knopf("Grundgehaltkopieren", "Grundgehalt →", [this] {
        felderlesen();
        editor_->grundgehaltweitergeben();
        anzeigen();
    }).tipptextsetzen("Kopiert Grundgehalter in nächsten Satz");
    knopf("SSCommand7", "Familienzuschlag →", [this] {
        felderlesen();
        editor_->familienzuschlagweitergeben();
        anzeigen();
    }).tipptextsetzen("Kopiert die Beträge des Familienzuschlags in den folgenden Datensatz");
    knopf("SSCommand4", "Kommentar", [this] {
        const auto zeilen = kommentarlesen(editor_->umgebung().datenpfad, editor_->umgebung().arbeitsjahr,
                                           editor_->umgebung().monatsindex);
        for (std::size_t k = 0; k < zeilen.size(); ++k)
            kommentarzeilen_[k]->inhaltsetzen(zeilen[k]);
        titelanzeigen();
        kommentarpanel_->show();
    });
    knopf("SSCommand3", "Umschichten", [this] { kopierpanelfüllen(); });
    knopf("SSCommand2", "Tabelle drucken", [this] {
        tariftabelledrucken(
            drucker_,
            tariftabellendruckbilden(*editor_, gebietsnamen_[static_cast<std::size_t>(editor_->gebiet())]));
    });
    knopf("SSCommand1", "Schließen", [this] { entladen(); });
    mitte->addLayout(knöpfe);

    auto* wartungsreihe = new QHBoxLayout;
    const auto export_ = [&](const char* name, const char* text,
                             std::function<std::vector<std::string>()> aktion) {
        auto& k = ui::benannt<ui::Befehlsknopf>(this, name);
        k.beschriftungsetzen(text);
        k.beiklick = [this, aktion = std::move(aktion)] {
            try {
                const auto dateien = aktion();
                std::string liste;
                for (const auto& d : dateien)
                    liste += "\r" + d;
                meldungen_.meldung(dateien.empty() ? "Es gab nichts zu exportieren." : "Exportiert:" + liste);
            } catch (const std::exception& f) {
                meldungen_.meldung(std::string("Der Export ist fehlgeschlagen:\r") + f.what(), Knoepfe::ok,
                                   Symbol::kritisch);
            }
        };
        wartungsreihe->addWidget(&k);
        wartung_.push_back(&k);
    };
    const auto daten = editor_->umgebung().datenpfad;
    export_("export", "export", [daten] { return tarifeexportieren(daten); });
    export_("ATVexp", "ATVexp", [this, daten] { return kassenexportieren(daten, userpfad_); });
    export_("jasozaexp", "jasozaexp", [this, daten] { return jasozaexportieren(daten, userpfad_); });
    export_("mnetexp", "Command3", [daten] { return mindestnettoexportieren(daten); });
    auto& holen = ui::benannt<ui::Befehlsknopf>(this, "holen");
    holen.beschriftungsetzen("holen");
    wartungsreihe->addWidget(&holen);
    wartung_.push_back(&holen);
    auto& verteilen = ui::benannt<ui::Befehlsknopf>(this, "verteilen");
    verteilen.beschriftungsetzen("verteilen");
    wartungsreihe->addWidget(&verteilen);
    wartung_.push_back(&verteilen);
    std::array<ui::Textfeld*, 15> ziele{};
    for (int j = 0; j < 15; ++j) {
        ziele[static_cast<std::size_t>(j)] =
            &ui::benannt<ui::Textfeld>(this, QStringLiteral("zielboxes%1").arg(j));
        ziele[static_cast<std::size_t>(j)]->setMaximumWidth(60);
        wartungsreihe->addWidget(ziele[static_cast<std::size_t>(j)]);
        wartung_.push_back(ziele[static_cast<std::size_t>(j)]);
    }
    holen.beiklick = [this, ziele] {
        for (std::size_t j = 0; j < ziele.size(); ++j)
            ziele[j]->inhaltsetzen(felder_[j]->inhalt());
    };
    verteilen.beiklick = [this, ziele] {
        for (std::size_t j = 0; j < ziele.size(); ++j)
            felder_[j]->inhaltsetzen(ziele[j]->inhalt());
    };
    wartungsreihe->addStretch(1);
    mitte->addLayout(wartungsreihe);

    anhebenbauen(*rechts);
    kommentarbauen(*rechts);
    kopierenbauen(*rechts);
    rechts->addStretch(1);
}

void Tarifeditorfenster::tabellenknöpfebauen(QVBoxLayout& spalte) {
    auto* raster = new QGridLayout;
    raster->setSpacing(1);
    for (int k = 0; k < tariftabellenanzahl; ++k) {
        auto& knopf = ui::benannt<ui::Tafel>(this, QStringLiteral("Schalter%1").arg(k));
        knopf.beschriftungsetzen(tariftabelle(k).knopftext);
        knopf.ausrichtungsetzen(ui::Ausrichtung::links);
        knopf.setMinimumHeight(18);
        knopf.beiklick = [this, k] {
            editor_->tabellewählen(k);
            anzeigen();
        };
        auto& von = ui::benannt<ui::Tafel>(this, QStringLiteral("von%1").arg(k));
        von.setFixedWidth(8);
        schalter_[static_cast<std::size_t>(k)] = &knopf;
        raster->addWidget(&von, k, 0);
        raster->addWidget(&knopf, k, 1);
    }
    spalte.addLayout(raster);
}

void Tarifeditorfenster::felderbauen(QGridLayout& raster) {
    for (int i = 0; i < tarifspalten; ++i) {
        auto& label = ui::benannt<ui::Tafel>(this, QStringLiteral("label%1").arg(i));
        label.ausrichtungsetzen(ui::Ausrichtung::rechts);
        label.setMinimumWidth(170);
        auto& feld = ui::benannt<ui::Textfeld>(this, QStringLiteral("fieldboxes%1").arg(i));
        feld.ausrichtungsetzen(ui::Ausrichtung::rechts);
        feld.setMaximumWidth(100);
        QObject::connect(&feld, &QLineEdit::returnPressed, this, [this, i] {
            editor_->feldtextsetzen(i, felder_[static_cast<std::size_t>(i)]->inhalt());
            editor_->feldspeichern(i);
            felder_[static_cast<std::size_t>(i)]->inhaltsetzen(
                editor_->feldtexte()[static_cast<std::size_t>(i)]);
        });
        labels_[static_cast<std::size_t>(i)] = &label;
        felder_[static_cast<std::size_t>(i)] = &feld;
        const int spalte = i < 14 ? 0 : 2;
        raster.addWidget(&label, i % 14, spalte);
        raster.addWidget(&feld, i % 14, spalte + 1);
    }
}

void Tarifeditorfenster::anhebenbauen(QVBoxLayout& spalte) {
    auto* kasten = new QGridLayout;
    kasten->addWidget(&hinweis(this, "Prozente"), 0, 0);
    kasten->addWidget(&hinweis(this, "Betrag"), 0, 1);
    prozente_ = &ui::benannt<ui::Textfeld>(this, "txtprozente");
    prozente_->inhaltsetzen("0,0");
    betrag_ = &ui::benannt<ui::Textfeld>(this, "txtbetrag");
    betrag_->inhaltsetzen("0,00");
    kasten->addWidget(prozente_, 1, 0);
    kasten->addWidget(betrag_, 1, 1);
    mindest_ = &ui::benannt<ui::Kontrollkasten>(this, "Check1");
    mindest_->beschriftungsetzen("min");
    kasten->addWidget(mindest_, 1, 2);
    kasten->addWidget(&hinweis(this, "Z-v"), 2, 0);
    kasten->addWidget(&hinweis(this, "Z-b"), 2, 1);
    feldvon_ = &ui::benannt<ui::Textfeld>(this, "txtzeilevon");
    feldvon_->inhaltsetzen("1");
    feldbis_ = &ui::benannt<ui::Textfeld>(this, "txtzeilebis");
    feldbis_->inhaltsetzen("15");
    kasten->addWidget(feldvon_, 3, 0);
    kasten->addWidget(feldbis_, 3, 1);
    auto& berechnen = ui::benannt<ui::Befehlsknopf>(this, "Command1");
    berechnen.beschriftungsetzen("berechnen");
    berechnen.beiklick = [this] {
        felderlesen();
        Tarifanhebung a;
        a.prozente = prozente_->inhalt();
        a.betrag = betrag_->inhalt();
        a.mindestbetrag = mindest_->wert();
        a.feldvon = feldvon_->inhalt();
        a.feldbis = feldbis_->inhalt();
        for (std::size_t k = 0; k < festwerte_.size(); ++k)
            a.festwerte[k] = festwerte_[k]->inhalt();
        if (editor_->anheben(a))
            for (int i = 0; i < tarifspalten; ++i)
                felder_[static_cast<std::size_t>(i)]->inhaltsetzen(
                    editor_->feldtexte()[static_cast<std::size_t>(i)]);
    };
    kasten->addWidget(&berechnen, 3, 2);
    const std::array<const char*, 11> titel{"V-Zu", "1 Ki",  "2 Ki",  "3 Ki",     "4 Ki",    "5 Ki",
                                            "6 Ki", "UK Ic", "UK II", "Al St Zu", "St Vergü"};
    for (int k = 0; k < 11; ++k) {
        kasten->addWidget(&hinweis(this, titel[static_cast<std::size_t>(k)]), 4 + k, 0);
        auto& w = ui::benannt<ui::Textfeld>(this, QStringLiteral("ww%1").arg(16 + k));
        w.ausrichtungsetzen(ui::Ausrichtung::rechts);
        festwerte_[static_cast<std::size_t>(k)] = &w;
        kasten->addWidget(&w, 4 + k, 1);
    }
    auto& übernehmen = ui::benannt<ui::Befehlsknopf>(this, "Command2");
    übernehmen.beschriftungsetzen("Übernehmen");
    übernehmen.beiklick = [this] {
        for (std::size_t k = 0; k < festwerte_.size(); ++k)
            festwerte_[k]->inhaltsetzen(felder_[16 + k]->inhalt());
    };
    kasten->addWidget(&übernehmen, 15, 1);
    spalte.addLayout(kasten);
}

void Tarifeditorfenster::kommentarbauen(QVBoxLayout& spalte) {
    kommentarpanel_ = &ui::benannt<ui::Tafel>(this, "Titeleingabe");
    auto* innen = new QVBoxLayout(kommentarpanel_);
    innen->addWidget(&hinweis(kommentarpanel_, "Texte für die Titelzeile"));
    for (int k = 0; k < 4; ++k) {
        auto& zeile = ui::benannt<ui::Textfeld>(kommentarpanel_, QStringLiteral("zeile%1").arg(k));
        zeile.maxlängesetzen(static_cast<int>(Kommentarsatz::zeilenlaenge));
        QObject::connect(&zeile, &QLineEdit::returnPressed, this, [this, k] {
            const auto& u = editor_->umgebung();
            try {
                kommentarzeileschreiben(u.datenpfad, u.arbeitsjahr, u.monatsindex, k,
                                        kommentarzeilen_[static_cast<std::size_t>(k)]->inhalt());
            } catch (const std::exception& f) {
                meldungen_.meldung(std::string("Der Kommentar wurde nicht gespeichert:\r") + f.what(),
                                   Knoepfe::ok, Symbol::ausruf);
            }
            titelanzeigen();
        });
        kommentarzeilen_[static_cast<std::size_t>(k)] = &zeile;
        innen->addWidget(&zeile);
    }
    auto& schließen = ui::benannt<ui::Befehlsknopf>(kommentarpanel_, "SSCommand5");
    schließen.beschriftungsetzen("Schließen");
    schließen.beiklick = [this] { kommentarpanel_->hide(); };
    innen->addWidget(&schließen);
    kommentarpanel_->hide();
    spalte.addWidget(kommentarpanel_);
}

void Tarifeditorfenster::kopierenbauen(QVBoxLayout& spalte) {
    kopierpanel_ = &ui::benannt<ui::Tafel>(this, "Kopieauswahl");
    auto* innen = new QGridLayout(kopierpanel_);
    innen->addWidget(&hinweis(kopierpanel_, "Selektives Kopieren der Tarifdateien "), 0, 0, 1, 2);
    innen->addWidget(&hinweis(kopierpanel_, "Quelle"), 1, 0);
    innen->addWidget(&hinweis(kopierpanel_, "Ziel"), 1, 1);
    const auto liste = [&](const char* name, int zeile, int spalte) -> ui::Auswahlliste* {
        auto& l = ui::benannt<ui::Auswahlliste>(kopierpanel_, name);
        innen->addWidget(&l, zeile, spalte);
        return &l;
    };
    quellgebiet_ = liste("Quellgebiet", 2, 0);
    zielgebiet_ = liste("Zielgebiet", 2, 1);
    quelljahr_ = liste("Quelljahr", 3, 0);
    zieljahr_ = liste("Zieljahr", 3, 1);
    quellmonat_ = liste("Quelltabelle", 4, 0);
    quelldienst_ = liste("Quelldienst", 5, 0);
    zieldienst_ = liste("Zieldienst", 5, 1);
    quellgebiet_->beiklick = [this] {
        if (!füllt_) zielgebiet_->listenindexsetzen(quellgebiet_->listenindex());
    };
    quelldienst_->beiklick = [this] {
        if (!füllt_) zieldienst_->listenindexsetzen(quelldienst_->listenindex());
    };
    quelljahr_->beiklick = [this] {
        if (füllt_) return;
        const int jahr = programmjahr1 + quelljahr_->listenindex();
        quellmonat_->leeren();
        for (int m = 1; m <= 12; ++m)
            quellmonat_->hinzufügen(std::to_string(jahr) + "_" + std::to_string(m) + "er Tarife");
        quellmonat_->listenindexsetzen(0);
        zieljahr_->listenindexsetzen(quelljahr_->listenindex());
    };
    zieljahr_->beiklick = [this] {
        for (int m = 1; m <= 12; ++m)
            zielknöpfe_[static_cast<std::size_t>(m)]->beschriftungsetzen(
                kopierknopftext(programmjahr1 + zieljahr_->listenindex(), m));
    };
    for (int j = 1; j <= 13; ++j) {
        auto& knopf = ui::benannt<ui::Befehlsknopf>(kopierpanel_, QStringLiteral("Zieltabelle%1").arg(j));
        knopf.beschriftungsetzen(j == 13 ? "Alle 12 Monate kopieren" : "");
        knopf.beiklick = [this, j] {
            Tarifkopie k;
            k.quelljahr = programmjahr1 + quelljahr_->listenindex();
            k.quellmonat = quellmonat_->listenindex() + 1;
            k.quellgebiet = quellgebiet_->listenindex();
            k.quelltabelle = quelldienst_->listenindex();
            k.zieljahr = programmjahr1 + zieljahr_->listenindex();
            k.zielmonat = j == 13 ? 0 : j;
            k.zielgebiet = zielgebiet_->listenindex();
            k.zieltabelle = zieldienst_->listenindex();
            if (tarifekopieren(editor_->umgebung().datenpfad, k, meldungen_))
                meldungen_.meldung("Die Tabelle wurde kopiert.");
        };
        zielknöpfe_[static_cast<std::size_t>(j)] = &knopf;
        innen->addWidget(&knopf, 5 + (j + 1) / 2, (j + 1) % 2);
    }
    auto& schließen = ui::benannt<ui::Befehlsknopf>(kopierpanel_, "Schließen");
    schließen.beschriftungsetzen("Schließen");
    schließen.beiklick = [this] { kopierpanel_->hide(); };
    innen->addWidget(&schließen, 13, 1);
    kopierpanel_->hide();
    spalte.addWidget(kopierpanel_);
}

void Tarifeditorfenster::kopierpanelfüllen() {
    füllt_ = true;
    for (auto* l : {quellgebiet_, zielgebiet_}) {
        l->leeren();
        for (const auto& name : gebietsnamen_)
            l->hinzufügen(name);
        l->listenindexsetzen(0);
    }
    for (auto* l : {quelljahr_, zieljahr_}) {
        l->leeren();
        for (int jahr = programmjahr1; jahr <= programmjahr5; ++jahr)
            l->hinzufügen(std::to_string(jahr));
        l->listenindexsetzen(0);
    }
    quellmonat_->leeren();
    for (int m = 1; m <= 12; ++m)
        quellmonat_->hinzufügen(std::to_string(programmjahr1) + "_" + std::to_string(m) + "er Tarife");
    quellmonat_->listenindexsetzen(0);
    for (int m = 1; m <= 12; ++m)
        zielknöpfe_[static_cast<std::size_t>(m)]->beschriftungsetzen(kopierknopftext(programmjahr1, m));
    for (auto* l : {quelldienst_, zieldienst_}) {
        l->leeren();
        for (int k = 0; k < tariftabellenanzahl; ++k)
            l->hinzufügen(tariftabelle(k).knopftext);
        l->listenindexsetzen(0);
    }
    füllt_ = false;
    kopierpanel_->show();
}

// The text of every field box into the editor, so that a raise or a carry starts from what the user
// sees, typed amounts included.
void Tarifeditorfenster::felderlesen() {
    for (int i = 0; i < tarifspalten; ++i)
        editor_->feldtextsetzen(i, felder_[static_cast<std::size_t>(i)]->inhalt());
}

void Tarifeditorfenster::titelanzeigen() {
    beschriftungsetzen(editor_->fenstertitel());
}

void Tarifeditorfenster::anzeigen() {
    füllt_ = true;
    titelanzeigen();
    gebietsliste_->listenindexsetzen(editor_->gebiet());
    for (int k = 0; k < tariftabellenanzahl; ++k) {
        auto* knopf = schalter_[static_cast<std::size_t>(k)];
        knopf->hintergrundfarbesetzen(k == editor_->tabelle() ? gelb : hellgrau);
        knopf->umrisssetzen(k == editor_->tabelle());
        if (auto* von = findChild<ui::Tafel*>(QStringLiteral("von%1").arg(k)))
            von->hintergrundfarbesetzen(k == editor_->tabelle() ? gelb : hellgrau);
    }
    stufenbalken_->minimumsetzen(1);
    stufenbalken_->maximumsetzen(editor_->stufenhöchst());
    stufenbalken_->wertsetzen(editor_->stufe());
    zeilenpanel_->beschriftungsetzen(editor_->zeilenbeschriftung());
    const int sichtbar = editor_->sichtbarefelder();
    for (int i = 0; i < tarifspalten; ++i) {
        const auto k = static_cast<std::size_t>(i);
        labels_[k]->beschriftungsetzen(editor_->beschriftungen()[k]);
        felder_[k]->inhaltsetzen(editor_->feldtexte()[k]);
        labels_[k]->setVisible(i < sichtbar);
        felder_[k]->setVisible(i < sichtbar);
    }
    füllt_ = false;
}

void Tarifeditorfenster::wartungsknöpfezeigen() {
    const bool an = wartungsmodus(editor_->umgebung().datenpfad);
    for (auto* w : wartung_) {
        w->setVisible(an);
        w->setEnabled(an);
    }
}

} // namespace verdanto
