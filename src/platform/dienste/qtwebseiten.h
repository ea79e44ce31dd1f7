#pragma once
// Opens web pages in the user's browser. Refused addresses are explained in a German message.

#include "basis/dienste.h"
#include "basis/meldungen.h"

#include <QUrl>

#include <functional>

namespace verdanto {

class QtWebseiten : public Webseiten {
public:
    using Browser = std::function<bool(const QUrl&)>;

    // browser: what hands the address to the desktop; by default the desktop's browser.
    explicit QtWebseiten(Meldungen& meldungen, Browser browser = {});

protected:
    bool zeigeseite(const std::string& adresse) override;
    void meldeablehnung(const std::string& adresse) override;

private:
    Meldungen& meldungen_;
    Browser browser_;
};

} // namespace verdanto
