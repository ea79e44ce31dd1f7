#include "fallbestand.h"

#include "casefiles/dateipfade.h"
#include "casefiles/voreinstellung.h"

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

// Ten new cases are one step: a write failure at any step (the working copy, the new contents, the
// renames) leaves every file and the case list as they were, with a message; without one all ten
// come, after the cases that were there.
TEST(Zehnfälleanlegen, AlleZehnOderKeiner) {
    Fallbestand f({"Anna", "Bert", "Carl"});
    const Ordnerstand vorher = ordnerinhalt(f.ordner.pfad());
    const std::vector<std::string> namen = f.zustand.stand.fallnamen;
    int versuche = 0;
    for (int n = 1;; n += 9, ++versuche) {
        int zähler = 0;
        // Removing the old files after all are in place is no step a failure could undo.
        const Umbaustörung störung = [&](Umbauschritt s, const fs::path&) -> std::error_code {
            if (s == Umbauschritt::entfernen) return {};
            return ++zähler == n ? std::make_error_code(std::errc::io_error) : std::error_code{};
        };
        f.meldungen.aufrufe.clear();
        std::vector<int> gezählt;
        if (zehnfälleanlegen(
                f.zustand, f.dienste, [&](int anzahl) { gezählt.push_back(anzahl); }, störung))
            break;
        EXPECT_EQ(unterschiede(ordnerinhalt(f.ordner.pfad()), vorher), std::vector<std::string>{}) << n;
        EXPECT_EQ(f.zustand.stand.fallanzahl, 3) << n;
        EXPECT_EQ(f.zustand.stand.fallnamen, namen) << n;
        EXPECT_EQ(f.zustand.stand.userpfad(), f.user());
        EXPECT_EQ(gezählt.back(), 3) << "the page shows the old count again";
        ASSERT_FALSE(f.meldungen.aufrufe.empty()) << n;
        EXPECT_NE(f.meldungen.letztertext().find("Ein-/Ausgabefehler des Datenträgers"), std::string::npos)
            << f.meldungen.letztertext();
        EXPECT_NE(f.meldungen.letztertext().find("Es wurde kein neuer Personalfall angelegt."),
                  std::string::npos);
    }
    EXPECT_GT(versuche, 8);
    EXPECT_EQ(f.zustand.stand.fallanzahl, 13);
    for (const char ebene : {'I', 'P', 'R'}) {
        const fs::path stamm = f.user() / ("G2019" + std::string(1, ebene) + ".13");
        EXPECT_EQ(fs::file_size(stamm), 13 * Stammsatz::satzlaenge);
        EXPECT_EQ(Testordner::inhalt(stamm).substr(0, 3 * Stammsatz::satzlaenge),
                  [&] {
                      for (const auto& [name, inhalt] : vorher)
                          if (name == "User001/" + stamm.filename().string()) return inhalt;
                      return std::string();
                  }()
                      .substr(0, 3 * Stammsatz::satzlaenge));
        EXPECT_EQ(satzausdatei<Stammsatz>(stamm, 13).fallname.str().rfind("Personalfall 13", 0), 0u);
    }
    EXPECT_FALSE(fs::exists(f.user() / ".Arbeitskopie~"));
}
