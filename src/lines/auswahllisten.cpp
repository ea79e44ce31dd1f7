// The option lists that depend on the working year and its text catalogue alone: built at start-up,
// after a change of year or user area and after the texts were edited.

#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "basis/zahltext.h"
#include "lines/programmzeilen.h"
#include "lines/satztexte.h"
#include "lines/zeilenlisten.h"
#include "tariffs/stellenzulagenliste.h"

namespace verdanto {

namespace {

// Highest entry per line; -1: the line has no list (line 0 follows the case names).
constexpr std::array<int, Monatsrechnung::zeilen> höchste{
    -1, 5,  17, 22, 38, 26, 70, 22, 18,  6,  7,  14, 161, 161, 161, 3,  1,  7, 8,
    9,  12, 3,  8,  7,  15, 40, 7,  121, 6,  3,  1,  16,  3,   54,  11, 3,  8, 129,
    9,  13, 6,  4,  45, 45, 45, 1,  35,  15, 40, -1, 13,  12,  13,  62, -1, -1};

std::string zehnteltext(int zehntel) {
    std::string text = std::to_string(zehntel / 10);
    if (zehntel % 10 != 0) {
        text.push_back(',');
        text.push_back(static_cast<char>('0' + zehntel % 10));
    }
    return text;
}

void festelisten(Auswahllisten& l) {
    l[15].texte(0, {"Mehrarbeitsverg. lt. Berechnung", "Mehrarbeitsverg. pauschal", "Betrag nach § 11 MuSchG",
                    "Gehalt nach Stundensatz lt. Anl."});
    l[16].texte(0, {"Steuerfr. Zuschläge lt. Berechnung", "Steuerfr. Zuschläge pauschal"});
    l[21].texte(0, {"WoStd. v. normal", "Teile von normal", "Prozent v. normal", "% Ruhegehalt von %"});
    l[22].texte(0, {"Tage von normal", "% Kürzung", "% TV-ATZ Arbeitsphase", "% TV-ATZ Freizeitphase",
                    "% AltTZG Blockmodell", "% TV-FlexAZ Blockmodell", "% TV-Falter Blockmodell"});
    l[23].texte(0, {"Monatl. Steuerfreibetrag ", "Monatl. Hinzurechnungsbetrag", "davon Versorgungsbezüge"});
    l[29].texte(0, {"SV-pfl.Entgelt b.anderem AG", "AG trägt alle SV-Beiträge"});
    l[30].texte(0, {"Mit LSt.J.Ausgl.d.AG i.Dez.", "Ohne LSt.J.Ausgl.d.AG i.Dez."});
    l[45].texte(0, {"A U S Z A H L U N G", "N E T T O G E H A L T "});
    l[52].texte(0, {"KV-Beitrag", "AG-Zusch. priv. KV", "KV-Gleitzonenbeitrag", "Befreit von der KV-Pflicht",
                    "KV. AN=0%, AG=10%", "KV. AN=0%, AG=13%", "KV. AN=0%, AG=0%", "KV-Beitrag laut Eingabe",
                    "KV-AG-Zuschuß laut Eingabe", "KV-Gleitzonenbeitrag lt. Eing.", "Ermäß.KV-Beitrag",
                    "Ermäß.KV-AG-Zusch.", "AG-Zusch.freiw.ges.KV"});
    l[41].texte(0, {"Kein Beitrag zur ATV-Betriebsrente", "", "Umlage ATV-Betriebsrente lt. Eing.",
                    "Beitrag ATV-Betriebsrente lt. Eing.", "RG-Beitrag lt. HmbZVG 1,25 %"});
}

void sachbezugslisten(Auswahllisten& l, const Jahresdateien::Datei& k) {
    Optionsliste& s = l[47];
    for (int i = 0; i <= 12; ++i)
        s.setzen(i, "+ " + listeneintrag(k, 4111 + i));
    s.setzen(13, "- Abzugsfrei n. § 3 Nr. 26 EStG");
    s.setzen(14, "- " + listeneintrag(k, 4125));
    s.setzen(15, "- " + listeneintrag(k, 4126));
    l[24] = s;
}

void zusatzversorgungsliste(Optionsliste& l, const Jahresdateien::Datei& k) {
    l.satzbereich(k, 5460, 5499);
    const std::pair<int, const char*> ersatz[] = {
        {0, "Versorgungsrücklage in %"},
        {2, "Versorgungsaufwand in % lt. Eingabe"},
        {3, "Versorgungsaufwand in Euro lt.Eing."},
        {6, "VBL-Abr.-Verband OST"},
        {9, "ZVK f. Gemeinden in Brandenburg"},
        {14, "ZVK f. Gdn. in Mecklenb.-Vorp."},
        {25, "ZVK f.Gemeinden in Sachsen"},
        {26, "ZVK f.Gdn. in Sachsen-Anhalt"},
        {28, "ZVK für Gemeinden in Thüringen"},
        {29, "VBL-OST Länder"},
        {30, "VBL-OST VKA"},
        {36, "VBL-OST Bund"},
        {37, "VBL-OST Länder"},
        {38, "VBL-OST VKA"},
        {39, "VBL-Extra West"},
        {40, "Keine Zusatzversicherung"},
    };
    for (const auto& [eintrag, text] : ersatz)
        l.setzen(eintrag, text);
}

void zusatzbeitragsliste(Optionsliste& l, const Jahresdateien::Datei& k, const Jahresparameter& p) {
    l.satzbereich(k, 4047, 4053);
    l.setzen(1, listeneintrag(k, 4048) + " " + zahlformatieren(p.zusatzbeitragsatz, "0.00") + "%");
    l.setzen(2, listeneintrag(k, 4049) + " " + zahlformatieren(p.pvkinderlosensatz, "0.00") + "%");
    l.setzen(3, "Zusatzbeitr.KV=" + zahlformatieren(p.zusatzbeitragsatz, "0.0") +
                    "%, PV=" + zahlformatieren(p.pvkinderlosensatz, "0.00") + "%");
    l.setzen(7, "Zusatzbeitr. PV nur als Steuermerkmal");
}

void steuerlisten(Auswahllisten& l, const Jahresdateien::Datei& k) {
    l[33].satzbereich(k, 3564, 3614);
    l[33].texte(51, {"Lohnsteuersteuer lt. Eingabe", "Nichtveranlagungsbescheinigung",
                     "Pauschalsteuer AG=2%, AN=0%", "Pauschalsteuer AG=0%, AN=2%"});
    l[50].satzbereich(k, 6700, 6711);
    l[50].setzen(8, "Pauschalsteuer AG=2%, AN=0%");
    l[50].setzen(12, "Lohnsteuerklassenrechner (Internet)");
    for (int i = 0; i <= 12; ++i)
        l[51].setzen(i, zahlformatieren(i / 2.0, "0.0") + " KFB");
    l[34].satzbereich(k, 3615, 3621);
    l[34].texte(7, {"Kindergeld lt. Eingabe", "ATZ-Aufstock. Arbeitsphase", "ATZ-Aufstock. Freizeitphase",
                    "ATZ-Aufstockung lt. Eingabe", "Kindergeld f. Zählkinder Zeile 10"});
    l[35].satzbereich(k, 3622, 3624);
    l[35].setzen(3, "Soli.Z. in Pauschalstr. enth.");
    l[36].satzbereich(k, 3625, 3632);
    l[36].setzen(8, "Ki.Str. in Pauschalstr. enth.");
}

void krankenversicherungslisten(Auswahllisten& l) {
    for (int k = 0; k <= 60; ++k) {
        const std::string satz = zehnteltext(k <= 9 ? 161 + k : 100 + k);
        l[37].setzen(2 * k, "KV-Beitrag           " + satz + " % / 2");
        l[37].setzen(2 * k + 1, "KV-AG-Zuschuß " + satz + " % / 2");
        l[53].setzen(k, satz + " % / 2");
    }
    l[37].texte(122, {"KV. AN=0%, AG=10%", "Befreit von der KV-Pflicht", "KV-Beitrag laut Eingabe",
                      "KV-AG-Zuschuß laut Eingabe", "KV. AN=0%, AG=13%", "KV. AN=0%, AG=0%",
                      "KV-Gleitzone, einzige Beschäftigung", "KV-Gleitzone lt. bes. Berechnung"});
}

void einbehaltslisten(Auswahllisten& l, const Jahresdateien::Datei& k, int jahr) {
    Optionsliste& e = l[42];
    e.texte(0, {"- Einbehalt lt. Eingabe", "- Vermögenswirksame Anlage", "- Sparrate mit Riesterförderung",
                "- ESt § 3 Gehaltsumw. lfd.Gehalt", "- ESt § 3 Gehaltsumw. Einmalzahlung",
                "- ESt §40b Gehaltsumw. lfd.Gehalt", "- ESt §40b Gehaltsumw. Einmalzahlung",
                "- Unterstützungskasse", "- Freiw. Beihilfebeitrag", "- Gesamt-SV-Beitrag (Firmenzahler)",
                "- Gesamt-SV-Beitrag lt. Eingabe"});
    for (int i = 0; i <= 13; ++i)
        e.setzen(11 + i, "- " + listeneintrag(k, 3712 + i));
    e.texte(25, {"+ Beihilfe", "+ Reisekostenerstattung", "+ Zuschuß für Fahrten zur Arbeit",
                 "+ Zuschuß f.auswärtige Verpfleg.", "+ Zuschuß f.doppelte Haushaltsf.", "+ Sitzungsgeld",
                 "+ Kleidergeld", "+ Zuschuß z. Mutterschaftsgeld", "+ Kindererziehungszuschlag",
                 "+ Zuschlag zum Ruhegehalt", "+ Umzugskostenvergütung"});
    for (int i = 0; i <= 9; ++i)
        e.setzen(36 + i, "+ " + listeneintrag(k, 3726 + i));
    l[43] = e;
    l[44] = e;
    if (jahr >= 2009)
        l[44].texte(44, {"Versorgungsabfindung f.mehrere J.", "Vergütung für mehrjährige Tätigk."});
}

void kürzungsliste(Optionsliste& l) {
    constexpr std::array<const char*, 41> prozente{
        "100",   "99,00", "98,75", "98,00", "97,50", "97,00", "96,25", "96,00", "95,00", "94,00", "93,75",
        "93,00", "92,50", "92,00", "91,25", "91,00", "90,00", "89,00", "88,75", "88,00", "87,50", "87,00",
        "86,25", "86,00", "85,00", "84,00", "83,75", "83,00", "82,50", "82,00", "81,25", "81,00", "80,00",
        "79,00", "78,75", "78,00", "77,50", "77,00", "76,25", "76,00", "75,00"};
    for (std::size_t i = 0; i < prozente.size(); ++i)
        l.setzen(static_cast<int>(i), std::string(prozente[i]) + "%    des normalen Tarifgehalts");
}

} // namespace

int höchstereintrag(int zeile) {
    return zeile >= 0 && zeile < Monatsrechnung::zeilen ? höchste[static_cast<std::size_t>(zeile)] : -1;
}

Auswahllisten leereauswahllisten() {
    Auswahllisten l;
    for (int i = 0; i < Monatsrechnung::zeilen; ++i)
        l[i] = Optionsliste(höchstereintrag(i));
    monatsnamenfüllen(l.monatsnamen);
    return l;
}

void geburtsjahrganglistefüllen(Optionsliste& liste, int jahr) {
    liste.setzen(0, "Geburtsjahrgang nach " + std::to_string(jahr - 65));
    for (int k = 1; k <= jahr - 2005; ++k)
        liste.setzen(k, "Geburtsjahrgang " + std::to_string(jahr - 64 - k));
    liste.setzen(jahr - 2004, "Geburtsjahrgang vor 1941");
}

void auswahllistenfüllen(Auswahllisten& l, const Programmzustand& zustand) {
    const auto& k = zustand.dateien.jahrestextdatei;
    const int jahr = zustand.stand.arbeitsjahr;
    l = leereauswahllisten();
    l.jahr = jahr;
    for (int i = 0; i < 3; ++i)
        l.ebenenknöpfe[static_cast<std::size_t>(i)] = listeneintrag(k, 4791 + i);
    l[2].satzbereich(k, 6681, 6698);
    l[4].satzbereich(k, 5271, 5308);
    l[10].satzbereich(k, 5701, 5708);
    l[19].satzbereich(k, 4456, 4465);
    l[19].setzen(1, "Leistungsprämie");
    l[19].setzen(5, "Entschädigung § 24 Abs. 1 EStG");
    festelisten(l);
    sachbezugslisten(l, k);
    zusatzversorgungsliste(l[25], k);
    zusatzbeitragsliste(l[26], k, zustand.parameter);
    geburtsjahrganglistefüllen(l[31], jahr);
    l[28].satzbereich(k, 3538, 3544);
    for (int i = 0; i <= 34; ++i)
        l[46].setzen(i, listeneintrag(k, 4921 + i));
    l[46].setzen(35, "KV-Beitrag lt.Eing. in Z. 37");
    l[32].satzbereich(k, 4120, 4123);
    steuerlisten(l, k);
    krankenversicherungslisten(l);
    svlistentextesetzen(l, k, zustand.parameter);
    einbehaltslisten(l, k, jahr);
    kürzungsliste(l[48]);
}

} // namespace verdanto
