#include "tariffs/tarifdateien.h"

#include "basis/testordner.h"
#include "tarifhilfen.h"

#include <gtest/gtest.h>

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
