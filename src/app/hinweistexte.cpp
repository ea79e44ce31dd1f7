#include "app/hinweistexte.h"

#include "basis/auswahl.h"

#include "basis/zahltext.h"
#include "casefiles/monatsrechnung.h"
#include "lines/ergebnisanzeige.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <map>

namespace verdanto {

namespace {

std::string zweistellig(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

bool eines(int wert, std::initializer_list<int> werte) {
    for (int w : werte)
        if (w == wert) return true;
    return false;
}

const char* const stufenhinweis =
    "\"-\" Monate = Stufenverkürzung bei überdurchschnittl. Leistung; \"+\" Monate = "
    "Stufenverlängerung bei schlechter Leistung.";

std::optional<std::string> nachverhältnis(int zeile, int r) {
    switch (zeile) {
    case 1:
        if (r < 5 || r == 8 || r == 9 || zwischen(r, 28, 36))
            return "Im benachbarten Datumsfeld können Sie den Beginn der Stufenlaufzeit für die Bestimmung "
                   "der "
                   "Grundgehaltsstufe in Zeile 8 eingeben.";
        if (eines(r, {6, 7, 20, 21})) return "Keine Auswahlbox.";
        if (zwischen(r, 10, 19) || zwischen(r, 22, 24))
            return "Ausgehend vom benachbarten Datum wird die Entgeltstufe in Programmzeile 8 bei "
                   "durchschnittlicher "
                   "Leistung berechnet.";
        if (zwischen(r, 25, 27))
            return "Ändert die Bezeichnung des Datums im benachbarten Datumsfeld. Das Datum dient nur der "
                   "Information "
                   "und wird bei keiner Berechnung verwendet.";
        return std::nullopt;
    case 3:
        if (zwischen(r, 0, 7))
            return "Bestimmt die Höhe der familienbezogenen Anteile im Familienzuschlag in Zeile 10, insbes. "
                   "bei "
                   "Teilzeit.";
        if (r == 8 || r == 9)
            return "Bestimmt die Höhe der familienbezogenen Anteile im Ortszuschlag in Zeile 10, insbes. bei "
                   "Teilzeit.";
        if (zwischen(r, 10, 24)) return std::string(stufenhinweis);
        if (zwischen(r, 25, 27))
            return "Beschäftigungsdienststelle. 1. Zeile der Auswahlbox editierbar nach Klick mit rechter "
                   "Maustaste.";
        return std::nullopt;
    case 4:
        if (r <= 27)
            return "Wählt die Art des Dienstverhältnisses und füllt die nachfolgenden Zeilen mit den "
                   "entsprechenden "
                   "Vorgaben.";
        return "FEHLANZEIGE = Das für diesen Personalfall bisher gewählte Dienstverhältnis wird ab 2013 "
               "nicht mehr "
               "unterstützt.";
    case 5:
        if (eines(r, {5, 20, 21, 25, 26, 27, 36, 37})) return std::string();
        if (zwischen(r, 0, 4) || zwischen(r, 6, 8))
            return "Wählt die Besoldungsgruppe aus und schlägt in Zeile 5 eine Amtsbezeichnung vor.";
        if (r == 9)
            return "Wählt die Vergütungsgruppe aus und schlägt in Zeile 5 eine Dienstbezeichnung vor.";
        if (zwischen(r, 10, 19) || zwischen(r, 22, 24))
            return "Wählt die Entgeltgruppe aus und schlägt in Zeile 5 eine Dienstbezeichnung vor.";
        return std::nullopt;
    case 7:
        if (zwischen(r, 0, 9)) return "Legt die Altersstufe fest, unabhängig von der Vorgabe in Zeile 6.";
        if (zwischen(r, 10, 25)) return "Legt die Entgeltstufe fest, unabhängig von der Vorgabe in Zeile 6.";
        if (r == 26 || r == 27) return std::string();
        return std::nullopt;
    case 8:
        if (zwischen(r, 0, 7))
            return "Bestimmt den Familienzuschlag aufgrund der Familienverhältnisse und der Einstellung in "
                   "Zeile 7.";
        if (r == 8 || r == 9) return std::string();
        if (zwischen(r, 10, 24))
            return "Zeigt den besitzstandsgesicherten Ortszuschlag aus der TVöD-Überleitung an. Änderung nur "
                   "in den "
                   "Stammdaten.";
        return std::nullopt;
    case 9:
        if (zwischen(r, 0, 5) || zwischen(r, 8, 27))
            return "Wechselt zwischen der Vorgabe des Betrags durch das Programm und der manuellen "
                   "Eingabemöglichkeit.";
        return std::nullopt;
    case 11:
        if (zwischen(r, 0, 4) || r == 8 || r == 9)
            return "Leistungsbelohnung durch vorzeitigen Aufstieg in den Altersstufen - oder das Gegenteil.";
        if (zwischen(r, 10, 19)) return "Für prozentual oder betragsmäßig festgelegte Leistungszulagen.";
        if (zwischen(r, 5, 7) || zwischen(r, 20, 27)) return std::string();
        return std::nullopt;
    case 17:
        if (zwischen(r, 0, 9) || zwischen(r, 25, 37))
            return "Wechselt zwischen manuellen Eingabe des Urlaubsgelds und Einsteuerung durch das "
                   "Programm.";
        if (zwischen(r, 10, 24)) return "Im TVöD gibt es kein Urlaubsgeld.";
        return std::nullopt;
    case 19:
        if (zwischen(r, 10, 21)) return "(n20) Für Einmalzahlungen.";
        if (zwischen(r, 0, 9) || r > 21) return std::string();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<std::string> zeile25erklärung(int w) {
    switch (w) {
    case 0:
        return "Gesamtumlagesatz = AG-Anteil + AN-Anteil   o h n e   steuerfreien Sanierungszuschuß des AG.";
    case 1:
        return "Berechnet die Umlage zur Pensionskasse für Beamte und weist diese bei den "
               "Arbeitgeberaufwendungen aus. "
               "Sonst keine Auswirkungen.";
    case 2:
        return "Umlage des AG an kapitalgedeckten ATV-Pensionsfonds bis 4 % des Entgelts: steuer- und "
               "sv-beitragsfrei, Ausweisung nur beim AG-Aufwand.";
    case 3:
        return "Manuelle Eingabe des Versorgungsaufwands. Er wird nur als AG-Aufwand ausgewiesen.";
    case 4:
        return "Bei Beamten ist Maßstab für die Versorgungsumlage die Besoldung im Juli. Formel: 12 * "
               "(Grundgehalt + "
               "Familienzuschlag + Allg. Zulage) * Teilzeitfaktor ";
    default:
        if (w >= 5)
            return "Auswahl der Zusatzversorgungskasse. Die hinterlegten Umlagesätze können nur unter "
                   "VORGABEN / "
                   "VBL-ZVK-ATV verändert werden.";
        return std::nullopt;
    }
}

const std::map<int, std::string>& festeerklärungen() {
    static const std::map<int, std::string> texte = {
        {0, "(n01) Bestimmt, welche der gespeicherten Berechnungen angezeigt werden soll. Ermöglicht das "
            "Hinzufügen "
            "einer Berechnung."},
        {2, "Stellt nachfolgende Zeilen mit landesspezifischen Funktionen (Tariftabelle, Krankenkasse, "
            "Kirchensteuersatz u.a.) entsprechend ein."},
        {6, "(n05) Listet die Dienstbezeichnungen zur Auswahl auf. Die Auswahl hat derzeit noch keine "
            "Wirkung auf die "
            "Berechnung."},
        {10, "Wählt die Höhe der VWL aus."},
        // The split lines: the buttons beside them choose, the line's own shows the choice.
        {33,
         "Lohnsteuerklasse und Kinderfreibeträge werden mit den beiden Schaltflächen dieser Zeile gewählt."},
        {37, "Art und Satz des KV-Beitrags werden mit den beiden Schaltflächen dieser Zeile gewählt."},
        {49, ""},
        {15, "Verwenden Sie zur Berechnung der Mehrarbeitsvergütung und der Zeitzuschläge den Assistenten A "
             "oder B "
             "(z.B. A für Angestellte, B für Beamte)."},
        {16, "Verwenden Sie zur Berechnung der Mehrarbeitsvergütung und der Zeitzuschläge den Assistenten A "
             "oder B "
             "(z.B. A für Angestellte, B für Beamte)."},
        {18, ""},
        {20, "Der Monat ergibt sich aus der Einstellung in der Schaltfläche \"Zeitraum\"."},
        {22, "Schaltet zur Berechnung des Altersteilzeitgehalts um. Ermöglicht auf Pos. 2 die Berechnung "
             "gekürzter "
             "Ruhegehälter."},
        {23,
         "Einstellungen \"Freibetrag\", \"Zurechnungsbetrag\", \"Versorgungsbezüge\" für die Berechnung der "
         "Steuern."},
        {24, "(n25) Die Sachbezüge werden in die Berechnung der Abzüge einbezogen. "},
        {26, "Vom Beschäftigten allein zu tragende SV-Beiträge. Die SV-Beiträge in Zeile 37 und 38 werden je "
             "zur Hälfte "
             "von AG und AN getragen."},
        {27, "(n28) Weist dem Bediensteten eine Kostenstelle zu. Dies ermöglicht mit nebenstehendem Icon "
             "eine nach "
             "Kostenstellen gegliederte Kostenübersicht."},
        {28, "Wählt das Bekenntnis für den Lohnsteuernachweis."},
        {29, "Erforderlich bei mehreren Arbeitsverhältnissen für die Berechnung der SV-Beiträge in der "
             "Gleitzone und für "
             "die Versteuerung der ZVK-Umlage."},
        {30, "Schaltet den Lohnsteuer-Jahresausgleich des Arbeitgebers im Dezember ein und aus."},
        {31, "Schaltet den Altersfreibetrag für die Lohnsteuerberechnung ein bzw. aus."},
        {32, "Voreinstellung für die Berechnung der Abzüge."},
        {34, "Angabe der Kinderzahl, für die Kindergeld zu zahlen ist."},
        {35, "Ermöglicht die Umstellung auf manuelle Eingabe."},
        {36, "Ermöglicht die Umstellung auf manuelle Eingabe."},
        {38, "Legt die Art der Berechnung des PV-Beitrags fest."},
        {39, "Legt die Art der Berechnung des RV-Beitrags fest."},
        {40, "Legt die Art der Berechnung des AV-Beitrags fest."},
        {41, "Legt den vom AN zu tragenden Anteil an der ATV-Umlage (U) bzw. am Kapitalbeitrag (K) fest."},
        {45, "Bei \"AUSZAHLUNG\" werden die Beträge in den Feldern 43 bis 46 in die Summe einbezogen, bei "
             "\"NETTOGEHALT\" nicht."},
        {46, "Wählt eine Krankenkassen und gibt deren KV-Beitragssatz in Zeile 37 vor."},
        {47, "(n26) Bis zum eingegebenen Betrag bleibt das Bruttogehalt von allen Abzügen (ATV, SV, Steuern) "
             "verschont; "
             "z.B. bei nebenberufl. Übungsleitern, Pflegekräften u.ä."},
        {48,
         "Legt einen Prozentsatz fest, um den die dem Programm hinterlegten Tabellen für den betreffenden "
         "Bediensteten gekürzt werden."},
        {51,
         "Wählt die Zahl der Kinderfreibeträge (KFB) für die Berechnung der Steuern in Zeile 34, 35, 36."},
        {53, "Wählt den KV-Beitragssatz der Kasse in Zeile 33 für den Beitrag in Zeile 37."},
        {50, "Wählt die Lohnsteuerklasse für die Berechnung der Steuern in Zeile 34, 35, 36. A68 öffnet die "
             "Auswahl der "
             "KFB"},
        {52, "Bestimmt die Art des KV-Beitragssatz der Kasse in Zeile 33. A74 öffnet die Auswahl des "
             "Beitragssatzes."},
    };
    return texte;
}

} // namespace

std::string monatshinweis(int monat, const std::string& beschriftung, int arbeitsjahr) {
    if (monat == 12)
        return " m13 Ruft das Jahresgehalt auf. Da alle Änderungen einem Monat zuzuordnen sind, können in "
               "diesem "
               "Zustand keine Einstellungen geändert werden.";
    return " m" + zweistellig(monat + 1) + " Ruft die Berechnung für den Monat " + beschriftung + " " +
           std::to_string(arbeitsjahr) + " auf.";
}

std::string jahreshinweis(int index, const std::string& beschriftung) {
    return "  j" + zweistellig(index + 8) + " Ruft die entsprechende Berechnung des Jahres " + beschriftung +
           " auf, falls vorhanden.";
}

std::string ebenenhinweis() {
    return "  INFO, PLAN und REAL sind voneinander völlig getrennte Speicherbereiche. Das Programm verfügt "
           "in jedem "
           "dieser Bereiche über alle Funktionen.   ";
}

std::optional<std::string> kopierhinweis(int index) {
    static const std::array<const char*, 6> texte = {
        "  Kopiert von der Bearbeitungsebene INFO nach PLAN, und zwar immer den gesamten Personalfall von "
        "Januar bis "
        "Dezember.",
        "  Kopiert von der Bearbeitungsebene PLAN nach REAL, und zwar immer den gesamten Personalfall von "
        "Januar bis "
        "Dezember.",
        "  Kopiert von der Bearbeitungsebene PLAN nach INFO, und zwar immer den gesamten Personalfall von "
        "Januar bis "
        "Dezember.",
        "  Kopiert von der Bearbeitungsebene REAL nach PLAN, und zwar immer den gesamten Personalfall von "
        "Januar bis "
        "Dezember.",
        "  Kopiert von der Bearbeitungsebene INFO nach REAL und läßt PLAN unverändert. Kopiert wird der "
        "gesamte "
        "Personalfall von Jan. bis Dez.",
        "  Kopiert von der Bearbeitungsebene REAL nach INFO und läßt PLAN unverändert. Kopiert wird der "
        "gesamte "
        "Personalfall von Jan. bis Dez.",
    };
    if (index < 0 || index > 5) return std::nullopt;
    return std::string(texte[static_cast<std::size_t>(index)]);
}

std::string realsperrtext() {
    return "REAL ist gesperrt. Rein- und Rauskopieren von und zu PLAN funktioniert. Entsperrung in der "
           "Menüzeile unter "
           "Daten/Arbeitgeberdaten";
}

std::optional<std::string> bereichshinweis(int index, int r) {
    switch (index) {
    case 0:
        return "Auswahl des Bediensteten";
    case 1:
        return "  Merkmale des Dienstverhältnisses";
    case 2:
        if (zwischen(r, 0, 7)) return "  Hauptbestandteile der Besoldung";
        if (r == 8 || r == 9 || zwischen(r, 28, 32)) return "  Hauptbestandteile der Vergütung";
        if (zwischen(r, 10, 27) || r == 36 || r == 37) return "  Hauptbestandteile des Entgelts";
        if (zwischen(r, 33, 35)) return "  Hauptbestandteile des Lohnes";
        return std::nullopt;
    case 3:
        return "  Bei der Auswahl der laufenden Zulagen hilft der Zulagenassistent.";
    case 4:
        return "  Die Einstellungen in Zeilen 18 bis 20 gelten ausnahmsweise nur für den Monat, in dem sie "
               "eingegeben "
               "werden.";
    case 5:
        return "  Es werden immer 3 Bruttobeträge ausgewiesen: Vollzeit-, Teilzeit- und Bruchteilsgehalt. "
               "Weitergerechnet wird aber nur mit dem Betrag in Zeile 23.";
    case 6:
        return "  Auch im Bereich der Abzüge führt jede Einstellungsänderung zu einer kompletten "
               "Neuberechnung vom lfd. "
               "Monat bis zum Jahresende.";
    case 7:
        return "  Kontrollieren Sie das steuerpflichtige Einkommen mit dem Lupe-Icon in Zeile 34.";
    case 8:
        return "  Kontrollieren Sie das sozialversicherungspflichtige Entgelt mit dem Lupe-Icon in jeder "
               "Zeile.";
    case 9:
        return "  Unter \"Einbehalte\" mindern negative Beträge das Nettoeinkommen, positive Beträge erhöhen "
               "es. ";
    case 10:
        return "  Ausgangswert für die Berechnung der Zeile 47 ist immer der Betrag in Zeile 23.     ";
    case 11:
        return "  Vorschlag: INFO = \"Spielwiese\", PLAN = Planungsbereich, REAL = tatsächliche "
               "Gehaltsberechnungen.";
    case 12:
        return "  Alle Einstellungsänderungen gelten ab dem hier eingestellten Monat bis zum Jahresende. "
               "Ausnahme: Zeile "
               "18 bis 20 gelten nur für den betr. Monat. ";
    default:
        return std::nullopt;
    }
}

std::string bereichsbeschriftung(int index) {
    static const std::array<const char*, 14> texte = {"Berechnung des Gehalts für",
                                                      "Dienstverhältnis",
                                                      "Grundbezahlung",
                                                      "",
                                                      "Sonstige Bezüge",
                                                      "Bruttogehalt",
                                                      "Vorgaben für die Gehaltsabzüge",
                                                      "Steuern",
                                                      "Sozialversicherungsbeiträge",
                                                      "Sonstige Abzüge (-), sonstige Zahlungen (+)",
                                                      "",
                                                      "Arbeitsebenen",
                                                      "",
                                                      ""};
    if (index < 0 || index > 13) return {};
    return texte[static_cast<std::size_t>(index)];
}

std::optional<std::string> elementhinweis(const std::string& name) {
    static const std::map<std::string, std::string> texte = {
        {"Tip", "  Der Mauszeiger zeigt hier zu jedem Bildschirmelement eine kurze Erläuterung an. Weitere "
                "Hilfen durch "
                "Anklicken der Zeilennummern, §§ oder \"Handbuch\"."},
        {"Label11", "  Art des Entgelts: L = Leistungsentgelt, N = normales Entgelt"},
        {"Label6", "  Spaltenüberschrift ohne Funktion. L steht für Lohnsteuerpflicht."},
        {"Label8", "Spaltenüberschrift ohne Funktion. S steht für Sozialversicherungspflicht."},
        {"Label4", "  Spaltenüberschrift ohne Funktion. Z steht für ATV-pflichtig."},
        {"Label5", "Spaltenüberschrift ohne Funktion. W steht für Weihnachtsgeld."},
        {"Label9", "  Spaltenüberschrift ohne Funktion. T steht für Teilzeitgehalt."},
        {"SSPanel1", "  Rechte Seite = Nettoseite"},
        {"SSPanel2", "  LinkeSeite = Bruttoseite."},
        {"SSPanel7",
         " f22 Memofeld: Hier können Sie einen Betrag eintragen, den Sie nicht vergessen möchten."},
        {"CheckNr63",
         "Die Steuerfreibetrag ist abzuwählen, wenn der Freibetrag nach § 3 Nr. 63 EStG nicht für den "
         "ZVK-Beitragsanteil des Beschäftigten sondern für eine Entgeltumwandlung (Riestervertrag) gelten "
         "soll."},
        {"Soldat",
         " 05 Bei aktivierter Checkbox werden die für Soldaten festgelegten Stufenlaufzeiten verwendet."},
        {"nichtkürzen",
         "Bei \"X\" werden die Freibeträge für Steuer und ZVK sowie die Beitragsbemessungsgrenzen im "
         "Verhältnis der Tagesangaben gekürzt. "},
    };
    auto it = texte.find(name);
    if (it == texte.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> zeilenerklärung(int zeile, const Monatsrechnung& m) {
    const int r = m.zeilenauswahl[4];
    if (auto text = nachverhältnis(zeile, r)) return text;
    if (zeile >= 12 && zeile <= 14)
        return "(n" + std::to_string(zeile + 1) + ") Bei der Auswahl der Zulagen hilft ein Zulagenassistent.";
    if (zeile >= 42 && zeile <= 44)
        return "(n" + std::to_string(zeile + 2) +
               ") Wählt unter den Bezeichnungen für den Einbehalt aus. Ab Pos. 25 erfolgt pauschale "
               "Versteuerung durch "
               "den AG.";
    if (zeile == 21) {
        const int w = m.zeilenauswahl[21];
        if (zwischen(w, 0, 2))
            return "Läßt die Einstellung der Teilzeit nach Stunden, Prozentsätzen und sonstigen Anteilen zu.";
        if (w == 3)
            return " Bei \"Ruhegehalt\" wird der Betrag in Zeile 23 bei der Berechnung der Steuern als "
                   "Versorgungsbezug "
                   "behandelt.";
        return std::nullopt;
    }
    if (zeile == 25) return zeile25erklärung(m.zeilenauswahl[25]);
    const auto& feste = festeerklärungen();
    if (zeile == 22 && aufstockungfehlt(m)) return feste.at(22) + " " + aufstockungfehlttext;
    auto it = feste.find(zeile);
    if (it == feste.end()) return std::nullopt;
    return it->second;
}

std::string auswahlhinweis(int zeile, const std::string& nummer, const std::string& erklärung) {
    switch (zeile) {
    case 29:
        return " a24. " + erklärung;
    case 50:
        return " a34. " + erklärung;
    case 51:
        return " a68. " + erklärung;
    case 52:
        return " a37. " + erklärung;
    case 53:
        return " a74. " + erklärung;
    case 48:
        return "  5. " + erklärung;
    default:
        return " a" + nummer + ". " + erklärung;
    }
}

std::string hilfehinweis(const std::string& nummer) {
    return " h" + nummer + ". Öffnet die Hilfe zur Funktion der Zeile " + nummer + ".";
}

std::string paragraphenhinweis(int zeile, const std::string& beschriftung, const std::string& nummer, int r) {
    std::string text = " v" + beschriftung;
    if (zeile == 0) return text + ". Damit beginnt der Export der Daten des Monatsgehalts nach Excel.";
    if (zeile == 2) return text + ". Damit wird zum Bundes- bzw. Landesbeamtengesetz im Internet verlinkt.";
    if (zeile == 4 && r < 6)
        return text + ". Damit wird zum Bundes- bzw. Landesbesoldungsgesetz im Internet verlinkt.";
    return text + ". Öffnet die für Zeile " + nummer + " anzuwendenden Vorschriften.";
}

std::optional<std::string> betragshinweis(int feld, const std::string& nummer, bool eingabe) {
    switch (feld) {
    case 5:
        return "  Der Stundensatz stammt aus der Tariftabelle für die in Zeile 5 eingestellte Gehaltsgruppe. "
               "Der Betrag "
               "kann unter \"Tarife\" allgemein geändert werden.";
    case 15:
    case 16:
        return " e" + std::to_string(feld + 1) +
               " Bitte benutzen Sie zur Eingabe der Mehrarbeitsvergütung und der Zeitzuschläge den "
               "Assistenten A oder "
               "B (z.B. A für Angestellte, B für Beamte).";
    case 25:
        return " e27. Prozentsatz der Umlage zur ATV-Betriebsrente (AG- und AN-Anteil zusammen). Einstellung "
               "unter "
               "ABZÜGE / VBL-ZVK-ATV.";
    case 42:
    case 43:
    case 44:
        return " e" + nummer +
               ". Der Betrag ist manuell einzugeben und zwar ein Einbehalt als negativer Betrag.";
    case 45:
        return " e" + nummer + ". Der Betrag wird vom Programm berechnet nach der Vorgabe in Zeile 47.";
    case 50:
        return " e27. Prozentsatz des Kapitalbeitrags zur ATV-Betriebstente (AG- und AN-Anteil zusammen). "
               "Einstellung "
               "unter ABZÜGE / VBL-ZVK-ATV.";
    case 51:
        return "  4. Prozentsatz, um den die aus Tabellen entnommenen Werte verändert werden; "
               "lt-Eingabe-Beträge bleiben "
               "unverändert!";
    case 53:
        return std::string(stufenhinweis);
    case 57:
        return "Faktor für die Verteilung der Steuern auf die beiden Ehegatten bei Steuerklasse IV. "
               "Faktorberechnung auf "
               "https://www.bmf-steuerrechner.de";
    case 58:
        // The share lowers the wage tax: it is no mere note.
        return "Steuerlich abzugsfähiger Anteil am Beitrag zur privaten Krankenversicherung (als positive "
               "Zahl einzugeben). Er mindert die Lohnsteuer.";
    case 59:
        return "Steuerlich abzugsfähiger Anteil am Beitrag zur privaten Pflegeversicherung (als positive "
               "Zahl einzugeben). Er mindert die Lohnsteuer.";
    default:
        break;
    }
    // The hours and days of the part-time lines have hints of their own.
    static const std::array<const char*, 4> teilzeitfelder = {
        "Regelmäßige wöchentliche Arbeitszeit eines Vollbeschäftigten in Stunden.",
        "Vereinbarte wöchentliche Arbeitszeit des Beschäftigten in Stunden.",
        "Tage, nach denen der Monat bezahlt wird (ein ganzer Monat).", "Davon bezahlte Tage des Monats."};
    if (feld >= 0 && feld <= 3)
        return " e0" + std::to_string(feld) + " " + teilzeitfelder[static_cast<std::size_t>(feld)];
    if (feld < 7 || feld > 45) return std::nullopt;
    const std::string erklärung = eingabe
                                      ? "Der Betrag ist manuell einzugeben, entweder mit der Tastatur oder "
                                        "mit dem Taschenrechner (aufrufbar "
                                        "mit Klick auf Währungsfeld)."
                                      : "Der Betrag wird vom Programm aufgrund der Einstellung in Zeile " +
                                            nummer + " berechnet. Für eine manuelle Eingabe ist in Zeile " +
                                            nummer + " \"lt. Eingabe\" einzustellen.";
    return " e" + nummer + ". " + erklärung;
}

std::string prozenthinweis(Waehrung faktor) {
    return "  Der Faktor " + allgemeintext(faktor * 100) +
           " % wirkt auf die Zeilen 08 bis 10, sofern ihr Währungsfeld weiß ist. Er kann mit einem Klick auf "
           "die "
           "Schaltfläche geändert werden.";
}

std::optional<std::string> anteilhinweis(const std::string& name, const std::string& beschriftung) {
    if (name == "sspanel10")
        return "  Der Anteil der Steuern (Lohnsteuer, Soli und Kirchensteuer) am Bruttogehalt in Zeile 23: " +
               beschriftung;
    if (name == "SSPanel11")
        return "  Anteil der Sozialversicherungsbeiträge (Zeile 37 bis 40) am Bruttogehalt in Zeile 23: " +
               beschriftung;
    if (name == "SSPanel12")
        return std::string(
            "  Anteil des Nettogehalts am Bruttogehalt in Zeile 23. Die Beträge in den Zeilen 43 "
            "bis 46 werden dabei nicht berücksichtigt.");
    return std::nullopt;
}

std::optional<std::string> zeile23text(int option, bool jahr) {
    switch (option) {
    case 0:
        return jahr ? "Jährl. Steuerfreibetrag" : "Monatl. Steuerfreibetrag";
    case 1:
        return jahr ? "Jährl. Hinzurechnungsbetrag" : "Monatl. Hinzurechnungsbetrag";
    case 2:
        return "davon Versorgungsbezüge";
    default:
        return std::nullopt;
    }
}

} // namespace verdanto
