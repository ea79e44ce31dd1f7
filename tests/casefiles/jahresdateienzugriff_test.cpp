// A file of the set asked for while it is not open, or a month outside 1..12, is a Dateifehler with a
// German text, not an access to a file that is not there.

#include "basis/dateifehler.h"
#include "casefiles/jahresdateien.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace verdanto;

TEST(Jahresdateienzugriff, NichtOffeneDateiUndUnzulässigerMonat) {
    Jahresdateien dateien;
    const auto meldung = [](const std::function<void()>& zugriff) -> std::string {
        try {
            zugriff();
        } catch (const Dateifehler& f) {
            return f.what();
        }
        return "kein Fehler";
    };
    EXPECT_EQ(meldung([&] { dateien.monat(1); }), "Die Datei „Monatsdatei“ ist nicht geöffnet.");
    EXPECT_EQ(meldung([&] { dateien.monat(12); }), "Die Datei „Monatsdatei“ ist nicht geöffnet.");
    EXPECT_EQ(meldung([&] { dateien.stamm(); }), "Die Datei „Stammdatei“ ist nicht geöffnet.");
    EXPECT_EQ(meldung([&] { dateien.monat(0); }), "Einen Monat 0 gibt es nicht.");
    EXPECT_EQ(meldung([&] { dateien.monat(13); }), "Einen Monat 13 gibt es nicht.");
}
