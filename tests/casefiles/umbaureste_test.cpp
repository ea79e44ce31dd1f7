// Leftovers of interrupted runs that the start clears, as someone else may have laid them: links
// among them, links inside them, temporary copies of whole-file writes, and refused journals.

#include "fallhilfen.h"

#include "basis/einpacken.h"
#include "basis/entpacken.h"
#include "casefiles/arbeitskopie.h"
#include "casefiles/sicherungen.h"
#include "casefiles/umbaujournal.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

using Dateien = std::vector<std::pair<std::string, std::string>>;

// Every link below a folder (not followed), relative to it.
std::vector<std::string> verweise(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (auto it = fs::recursive_directory_iterator(ordner); it != fs::recursive_directory_iterator(); ++it)
        if (it->is_symlink()) namen.push_back(fs::relative(it->path(), ordner).string());
    return namen;
}

enum class Verweisart { ordner, datei, ins_leere, im_zwischenordner };

const char* name(Verweisart art) {
    switch (art) {
    case Verweisart::ordner:
        return "Ordner draußen";
    case Verweisart::datei:
        return "Datei draußen";
    case Verweisart::ins_leere:
        return "ins Leere";
    case Verweisart::im_zwischenordner:
        return "im Zwischenordner";
    }
    return "";
}

// A data folder with a user area and its text folder, and beside it a folder that holds what an
// unpacking's staging folder would: the start must not touch a byte of it.
struct Verweisbereich {
    Testordner wurzel;
    fs::path daten = wurzel / "daten";
    fs::path user = daten / "User001";
    fs::path texte = daten / "Texte";
    fs::path opfer = wurzel / "opfer";
    Verweisbereich() {
        for (const char* datei : {"daten/User001/G2019I.1", "daten/Texte/MyText19.txt", "opfer/alt/G2019I.2",
                                  "opfer/neu/G2019I.3", "opfer/neu/unter/G2019I.4", "opfer/brief.txt"})
            wurzel.datei(datei, std::string("Inhalt von ") + datei);
    }
    // Lays the leftover `name` in `ordner` as a link of the given kind.
    void legen(const fs::path& ordner, const std::string& name, Verweisart art) const {
        const fs::path rest = ordner / name;
        switch (art) {
        case Verweisart::ordner:
            fs::create_directory_symlink(opfer, rest);
            break;
        case Verweisart::datei:
            fs::create_symlink(opfer / "brief.txt", rest);
            break;
        case Verweisart::ins_leere:
            fs::create_symlink(opfer / "fehlt", rest);
            break;
        case Verweisart::im_zwischenordner:
            // A real leftover folder whose parts lead out.
            fs::create_directories(rest);
            fs::create_directory_symlink(opfer / "alt", rest / "alt");
            fs::create_directories(rest / "neu");
            fs::create_symlink(opfer / "brief.txt", rest / "neu" / "G2019I.5");
            fs::create_directory_symlink(opfer, rest / "neu" / "raus");
            break;
        }
    }
};

} // namespace

// A leftover that is a link, or holds links, is never followed: the start removes the links as
// links, says so, and no file outside the user area is read into it, moved or removed.
TEST(Umbaureste, VerweiseWerdenNichtVerfolgt) {
    struct Fall {
        const char* ordner; // below the data folder
        const char* name;
        std::vector<Verweisart> arten;
    };
    const std::vector<Verweisart> alle = {Verweisart::ordner, Verweisart::datei, Verweisart::ins_leere,
                                          Verweisart::im_zwischenordner};
    const std::vector<Verweisart> einzeln = {Verweisart::ordner, Verweisart::datei, Verweisart::ins_leere};
    const std::vector<Fall> fälle = {
        {"User001", ".entpacken-x1", alle},
        {"Texte", ".entpacken-t7", alle},
        {"User001", ".umbau-bereit~", alle},
        {"User001", ".umbaujournal.tmp", alle},
        {"User001", ".Backup.neu", alle},
        {"User001", ".Backup3.alt", alle},
        {"User001", ".G2019I.7.alt~", alle},
        {"User001", ".G2019I.7.neu~", alle},
        {"User001", ".G2019I.1.alt~", alle},
        {"Texte", ".MyText20.txt.neu~", alle},
        {"User001", ".G2019I.1.neu-0123abcd", einzeln},
        {"User001", ".umbaujournal", einzeln},
    };
    for (const Fall& f : fälle) {
        for (Verweisart art : f.arten) {
            SCOPED_TRACE(std::string(f.ordner) + "/" + f.name + ", " + name(art));
            Verweisbereich b;
            b.legen(b.daten / f.ordner, f.name, art);
            const Dateien opfer = ordnerinhalt(b.opfer);
            const Dateien user = ordnerinhalt(b.user);

            auto zeilen = umbauwiederaufnehmen(b.user, {b.texte});
            for (std::string& zeile : umbauwiederaufnehmen(b.texte))
                zeilen.push_back(std::move(zeile));

            EXPECT_EQ(ordnerinhalt(b.opfer), opfer);
            EXPECT_EQ(verweise(b.daten), std::vector<std::string>{});
            // Nothing came in from outside; only a leftover folder of the program's own may take its place.
            Dateien danach = ordnerinhalt(b.user);
            EXPECT_TRUE(std::includes(user.begin(), user.end(), danach.begin(), danach.end()) ||
                        art == Verweisart::im_zwischenordner)
                << ::testing::PrintToString(danach);
            for (const auto& [datei, inhalt] : danach)
                EXPECT_EQ(inhalt.find("opfer"), std::string::npos) << datei;
            ASSERT_FALSE(zeilen.empty());
            EXPECT_NE(zeilen[0].find("Verweis"), std::string::npos) << zeilen[0];
            for (const std::string& zeile : zeilen)
                EXPECT_TRUE(zeile.find("wiederhergestellt") == std::string::npos ||
                            art == Verweisart::im_zwischenordner)
                    << zeile;
        }
    }
}

// The working copy an interrupted operation leaves is a folder; a link of its name goes as a link,
// and nothing is read through it.
TEST(Umbaureste, ArbeitskopieAlsVerweis) {
    for (Verweisart art : {Verweisart::ordner, Verweisart::datei, Verweisart::ins_leere}) {
        SCOPED_TRACE(name(art));
        Verweisbereich b;
        b.wurzel.datei("opfer/.vorgang", "Opfer");
        b.legen(b.user, ".Arbeitskopie~", art);
        const Dateien opfer = ordnerinhalt(b.opfer);
        const auto zeilen = arbeitskopieaufräumen(b.user);
        ASSERT_EQ(zeilen.size(), 1u);
        EXPECT_NE(zeilen[0].find("Verweis"), std::string::npos) << zeilen[0];
        EXPECT_EQ(zeilen[0].find("Opfer"), std::string::npos) << zeilen[0];
        EXPECT_EQ(ordnerinhalt(b.opfer), opfer);
        EXPECT_EQ(verweise(b.daten), std::vector<std::string>{});
    }
}

// A journal whose new content is a link is refused like one that names a place outside: the link is
// not put in place of the file.
TEST(Umbaujournal, VerweisAlsNeuerInhaltWirdAbgelehnt) {
    Verweisbereich b;
    fs::create_symlink(b.opfer / "brief.txt", b.user / ".G2019I.1.neu~");
    b.wurzel.datei(
        "daten/User001/.umbaujournal",
        "Verdanto-Dateiumbau 1\nvorgang\tSortieren\nstand\tumbenennen\nziel\tschreiben\tvorhanden\t"
        "G2019I.1\t.G2019I.1.neu~\t.G2019I.1.alt~\t\nende\t1\n");
    const auto zeilen = umbauwiederaufnehmen(b.user, {b.texte});
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_NE(zeilen[0].find("keine Datei wurde geändert"), std::string::npos) << zeilen[0];
    EXPECT_FALSE(fs::is_symlink(b.user / "G2019I.1"));
    EXPECT_EQ(Testordner::inhalt(b.user / "G2019I.1"), "Inhalt von daten/User001/G2019I.1");
    // The next start clears the link as a leftover.
    EXPECT_FALSE(umbauwiederaufnehmen(b.user, {b.texte}).empty());
    EXPECT_EQ(verweise(b.daten), std::vector<std::string>{});
    EXPECT_EQ(Testordner::inhalt(b.opfer / "brief.txt"), "Inhalt von opfer/brief.txt");
}

// The hidden copy of a whole-file write that a crash kept from its rename goes at the start; names
// that only look alike, and folders of that name, stay.
TEST(Umbaureste, ZwischendateienGanzerDateienWerdenEntfernt) {
    Testordner ordner;
    for (const char* datei : {"G2019I.1", ".G2019I.1.neu-0123abcd", ".verdanto19.sr.neu-deadbeef",
                              ".G2019I.2.neu-0123abc", ".G2019I.2.neu-0123ABCD", "G2019I.2.neu-0123abcd",
                              ".G2019I.2.neu-0123abcde", ".neu-0123abcd", ".G2019I.3.neu-0123abcd/x"})
        ordner.datei(datei, datei);
    EXPECT_EQ(umbauwiederaufnehmen(ordner.pfad()), std::vector<std::string>{});
    EXPECT_EQ(ordnerinhalt(ordner.pfad()), (Dateien{{".G2019I.2.neu-0123ABCD", ".G2019I.2.neu-0123ABCD"},
                                                    {".G2019I.2.neu-0123abc", ".G2019I.2.neu-0123abc"},
                                                    {".G2019I.2.neu-0123abcde", ".G2019I.2.neu-0123abcde"},
                                                    {".G2019I.3.neu-0123abcd/x", ".G2019I.3.neu-0123abcd/x"},
                                                    {".neu-0123abcd", ".neu-0123abcd"},
                                                    {"G2019I.1", "G2019I.1"},
                                                    {"G2019I.2.neu-0123abcd", "G2019I.2.neu-0123abcd"}}));
}

namespace {

// An archive that holds nothing: enough for a backup folder that a scripted unpacking restores.
class Leerpacker : public Einpacken {
public:
    std::string einpacken(const fs::path& archivdatei,
                          const std::vector<std::pair<std::string, fs::path>>&) override {
        std::ofstream(archivdatei, std::ios::binary) << "PK";
        return {};
    }
};

} // namespace

// The start refuses a journal that reaches outside and keeps it under a visible name, which its
// message names; a backup can be restored right afterwards, as the message advises.
TEST(Umbaujournal, NachAbgelehntemJournalGelingtDieWiederherstellung) {
    const std::string journal =
        "Verdanto-Dateiumbau 1\nvorgang\tSortieren\nstand\tumbenennen\nziel\tentfernen\t"
        "vorhanden\t../../fremd/Akten\t../../fremd/.Akten.neu~\t../../fremd/.Akten.alt~\t\n"
        "ende\t1\n";
    Startumgebung u;
    ASSERT_TRUE(u.starten());
    Leerpacker packer;
    ASSERT_EQ(backupanlegen(u.zustand.stand, packer), "");
    u.ordner.datei("User001/.umbaujournal", journal);
    u.meldungen.aufrufe.clear();
    ASSERT_TRUE(u.neustarten()) << u.meldungen.letztertext();
    ASSERT_EQ(u.meldungen.aufrufe.size(), 1u) << u.meldungen.letztertext();
    EXPECT_NE(u.meldungen.aufrufe[0].text.find("„Abgelehntes-Umbauprotokoll.txt“"), std::string::npos)
        << u.meldungen.aufrufe[0].text;
    EXPECT_FALSE(fs::exists(u.user() / ".umbaujournal"));
    EXPECT_EQ(Testordner::inhalt(u.user() / "Abgelehntes-Umbauprotokoll.txt"), journal);

    SkriptEntpacken entpacken;
    entpacken.inhalt = {{"G2019I.1", "gesichert"}};
    u.meldungen.aufrufe.clear();
    u.meldungen.antworten = {6};
    EXPECT_TRUE(sicherungwiederherstellen(u.zustand.stand, 1, entpacken, u.meldungen))
        << u.meldungen.letztertext();
    EXPECT_EQ(Testordner::inhalt(u.user() / "G2019I.1"), "gesichert");
    EXPECT_EQ(Testordner::inhalt(u.user() / "Abgelehntes-Umbauprotokoll.txt"), journal);
}

// A journal that cannot be read leaves the files as they are at the start, whose message says that a
// restore sets it aside; the restore, which replaces the whole area, then succeeds and says so.
TEST(Umbaujournal, UnlesbaresJournalHindertDieWiederherstellungNicht) {
    const std::string müll = "kein Protokoll\x01\x02";
    Startumgebung u;
    ASSERT_TRUE(u.starten());
    Leerpacker packer;
    ASSERT_EQ(backupanlegen(u.zustand.stand, packer), "");
    u.ordner.datei("User001/.umbaujournal", müll);
    u.meldungen.aufrufe.clear();
    u.neustarten();
    ASSERT_FALSE(u.meldungen.aufrufe.empty());
    EXPECT_NE(u.meldungen.aufrufe[0].text.find("das Wiederherstellen legt das Protokoll beiseite"),
              std::string::npos)
        << u.meldungen.aufrufe[0].text;
    EXPECT_EQ(Testordner::inhalt(u.user() / ".umbaujournal"), müll);

    SkriptEntpacken entpacken;
    entpacken.inhalt = {{"G2019I.1", "gesichert"}};
    u.meldungen.aufrufe.clear();
    u.meldungen.antworten = {6};
    EXPECT_TRUE(sicherungwiederherstellen(u.zustand.stand, 1, entpacken, u.meldungen))
        << u.meldungen.letztertext();
    EXPECT_EQ(Testordner::inhalt(u.user() / "G2019I.1"), "gesichert");
    EXPECT_FALSE(fs::exists(u.user() / ".umbaujournal"));
    EXPECT_EQ(Testordner::inhalt(u.user() / "Abgelehntes-Umbauprotokoll.txt"), müll);
    EXPECT_NE(u.meldungen.letztertext().find("„Abgelehntes-Umbauprotokoll.txt“"), std::string::npos)
        << u.meldungen.letztertext();
}

// A second refused journal does not take the name of the first.
TEST(Umbaujournal, AbgelehnteJournaleBleibenBeide) {
    const std::string zweites =
        "Verdanto-Dateiumbau 1\nvorgang\tSortieren\nstand\tumbenennen\nziel\tschreiben\t"
        "vorhanden\t/A\t/.A.neu~\t/.A.alt~\t\nende\t1\n";
    Testordner ordner;
    ordner.datei("Abgelehntes-Umbauprotokoll.txt", "erstes");
    ordner.datei(".umbaujournal", zweites);
    const auto zeilen = umbauwiederaufnehmen(ordner.pfad());
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_NE(zeilen[0].find("„Abgelehntes-Umbauprotokoll-2.txt“"), std::string::npos) << zeilen[0];
    EXPECT_EQ(ordnerinhalt(ordner.pfad()), (Dateien{{"Abgelehntes-Umbauprotokoll-2.txt", zweites},
                                                    {"Abgelehntes-Umbauprotokoll.txt", "erstes"}}));
}
