#include "app/entgeltordnung_fenster.h"

#include "app/hauptfenstersteuerung.h"
#include "app/hinweistexte.h"
#include "calc/monatsrechner.h"
#include "casefiles/programmzustand.h"
#include "lines/bildschirmaktualisieren.h"
#include "lines/entgeltordnungeingabe.h"
#include "lines/zeilenhandler.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"

#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QSizePolicy>

#include <algorithm>
#include <utility>

namespace verdanto {

namespace {

template <class T> T& anlegen(QWidget* eltern, const char* name, Elementverzeichnis& v) {
    auto* e = new T(eltern);
    e->setObjectName(QString::fromUtf8(name));
    v.eintragen(name, *e);
    return *e;
}

ui::Befehlsknopf& knopf(QWidget* eltern, const char* name, const char* text, Elementverzeichnis& v) {
    auto& k = anlegen<ui::Befehlsknopf>(eltern, name, v);
    k.beschriftungsetzen(text);
    k.setFixedHeight(20);
    k.setFocusPolicy(Qt::NoFocus);
    return k;
}

} // namespace

Entgeltordnungsleiste::Entgeltordnungsleiste(QWidget* eltern, Programmzustand& zustand,
                                             Bildschirm& bildschirm, Meldungen& meldungen,
                                             Zeilenansicht& ansicht, Elementverzeichnis& elemente,
                                             std::function<void(const std::string&, std::int32_t)> hinweis)
    : QWidget(eltern), z_(zustand), bildschirm_(bildschirm), meldungen_(meldungen), ansicht_(ansicht),
      hinweis_(std::move(hinweis)) {
    setObjectName("Entgeltordnungsleiste");
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(3);

    ego_ = &knopf(this, "EGO", "EntgO", elemente);
    ego_->setMinimumWidth(44);
    ego_->beiklick = [this] { egoklicken(); };
    tvd_ = &knopf(this, "TVD", "", elemente);
    tvd_->setMinimumWidth(92);
    tvd_->beiklick = [this] { tvdklicken(); };
    reihe->addWidget(ego_);
    reihe->addWidget(tvd_);
    // The strip keeps its width whatever the case shows in it (or hides), so that the case number
    // box beside it keeps its place from one case to the next.
    for (auto [knopf, längste] : {std::pair{ego_, "EGO TVöD-Bund"}, std::pair{tvd_, "0-00-00-00-00"}}) {
        const int breite = knopf->fontMetrics().horizontalAdvance(QString::fromUtf8(längste)) + 16;
        knopf->setFixedWidth(std::max(knopf->minimumWidth(), breite));
        QSizePolicy politik = knopf->sizePolicy();
        politik.setRetainSizeWhenHidden(true);
        knopf->setSizePolicy(politik);
    }

    panel_ = &anlegen<ui::Tafel>(eltern, "Entgeltordnung", elemente);
    panel_->aussenkantesetzen(ui::Kante::erhaben);
    auto* innen = new QHBoxLayout(panel_);
    innen->setContentsMargins(4, 2, 4, 2);
    innen->setSpacing(4);
    auto& text = anlegen<ui::Bezeichnung>(panel_, "Label12", elemente);
    text.beschriftungsetzen(egoeingabetext);
    text.durchsichtigsetzen(true);
    innen->addWidget(&text);
    eingabe_ = &anlegen<ui::Textfeld>(panel_, "Eingabe", elemente);
    eingabe_->setMinimumWidth(120);
    eingabe_->setFixedHeight(20);
    QObject::connect(eingabe_, &QLineEdit::returnPressed, this, [this] { schlüsselbestätigen(); });
    innen->addWidget(eingabe_);
    weiblich_ = &anlegen<ui::Kontrollkasten>(panel_, "weiblich", elemente);
    weiblich_->beschriftungsetzen("weiblich");
    innen->addWidget(weiblich_);
    dokument_ = &knopf(panel_, "TVLEntgeltordnung", "", elemente);
    dokument_->beiklick = [this] { linköffnen(entgeltordnunglink(z_.rechnung.zeilenauswahl[4])); };
    innen->addWidget(dokument_);
    auto& erläuterung = knopf(panel_, "TVLErläuterung", "Erläuterung", elemente);
    erläuterung.beiklick = [this] { linköffnen(erläuterunglink(z_.rechnung.zeilenauswahl[4])); };
    innen->addWidget(&erläuterung);
    auto& zurück = knopf(panel_, "TVLZurück", "Zurück", elemente);
    zurück.beiklick = [this] { panel_->hide(); };
    innen->addWidget(&zurück);
    innen->addStretch(1);
    panel_->hide();

    ego_->beimausüber = [this] { hinweis_(egohinweis, textschwarz); };
    tvd_->beimausüber = [this] { hinweis_(tvdhinweis, textschwarz); };
}

void Entgeltordnungsleiste::verbinden(Monatsrechnungsdienst& rechner, Programmzeilenhandler& handler) {
    rechner_ = &rechner;
    handler_ = &handler;
}

QWidget& Entgeltordnungsleiste::panel() {
    return *panel_;
}

void Entgeltordnungsleiste::anzeigen() {
    tvd_->beschriftungsetzen(tvdbeschriftung(z_.rechnung));
}

void Entgeltordnungsleiste::egoklicken() {
    const Egoknopfwirkung w = egoknopfklicken(z_.rechnung.zeilenauswahl[4], z_.stand.arbeitsjahr);
    switch (w.aktion) {
    case Egoknopfaktion::nichts:
        break;
    case Egoknopfaktion::meldung:
        meldungen_.meldung(w.text, Knoepfe::ok, Symbol::keins, w.titel);
        break;
    case Egoknopfaktion::link:
        linköffnen(w.link);
        break;
    case Egoknopfaktion::panelöffnen:
        eingabe_->inhaltsetzen("");
        dokument_->beschriftungsetzen(w.beschriftung);
        panel_->show();
        eingabe_->setFocus();
        break;
    }
}

void Entgeltordnungsleiste::tvdklicken() {
    linköffnen(tvdlink(z_.rechnung.zeilenauswahl[4], tvd_->beschriftung()));
}

void Entgeltordnungsleiste::linköffnen(const std::optional<Linkanfrage>& link) {
    if (link) ansicht_.linköffnen(link->linkcode, link->pfad);
}

void Entgeltordnungsleiste::schlüsselbestätigen() {
    // A message box of the input takes the focus; the field's Enter is not repeated meanwhile.
    if (!rechner_ || !handler_ || läuft_) return;
    if (realgesperrt(z_.stand)) {
        hinweis_(realsperrtext(), hellrot);
        return;
    }
    const QScopedValueRollback<bool> läuft(läuft_, true);
    Monatslauf lauf = rechner_->lauf(z_);
    Falldienste dienste{meldungen_, *rechner_, bildschirm_};
    Zeileneingabe eingabe{lauf, *handler_, dienste, ansicht_};
    const Egoeingabeergebnis e = egoschlüsseleingeben(eingabe, eingabe_->inhalt(), weiblich_->wert());
    if (e.panelverbergen) panel_->hide();
    if (e.tvdleeren)
        tvd_->beschriftungsetzen("");
    else if (e.ergebnisanzeigen)
        anzeigen();
}

} // namespace verdanto
