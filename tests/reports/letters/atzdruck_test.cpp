// The annex of the progression window and the part-time-retirement letter on the recording surface,
// and each once as PDF (text and picture in druckausgabe/).

#include "../../platform/druck/druckpruefung.h"
#include "../../platform/fotos.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "platform/druck/pdfflaeche.h"
#include "reports/letters/atzhinweisdrucken.h"
#include "reports/letters/progressanlagedrucken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace verdanto {
namespace {

using namespace std::chrono;

Waehrung eur(const char* text) {
    return *Waehrung::vontext(text);
}

Briefkopf kopf(const std::string& vorgabe = std::string(20, ' ')) {
    Briefkopf k;
    k.dienstherr = "Stadt Musterhausen" + std::string(21, ' ');
    k.abrechnungsstelle = "Personalamt" + std::string(29, ' ');
    k.vorgabedatum = vorgabe;
    k.heute = year{2019} / March / 5;
    return k;
}

std::vector<Textlauf> zeilemit(const Aufzeichnungsflaeche& f, const std::string& text) {
    const auto texte = f.texte();
    const auto it =
        std::find_if(texte.begin(), texte.end(), [&](const Textlauf& t) { return t.text == text; });
    if (it == texte.end()) return {};
    std::vector<Textlauf> zeile;
    for (const Textlauf& t : texte)
        if (t.seite == it->seite && std::abs(t.y - it->y) < 1) zeile.push_back(t);
    return zeile;
}

const Textlauf* finden(const Aufzeichnungsflaeche& f, const std::string& teil) {
    static std::vector<Textlauf> texte;
    texte = f.texte();
    const auto it = std::find_if(texte.begin(), texte.end(),
                                 [&](const Textlauf& t) { return t.text.find(teil) != std::string::npos; });
    return it == texte.end() ? nullptr : &*it;
}

std::string alles(const Aufzeichnungsflaeche& f) {
    std::string s;
    for (const Textlauf& t : f.texte())
        s += t.text + "|";
    return s;
}

// ---- the annex

Progressionsquelle rentenquelle(const char* einmal) {
    Progressionsquelle q;
    q.rvsatz = eur("9.3");
    q.tabelle.at(12).at(1) = eur("4000");
    q.tabelle.at(10).at(1) = eur("3900");
    q.tabelle.at(11).at(4) = eur(einmal);
    q.tabelle.at(12).at(6) = eur("123456789012.34");
    return q;
}

Progressanlage anlage(Progressansicht ansicht, const Progressionsquelle& q = {}) {
    Progressionsergebnis e;
    e.zeile(9) = eur("2000");
    e.zeile(16) = eur("11.7647");
    e.zeile(26) = eur("40.0542");
    e.zeile(27) = eur("123456789012.34"); // twelve digits before the comma
    return {kopf(), " MÄRZ ", 2019, "Muster, Erika" + std::string(22, ' '),
            progressmodellbauen(q, e, ansicht, rgbfarbe(192, 192, 192))};
}

TEST(Progressanlage, KopfUndProgressionsteil) {
    Aufzeichnungsflaeche f;
    progressanlagedrucken(f, anlage(Progressansicht::progression));
    ASSERT_EQ(f.seiten().size(), 1u);
    EXPECT_EQ(f.seiten()[0].ausrichtung, Ausrichtung::querformat);
    const Textlauf* datum = finden(f, "05. März 2019");
    ASSERT_NE(datum, nullptr);
    EXPECT_DOUBLE_EQ(datum->x, 12500);
    const Textlauf* titel = finden(f, "A N L A G E");
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->text,
              "A N L A G E   zur Berechnung des Altersteilzeitgehalts für MÄRZ 2019 für Muster, Erika" +
                  std::string(22, ' '));
    EXPECT_TRUE(titel->schrift.fett);
    ASSERT_NE(finden(f, "hier: Progressionsvorbehalt"), nullptr);
    // Two rules of 100 underscores, before grid rows 1 and 13.
    const auto texte = f.texte();
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                            [](const Textlauf& t) { return t.text == std::string(100, '_'); }),
              2);
    // The amounts in Courier, right-aligned in 20 characters at 6.000 twips.
    const auto zeile = zeilemit(f, " Steuerpflichtiges Monatsgehalt");
    ASSERT_GE(zeile.size(), 2u);
    EXPECT_EQ(zeile[1].text, "     2.000,00 EURO  ");
    EXPECT_EQ(zeile[1].schrift.name, "Courier New");
    EXPECT_DOUBLE_EQ(zeile[1].x, 6000);
    // A short text gets only its 12 blanks: "Lohnsteuer" is 10 long, so 10 blanks fill the field.
    const auto kopfzeile = zeilemit(f, "           Entgelt");
    ASSERT_EQ(kopfzeile.size(), 4u); // the empty corner cell draws nothing
    EXPECT_EQ(kopfzeile[1].text, "          Lohnsteuer");
    // Twelve digits keep every digit; the text ends where the field ends.
    const auto lang = zeilemit(f, " Verbleibendes Nettogehalt");
    ASSERT_GE(lang.size(), 2u);
    EXPECT_EQ(lang[1].text, "123.456.789.012,34 EURO  ");
    const auto normal = zeilemit(f, " = Nachbelastung je Monat insgesamt");
    EXPECT_NEAR(lang[1].x + lang[1].breite, normal[1].x + normal[1].breite, 1);
    EXPECT_LT(lang[1].x, 6000);
}

TEST(Progressanlage, RententeilMitVerborgenerSpalte) {
    Aufzeichnungsflaeche f;
    progressanlagedrucken(f, anlage(Progressansicht::rentenbeiträge, rentenquelle("150")));
    ASSERT_NE(finden(f, "hier: Erstattung durch das Arbeitsamt und zusätzliche SV-Beiträge des AG"), nullptr);
    const auto zeile = zeilemit(f, " Fiktives beitragspflichtiges Vollzeit-Entgelt (max. BBG)");
    ASSERT_EQ(zeile.size(), 3u);
    EXPECT_EQ(zeile[1].text, "   3.900,00 EURO  "); // the reimbursement column the screen hides
    EXPECT_DOUBLE_EQ(zeile[1].x, 9000);
    EXPECT_EQ(zeile[2].text, "   4.000,00 EURO  ");
    // A one-off of 150,00 is counted: the block 2. .. 2.3 is printed, the hidden rows with it.
    const std::string text = alles(f);
    for (const char* nummer : {"2. ", "2.1", "2.2", "2.3", "3."})
        EXPECT_NE(text.find(std::string("|") + nummer + "|"), std::string::npos) << nummer;
    EXPECT_NE(text.find(" = Höchstbetrag   B  für eine zusätzliche Verbeitragung"), std::string::npos);
    // Twelve digits in the contribution column keep their digits.
    const auto beitrag = zeilemit(
        f, zeile[0].text.empty()
               ? ""
               : std::string(" Bei einem Beitragssatz von 18,6 % ergibt sich ein zusätzlicher Beitrag von"));
    ASSERT_EQ(beitrag.size(), 3u);
    EXPECT_EQ(beitrag[2].text, "123.456.789.012,34 EURO  ");
    EXPECT_EQ(f.texte().back().text, std::string(16, '_'));
}

TEST(Progressanlage, OhneEinmalzahlungWeiterMit3) {
    Aufzeichnungsflaeche f;
    progressanlagedrucken(f, anlage(Progressansicht::rentenbeiträge, rentenquelle("0")));
    const std::string text = alles(f);
    EXPECT_NE(text.find("|2. |"), std::string::npos); // the heading row 10 still prints
    for (const char* nummer : {"2.1", "2.2", "2.3"})
        EXPECT_EQ(text.find(std::string("|") + nummer + "|"), std::string::npos) << nummer;
    EXPECT_EQ(text.find(" davon 90 %"), std::string::npos);
    EXPECT_NE(text.find("|3.|"), std::string::npos);
}

// ---- the letter

Atzhinweis hinweis(int jahr = 2019) {
    Atzhinweis h;
    h.kopf = kopf();
    h.fallname = " Muster, Erika ";
    h.arbeitsjahr = jahr;
    h.tabelle.at(12).at(1) = eur("4000");
    h.tabelle.at(12).at(4) = eur("3600");
    h.tabelle.at(11).at(8) = eur("0");
    h.tabelle.at(10).at(2) = eur("2000");
    h.tabelle.at(12).at(5) = eur("1600");
    h.tabelle.at(12).at(6) = eur("297.6");
    h.tabelle.at(10).at(6) = eur("400");
    h.tabelle.at(10).at(7) = eur("-12.5");
    h.tabelle.at(13).at(8) = eur("297.6");
    h.tabelle.at(10).at(8) = eur("697.6");
    const std::pair<int, const char*> werte[] = {
        {9, "2000"},     {12, "550"},    {13, "200"},     {14, "2550"},   {15, "300"},
        {16, "11.7647"}, {17, "235.29"}, {18, "35.29"},   {20, "11"},     {21, "12.941"},
        {22, "1.941"},   {23, "16"},     {24, "18.8232"}, {25, "2.8232"}, {26, "40.0542"}};
    for (const auto& [r, w] : werte)
        h.progression.zeile(r) = eur(w);
    h.falltext = "Fall A$zweite Zeile";
    h.haftungshinweis = "Ohne Gewähr.";
    return h;
}

double spaltenbreite(Aufzeichnungsflaeche& f) {
    const std::string vorher = f.fontname();
    f.fontname("Courier New");
    f.fontsize(11);
    const double w = f.textwidth("0");
    f.fontname(vorher);
    return w;
}

// The column in which the run's last character stands (1 = the left edge).
int letztespalte(const Textlauf& t, double w) {
    return static_cast<int>(std::lround((t.x + t.breite) / w));
}

TEST(Atzhinweis, Beitragssatz) {
    const std::pair<int, const char*> fälle[] = {
        {2006, "19,5"}, {2007, "19,9"}, {2011, "19,9"}, {2012, "19,6"}, {2014, "18,9"}, {2015, "18,7"},
        {2016, "18,7"}, {2017, "18,7"}, {2018, "18,6"}, {2019, "18,6"}, {2020, "18,6"}};
    for (const auto& [jahr, satz] : fälle)
        EXPECT_EQ(atzbeitragssatztext(jahr), satz) << jahr;
    Aufzeichnungsflaeche f;
    atzhinweisdrucken(f, hinweis(2016));
    EXPECT_NE(finden(f, "Bei einem Beitragssatz von 18,7 % ergibt"), nullptr);
}

TEST(Atzhinweis, KopfUndBetragsspalten) {
    Aufzeichnungsflaeche f;
    atzhinweisdrucken(f, hinweis());
    EXPECT_EQ(f.seiten().front().ausrichtung, Ausrichtung::hochformat);
    ASSERT_NE(finden(f, "05.03.2019"), nullptr);
    ASSERT_NE(finden(f, "Berechnung des Gehalts für  Muster, Erika  bei Altersteilzeitarbeit"), nullptr);
    const double w = spaltenbreite(f);
    // Note 1: the last digit in column 69, " EURO" behind it.
    const auto voll = zeilemit(f, "Sozialversicherungspflichtiges Vollzeit-Entgelt abz. Einmalzahlungen");
    ASSERT_EQ(voll.size(), 3u);
    EXPECT_EQ(voll[1].text, "4.000,00");
    EXPECT_EQ(voll[1].schrift.name, "Courier New");
    EXPECT_EQ(letztespalte(voll[1], w), 69);
    EXPECT_EQ(voll[2].text, " EURO");
    // A negative amount keeps its sign and its place.
    const auto minus = zeilemit(f, "b) Aufstockung auf 70 % des Vollzeit-Nettoentgelts =");
    ASSERT_EQ(minus.size(), 3u);
    EXPECT_EQ(minus[1].text, "-12,50");
    EXPECT_EQ(letztespalte(minus[1], w), 69);
    // Note 4: columns 47, 59, 70, 81; the rate with " %".
    const auto steuer = zeilemit(f, "Steuerpflichtiges Monatseinkommen");
    ASSERT_EQ(steuer.size(), 9u);
    const int enden[] = {46, 58, 69, 80};
    const char* beträge[] = {"2.000,00", "200,00", "11,00", "16,00"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(steuer[static_cast<std::size_t>(1 + 2 * k)].text, beträge[k]);
        EXPECT_EQ(letztespalte(steuer[static_cast<std::size_t>(1 + 2 * k)], w), enden[k]);
    }
    const auto satz = zeilemit(f, "Durchschnittlicher Steuersatz");
    ASSERT_EQ(satz.size(), 3u);
    EXPECT_EQ(satz[1].text, "11,76");
    EXPECT_EQ(satz[2].text, " %");
    const auto summe = zeilemit(f, "= Nachbelastung je Monat insgesamt");
    ASSERT_EQ(summe.size(), 3u);
    EXPECT_EQ(summe[1].text, "40,05");
    // The case text line by line at column 10, bold, then the disclaimer.
    const Textlauf* fall = finden(f, "Fall A");
    ASSERT_NE(fall, nullptr);
    EXPECT_TRUE(fall->schrift.fett);
    EXPECT_EQ(f.texte().back().text, "Ohne Gewähr.");
}

// A label that runs past the amount's column puts the amount on the next line, last digit still in
// column 69; a long amount after a short label starts further left on its line. Preset dates print
// as entered, trimmed.
TEST(Atzhinweis, LangeBeträgeUndVorgabedatum) {
    Atzhinweis h = hinweis();
    h.kopf.vorgabedatum = "  1. April 2019      ";
    h.tabelle.at(12).at(1) = eur("-123456789012.34");
    h.tabelle.at(10).at(8) = eur("123456789012.34");
    Aufzeichnungsflaeche f;
    atzhinweisdrucken(f, h);
    ASSERT_NE(finden(f, "1. April 2019"), nullptr);
    EXPECT_EQ(finden(f, "1. April 2019")->text, "1. April 2019");
    const double w = spaltenbreite(f);
    const Textlauf* text = finden(f, "Sozialversicherungspflichtiges Vollzeit-Entgelt abz. Einmalzahlungen");
    ASSERT_NE(text, nullptr);
    const Textlauf label = *text;
    const Textlauf* betrag = finden(f, "-123.456.789.012,34");
    ASSERT_NE(betrag, nullptr);
    EXPECT_GT(betrag->y, label.y);
    EXPECT_EQ(letztespalte(*betrag, w), 69);
    const auto summe = zeilemit(f, "Summe");
    ASSERT_EQ(summe.size(), 3u);
    EXPECT_EQ(summe[1].text, "123.456.789.012,34");
    EXPECT_EQ(letztespalte(summe[1], w), 69);
}

// An empty case text prints nothing but its line end before the disclaimer.
TEST(Atzhinweis, LeererFalltext) {
    Atzhinweis h = hinweis();
    h.falltext = std::string(100, ' ');
    Aufzeichnungsflaeche f;
    atzhinweisdrucken(f, h);
    const auto texte = f.texte();
    ASSERT_GE(texte.size(), 2u);
    const Textlauf& schluss = texte[texte.size() - 2];
    const Textlauf& haftung = texte.back();
    EXPECT_EQ(schluss.text,
              "   Bitte wenden Sie sich wieder an uns, wenn Sie Fragen haben. Wir beraten Sie gerne.");
    EXPECT_EQ(haftung.text, "Ohne Gewähr.");
    // One empty line between them: the sentence's own line end, then the case text's.
    EXPECT_NEAR(haftung.y - schluss.y, 2 * schluss.hoehe, schluss.hoehe * 0.6);
}

TEST(AtzdruckPdf, AnlageUndBrief) {
    druckpruefung::anwendungsicherstellen();
    SkriptMeldungen meldungen;
    const std::pair<std::string, std::function<void(Zeichenflaeche&)>> berichte[] = {
        {"atz_anlage_progression",
         [](Zeichenflaeche& f) { progressanlagedrucken(f, anlage(Progressansicht::progression)); }},
        {"atz_anlage_rente",
         [](Zeichenflaeche& f) {
             progressanlagedrucken(f, anlage(Progressansicht::rentenbeiträge, rentenquelle("150")));
         }},
        {"atz_hinweis", [](Zeichenflaeche& f) { atzhinweisdrucken(f, hinweis()); }},
    };
    for (const auto& [name, bericht] : berichte) {
        const std::string pfad = druckpruefung::ausgabepfad(name + ".pdf");
        PdfFlaeche pdf(pfad, meldungen);
        bericht(pdf);
        pdf.dokumentbeenden();
        ASSERT_TRUE(pdf.geschrieben()) << name;
        const std::string text = druckpruefung::pdftext(pfad);
        const QImage bild = druckpruefung::pdfbild(pfad, 1, 80);
        EXPECT_FALSE(bild.isNull()) << name;
        test::fotosichern(bild, name);
        if (name == "atz_anlage_progression") {
            EXPECT_NE(
                text.find(
                    "A N L A G E zur Berechnung des Altersteilzeitgehalts für MÄRZ 2019 für Muster, Erika"),
                std::string::npos)
                << text;
            EXPECT_NE(text.find("123.456.789.012,34 EURO"), std::string::npos) << text;
        } else if (name == "atz_anlage_rente") {
            EXPECT_NE(text.find("3.900,00 EURO"), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find("4. Progressionsvorbehalt nach § 32 b Abs. 1 Buchst. g EStG"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("40,05 EURO"), std::string::npos) << text;
        }
    }
}

} // namespace
} // namespace verdanto
