// The one guard of the main window's commands: the REAL lock refuses input with its hint, and the
// month shown is stored before a command only in a month and outside the net-to-gross search.

#include "app/befehlswache.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

TEST(Befehlswache, RealsperreNurInDerGesperrtenEbeneReal) {
    const struct {
        int gesperrt, ebene;
        bool frei;
    } fälle[] = {{0, ebenereal, true}, {1, ebeneinfo, true}, {1, ebeneplan, true}, {1, ebenereal, false}};
    for (const auto& f : fälle) {
        Programmzustand z;
        z.stand.akteinstellungssatz.realgesperrt = static_cast<std::int16_t>(f.gesperrt);
        z.stand.arbeitsebene = f.ebene;
        int hinweise = 0;
        Befehlswache wache(z, [&hinweise] { ++hinweise; }, [](Programmzustand&) {});
        EXPECT_EQ(wache.eingabefrei(), f.frei) << f.gesperrt << "/" << f.ebene;
        EXPECT_EQ(wache.gesperrt(), !f.frei);
        EXPECT_EQ(hinweise, f.frei ? 0 : 1); // the refusal says why
    }
}

TEST(Befehlswache, ZuerstSpeichernNurImMonatOhneSuche) {
    const struct {
        int monatsindex, monatsanzeige;
        bool suche, speichert;
    } fälle[] = {{0, 0, false, true}, {11, 11, false, true}, {12, 12, false, false},
                 {3, 12, false, false}, {3, 3, true, false}};
    for (const auto& f : fälle) {
        Programmzustand z;
        z.rechnung.zeilenauswahl[20] = static_cast<std::int16_t>(f.monatsindex);
        z.rechnung.monatsanzeige = f.monatsanzeige;
        int gespeichert = 0;
        Befehlswache wache(z, {}, [&gespeichert](Programmzustand&) { ++gespeichert; });
        EXPECT_EQ(wache.zuerstspeichern(f.suche), f.speichert) << f.monatsindex << "/" << f.monatsanzeige;
        EXPECT_EQ(gespeichert, f.speichert ? 1 : 0);
    }
}

} // namespace
} // namespace verdanto
