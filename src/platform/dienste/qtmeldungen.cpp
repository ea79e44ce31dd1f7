#include "platform/dienste/qtmeldungen.h"

#include "platform/ui/bewachterdialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace verdanto {

namespace {

struct Knopf {
    const char* text;
    QMessageBox::ButtonRole rolle;
    int antwort;
};

std::vector<Knopf> knöpfevon(Knoepfe knoepfe) {
    switch (knoepfe) {
    case Knoepfe::okabbrechen:
        return {{"OK", QMessageBox::AcceptRole, antwortok},
                {"Abbrechen", QMessageBox::RejectRole, antwortabbrechen}};
    case Knoepfe::janein:
        return {{"Ja", QMessageBox::YesRole, antwortja}, {"Nein", QMessageBox::NoRole, antwortnein}};
    case Knoepfe::janeinabbrechen:
        return {{"Ja", QMessageBox::YesRole, antwortja},
                {"Nein", QMessageBox::NoRole, antwortnein},
                {"Abbrechen", QMessageBox::RejectRole, antwortabbrechen}};
    case Knoepfe::wiederholenabbrechen:
        return {{"Wiederholen", QMessageBox::AcceptRole, antwortwiederholen},
                {"Abbrechen", QMessageBox::RejectRole, antwortabbrechen}};
    default:
        return {{"OK", QMessageBox::AcceptRole, antwortok}};
    }
}

QMessageBox::Icon qtsymbol(Symbol symbol) {
    switch (symbol) {
    case Symbol::kritisch:
        return QMessageBox::Critical;
    case Symbol::frage:
        return QMessageBox::Question;
    case Symbol::ausruf:
        return QMessageBox::Warning;
    case Symbol::information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QString titelvon(const std::string& titel, const std::string& standardtitel) {
    if (!titel.empty()) return QString::fromStdString(titel);
    if (!standardtitel.empty()) return QString::fromStdString(standardtitel);
    return QApplication::applicationName();
}

constexpr const char* antworteigenschaft = "verdanto_antwort";

// A short text makes a narrow box, and the title bar then cuts the title in its middle. The box is
// made as wide as its title with the title bar's buttons beside it.
void titelplatzschaffen(QMessageBox& fenster) {
    QFont titelschrift = fenster.font();
    titelschrift.setBold(true);
    titelschrift.setPointSizeF(titelschrift.pointSizeF() * 1.25);
    constexpr int titelleiste = 160; // icon and buttons of the title bar
    constexpr int höchstens = 900;   // a long title never makes the box wider than the screen
    const int breite = std::min(
        QFontMetrics(titelschrift).horizontalAdvance(fenster.windowTitle()) + titelleiste, höchstens);
    if (auto* raster = qobject_cast<QGridLayout*>(fenster.layout()))
        raster->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                        raster->rowCount(), 0, 1, raster->columnCount());
}

int abbruchantwort(Knoepfe knoepfe) {
    switch (knoepfe) {
    case Knoepfe::okabbrechen:
    case Knoepfe::janeinabbrechen:
    case Knoepfe::wiederholenabbrechen:
        return antwortabbrechen;
    case Knoepfe::janein:
        return antwortnein;
    default:
        return antwortok;
    }
}

} // namespace

QMessageBox* meldungsfensterbauen(const std::string& text, Knoepfe knoepfe, Symbol symbol,
                                  const std::string& titel, const std::string& standardtitel, QWidget* eltern,
                                  Vorgabe vorgabe) {
    auto* fenster = new QMessageBox(eltern);
    fenster->setWindowTitle(titelvon(titel, standardtitel));
    fenster->setText(QString::fromStdString(text));
    fenster->setTextFormat(Qt::PlainText);
    fenster->setIcon(qtsymbol(symbol));
    QPushButton* erster = nullptr;
    QPushButton* abbruch = nullptr;
    QPushButton* bewahrend = nullptr;
    for (const Knopf& k : knöpfevon(knoepfe)) {
        QPushButton* knopf = fenster->addButton(QString::fromUtf8(k.text), k.rolle);
        knopf->setProperty(antworteigenschaft, k.antwort);
        if (!erster) erster = knopf;
        if (k.antwort == antwortabbrechen || (knoepfe == Knoepfe::ok && k.antwort == antwortok))
            abbruch = knopf;
        if (k.antwort == abbruchantwort(knoepfe)) bewahrend = knopf;
    }
    fenster->setDefaultButton(vorgabe == Vorgabe::bewahren && bewahrend ? bewahrend : erster);
    if (abbruch) fenster->setEscapeButton(abbruch);
    titelplatzschaffen(*fenster);
    return fenster;
}

int antwortvon(const QMessageBox& fenster, Knoepfe knoepfe) {
    if (QAbstractButton* knopf = fenster.clickedButton()) {
        bool gut = false;
        int antwort = knopf->property(antworteigenschaft).toInt(&gut);
        if (gut) return antwort;
    }
    return abbruchantwort(knoepfe);
}

QAbstractButton* knopfzuantwort(const QMessageBox& fenster, int antwort) {
    for (QAbstractButton* knopf : fenster.buttons()) {
        bool gut = false;
        if (knopf->property(antworteigenschaft).toInt(&gut) == antwort && gut) return knopf;
    }
    return nullptr;
}

QInputDialog* eingabefensterbauen(const std::string& text, const std::string& titel,
                                  const std::string& vorgabe, const std::string& standardtitel,
                                  QWidget* eltern) {
    auto* fenster = new QInputDialog(eltern);
    fenster->setInputMode(QInputDialog::TextInput);
    fenster->setWindowTitle(titelvon(titel, standardtitel));
    fenster->setLabelText(QString::fromStdString(text));
    fenster->setTextValue(QString::fromStdString(vorgabe));
    fenster->setOkButtonText(QStringLiteral("OK"));
    fenster->setCancelButtonText(QStringLiteral("Abbrechen"));
    return fenster;
}

QtMeldungen::QtMeldungen(std::string standardtitel, QWidget* eltern)
    : standardtitel_(std::move(standardtitel)), eltern_(eltern) {}

QWidget* QtMeldungen::elternfenster() const {
    return eltern_ ? eltern_.data() : QApplication::activeWindow();
}

int QtMeldungen::zeigemeldung(const std::string& text, Knoepfe knoepfe, Symbol symbol,
                              const std::string& titel, Vorgabe vorgabe) {
    std::unique_ptr<QMessageBox> fenster(
        meldungsfensterbauen(text, knoepfe, symbol, titel, standardtitel_, elternfenster(), vorgabe));
    if (!ui::bewachtausführen(fenster)) return abbruchantwort(knoepfe);
    return antwortvon(*fenster, knoepfe);
}

std::optional<std::string> QtMeldungen::zeigeeingabe(const std::string& text, const std::string& titel,
                                                     const std::string& vorgabe) {
    std::unique_ptr<QInputDialog> fenster(
        eingabefensterbauen(text, titel, vorgabe, standardtitel_, elternfenster()));
    if (ui::bewachtausführen(fenster) != QDialog::Accepted) return std::nullopt;
    return fenster->textValue().toStdString();
}

} // namespace verdanto
