#include "../qtumgebung.h"
#include "platform/dienste/qtwebseiten.h"

using namespace verdanto;
using verdanto::test::QtTest;

namespace {

class Webseitentest : public QtTest {
protected:
    SkriptMeldungen meldungen;
    std::vector<QUrl> anbrowser;
    bool browserantwort = true;
    QtWebseiten webseiten{meldungen, [this](const QUrl& url) {
                              anbrowser.push_back(url);
                              return browserantwort;
                          }};
};

TEST_F(Webseitentest, HttpUndHttpsGehenAnDenBrowser) {
    EXPECT_TRUE(webseiten.öffnen("http://example.org/tarif?jahr=2019"));
    EXPECT_TRUE(webseiten.öffnen(" HTTPS://example.org/Ä "));
    ASSERT_EQ(anbrowser.size(), 2u);
    EXPECT_EQ(anbrowser[0].toString(), QStringLiteral("http://example.org/tarif?jahr=2019"));
    EXPECT_EQ(anbrowser[1].scheme(), QStringLiteral("https"));
    EXPECT_EQ(anbrowser[1].host(), QStringLiteral("example.org"));
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

TEST_F(Webseitentest, AndereAdressenWerdenAbgelehntUndGemeldet) {
    for (const char* adresse : {"file:///bin/sh", "javascript:alert(1)", "/bin/sh", "ftp://example.org",
                                "http://", "mailto:a@example.org"}) {
        meldungen.aufrufe.clear();
        EXPECT_FALSE(webseiten.öffnen(adresse)) << adresse;
        ASSERT_EQ(meldungen.aufrufe.size(), 1u) << adresse;
        EXPECT_NE(meldungen.letztertext().find("wird nicht geöffnet"), std::string::npos);
        EXPECT_EQ(meldungen.aufrufe[0].symbol, Symbol::ausruf);
    }
    EXPECT_TRUE(anbrowser.empty());
}

TEST_F(Webseitentest, SteuerzeichenErscheinenNichtInDerMeldung) {
    EXPECT_FALSE(webseiten.öffnen("javascript:x\r\nalert(1)" + std::string(1000, 'a')));
    const std::string& text = meldungen.letztertext();
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_LT(text.size(), 500u);
}

TEST_F(Webseitentest, BrowserStartetNicht) {
    browserantwort = false;
    EXPECT_FALSE(webseiten.öffnen("https://example.org"));
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_NE(meldungen.letztertext().find("kein Browser"), std::string::npos);
}

} // namespace
