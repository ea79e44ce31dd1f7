#include "casefiles/programmstart.h"

#include <QApplication>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>

namespace {

using namespace verdanto;

// Messages of the start-up until the platform layer brings its own.
class Startmeldungen : public Meldungen {
protected:
    int zeigemeldung(const std::string& text, Knoepfe knoepfe, Symbol symbol,
                     const std::string& titel) override {
        QMessageBox box(symbol == Symbol::kritisch ? QMessageBox::Critical : QMessageBox::Warning,
                        QString::fromStdString(titel), QString::fromStdString(text).replace('\r', '\n'));
        if (knoepfe == Knoepfe::janein) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            return box.exec() == QMessageBox::Yes ? antwortja : antwortnein;
        }
        if (knoepfe == Knoepfe::okabbrechen) box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        return box.exec() == QMessageBox::Cancel ? antwortabbrechen : antwortok;
    }
    std::optional<std::string> zeigeeingabe(const std::string& text, const std::string& titel,
                                            const std::string& vorgabe) override {
        bool ok = false;
        const QString eingabe =
            QInputDialog::getText(nullptr, QString::fromStdString(titel), QString::fromStdString(text),
                                  QLineEdit::Normal, QString::fromStdString(vorgabe), &ok);
        if (!ok) return std::nullopt;
        return eingabe.toStdString();
    }
};

// The start-up's view of the (still empty) main window; twips are converted at the screen's dpi.
class Hauptfenster : public Hauptfensterstart {
public:
    explicit Hauptfenster(QMainWindow& fenster) : fenster_(fenster) {}

    Bildschirmmaße bildschirm() override {
        const QScreen* schirm = QGuiApplication::primaryScreen();
        if (!schirm) return {};
        const QSize größe = schirm->size();
        return {twips(größe.width()), twips(größe.height())};
    }
    void hauptfensterladen(Programmzustand&) override {}
    void fensterfarbenanwenden(const std::array<std::int32_t, 18>&) override {}
    void ebenenleistesetzen(int, std::int32_t) override {}
    void jahresleistesetzen(int, std::int32_t) override {}
    void monatjahrmarkieren(int, int, std::int32_t) override {}
    bool normalzustand() override { return !fenster_.isMinimized() && !fenster_.isMaximized(); }
    void fensterplatzieren(const Fenstergeometrie& g) override {
        fenster_.setGeometry(pixel(g.links), pixel(g.oben), pixel(g.breite), pixel(g.höhe));
    }
    void titelsetzen(const std::string& titel) override {
        fenster_.setWindowTitle(QString::fromStdString(titel));
    }
    void werkzeugknopfwählen(bool) override {}
    void updateprüfungvormerken() override {}
    void zeile49ausblenden() override {}
    void zeigen() override { fenster_.show(); }

private:
    double dpi() const {
        const QScreen* schirm = QGuiApplication::primaryScreen();
        return schirm ? schirm->logicalDotsPerInch() : 96.0;
    }
    int twips(int pixel) const { return static_cast<int>(pixel * 1440.0 / dpi()); }
    int pixel(int twips) const { return static_cast<int>(twips * dpi() / 1440.0); }

    QMainWindow& fenster_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Verdanto"));
    fenster.resize(1024, 768);

    Programmzustand zustand;
    Startmeldungen meldungen;
    OhneMonatsrechner rechner;
    OhneFallanzeige anzeige;
    Falldienste dienste{meldungen, rechner, anzeige};
    Hauptfenster start(fenster);
    const std::filesystem::path programmordner = QCoreApplication::applicationDirPath().toStdString();
    if (!programmstarten(zustand, dienste, start, programmordner)) return 1;
    return app.exec();
}
