#include "platform/druck/vorschauansicht.h"

#include "platform/druck/druckerflaeche.h"
#include "platform/druck/pdfflaeche.h"
#include "platform/druck/vorschauseiten.h"
#include "platform/ui/bewachterdialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>

namespace verdanto {

namespace {

constexpr std::array<double, 8> zoomstufen{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0};

QString zoomtext(double faktor) {
    return QString::number(std::lround(faktor * 100)) + QStringLiteral(" %");
}

// A long document shows its pages going to the printer or the file; a short one is done before the
// window would appear.
class Seitenanzeige {
public:
    Seitenanzeige(QWidget* eltern, const QString& titel) : dialog_(eltern) {
        dialog_.setObjectName(QStringLiteral("Seitenfortschritt"));
        dialog_.setWindowTitle(titel);
        dialog_.setCancelButton(nullptr);
        dialog_.setMinimumDuration(1000);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setMinimumWidth(360);
        // Modal, so each page lets the window draw itself.
        dialog_.setWindowModality(Qt::WindowModal);
    }
    std::function<void(int, int)> rückmeldung() {
        return [this](int gemalt, int seiten) {
            dialog_.setMaximum(std::max(seiten, 1));
            dialog_.setValue(gemalt);
            dialog_.setLabelText(QStringLiteral("Seite %1 von %2").arg(gemalt).arg(seiten));
            ++gemeldet_;
        };
    }
    int gemeldet() const { return gemeldet_; }

private:
    QProgressDialog dialog_;
    int gemeldet_ = 0;
};

} // namespace

Vorschauansicht::Vorschauansicht(Bericht bericht, Ausrichtung ausrichtung, Zeichenflaeche& drucker,
                                 Meldungen& meldungen, Seitenformat format,
                                 std::shared_ptr<const Schriftsammlung> schriften, QWidget* eltern)
    : QWidget(eltern), bericht_(std::move(bericht)), ausrichtung_(ausrichtung), drucker_(drucker),
      meldungen_(meldungen), format_(format), schriften_(std::move(schriften)) {
    if (!schriften_) schriften_ = std::make_shared<const Schriftsammlung>();

    druckknopf_ = new QPushButton(QStringLiteral("Drucken"), this);
    pdfknopf_ = new QPushButton(QStringLiteral("Als PDF speichern …"), this);
    zoomwahl_ = new QComboBox(this);
    for (double stufe : zoomstufen)
        zoomwahl_->addItem(zoomtext(stufe), stufe);
    zoomwahl_->setToolTip(QStringLiteral("Vergrößerung (Strg + Mausrad)"));
    seitenanzeige_ = new QLabel(this);
    hinweis_ = new QLabel(QString::fromStdString(schriften_->hinweis()), this);
    hinweis_->setWordWrap(true);
    hinweis_->setVisible(!hinweis_->text().isEmpty());

    seiten_ = new Vorschauseiten;
    rollbereich_ = new QScrollArea(this);
    rollbereich_->setWidget(seiten_);
    rollbereich_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    rollbereich_->setBackgroundRole(QPalette::Dark);

    auto* knoepfe = new QHBoxLayout;
    knopfreihe_ = knoepfe;
    knoepfe->addWidget(druckknopf_);
    knoepfe->addWidget(pdfknopf_);
    knoepfe->addSpacing(12);
    knoepfe->addWidget(zoomwahl_);
    knoepfe->addWidget(seitenanzeige_);
    knoepfe->addStretch(1);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->setContentsMargins(0, 0, 0, 0);
    aufbau->addLayout(knoepfe);
    aufbau->addWidget(hinweis_);
    aufbau->addWidget(rollbereich_, 1);

    connect(druckknopf_, &QPushButton::clicked, this, [this] { drucken(); });
    connect(pdfknopf_, &QPushButton::clicked, this, &Vorschauansicht::pdfwaehlen);
    connect(zoomwahl_, &QComboBox::activated, this,
            [this](int index) { zoomsetzen(zoomwahl_->itemData(index).toDouble()); });
    connect(seiten_, &Vorschauseiten::zoomgewuenscht, this, &Vorschauansicht::zoomschritt);

    auto* drucktaste = new QAction(this);
    drucktaste->setShortcut(QKeySequence::Print);
    connect(drucktaste, &QAction::triggered, this, [this] { drucken(); });
    auto* groesser = new QAction(this);
    groesser->setShortcut(QKeySequence::ZoomIn);
    connect(groesser, &QAction::triggered, this, [this] { zoomschritt(true); });
    auto* kleiner = new QAction(this);
    kleiner->setShortcut(QKeySequence::ZoomOut);
    connect(kleiner, &QAction::triggered, this, [this] { zoomschritt(false); });
    addActions({drucktaste, groesser, kleiner});

    drucker_.ausrichtung(ausrichtung_);
    zoomsetzen(1.0);
    neuzeichnen();
}

Vorschauansicht::~Vorschauansicht() = default;

std::size_t Vorschauansicht::seitenzahl() const {
    return seiten_->seitenzahl();
}

double Vorschauansicht::zoom() const {
    return seiten_->zoom();
}

void Vorschauansicht::zoomsetzen(double faktor) {
    seiten_->zoomsetzen(faktor);
    const double wert = seiten_->zoom();
    int index = zoomwahl_->findData(wert);
    if (index < 0) {
        index = 0;
        while (index < zoomwahl_->count() && zoomwahl_->itemData(index).toDouble() < wert)
            ++index;
        zoomwahl_->insertItem(index, zoomtext(wert), wert);
    }
    zoomwahl_->setCurrentIndex(index);
}

void Vorschauansicht::zoomschritt(bool groesser) {
    const double jetzt = zoom();
    double ziel = jetzt;
    if (groesser) {
        for (double stufe : zoomstufen) {
            if (stufe > jetzt + 1e-9) {
                ziel = stufe;
                break;
            }
        }
    } else {
        for (double stufe : zoomstufen) {
            if (stufe < jetzt - 1e-9) ziel = stufe;
        }
    }
    zoomsetzen(ziel);
}

bool Vorschauansicht::berichtausfuehren(Zeichenflaeche& ziel) {
    try {
        bericht_(ziel);
        return true;
    } catch (const std::exception& fehler) {
        meldungen_.meldung(std::string("Der Bericht konnte nicht erstellt werden: ") + fehler.what(),
                           Knoepfe::ok, Symbol::kritisch, "Druckvorschau");
    } catch (...) {
        meldungen_.meldung("Der Bericht konnte nicht erstellt werden.", Knoepfe::ok, Symbol::kritisch,
                           "Druckvorschau");
    }
    // Nothing half-drawn goes out.
    ziel.cls();
    return false;
}

void Vorschauansicht::neuzeichnen() {
    blatt_ = std::make_unique<Bildschirmflaeche>(format_, schriften_);
    blatt_->ausrichtung(ausrichtung_);
    berichtausfuehren(*blatt_);
    anzeigeaktualisieren();
}

void Vorschauansicht::anzeigeaktualisieren() {
    std::vector<Seite> seiten;
    for (const Seite* s : blatt_->alleseiten())
        seiten.push_back(*s);
    const auto anzahl = seiten.size();
    seiten_->seitensetzen(std::move(seiten));
    seitenanzeige_->setText(anzahl == 1 ? QStringLiteral("1 Seite")
                                        : QString::number(anzahl) + QStringLiteral(" Seiten"));
}

bool Vorschauansicht::drucken() {
    drucker_.ausrichtung(ausrichtung_);
    const bool gezeichnet = berichtausfuehren(drucker_);
    auto* drucker = dynamic_cast<Druckerflaeche*>(&drucker_);
    Seitenanzeige anzeige(this, QStringLiteral("Drucken"));
    if (drucker) drucker->seitenfortschritt = anzeige.rückmeldung();
    drucker_.dokumentbeenden();
    if (drucker) drucker->seitenfortschritt = nullptr;
    const bool hinaus = gezeichnet && (!drucker || drucker->gedruckt());
    if (hinaus) emit gedruckt();
    return hinaus;
}

void Vorschauansicht::knopfanfügen(QWidget* knopf) {
    knopfreihe_->insertWidget(knopfreihe_->indexOf(pdfknopf_) + 1 + angefügt_++, knopf);
}

bool Vorschauansicht::pdfspeichern(const std::string& pfad) {
    PdfFlaeche pdf(pfad, meldungen_, format_, schriften_);
    pdf.ausrichtung(ausrichtung_);
    const bool gelungen = berichtausfuehren(pdf);
    const bool leer = pdf.seiten().empty();
    Seitenanzeige anzeige(this, QStringLiteral("Als PDF speichern"));
    pdf.seitenfortschritt = anzeige.rückmeldung();
    pdf.dokumentbeenden();
    if (gelungen && leer)
        meldungen_.meldung("Der Bericht enthält keine Seite; es wurde keine PDF-Datei geschrieben.",
                           Knoepfe::ok, Symbol::information, "Als PDF speichern");
    return pdf.geschrieben();
}

std::string Vorschauansicht::pdfvorschlag() const {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
    return QDir(ordner).filePath(QString::fromStdString(pdfname_)).toStdString();
}

void Vorschauansicht::pdfwaehlen() {
    // The dialog is a child of this view: when the window closes while the dialog waits, the dialog
    // goes with it, and nothing of either is touched afterwards.
    auto dialog = std::make_unique<QFileDialog>(this, QStringLiteral("Als PDF speichern"), QString(),
                                                QStringLiteral("PDF-Dateien (*.pdf)"));
    dialog->setObjectName(QStringLiteral("pdfdialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    const QFileInfo vorschlag(QString::fromStdString(pdfvorschlag()));
    dialog->setDirectory(vorschlag.absolutePath());
    dialog->selectFile(vorschlag.fileName());
    if (ui::bewachtausführen(dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
    QString pfad = dialog->selectedFiles().constFirst();
    if (pfad.isEmpty()) return;
    if (!pfad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) pfad += QStringLiteral(".pdf");
    pdfspeichern(pfad.toStdString());
}

} // namespace verdanto
