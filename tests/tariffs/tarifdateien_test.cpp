#include "tariffs/tarifdateien.h"

#include "basis/dateiwaechter.h"
#include "basis/testordner.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/sonderzahlungssatz.h"
#include "tarifhilfen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace verdanto;
using verdanto::test::Testordner;

namespace {

Tarifzeilenwerte erwartetezeile(int monat, std::int64_t zeile,
                                const test::Betragsregel& regel = test::zeilenbetrag) {
    Tarifzeilenwerte werte{};
    for (int spalte = 0; spalte < tarifspalten; ++spalte)
        werte[static_cast<std::size_t>(spalte)] = regel(monat, zeile, spalte);
    return werte;
}

class Tarifdateien : public testing::Test {
protected:
    Testordner ordner;
};

TEST(Tarifzeile, LayoutSind27GanzzahlenAb0) {
    const auto felder = satzfelder<Tarifzeile>();
    ASSERT_EQ(felder.size(), 1u);
    EXPECT_EQ(felder[0], (Feldangabe{"beträge", 0, 108}));
    EXPECT_TRUE(satzfehler(felder, Tarifzeile::satzlaenge).empty());

    Tarifzeile zeile;
    zeile.beträge[0] = 0x01020304;
    zeile.beträge[26] = -2;
    const auto puffer = satzbilden(zeile);
    ASSERT_EQ(puffer.laenge(), 108u);
    EXPECT_EQ(puffer.bytes()[0], 0x04);
    EXPECT_EQ(puffer.bytes()[3], 0x01);
    EXPECT_EQ(puffer.bytes()[104], 0xFE);
    EXPECT_EQ(puffer.bytes()[107], 0xFF);
}

TEST_F(Tarifdateien, VolleDateiHat7920Zeilen) {
    const auto pfad = test::tarifmonatschreiben(ordner.pfad(), 2019, 1);
    EXPECT_EQ(std::filesystem::file_size(pfad), 855360u);
    const test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    const auto tarife = jahr.tarife();
    EXPECT_FALSE(tarife.tarifdateifehlt());
    EXPECT_EQ(tarife.zeilenanzahl(1), 7920u);
    EXPECT_EQ(tarife.zeile(1, 1), erwartetezeile(1, 1));
    EXPECT_EQ(tarife.zeile(1, 7916), erwartetezeile(1, 7916));
    EXPECT_EQ(tarife.zeile(1, 7920), erwartetezeile(1, 7920));
}

TEST_F(Tarifdateien, JederMonatLiestSeineDatei) {
    test::tarifjahrschreiben(ordner.pfad(), 2019, test::monatsbetrag, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                             1500);
    const test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    const auto tarife = jahr.tarife();
    for (int monat = 1; monat <= 12; ++monat)
        EXPECT_EQ(tarife.zeile(monat, 1405), erwartetezeile(monat, 1405, test::monatsbetrag)) << monat;
}

TEST_F(Tarifdateien, ZeilenHinterDemEndeUndUnterEinsSindNullen) {
    test::tarifmonatschreiben(ordner.pfad(), 2019, 1, test::zeilenbetrag, 100);
    const test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    const auto tarife = jahr.tarife();
    EXPECT_EQ(tarife.zeilenanzahl(1), 100u);
    EXPECT_EQ(tarife.zeile(1, 100), erwartetezeile(1, 100));
    EXPECT_EQ(tarife.zeile(1, 101), Tarifzeilenwerte{});
    EXPECT_EQ(tarife.zeile(1, 7916), Tarifzeilenwerte{});
    EXPECT_EQ(tarife.zeile(1, 0), Tarifzeilenwerte{});
    EXPECT_EQ(tarife.zeile(1, -440), Tarifzeilenwerte{});
    EXPECT_EQ(tarife.zeile(1, std::numeric_limits<std::int64_t>::max()), Tarifzeilenwerte{});
    EXPECT_EQ(tarife.zeile(0, 1), Tarifzeilenwerte{});
    EXPECT_EQ(tarife.zeile(13, 1), Tarifzeilenwerte{});
}

TEST_F(Tarifdateien, FehlendeJanuardateiOeffnetKeinenMonat) {
    test::tarifjahrschreiben(ordner.pfad(), 2019, test::zeilenbetrag, {2, 3, 12});
    const test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    const auto tarife = jahr.tarife();
    EXPECT_TRUE(tarife.tarifdateifehlt());
    EXPECT_EQ(tarife.zeile(2, 5), Tarifzeilenwerte{});
    EXPECT_EQ(tarife.zeilenanzahl(12), 0u);
    EXPECT_FALSE(std::filesystem::exists(test::tarifpfad(ordner.pfad(), 2019, 1)));
}

TEST_F(Tarifdateien, FehlenderSpaetererMonatHatNullZeilenUndWirdNichtAngelegt) {
    test::tarifjahrschreiben(ordner.pfad(), 2019, test::zeilenbetrag, {1, 2});
    const test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    const auto tarife = jahr.tarife();
    EXPECT_FALSE(tarife.tarifdateifehlt());
    EXPECT_EQ(tarife.zeilenanzahl(3), 0u);
    EXPECT_EQ(tarife.zeile(3, 5), Tarifzeilenwerte{});
    EXPECT_EQ(tarife.zeile(2, 5), erwartetezeile(2, 5));
    for (int monat = 3; monat <= 12; ++monat)
        EXPECT_FALSE(std::filesystem::exists(test::tarifpfad(ordner.pfad(), 2019, monat))) << monat;
}

TEST_F(Tarifdateien, KeinTarifordnerIstKeinFehler) {
    const test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    const auto tarife = jahr.tarife();
    EXPECT_TRUE(tarife.tarifdateifehlt());
    EXPECT_FALSE(std::filesystem::exists(ordner / "Tarife"));
    const Tarifjahr leer;
    EXPECT_TRUE(leer.tarifdateifehlt());
    EXPECT_EQ(leer.zeile(1, 1), Tarifzeilenwerte{});
}

TEST_F(Tarifdateien, UnvollstaendigeLetzteZeileLiestIhreBytesDannNullen) {
    // Two whole rows and 10 bytes of a third: columns 0 and 1 whole, two bytes of column 2.
    std::string inhalt;
    for (int i = 0; i < 2 * 27; ++i)
        inhalt += std::string("\x07\x00\x00\x00", 4);
    inhalt += std::string("\x01\x00\x00\x00\x02\x00\x00\x00\x03\x01", 10);
    ordner.datei("Tarife/20191.ttt", inhalt);
    const test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    const auto tarife = jahr.tarife();
    EXPECT_EQ(tarife.zeilenanzahl(1), 2u);
    EXPECT_EQ(tarife.zeile(1, 2)[26], 7);
    const auto teil = tarife.zeile(1, 3);
    EXPECT_EQ(teil[0], 1);
    EXPECT_EQ(teil[1], 2);
    EXPECT_EQ(teil[2], 0x0103);
    for (int i = 3; i < tarifspalten; ++i)
        EXPECT_EQ(teil[static_cast<std::size_t>(i)], 0) << i;
    EXPECT_EQ(tarife.zeile(1, 4), Tarifzeilenwerte{});
}

// Within an operation the file object holds the rows it read: read again, a whole row comes from
// there with every column, a short last row still reads its bytes and then zeros.
TEST_F(Tarifdateien, ImVorgangGehalteneZeilenLesenWieDieDatei) {
    std::string inhalt;
    for (int zeile = 1; zeile <= 2; ++zeile)
        for (int spalte = 0; spalte < tarifspalten; ++spalte) {
            const std::int32_t betrag = test::zeilenbetrag(1, zeile, spalte) - 1000;
            inhalt.append(reinterpret_cast<const char*>(&betrag), sizeof betrag);
        }
    inhalt += std::string("\x01\x00\x00\x00\x02\x00\x00\x00\x03\x01", 10);
    ordner.datei("Tarife/20191.ttt", inhalt);
    test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    const auto tarife = jahr.tarife();
    Tarifzeilenwerte ganz{};
    for (int spalte = 0; spalte < tarifspalten; ++spalte)
        ganz[static_cast<std::size_t>(spalte)] = test::zeilenbetrag(1, 2, spalte) - 1000;
    Tarifzeilenwerte teil{};
    teil[0] = 1;
    teil[1] = 2;
    teil[2] = 0x0103;

    const Jahresvorgang vorgang(jahr.dateien);
    for (int mal = 1; mal <= 2; ++mal) {
        Tarifzeilenwerte werte;
        werte.fill(-7); // what the buffer held before
        tarife.zeilelesen(1, 2, werte);
        EXPECT_EQ(werte, ganz) << "read " << mal;
        werte.fill(-7);
        tarife.zeilelesen(1, 3, werte);
        EXPECT_EQ(werte, teil) << "read " << mal;
    }
}

TEST_F(Tarifdateien, DateiAusZufallsbytesLiestOhneFehler) {
    std::string müll;
    std::uint32_t x = 12345;
    for (int i = 0; i < 5000; ++i) {
        x = x * 1103515245u + 12345u;
        müll.push_back(static_cast<char>(x >> 24));
    }
    ordner.datei("Tarife/20191.ttt", müll);
    const test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    const auto tarife = jahr.tarife();
    EXPECT_EQ(tarife.zeilenanzahl(1), 5000u / 108u);
    for (std::int64_t zeile = -1; zeile < 60; ++zeile)
        (void)tarife.zeile(1, zeile);
    EXPECT_NE(tarife.zeile(1, 47), Tarifzeilenwerte{}); // the partial row
    EXPECT_EQ(tarife.zeile(1, 48), Tarifzeilenwerte{});
    EXPECT_EQ(Testordner::inhalt(ordner / "Tarife/20191.ttt"), müll);
}

TEST_F(Tarifdateien, OrdnerStattMonatsdateiIstUnlesbarUndLiestNullen) {
    test::tarifmonatschreiben(ordner.pfad(), 2019, 1);
    std::filesystem::create_directories(test::tarifpfad(ordner.pfad(), 2019, 4));
    const test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    const auto tarife = jahr.tarife();
    EXPECT_FALSE(tarife.tarifdateifehlt());
    EXPECT_EQ(tarife.zeile(4, 1), Tarifzeilenwerte{});
}

TEST_F(Tarifdateien, OrdnerStattJanuardateiGiltAlsFehlend) {
    std::filesystem::create_directories(test::tarifpfad(ordner.pfad(), 2019, 1));
    test::tarifmonatschreiben(ordner.pfad(), 2019, 2);
    const test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    const auto tarife = jahr.tarife();
    EXPECT_TRUE(tarife.tarifdateifehlt());
    EXPECT_EQ(tarife.zeile(2, 1), Tarifzeilenwerte{});
}

TEST_F(Tarifdateien, LesenAendertDieDateiNicht) {
    const auto pfad = test::tarifmonatschreiben(ordner.pfad(), 2019, 1, test::zeilenbetrag, 50);
    const auto vorher = Testordner::inhalt(pfad);
    {
        const test::Jahresdateisatz jahr(ordner.pfad(), 2019);
        const auto tarife = jahr.tarife();
        for (std::int64_t zeile = 1; zeile < 200; ++zeile)
            (void)tarife.zeile(1, zeile);
    }
    EXPECT_EQ(Testordner::inhalt(pfad), vorher);
}

} // namespace

namespace {

TEST_F(Tarifdateien, OhneJanuarZaehltKeinMonat) {
    const auto pfad = test::tarifmonatschreiben(ordner.pfad(), 2019, 3);
    Tarifjahr::Dateien dateien;
    dateien[2].emplace(pfad, Tarifzeile::satzlaenge, Dateimodus::nurlesen);
    const Tarifjahr tarife(dateien);
    EXPECT_TRUE(tarife.tarifdateifehlt());
    EXPECT_EQ(tarife.zeile(3, 1), Tarifzeilenwerte{});
    EXPECT_EQ(tarife.zeilenanzahl(3), 0u);
}

} // namespace

namespace {

// The rows of the year's set across case operations: kept from one operation to the next while the
// kernel reports no change of the open files, read afresh after any change it reports, and read
// afresh by every operation where the files cannot be watched.
class Tarifdateivorgang : public Tarifdateien {
protected:
    void SetUp() override {
        test::tarifjahrschreiben(ordner.pfad(), 2019, test::monatsbetrag,
                                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 200);
        Dateiwaechter waechter;
        if (!Satzdatei(test::tarifpfad(ordner.pfad(), 2019, 1), Tarifzeile::satzlaenge, Dateimodus::nurlesen)
                 .beobachtenlassen(waechter))
            GTEST_SKIP() << "Der Testordner liegt auf einem Dateisystem, das nicht beobachtet werden kann.";
    }

    // Column 0 of row `zeile` of month `monat` as one case operation reads it.
    static std::int32_t imvorgang(test::Jahresdateisatz& jahr, int monat, std::int64_t zeile) {
        const Jahresvorgang vorgang(jahr.dateien);
        return jahr.tarife().zeile(monat, zeile)[0];
    }

    // Column 0 of row `zeile` of month `monat` rewritten by another program, as the tariff editor or a
    // download does.
    void fremdschreiben(int monat, std::int64_t zeile, std::int32_t betrag) {
        Satzdatei datei(test::tarifpfad(ordner.pfad(), 2019, monat), Tarifzeile::satzlaenge,
                        Dateimodus::lesenschreiben);
        Satzpuffer satz = datei.lesen(static_cast<std::uint64_t>(zeile));
        satz.schreibeint32(0, betrag);
        datei.schreiben(static_cast<std::uint64_t>(zeile), satz);
    }
    // The same through a memory mapping, which the kernel does not report: only an operation that
    // reads the file again sees it.
    void abgebildetschreiben(int monat, std::int64_t zeile, std::int32_t betrag) {
        const auto pfad = test::tarifpfad(ordner.pfad(), 2019, monat);
        const int fd = ::open(pfad.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const auto länge = static_cast<std::size_t>(std::filesystem::file_size(pfad));
        void* abbild = ::mmap(nullptr, länge, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        ASSERT_NE(abbild, MAP_FAILED);
        std::memcpy(static_cast<char*>(abbild) + (zeile - 1) * 108, &betrag, sizeof betrag);
        ::munmap(abbild, länge);
    }
};

TEST_F(Tarifdateivorgang, ZeilenBleibenBisZurGemeldetenÄnderung) {
    test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    const std::int32_t gelesen = test::monatsbetrag(3, 160, 0);
    EXPECT_EQ(imvorgang(jahr, 3, 160), gelesen);

    abgebildetschreiben(3, 160, 4711);
    EXPECT_EQ(imvorgang(jahr, 3, 160), gelesen) << "no change reported: the row read before is kept";
    EXPECT_EQ(jahr.tarife().zeile(3, 160)[0], 4711) << "outside an operation the file answers";

    fremdschreiben(5, 10, 99);
    EXPECT_EQ(imvorgang(jahr, 3, 160), 4711) << "a change of any file makes every file read afresh";
    fremdschreiben(3, 160, 815);
    EXPECT_EQ(imvorgang(jahr, 3, 160), 815);

    // Within one operation the row read first counts, as for every record file.
    {
        const Jahresvorgang vorgang(jahr.dateien);
        EXPECT_EQ(jahr.tarife().zeile(3, 160)[0], 815);
        fremdschreiben(3, 160, 816);
        EXPECT_EQ(jahr.tarife().zeile(3, 160)[0], 815);
    }
    EXPECT_EQ(imvorgang(jahr, 3, 160), 816) << "reported during the operation, seen from the next";
}

TEST_F(Tarifdateivorgang, ErsetzteOderGeschlosseneDateiWirdNeuGelesen) {
    test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    EXPECT_EQ(imvorgang(jahr, 3, 160), test::monatsbetrag(3, 160, 0));
    EXPECT_EQ(imvorgang(jahr, 4, 160), test::monatsbetrag(4, 160, 0));
    abgebildetschreiben(3, 160, 4711);
    abgebildetschreiben(4, 160, 4712);
    jahr.dateien.tarifdateien.setzen(
        2, Satzdatei(test::tarifpfad(ordner.pfad(), 2019, 3), Tarifzeile::satzlaenge, Dateimodus::nurlesen));
    EXPECT_EQ(imvorgang(jahr, 3, 160), 4711) << "the file set anew";
    EXPECT_EQ(imvorgang(jahr, 4, 160), 4712) << "and the others, which were unwatched for a moment";

    jahr.dateien.tarifdateien.setzen(3, std::nullopt);
    EXPECT_EQ(imvorgang(jahr, 4, 160), 0) << "a month without a file reads zeros";
    fremdschreiben(3, 160, 815);
    EXPECT_EQ(imvorgang(jahr, 3, 160), 815) << "the remaining files are watched again";
}

// The annual special-payment table, read once for every case like the tariff rows, is watched with
// them: its record stays from one operation to the next until a change is reported, and a table file
// that is not the one watched (opened anew, or taken over from another set) is read afresh.
class Jasozavorgang : public Tarifdateivorgang {
protected:
    static constexpr std::uint64_t satz = 3;

    // West percentage of group 0 as one case operation reads it.
    static std::int64_t prozentimvorgang(test::Jahresdateisatz& jahr) {
        const Jahresvorgang vorgang(jahr.dateien);
        return satzholen<Jahressonderzahlungssatz>(*jahr.dateien.jasozadatei, satz).westprozente[0];
    }
    // Written by another program, or by this one through a file object of its own.
    static void tabellefremdschreiben(const test::Jahresdateisatz& jahr, std::int64_t prozent) {
        Satzdatei datei(jahr.dateien.jasozadatei->pfad(), Jahressonderzahlungssatz::satzlaenge,
                        Dateimodus::lesenschreiben);
        Jahressonderzahlungssatz s;
        s.westprozente[0] = prozent;
        satzablegen(datei, satz, s);
    }
    // Through a memory mapping, which the kernel does not report.
    static void tabelleabgebildetschreiben(const test::Jahresdateisatz& jahr, std::int64_t prozent) {
        const auto pfad = jahr.dateien.jasozadatei->pfad();
        const int fd = ::open(pfad.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const auto länge = static_cast<std::size_t>(std::filesystem::file_size(pfad));
        ASSERT_GE(länge, satz * Jahressonderzahlungssatz::satzlaenge);
        void* abbild = ::mmap(nullptr, länge, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        ASSERT_NE(abbild, MAP_FAILED);
        std::memcpy(static_cast<char*>(abbild) + (satz - 1) * Jahressonderzahlungssatz::satzlaenge, &prozent,
                    sizeof prozent);
        ::munmap(abbild, länge);
    }
};

TEST_F(Jasozavorgang, SatzBleibtBisZurGemeldetenÄnderung) {
    test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    tabellefremdschreiben(jahr, 900000);
    EXPECT_EQ(prozentimvorgang(jahr), 900000);
    tabelleabgebildetschreiben(jahr, 111);
    EXPECT_EQ(prozentimvorgang(jahr), 900000) << "no change reported: the record read before is kept";

    tabellefremdschreiben(jahr, 850000);
    EXPECT_EQ(prozentimvorgang(jahr), 850000) << "a reported change is seen by the next operation";
    test::tarifzeileschreiben(ordner.pfad(), 2019, 5, 10, Tarifzeilenwerte{});
    tabelleabgebildetschreiben(jahr, 222);
    EXPECT_EQ(prozentimvorgang(jahr), 222) << "a change of a tariff file makes the table read afresh too";

    // Stored by this program through the set's own file object, outside an operation and within one.
    Jahressonderzahlungssatz eigen;
    eigen.westprozente[0] = 700000;
    satzablegen(*jahr.dateien.jasozadatei, satz, eigen);
    EXPECT_EQ(prozentimvorgang(jahr), 700000);
    {
        const Jahresvorgang vorgang(jahr.dateien);
        eigen.westprozente[0] = 710000;
        satzablegen(*jahr.dateien.jasozadatei, satz, eigen);
    }
    tabelleabgebildetschreiben(jahr, 333);
    EXPECT_EQ(prozentimvorgang(jahr), 333) << "the store was reported: the next operation reads afresh";
}

TEST_F(Jasozavorgang, NeueOderÜbernommeneDateiWirdNeuGelesen) {
    test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    tabellefremdschreiben(jahr, 900000);
    EXPECT_EQ(prozentimvorgang(jahr), 900000);

    // Opened anew in place of the one watched.
    tabelleabgebildetschreiben(jahr, 444);
    const std::filesystem::path pfad = jahr.dateien.jasozadatei->pfad();
    jahr.dateien.jasozadatei.emplace(pfad, Jahressonderzahlungssatz::satzlaenge, Dateimodus::lesenschreiben);
    EXPECT_EQ(prozentimvorgang(jahr), 444);
    tabellefremdschreiben(jahr, 555);
    EXPECT_EQ(prozentimvorgang(jahr), 555) << "the new file is watched";
    tabelleabgebildetschreiben(jahr, 556);
    EXPECT_EQ(prozentimvorgang(jahr), 555) << "and its record kept";

    // The table of another set (another user area), kept there, taken over.
    Testordner andererordner;
    test::tarifjahrschreiben(andererordner.pfad(), 2019, test::monatsbetrag, {1}, 200);
    test::Jahresdateisatz anderer(andererordner.pfad(), 2019);
    tabellefremdschreiben(anderer, 600000);
    EXPECT_EQ(prozentimvorgang(anderer), 600000);
    jahr.dateien.jasozadatei = std::move(anderer.dateien.jasozadatei);
    tabellefremdschreiben(jahr, 650000);
    EXPECT_EQ(prozentimvorgang(jahr), 650000) << "a change of the file taken over is seen";

    // Closed: the tariff rows stay watched.
    jahr.dateien.jasozadatei.reset();
    EXPECT_EQ(imvorgang(jahr, 3, 160), test::monatsbetrag(3, 160, 0));
    abgebildetschreiben(3, 160, 4711);
    EXPECT_EQ(imvorgang(jahr, 3, 160), test::monatsbetrag(3, 160, 0));
}

TEST_F(Jasozavorgang, OhneBeobachteteTarifdateienLiestJederVorgangNeu) {
    Testordner ohnetarife;
    test::Jahresdateisatz jahr(ohnetarife.pfad(), 2019);
    tabellefremdschreiben(jahr, 900000);
    EXPECT_EQ(prozentimvorgang(jahr), 900000);
    tabelleabgebildetschreiben(jahr, 111);
    EXPECT_EQ(prozentimvorgang(jahr), 111);
}

TEST_F(Tarifdateivorgang, OhneBeobachtungLiestJederVorgangNeu) {
    test::Jahresdateisatz jahr(ordner.pfad(), 2019);
    // A file the kernel cannot watch for us (here: one closed) leaves the whole set unwatched.
    Satzdatei weg(test::tarifpfad(ordner.pfad(), 2019, 12), Tarifzeile::satzlaenge, Dateimodus::nurlesen);
    Satzdatei übernommen(std::move(weg));
    jahr.dateien.tarifdateien.setzen(11, std::move(weg));
    EXPECT_EQ(imvorgang(jahr, 3, 160), test::monatsbetrag(3, 160, 0));
    abgebildetschreiben(3, 160, 4711);
    EXPECT_EQ(imvorgang(jahr, 3, 160), 4711);
    abgebildetschreiben(3, 160, 4712);
    EXPECT_EQ(imvorgang(jahr, 3, 160), 4712);
}

} // namespace
