#include "platform/dienste/qtwebseiten.h"

#include <QDesktopServices>

namespace verdanto {

namespace {

constexpr std::size_t gezeigtelänge = 200;

// The address as the message shows it: control characters as blanks, long ones cut.
std::string anzeigeform(const std::string& adresse) {
    std::string gezeigt = adresse.substr(0, gezeigtelänge);
    for (char& z : gezeigt)
        if (static_cast<unsigned char>(z) < 0x20 || z == 0x7F) z = ' ';
    if (adresse.size() > gezeigtelänge) gezeigt += "…";
    return gezeigt;
}

} // namespace

QtWebseiten::QtWebseiten(Meldungen& meldungen, Browser browser)
    : meldungen_(meldungen),
      browser_(browser ? std::move(browser)
                       : Browser([](const QUrl& adresse) { return QDesktopServices::openUrl(adresse); })) {}

bool QtWebseiten::zeigeseite(const std::string& adresse) {
    QUrl url(QString::fromStdString(adresse), QUrl::TolerantMode);
    QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (schema != QLatin1String("http") && schema != QLatin1String("https"))) {
        meldeablehnung(adresse);
        return false;
    }
    if (browser_(url)) return true;
    meldungen_.meldung("Die Internetseite\n" + anzeigeform(adresse) +
                           "\nkonnte nicht geöffnet werden, weil kein Browser gestartet werden konnte.",
                       Knoepfe::ok, Symbol::ausruf, "Internetseite");
    return false;
}

void QtWebseiten::meldeablehnung(const std::string& adresse) {
    meldungen_.meldung("Die Adresse\n" + anzeigeform(adresse) +
                           "\nwird nicht geöffnet. Geöffnet werden nur Internetseiten, deren Adresse mit "
                           "http:// oder https:// beginnt.",
                       Knoepfe::ok, Symbol::ausruf, "Adresse abgelehnt");
}

} // namespace verdanto
