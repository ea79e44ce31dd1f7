#include "calc/monatsrechner.h"
#include "casefiles/programmstart.h"
#include "platform/dienste/qtmeldungen.h"
#include "platform/ui/massstab.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

namespace {

using namespace verdanto;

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
        fenster_.setGeometry(ui::Massstab::bildschirm().rechteck(g.links, g.oben, g.breite, g.höhe));
    }
    void titelsetzen(const std::string& titel) override {
        fenster_.setWindowTitle(QString::fromStdString(titel));
    }
    void werkzeugknopfwählen(bool) override {}
    void updateprüfungvormerken() override {}
    void zeile49ausblenden() override {}
    void zeigen() override { fenster_.show(); }

private:
    int twips(int pixel) const { return ui::Massstab::bildschirm().twips(pixel); }

    QMainWindow& fenster_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Verdanto"));
    fenster.resize(1024, 768);

    Programmzustand zustand;
    QtMeldungen meldungen("Verdanto", &fenster);
    OhneFallanzeige anzeige;
    Monatsrechnungsdienst rechner(meldungen, anzeige);
    Falldienste dienste{meldungen, rechner, anzeige};
    Hauptfenster start(fenster);
    const std::filesystem::path programmordner = QCoreApplication::applicationDirPath().toStdString();
    if (!programmstarten(zustand, dienste, start, programmordner)) return 1;
    return app.exec();
}
