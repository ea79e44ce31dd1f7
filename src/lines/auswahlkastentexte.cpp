#include "lines/auswahlkastentexte.h"

#include "basis/auswahl.h"
#include "basis/textfeld.h"
#include "basis/zahlformat.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace verdanto {

namespace {

std::string zeilen(std::initializer_list<std::string_view> teile) {
    std::string text;
    bool erste = true;
    for (std::string_view t : teile) {
        if (!erste) text += '\r';
        text += t;
        erste = false;
    }
    return text;
}

// The pay range of the transition zone in the month shown: 400,01 to 800 euros up to 2012, 450,01 to
// 850 from 2013 (§ 20 Abs. 2 SGB IV), 450,01 to 1.300 from July 2019 (the transition area).
std::string gleitzone(int jahr, int monatsindex) {
    if (jahr < 2013) return "400 - 800 Euro";
    if (jahr > 2019 || (jahr == 2019 && monatsindex >= 6)) return "450,01 - 1.300 Euro";
    return "450,01 - 850 Euro";
}

std::string gleitzonenende(int jahr, int monatsindex) {
    if (jahr < 2013) return "800";
    if (jahr > 2019 || (jahr == 2019 && monatsindex >= 6)) return "1.300";
    return "850";
}

// The earnings limit of a small job: 400 euros up to 2012, 450 from 2013 (§ 8 Abs. 1 Nr. 1 SGB IV).
std::string minijobgrenze(int jahr) {
    return jahr < 2013 ? "400" : "450";
}

// § 32 Abs. 6 EStG in the version of each year: the allowance for the child's subsistence of both
// parents together; the allowance for care, education and training is 2.640 euros in all these years.
std::string sächlichesexistenzminimum(int jahr) {
    if (jahr <= 2014) return "4.368";
    switch (jahr) {
    case 2015:
        return "4.512";
    case 2016:
        return "4.608";
    case 2017:
        return "4.716";
    case 2018:
        return "4.788";
    case 2019:
        return "4.980";
    default:
        return "5.172"; // 2020
    }
}

std::string kinderfreibetragsumme(int jahr) {
    if (jahr <= 2014) return "7.008";
    switch (jahr) {
    case 2015:
        return "7.152";
    case 2016:
        return "7.248";
    case 2017:
        return "7.356";
    case 2018:
        return "7.428";
    case 2019:
        return "7.620";
    default:
        return "7.812";
    }
}

const std::string fallhinweis = zeilen({
    "1. Personalfall neu anlegen:",
    "     auf den letzten Namen der Liste klicken",
    "     oder Icon \"Doppelkopf\" und \"10 neue Fälle\" anklicken.",
    "2. Bezeichnung ändern:",
    "     r e c h t e r   Mausklick auf Namen in Programmzeile 1",
    "3. Personalfälle durchblättern:",
    "     Schaltflächen AUF und AB in Programmzeile 1 anklicken",
    "4. Personalfall suchen: Icon \"Fernglas\" in Zeile 1.",
    "5. Personalfälle sortieren: Icon \"grüne Pfeile\" in Menüzeile",
});

std::string datumsartenhinweis(int dv) {
    if (dv == 0 || dv == 2)
        return zeilen(
            {"Normalerweise erreicht der Beamte nach einer bestimmten Erfahrungszeit in einer "
             "Grundgehaltsstufe die nächste Grundgehaltsstufe. Das Programm benötigt das Datum des "
             "Beginns der Stufe 1 als Rechengröße, damit es anhand der bekannten Laufzeiten der "
             "einzelnen Stufen die Zeitpunkte für alle nachfolgenden Stufenaufstiege berechnen kann.",
             "",
             "Wenn Ihnen nur das Datum des letzten Stufenaufstiegs bekannt ist, berechnet das Programm "
             "den Beginn der Stufe 1 nach einem Klick auf das Icon \"DA\".",
             "",
             "Die Option \"Diensteintritt\" hat im Programm die gleiche Funktion wie \"Beginn der Stufe "
             "1\". Sie können \"Diensteintritt\" wählen, wenn dem Diensteintritt keine anrechenbaren "
             "Vordienstzeiten vorausgehen und der Diensteintritt in Stufe 1 erfolgte.",
             "",
             "Mit der Option \"Nächster Stufenaufstieg\" können Sie im Programm ein Datum für den "
             "nächsten Stufenaufstieg augenfällig hinterlegen. Nehmen Sie den Stufenaufstieg dann zu "
             "gegebener Zeit in Zeile 8 manuell vor.",
             "",
             "Bei der Option \"Ohne Bezüge beurlaubt bis\" werden alle Beträge auf Null gesetzt. Das "
             "Datum dient hier nur als Merkposten."});
    if (dv == 1 || dv == 3 || dv == 5 || zwischen(dv, 25, 27))
        return "Das Datum dient lediglich der Information und hat keine Funktion bei der Gehaltsberechnung.";
    if (dv == 4)
        return "Das Datum dient ab R 3 lediglich der Information und hat keine Funktion bei der "
               "Gehaltsberechnung.";
    if (zwischen(dv, 10, 24))
        return zeilen(
            {"Das Programm berechnet nach dem Einstellungsdatum die Entgeltstufe in Zeile 8 und "
             "berücksichtigt dabei die in Zeile 7 eingestellten Stufenverkürzungen bzw. "
             "-verlängerungen.",
             "",
             "Wenn wegen der Berücksichtigung von einschlägiger Berufserfahrung nicht in Entgeltstufe 1 "
             "eingestellt worden ist, ist ein fiktives Einstellungsdatum einzutragen, von dem ausgehend "
             "die Zeitpunkte für folgende Stufenaufstiege berechnet werden können. Klicken Sie dazu auf "
             "das Icon DA.",
             "",
             "Bitte lassen Sie das Feld für das Einstellungsdatum leer, wenn kein maßgebliches "
             "Einstellungsdatum bekannt ist. In diesem Fall ist die Entgeltstufe in Zeile 8 manuell "
             "einzustellen.",
             "", "", "Achtung bei Zeile 3 und 4:",
             "Wenn für die Optionen in den Zeile 03 und 04 ein Datum eingegeben wird,",
             "hat dies keine Funktion, sondern dient nur als Merkposten."});
    return {};
}

std::string ehegattenhinweis(int dv) {
    if (zwischen(dv, 0, 5) || dv == 8 || dv == 9)
        return zeilen({"",
                       "Beamte erhalten einen Familienzuschlag,",
                       "der aus Grundbetrag, Verheirateten-",
                       "zuschlag und Kinderzuschlägen besteht.",
                       "Ist auch der Ehegatte im öffentlichen Dienst beschäftigt,",
                       "wird der Verheiratetenzuschlag auf beide zur Hälfte",
                       "aufgeteilt. Teilzeitarbeit ändert daran nichts, es sei denn,",
                       "beide zusammen arbeiten weniger als 100 %;",
                       "dann unterliegen alle Zuschläge bei beiden der",
                       "Teilzeitkürzung.",
                       "Der Kinderzuschlag steht ganz demjenigen zu, der das",
                       "Kindergeld bezieht.",
                       "",
                       "N E U   durch TVöD und TV-L",
                       "----------------------------------------",
                       "Im TVöD und TV-L werden keine familienbezogenen",
                       "Zuschläge gezahlt. Ein Beamter erhält also",
                       "den vollen Verheiratetenzuschlag, wenn der ",
                       "Ehegatte in einem TVöD- oder TV-L-Dienstverhältnis steht.",
                       "Der Verheiratetenzuschlag unterliegt dann allerdings",
                       "auch der Teilzeitkürzung."});
    if (dv == 6 || dv == 7 || zwischen(dv, 18, 21) || zwischen(dv, 25, 27))
        return "Die Bezeichnungen der Dienststellen dienen nur der Information und können in der Menüzeile "
               "unter "
               "TEXTE geändert werden. Die Bezeichnung auf Position 01 kann individuell für den "
               "eingestellten "
               "Personalfall eingegeben werden. Klicken Sie dazu mit der rechten Maustaste auf die "
               "Auswahlbox der "
               "Programmzeile 7.";
    if (zwischen(dv, 10, 17) || zwischen(dv, 22, 24))
        return zeilen(
            {"Diese Funktion wurde vorübergehend deaktiviert, bis die Überschneidungen mit Veränderungen "
             "des Beginns der Stufenlaufzeit in Zeile 6 behoben sind. Sie können nach Stufenbewegungen "
             "den neuen Beginn der Stufenlaufzeit mit dem DA-Rechner (Icon \"DA\" in Zeile 6) berechnen.",
             "", "Die Beschreibung der bisherigen Funktion der Zeile 7 lautete:", "",
             "Wenn in Zeile 6 ein Datum für den Dienstantritt vorhanden ist, berechnet das Programm die "
             "Entgeltstufe in Zeile 8 automatisch.",
             "Ab der Entgeltstufe 3 wird dabei die Anzahl der Monate berücksichtigt, die in Zeile 7 als "
             "Stufenverkürzung (-) oder als Stufenverlängerung (+) angegeben ist.",
             "Die Wirkung der Stufenverkürzung/verlängerung im laufenden Monat wird im rechten "
             "Zahlenfeld der Zeile 7 nachrichtlich in Euro angezeigt.",
             "Überdurchschnittliche Leistungen können durch eine Verkürzung der Stufenlaufzeit "
             "honoriert werden. Bei unterdurchschnittlichen Leistungen können die Stufen verlängert "
             "werden."});
    return {};
}

std::string titelhinweis() {
    return zeilen(
        {"Die Auswahl einer Dienstbezeichnung ist derzeit noch nicht mit weiteren Funktionen verbunden.",
         "Wenn keine der angebotenen Dienstbezeichnungen zutrifft, können Sie auf Position 1 eine "
         "Dienstbezeichnung frei eingeben. Klicken Sie dazu mit der rechten Maustaste auf Position 1 der "
         "Auswahlbox oder auf Programmzeile 5."});
}

std::string lehrerhinweis(int dv) {
    if (dv != 11 && dv != 12) return {};
    return zeilen(
        {"Besonderheit bei   L E H R E R N / D O Z E N T E N :",
         dv == 11 ? "Nach § 20 TVÜ-L ist bei Lehrern das Tabellenentgelt"
                  : "Nach § 19 TVÜ-VKA ist bei Lehrern das Tabellenentgelt",
         "der Entgeltgruppen 5 bis 8 um 64 Euro und", "der Entgeltgruppen 9 bis 13 um 72 Euro zu vermindern.",
         "Das Programm nimmt diese Kürzung vor, wenn in der",
         "obenstehenden Auswahlbox die Dienstbezeichnung auf", "Position 5 gewählt wird.",
         // 92,5 % of 64/72 euro and 97 % of 64/72 euro (the latter printed wrongly as 69,64 before).
         dv == 11 ? "Für neue Bundesländer 92,5 %: 59,20 Euro bzw. 66,60 Euro."
                  : "Für neue Bundesländer 97 %: 62,08 Euro bzw. 69,84 Euro.",
         "Die Beträge werden bei jeder linearen", "Gehaltserhöhung um 10 % reduziert."});
}

const std::string datumsnotiz =
    "Das Programm hat die Dienstaltersstufe bereits aufgrund des in Zeile 6 eingegebenen Datums berechnet. "
    "Wenn Sie jetzt die Stufe manuell ändern, wird das Datum in Zeile 6 gelöscht und die automatische "
    "Berechnung wird abgeschaltet. Später kann durch Eingabe eines Datums in Zeile 6 die automatische "
    "Berechnung wieder aktiviert werden.\r";

std::string stufenhinweis(const Monatsrechnung& m) {
    const int dv = m.zeilenauswahl[4];
    if (dv == 26)
        return zeilen(
            {"zu 1.: Brutto = Netto; AG zahlt 10% KV und 12% RV", "zu 2.: Beide Jobs wie 1.",
             "zu 3.: Alle gf. Beschäftigungen sind voll SV-pflichtig.",
             "zu 4.: Die zuerst aufgen. Beschäftigung ist versicherungsfrei.",
             "zu 5.: voll versicherungspflichtig.",
             "Überprüfen Sie die Einstellungen in den Programmzeilen 37 bis 41 anhand der Hilfetexte für "
             "Geringverdiener und mit dem Assistenten SV (Icon \"4 rote Säulen\" in der Menüzeile)."});
    if (trimmen(m.stufendatum).empty()) return {};
    if (m.zeilenauswahl[1] != 0) return datumsnotiz;
    if (zwischen(dv, 0, 5))
        return "Sie können die Gehaltsstufe durch den Assistenten in Zeile 6 berechnen lassen.";
    if (zwischen(dv, 10, 14) || zwischen(dv, 16, 23))
        return zeilen({"Bei durchschnittlicher Leistung (also in der Mehrzahl",
                       "der Fälle) richtet sich der Stufenaufstieg nach der ",
                       "regelmäßigen Stufenlaufzeit. Wenn Sie in Zeile 6",
                       "das Eintrittsdatum eingeben, berechnet das Programm ",
                       "davon ausgehend die Entgeltstufe."}) +
               "\r";
    if (dv == 15)
        return "Die Entgeltstufen werden bei Ärzten nicht nach dem Datum in Programmzeile 6 berechnet.";
    const std::string texte = "Die Bezeichnungen der Entgeltstufen können in der Menüzeile unter TEXTE "
                              "angepasst werden (Datensätze ";
    if (dv == 24) return texte + "6051 - 6065)";
    if (dv == 25) return texte + "6066 - 6080)";
    if (zwischen(dv, 6, 9) || dv == 27) return datumsnotiz;
    return {};
}

std::string familienhinweis(int dv) {
    if (zwischen(dv, 0, 5) || dv == 27)
        return zeilen({"Die Einstellung wirkt auf diese Zeile (10) und zusätzlich auf die Kinderzahl bei der "
                       "Jahressonderzahlung (19) und der Steuerklasse (34).",
                       "Für Zählkinder wählen Sie Zeile 17."});
    if (dv == 26)
        return "Geringfügig Beschäftigte sind von KV-Beiträgen befreit. Jedoch muß der Arbeitgeber einen "
               "pauschalen KV-Beitrag in Höhe von 11 % entrichten. Dieser AG-Anteil entfällt, wenn der "
               "Beschäftigte nicht gesetzlich krankenversichert ist. Siehe Programmzeile 37.";
    return {};
}

const std::string gruppenhinweis =
    zeilen({"EGr. 1 bis 5 bitte   m a n u e l l   !", "Der eingespeiste Tabellenwert ist bei den Entgelt-",
            "gruppen 1 bis 5 zu gering, wenn zuvor in der", "BAT-Verg.Gr. X bis VIII bzw. KR I und KR II",
            "Aufschläge zu den Kinderzuschlägen zustanden.", "Diese Aufschläge sind deshalb in einer",
            "Zulagenzeile zusätzlich einzugeben."});

std::string leistungshinweis(int dv, int land, int jahr) {
    if (dv == 0 && land == 3 && jahr >= 2010)
        return zeilen({"Bundesbeamten kann für den Zeitraum bis zum Erreichen",
                       "der nächsten Stufe das Grundgehalt der nächsthöheren",
                       "Stufe gezahlt werden, wenn sie dauerhaft", "herausragende Leistungen erbringen.",
                       "(Leistungsstufe nach § 3 der", "Bundesleistungsbesoldungsverordnung)"});
    if (zwischen(dv, 10, 25))
        return zeilen({"Bei 07 bis 12 kann ein Prozenzsatz für eine Leistungszulage eingegeben werden.",
                       "Im übrigen dienen die Bezeichnungen nur der Erläuterung des Betrags."});
    return {};
}

const std::string mehrarbeitshinweis = zeilen(
    {"Pos. 1 = Der Eingabewert gilt nur für den aktuellen Monat. Bei der Berechnung helfen die Assistenten A "
     "und B. Jeder Assistent bedient die Zeilen 16 und 17 gleichzeitig. Unter \"Daten/Zuschlagsassistent\" "
     "können für die einzelnen Zuschlagsassistenten unterschiedliche Vorgabewerte eingegeben werden.",
     "Pos.2 = Die Pauschale wird automatisch in die Folgemonate übertragen."});

std::string urlaubsgeldhinweis(int dv) {
    if (zwischen(dv, 0, 9))
        return "Das Urlaubsgeld kann bei \"lt. Eingabe\" auch für einen anderen Monat als den Juli "
               "eingegeben werden.";
    if (zwischen(dv, 10, 23))
        return zeilen({"Pos. 1: die tariflichen Einmalzahlungen werden ",
                       "automatisch im richtigen Monat angezeigt.",
                       "Pos. 2: Die Einmalzahlungen können manuell eingegeben werden."});
    return {};
}

std::string altersteilzeithinweis(int dv, int land) {
    if (land == 0 && zwischen(dv, 0, 5))
        return zeilen(
            {"Bei B A D E N - W Ü R T T E M B E R G :", "Die ATZ-Aufstockung beträgt bei Altfällen 83 %",
             "und bei Neufällen ab 2011 nur noch 80 %.", "Wenn es sich um einen Altfall handelt, ist in den",
             "Stammdaten (Icon Büroklammer in Zeile 1)", "die entsprechende Checkbox zu markieren."});
    return zeilen({"A C H T U N G   bei A T Z - Freizeitphase",
                   "Nach § 243 SGB V ist der KV-Beitrag zu kürzen,",
                   "wenn kein Anspruch auf Krankengeld besteht.", "Dies ist in der Freizeitphase der Fall.",
                   "Die Kürzung wird in Programmzeile 37 vorgenommen."});
}

const std::string freibetragshinweis = zeilen(
    {"Sowohl der Freibetrag als auch der Hinzurechnungsbetrag sind ohne Vorzeichen (also als positive Werte) "
     "einzugeben.",
     "", "Versorgungsbezüge benötigen Zusatzangaben !",
     "Bitte klicken Sie auf das blaue Fragezeichen in Programmzeile 24 und machen Sie dort Angaben zum "
     "Versorgungsbezug im Erstbezugsjahr.",
     "",
     "Ist die Eingabe für Versorgungsbezüge in Programmzeile 24 bereits belegt, kann ein weiterer "
     "Steuerfreibetrag in Programmzeile 25 mit der Option \"16 - Steuerfreibetrag\" eingegeben werden. Der "
     "Steuerfreibetrag ist dann allerdings als negativer Betrag einzugeben."});

const std::string umlagehinweis = zeilen(
    {"Die Umlagesätze für die Versorgungskassen", "können in der Menüzeile unter",
     "\"Vorgaben / Pensionsumlage\" für jedes", "Land und den Bund festgelegt werden.",
     "Die dort als Vorgabewerte hinterlegten Werte", "sind nicht korrekt und müssen noch angepasst werden.",
     "Das Programm nimmt nur eine Multiplikation", "der in der Spalte \"Z\" markierten Bruttobeträge",
     "mit dem Umlagesatz vor ohne spezielle Berechnungs-",
     "vorschriften zu beachten. Das Ergebnis kann deshalb", "nur für eine grobe Kalkulation dienen.",
     "Bitte beachten Sie deshalb die Satzung Ihre", "Versorgungskasse (Internetlink siehe unten).", "",
     "Zu Zeile 05 ", "Ab 2008 lautet die Berechnungsformel:", "((Endst. + St.Z) * 0,984 + FZ) * %"});

const std::string versorgungsaufwandhinweis = zeilen(
    {"Der hier berechnete Versorgungsaufwand", "hat Auswirkungen   n u r   auf den Arbeitgeberaufwand,",
     "der in der AG-Sicht (Schalter unter Zeile 47) und in der",
     "Kostenstellenübersicht (Icon Zeile 28) dargestellt wird."});

std::string mitumbruch(std::initializer_list<std::string_view> teile) {
    std::string text;
    for (std::string_view t : teile) {
        text += t;
        text += '\r';
    }
    return text;
}

const std::string mehrfachhinweis = zeilen({"",
                                            "Das SV-pflichtige Entgelt bei einem anderen Arbeitgeber",
                                            "wird vom Programm benötigt für",
                                            "",
                                            "- die Berechnung der SV-Beiträge in der Gleitzone",
                                            "",
                                            "- die Prüfung der KV-Pflicht (Schaltfläche in Zeile 37)",
                                            "",
                                            "- die Feststellung, ob es sich um das erste Beschäftigungs-",
                                            "   verhältnis handelt. Dies wird angenommen,",
                                            "   wenn der in Zeile 24 eingegebene Betrag niedriger ist ",
                                            "   als der Betrag in Zeile 23.",
                                            "   Nur für das 1. Beschäftigungsverhältnis steht ",
                                            "   der Freibetrag nach § 3 Nr. 56 EStG zu ",
                                            "   (siehe Lupe-Icon in Zeile 28).",
                                            "",
                                            "",
                                            "AG trägt alle SV-Beiträge:",
                                            "Bei Auszubildenden trägt der Arbeitgeber die",
                                            "Sozialversicherungsbeiträge allein,",
                                            "wenn die Geringverdienergrenze von 325 Euro",
                                            "nicht überschritten wird."});

const std::string jahrgangshinweis =
    "Von der Vollendung des 64. Lebensjahres bzw. vom Jahr des Versorgungsbeginns hängt der Prozentsatz ab, "
    "mit dem der Altersentlastungsbetrag und der Versorgungsfreibetrag berechnet werden. Beide Beträge "
    "werden "
    "von 2005 bis 2040 schrittweise bis auf Null abgeschmolzen. Je später also eine Person nach 1941 geboren "
    "ist, desto niedriger sind die Freibeträge und folglich höher die Steuern.";

} // namespace

std::string prozenttext(double prozent) {
    return zahlformatieren(prozent, "0.00");
}

std::string strukturausgleichhinweis(int dv) {
    if (!zwischen(dv, 10, 19)) return {};
    const char* kopf = (dv == 10 || dv == 18)   ? "Nach § 12 TVÜ-Bund erhalten aus dem BAT über-"
                       : (dv == 11 || dv == 19) ? "Nach § 12 TVÜ-Länder erhalten aus dem BAT über-"
                                                : "Nach § 12 TVÜ-VKA erhalten aus dem BAT über-";
    return zeilen(
        {kopf, "geleitete Beschäftigte in bestimmten Fällen für eine",
         "bestimmte Dauer einen Strukturausgleich. Er ist", "- n i c h t    dynamisch,",
         "- wird bei einer Höhergruppierung aufgezehrt,", "- unterliegt ggfl. der Teilzeitkürzung,",
         "- zählt nicht zur Basis für Leistungsentgelt,", "- kann einzelvertraglich abgefunden werden.", "",
         (dv == 11 || dv == 19) ? "Ab 2009 kann der Betrag des Strukturausgleichs"
                                : "Ab 2008 kann der Betrag des Strukturausgleichs",
         "in den Stammdaten hinterlegt werden und wird ", "dann in den Folgejahren fortgeführt.", "",
         "Wenn neben einem Strukturausgleich auch eine", "individuelle Endstufe zusteht, ist die Zeile 9 für",
         "die individuelle Entstufe zu verwenden und der",
         "Strukturausgleich ist in einer Zulagenzeile einzugeben."});
}

int titelobergrenzeermitteln(int gruppe, int jahr, int monat) {
    // Up to July 2016 and from August 2016, by pay-group option.
    static constexpr std::array<int, 23> bisjuli{4, 10, 7, 10, 4, 11, 3,  2, 5, 3, 9, 2,
                                                 2, 6,  3, 1,  1, 7,  11, 3, 2, 5, 5};
    static constexpr std::array<int, 24> abaugust{6, 8, 6, 8, 3, 2, 3, 4, 1, 4, 7, 2,
                                                  1, 4, 3, 1, 1, 6, 2, 3, 4, 6, 1, 4};
    const bool neu = jahr > 2016 || (jahr == 2016 && monat >= 7);
    if (gruppe < 0) return 9;
    if (neu)
        return gruppe < static_cast<int>(abaugust.size()) ? abaugust[static_cast<std::size_t>(gruppe)] : 9;
    return gruppe < static_cast<int>(bisjuli.size()) ? bisjuli[static_cast<std::size_t>(gruppe)] : 9;
}

std::optional<std::string> besoldungshinweis(const Monatsrechnung& m, int jahr) {
    const int land = m.zeilenauswahl[2];
    const int dv = m.zeilenauswahl[4];
    const int monat = m.zeilenauswahl[20];
    if (land == 14 && dv == 0 && (jahr > 2011 || (jahr == 2011 && monat >= 3)))
        return zeilen(
            {"Besoldungsneuregelung Sachsen-Anhalt ab 1.4.2011:", "Die Stufen wurden von 12 auf 8 reduziert.",
             "Die Stufen 1 bis 8 auf den Zeilen 01 bis 08 gelten für",
             "nach dem 31.3.2011 eingestellte Beamte.",
             "Die Stufen ab der Zeile 09 gelten für übergeleitete Beamte.",
             "Übergeleitete Beamte verbleiben in der Überleitungsstufe ",
             "bis zum Aufstiegszeitpunkt nach altem Recht (Zeile 6).",
             "\"Dann\" steigen sie in die unten speziell genannte Stufe auf.",
             "* = hier nicht dargestellte Aufstiegs-Besonderheit"});
    if (land == 7 && dv == 0 && jahr == 2014)
        return zeilen(
            {"Besoldungsneuregelung HESSEN ab 1.3.2014:", "Die Stufen wurden von 12 auf 8 reduziert",
             "und die Stufenlaufzeiten wurden verändert.",
             "Die Stufenzuordnung erfolgt i.d.R. zu der Stufe oder ",
             "Überleitungsstufe, die dem bisherigen Grundgehalt entspricht.",
             "In Programmzeile 6 ist das Datum für den Beginn", "der Stufe 1 erforderlichenfalls anzupassen.",
             "Für übergeleitete Beamte ist Programmzeile 6 nur mit", "\"Nächster Stufenaufstieg\" nutzbar.",
             "", "Alle Zulagen müssen im Programm auch neu eingestellt werden."});
    if (land == 7 && dv == 4 && jahr == 2014)
        return zeilen({"Besoldungsneuregelung   H E S S E N   ab 1.3.2014:",
                       "Die Stufen von R1 und R2 wurden von 15 auf 12 reduziert.",
                       "Deshalb ist im Programm im März 2014 die bei der Überleitung",
                       "erreichte Stufe manuell einzustellen.",
                       "In Programmzeile 6 ist das Datum für den Beginn",
                       "der Stufe 1 in jedem Fall nach der im Zuge der ",
                       "Überleitung erreichten Stufe neu zu bestimmen.",
                       "Die Stufenlaufzeit beginnt künftig bei neu ernannten",
                       "Richtern nicht mehr mit dem 21. Geburtstag,", "sondern mit der ersten Ernennung.",
                       "Wie bisher läuft jede Stufe 2 Jahre."});
    return std::nullopt;
}

std::vector<Webknopf> versorgungskassenknöpfe(int land) {
    struct Kasse {
        const char* name;
        const char* schlüssel; // "" = no target
    };
    struct Landeskassen {
        Kasse erste;
        Kasse zweite;
        Kasse dritte;
    };
    const Kasse rücklage{"Versorgungsrücklagegesetz des Bundes", "versorgungsruecklage"};
    const Kasse keine{"", ""};
    // Berlin and the federal service have no municipal fund of their own (the fund of
    // Baden-Württemberg is none of theirs): as Bremen and Hamburg, only the federal law.
    static const std::array<Landeskassen, 18> tabelle{{
        {{"Kommunaler Versorgungsverband Ba-Wü", "kvbw"}, keine, rücklage},
        {{"Bayerischer Versorgungsverband", "bvv"}, keine, rücklage},
        {keine, keine, rücklage},
        {keine, keine, rücklage},
        {{"Kommunaler Versorgungsverband Brandenburg", "kvbbg"}, keine, rücklage},
        {keine, keine, rücklage},
        {keine, keine, rücklage},
        {{"Versorgungskasse für die Beamten der Gemeinden", "vkgemeinden"},
         {"Beamtenversorgungskasse Kurhessen-Waldeck", "kurhessen"},
         {"Kommunalbeamten-Versorgungskasse Nassau", "nassau"}},
        {{"Kommunaler Versorgungsverband Meckl.-Vorp.", ""}, keine, rücklage},
        {{"Niedersächsische Versorgungskasse", "nvk"}, {"Versorgungskasse Oldenburg", "oldenburg"}, rücklage},
        {{"Rheinische Versorgungskassen", "rheinisch"},
         {"Westfälisch-Lippische Versorgungskasse", "wlvk"},
         rücklage},
        {{"Pfälzische Pensionsanstalt", "pfalz"}, keine, rücklage},
        {{"Ruhegehaltskasse Saarland", "saar"}, keine, rücklage},
        {{"Kommunaler Versorgungsverband Sachsen", "kvsachsen"}, keine, rücklage},
        {{"Pensionsfonds-ZuführungsVO Sachsen-Anhalt", "pzvosa"}, keine, rücklage},
        {{"Versorgungsausgleichskasse Schleswig-Holstein", ""}, keine, rücklage},
        {{"Kommunaler Versorgungsverband Thüringen", "kvthueringen"}, keine, rücklage},
        {keine, keine, rücklage},
    }};
    std::vector<Webknopf> knöpfe;
    const auto knopf = [](const Kasse& k) {
        return *k.schlüssel ? kastenknopf(k.name, k.schlüssel) : Webknopf{k.name, {}, {}};
    };
    if (land < 0 || land >= static_cast<int>(tabelle.size())) {
        knöpfe.push_back({});
        return knöpfe;
    }
    const Landeskassen& l = tabelle[static_cast<std::size_t>(land)];
    knöpfe.push_back(knopf(l.erste));
    if (*l.zweite.name) knöpfe.push_back(knopf(l.zweite));
    knöpfe.push_back(knopf(l.dritte));
    return knöpfe;
}

std::string kastenhinweis(int s, const Monatsrechnung& m, int jahr) {
    const int monat = m.zeilenauswahl[20];
    const int dv = m.zeilenauswahl[4];
    const int land = m.zeilenauswahl[2];
    switch (s) {
    case 0:
        return fallhinweis;
    case 1:
        return datumsartenhinweis(dv);
    case 2:
        return zeilen({"Diese Einstellung wirkt auf Tariftabellen, Sonderzahlungen,",
                       "Weihnachtsgeldquote, Krankenkasse, KV-Beitragssatz,",
                       "Beitragsbemessungsgrenzen und Kirchensteuersatz. "});
    case 3:
        return ehegattenhinweis(dv);
    case 5:
        if (zwischen(dv, 0, 7))
            // The numbers are those the lines show.
            return "Diese Einstellung wirkt auf Grundgehalt (08), Allg. Stellenzulage (09), Familienzuschlag "
                   "(10), Stundenvergütung (16), Urlaubsgeld bzw. Einmalzahlung (18).";
        return {};
    case 6:
        return titelhinweis();
    case 1006:
        return lehrerhinweis(dv);
    case 7:
        return stufenhinweis(m);
    case 8:
        return familienhinweis(dv);
    case 1008:
        return gruppenhinweis;
    case 9:
        if (dv == 26)
            return "Bei einem Verzicht auf Befreiung von der RV-Pflicht muß der Beschäftigte den "
                   "Differenzbetrag zum "
                   "vollen RV-Beitrag in Höhe von 7,5 % selbst tragen; dieser AN-Anteil wird in Zeile 39 "
                   "ausgewiesen.";
        return strukturausgleichhinweis(dv);
    case 10:
        return "Diese Einstellung wirkt nur auf diese Zeile (12).";
    case 11:
        return leistungshinweis(dv, land, jahr);
    case 15:
        return mehrarbeitshinweis;
    case 17:
        return urlaubsgeldhinweis(dv);
    case 18:
        if (zwischen(dv, 10, 21))
            return zeilen({"A C H T U N G", "Im TVöD und TV-L sind für die Jahressonderzahlung",
                           "keine Kinderzuschläge vorgesehen."});
        return {};
    case 19:
        return "Einmalige Zahlungen werden nicht auf Folgemonate übertragen. Die Steuern und SV-Beiträge "
               "werden "
               "gesondert berechnet.";
    case 21:
        return "Das Teizeitgehalt steht im gleichen Verhältnis zum Vollzeitgehalt wie der linke Betrag zum "
               "rechten "
               "Betrag.";
    case 22:
        return "Beim Bruchteilsgehalt (Pos. 1 und 2) werden die Abzüge vom Betrag in Zeile 22 berechnet und "
               "nach dem "
               "Verhältnis in Zeile 23 angesetzt. Bei den übrigen Einstellungen werden die Abzüge aus dem "
               "Betrag in "
               "Zeile 23 berechnet und voll angesetzt. ";
    case 1022:
        return altersteilzeithinweis(dv, land);
    case 23:
        return freibetragshinweis;
    case 24:
        return "Die Sachbezüge zählen zu den Arbeitgeberaufwendungen. Als solche werden sie folgendermaßen "
               "in die "
               "Berechnung der Abzüge einbezogen: Pos.1 Steuern, SV und ATV, Pos. 2 Steuern und SV, Pos 3 "
               "bis 9 nur "
               "Steuern.";
    case 25:
        return umlagehinweis;
    case 1025:
        return versorgungsaufwandhinweis;
    case 26:
        return mitumbruch({"01: bis 31.12.2004", "02: ab 1.7.2005 für alle KV-Versicherten",
                           "03: ab 1.1.2005 für Kinderlose über 23 Jahre", "04: 02 und 03 zusammen",
                           "05: für Korrekturen von 02", "06: für Korrekturen von 03",
                           "07: für Korrekturen von 04",
                           "08: nur wenn PV-Zusatzbeitrag außerhalb von Verdanto gezahlt wird"});
    case 27:
        return "Sie können die Personalkosten Ihres Amtes mit dem Icon in Zeile 28 nach Kostenstellen und "
               "Kostenarten "
               "gliedern, wenn Sie hier jeden Bediensteten mit einer Kostenstelle kennzeichnen. Näheres in "
               "der "
               "\"Bedienungsanleitung\". Die Kostenstellen können in der Menüzeile unter \"Texte\" in den "
               "Datensätzen 4801 bis 4920 umbenannt werden. Dort können die Bezeichnungen auch auf "
               "Folgejahre "
               "übertragen werden.";
    case 28:
        return "Diese Angabe wird für den ausdruckbaren Lohnsteuernachweises benötigt und hat keine anderen "
               "Wirkungen. ";
    case 29:
        return mehrfachhinweis;
    case 30:
        return "Ein LSt-Jahres-Ausgl. d. AG setzt voraus, daß alle Vormonate richtig eingestellt sind. "
               "Andernfalls "
               "ergeben sich unzutreffende Steuern im Dezember.";
    case 31:
        return jahrgangshinweis;
    case 34:
        return "Das Kindergeld wird im öffentlichen Dienst vom Dienstherrn zusammen mit dem Gehalt "
               "ausgezahlt, zählt "
               "aber nicht zu den Personalausgaben und unterliegt keinen Abzügen.";
    case 35:
        return zeilen(
            {"Aufgrund des Solidaritätszuschlagsgesetzes", "wird seit 1991 ein Solidaritätszuschlag erhoben.",
             "Die Höhe beträgt derzeit 5,5 % der Einkommen-", "steuer und damit auch der Lohnsteuer.", "",
             "Der Solidaritätszuschlag wurde eingeführt,", "um die Kosten der Wiedervereinigung zu",
             "finanzieren und insbesondere eine Angleichung", "der neuen Bundesländer an das Wirtschafts-",
             "niveau der alten Bundesländer zu schaffen.", "Er wird aber sowohl in West- als auch in",
             "Ostdeutschland erhoben. Das Aufkommen beträgt", "jährlich rund 10 Mrd. Euro. "});
    case 1035:
        return mitumbruch(
            {"Bei der Berechnung ist die Lohnsteuer unter", "Berücksichtigung der Kinderfreibeträge",
             "zugrunde zu legen. Da für Kinder primär ", "während des Jahres Kindergeld gezahlt wird",
             "und die Kinderfreibeträge erst bei der ", "Steuerveranlagung im Rahmen der Günstiger-",
             "prüfung eine Rolle spielen, ist für die", "Berechnung des Solidaritätszuschlags extra",
             "in einer Nebenrechnung die Lohnsteuer mit", "Kinderfreibeträgen zu berechnen.",
             "Dies erklärt, warum bei einer Änderung der", "Anzahl der Kinderfreibeträge sich die Lohn-",
             "steuer nicht ändert, wohl aber der Soli-Zuschlag.", ""});
    case 36:
        return mitumbruch(
            {"Bemessungsgrundlage ist die Lohnsteuer unter", "Berücksichtigung der Kinderfreibeträge.",
             "Da die Kinderfreibeträge bei der Lohnsteuer", "erst bei der Veranlagung im Zusammenhang",
             "mit der Kindergeld-Günstigerprüfung wirken,", "hat die Anzahl der Kinderfreibeträge zunächst",
             "keine Auswirkung auf die Lohnsteuer sondern nur",
             "auf die Kirchensteuer (und den Soli-Zuschlag).", "Der Kirchensteuersatz beträgt in Ba.-Wü. und",
             "Bayern 8 %, in allen anderen Bundesländern 9 %.", "Bei hohen Einkommen und entsprechend hoher ",
             "Steuerprogression ist die Kirchensteuer auf ", "einen Prozentsatz des st.pfl. Einkommens",
             "begrenzt (Kappungsatz 3 - 4 %). Die Kappung ", "wird nicht bei der Lohnsteuer, sondern nur bei",
             "der Einkommensteuer berücksichtigt."});
    case 1036:
        return mitumbruch({"Für die Pauschalversteuerung (z.B. der ZVK-Umlage)",
                           "gilt ein besonderer Steuersatz, der auf der kleinen",
                           "Schaltfläche in Zeile 36 angezeigt wird. ",
                           "Klicken Sie auf diese Schaltfläche, um diesen",
                           "Prozenzsatz anzupassen oder mehr darüber zu erfahren."});
    case 38: {
        const std::string grenze = gleitzonenende(jahr, monat);
        return zeilen({"01: bei Versicherungspflicht in der KV", "02: bei privater Krankenversicherung",
                       "03: Sonderfall Sachsen wg. Beibehaltung Buß- und Bettag",
                       "04: Sonderfall Sachsen wg. Beibehaltung Buß- und Bettag", "05: bei Beamten u.ä.",
                       "06: für Korrekturen", "07: für Korrekturen",
                       "08: bei einzigem Entgelt unter " + grenze + " Euro",
                       "09: bei mehreren Entgelten mit zusammen unter " + grenze + " Euro"});
    }
    case 1038:
        return "Zusatzbeitrag von Kinderlosen in Programmzeile 42";
    case 39:
        return zeilen({"01: bei Versicherungspflicht in der RV", "02: Beamte u.ä.",
                       "03: Minijob bis " + minijobgrenze(jahr) + " Euro",
                       "04: Minijob, AN stockt RV-Beitrag auf", "05: für Korrekturen",
                       "06: bei Versicherungsfreiheit", "07: bei Altersrentnern unter 65 J.",
                       "08: einziges Entgelt und in Gleitzone (" + gleitzone(jahr, monat) + ")",
                       "09: wie 08, AN stockt RV-Beitrag auf", "10: bei mehreren Entgelten in der Gleitzone",
                       "11: wie 10, AN stockt RV-Beitrag auf", "12: geplant"});
    case 40:
        return zeilen({"01: bei Versicherungspflicht in der AV", "02: für Korrekturen",
                       "03: Beamte, Praktikanten, Minijobber",
                       "04: einziges Entgelt und in Gleitzone (" + gleitzone(jahr, monat) + ")",
                       "05: bei mehreren Entgelten in der Gleitzone", "06: wenn AG den vollen Beitrag trägt",
                       "07: bei Altersrentnern über 65 J."});
    case 41:
        return zeilen({"Nach dem TV Altersversorgung (ATV) haben sich die",
                       "Beschäftigten mit einem bestimmten Prozentsatz des ",
                       "ZVK-pflichtigen Entgelts an der Umlage oder/und des", "Beitrags zu beteiligen. ",
                       "Bei Auswahl der obigen Zeile 2 wird der Prozentsatz",
                       "verwendet, der für die in Programmzeile 28 ",
                       "eingestellte Versorgungskasse hinterlegt ist. ",
                       "\"U\" = Beteiligung an Umlage (vorgelagerte Besteuerung)",
                       "\"K\" = Beteiligung am Kapitalbeitrag (nachgelagerte Best.)"});
    case 43:
        return "Sie können die Bezeichnung des Einbehalts auf Pos. 1 der Liste für den Bediensteten "
               "individuell mit "
               "Wirkung einheitlich für alle 12 Monate ändern. Klicken Sie dazu eine Zeile mit der rechten "
               "Maustaste "
               "an. Allgemeine Änderungen der Bezeichnungen auf den übrigen Positionen der Liste können "
               "unter "
               "\"Texte\" vorgenommen werden.";
    case 46:
        return zeilen(
            {"Durch Einstellung eines Bundeslandes in Zeile 2 wird die zugehörige AOK in Zeile 33 mit dem "
             "KV-Beitragssatz in Zeile 37 voreingestellt. Mit der Auswahl einer anderen Kasse in Zeile 33 "
             "wird "
             "auch der KV-Beitrag in Zeile 37 geändert. Krankenkassen-Namen und zugeordnete Beitragssätze "
             "können unter \"Vorgaben/KV-Beiträge\" angepaßt werden.",
             "",
             "Nur wenn \"36. KV-Beitrag lt. Eing.\" gewählt ist, kann in Zeile 37 der KV-Beitragssatz "
             "losgelöst von Zeile 33 eingestellt werden."});
    case 48:
        return "Auf den eingestellten Prozentsatz werden die dem Programm hinterlegten Tabellenwerte "
               "gekürzt. Damit "
               "können die in den Tarifverträgen zur sozialen Absicherung für die einzelnen "
               "Vergütungsgruppen "
               "unterschiedlich festgelegten Kürzungen eingegeben werden.";
    case 50:
        return mitumbruch(
            {"E I N S", "- Ledige, Geschiedene,", "- Verheiratete, die dauernd getrennt leben",
             "- Verwitwete, sofern nicht in Klasse III", "Z W E I",
             "Personen, denen ein Entlastungsbetrag für Alleinerziehende nach § 24b EStG zusteht.", "D R E I",
             "- Verheiratete Alleinverdiener", "- Verheiratete mit Ehegatte in Klasse V",
             "- Verwitwete im Jahr nach dem Tod des Gatten", "V I E R",
             "- Nicht dauernd getrennt lebende Verheiratete.",
             "Die gemeinsamen Freibeträge werden gespittet.",
             "Günstig, wenn jeder etwa gleich viel verdient."});
    case 1050:
        return zeilen({"F Ü N F", "- Nicht dauernd getrennt lebende Verheiratete.",
                       "Die gemeinsamen Freibeträge zählen beim Gatten.", "Günstig bei geringem Arbeitslohn.",
                       "S E C H S", "- Für zweites und weiteres Arbeitsverhältnis,",
                       "daher keine Freibeträge"});
    case 51:
        return zeilen(
            {"Die Betreuung, Erziehung und Ausbildung von", "Kindern wird durch Kindergeld   o d e r   ",
             "Steuerfreibeträge gefördert.", "Primär wird Kindergeld gezahlt. ",
             "Bei der Steuerveranlagung findet dann eine", "Günstigerprüfung statt.",
             "Die Freibeträge für Kinder (KFB) sind in § 32 EStG geregelt.",
             "Beiden Ehegatten stehen für ein Kind steuerfrei zu:",
             "- " + sächlichesexistenzminimum(jahr) + " Euro für das sächliche Existenzminimum",
             "- 2.640 Euro für Betreuung, Erziehung und Ausbildung",
             "Die Aufteilung des Gesamtfreibetrags von " + kinderfreibetragsumme(jahr) + " Euro",
             "auf die Steuerpflichtigen wird durch die Steuer-", "klassen und Kinderfreibeträge geregelt."});
    case 1051:
        return zeilen({"", "K F B  = Kinderfreibeträge", "",
                       "Die Kinderfreibeträge wirken sich zunächst nur auf die Höhe",
                       "des Solidaritätszuschlags und der Kirchensteuer aus.",
                       "Die Wirkung auf die Lohnsteuer ergibt sich erst im",
                       "Veranlagungsverfahren (siehe oben)."});
    case 52:
        return zeilen(
            {"01: bei Versicherungspflicht in der KV", "02: bei privater Krankenversicherung",
             "03: einziges Entgelt in der Gleitzone (" + gleitzone(jahr, monat) + ")", "04: Beamte u.ä.",
             "05: bis 2003 bei Minijobs", "06: ab 2004 bei Minijobs bis " + minijobgrenze(jahr) + " Euro",
             "       (bis 30.6.2006 11 %, danach 13 %)",
             "07: Beamter mit Minijob bis " + minijobgrenze(jahr) + " Euro",
             "08: für Korrekturen (AN-Anteil = AG-Anteil)", "09: für Korrekturen (AN-Anteil = AG-Anteil)",
             "10: bei mehreren Entgelten mit zusammen unter " + gleitzonenende(jahr, monat) + " Euro",
             "       (Nicht korrigierbarer Fehler: AN-Anteil = AG-Anteil)",
             "11/12: wenn kein Anspruch auf Krankengeld besteht",
             "            z.B. in der ATZ-Freizeitphase"});
    case 1052:
        return "Zusatzbeitrag zur Krankenvers. in Programmzeile 42";
    case 53:
        return "Die Einstellung in Zeile 2 bestimmt die AOK in Zeile 34 und dies bestimmt den Beitragssatz "
               "in Zeile 39. "
               "In Zeile 39 kann der Beitragssatz nur dann dauerhaft geändert werden, wenn zuvor in Zeile 34 "
               "die "
               "Einstellung >KV-Beitrag lt. Eingabe in Zeile 39< gewählt worden ist.";
    default:
        return {};
    }
}

std::string kastenadresse(const std::string& schlüssel) {
    // Only addresses that are known to be right are configured; a button without one says so.
    struct Eintrag {
        const char* schlüssel;
        const char* adresse;
    };
    static constexpr std::array<Eintrag, 3> adressen{{
        {"kvbw", "https://www.kvbw.de/"},
        {"bvv", "https://www.versorgungskammer.de/"},
        // The federal law portal files the act under its juris abbreviation VersRücklG.
        {"versorgungsruecklage", "https://www.gesetze-im-internet.de/versr_cklg/"},
    }};
    for (const Eintrag& e : adressen)
        if (schlüssel == e.schlüssel) return e.adresse;
    return {};
}

Webknopf kastenknopf(std::string beschriftung, const std::string& schlüssel) {
    struct Herausgeberseite {
        const char* schlüssel;
        Linkanfrage seite;
    };
    // Link code "111": the publisher's manual folder, ".htm" added; "010": a path below its root.
    static const std::array<Herausgeberseite, 3> seiten{{
        {"handbuch51", {"111", "51", 0}},
        {"handbuch163", {"111", "163", 0}},
        {"pzvosa", {"010", "Pensionsfondsgesetz/PZVO-SA.htm", 0}},
    }};
    for (const Herausgeberseite& h : seiten)
        if (schlüssel == h.schlüssel) return {std::move(beschriftung), {}, h.seite};
    return {std::move(beschriftung), kastenadresse(schlüssel), {}};
}

} // namespace verdanto
