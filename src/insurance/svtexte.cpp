/*
 * Looks up the German explanation behind an info image, joins its lines into one message string,
 * and builds the duration captions and the window title. svinfo picks the text by image name and,
 * for one image, by a kind number; svinfotext then turns the lines of such an Svinfo into the
 * message body, while the title stays separate. The functions depend on their arguments alone and
 * change no shared state, so they can be called in any order.
 */
#include "insurance/svtexte.h"

namespace verdanto {

namespace {

const std::string lstkarte = "Individuelle Wahl der Lohnsteuerklasse";

// Two image names lead to this text, so it is built in one place and both show the same wording.
Svinfo klassenwahl() {
    return {lstkarte,
            {"Die Versteuerung muß individuell über eine Lohnsteuerkarte erfolgen.",
             "Die hier beispielhaft angezeigte Lohnsteuerklasse ist dafür",
             "nicht maßgebend. Bitte prüfen Sie separat, welche Lohnsteuerklasse",
             "bei Ihren personlichen Verhältnissen am günstigsten ist."}};
}

} // namespace

// Names are compared exactly, including case, one after the other. The kind number matters for
// "LSTinfo" alone, and with the default 0 that name finds no text.
Svinfo svinfo(const std::string& bild, int lstinfoart) {
    if (bild == "Image1")
        return {
            "Jugendarbeitsschutz",
            {"Kind i.S.d. Jugendarbeitsschutzgesetzes ist,", "wer noch keine 15 Jahre alt ist (früher 14).",
             "Damit wird das Kinderarbeitsverbot ausgeweitet.",
             "Kinder über 13 Jahren dürfen jedoch leichte und ", "für sie geeignete Arbeit ausführen, z.B.",
             "- Zeitungen austragen,", "- Haushaltsdienstleistungen", "- Botengänge,",
             "- Betreuungsleistungen für ältere Menschen,", "- Nachhilfe,", "- Babysitting.",
             "Die Dauer darf jedoch zwei Stunden pro Tag ", "und fünf Tage pro Woche nicht überschreiten. ",
             "Es ist weiterhin verboten, Kinder vor der Schule und",
             "zwischen 18 und 8 Uhr zu beschäftigen."}};
    if (bild == "KBCheckB0")
        return {"Voraussetzung: Nicht regelmäßig",
                {"Regelmäßig wird eine Beschäftigung ausgeübt,",
                 "wenn sie von vornherein auf ständige Wiederholung gerichtet ist",
                 "und über einen längeren Zeitraum (über ein Jahr hinaus)", "ausgeübt werden soll.",
                 "Eine Regelmäßigkeit liegt auch vor, wenn ein Rahmenarbeitsvertrag",
                 "(mit Arbeitseinsätzen bis zu 50 Tagen) für länger als 12 Monate",
                 "vereinbart wird oder zwischen zwei einjährigen Rahmenarbeitsverträgen",
                 "eine Pause von weniger als zwei Monaten liegt."}};
    if (bild == "KBCheckB2")
        return {
            "Voraussetzung bei mehr als 400 €/450 €: Nicht berufsmäßig",
            {"Berufsmäßigkeit in diesem Sinne liegt z.B. vor:", "- zwischen Schule und Dauerbeschäftigung,",
             "- zwischen Studiumsabschluß und Eintritt ins Berufsleben,",
             "- während einer gesetzlichen Dienstpflicht,", "- während der Elternzeit,",
             "- während eines unbezahlten Urlaubs,", "- während des Bezugs von Arbeitslosengeld /-hilfe",
             "- während der Registrierung als Arbeitssuchender.", "",
             "Berufsmäßigkeit in diesem Sinne liegt z.B. nicht vor:", "- zwischen Schule und Studium,",
             "- zwischen Schule und Wehrdienst,", "- neben einer soz.vers.pflichtigen Hauptbeschäftigung",
             "- während des Bezugs von Vorruhestandsgeld.",
             "- nach dem Ausscheiden a.d. Berufsleben (Hausfrau, Rentner)."}};
    // Kind 2 is what steuerzeileentscheiden sets together with a tax class for a mini-job column,
    // so "LSTinfo" then explains the same choice as "Lstkurz".
    if (bild == "Lstkurz" || (bild == "LSTinfo" && lstinfoart == 2)) return klassenwahl();
    if (bild == "LSTinfo" && lstinfoart == 1)
        return {"Versteuerung über Lohnsteuerkarte?",
                {"Wenn Sie keinen Ehegatten mit steuerpflichtigem Einkommen",
                 "und kein sonstiges steuerpflichtiges Einkommen haben,",
                 "können Sie die 2%-ige Steuerbelastung des Arbeitgebers vermeiden,",
                 "indem Sie ihm individuelle Versteuerung über Lohnsteuerkarte anbieten."}};
    // Title and lines are both empty here, so a caller can test the title, and svinfotext gives an
    // empty string.
    return {};
}

std::string svinfotext(const Svinfo& info) {
    std::string text;
    for (std::size_t i = 0; i < info.zeilen.size(); ++i) {
        // The separator goes before each line except the first, so the text has no trailing
        // carriage return. A blank line shows as two returns in a row: "a", "", "b" becomes a,
        // return, return, b.
        if (i > 0) text += '\r';
        text += info.zeilen[i];
    }
    return text;
}

std::array<std::string, 3> svkurzdauertexte(int arbeitsjahr) {
    // 2014 still takes this branch, 2015 the next. The wide gap inside the second caption is part
    // of the returned string.
    if (arbeitsjahr < 2015)
        return {"a)  nicht länger als 2 Monate", "b)  nicht länger als                  50 Arbeitstage.",
                "c)  länger als a) oder b)"};
    return {"a)  nicht länger als 3 Monate", "b)  nicht länger als 70 Arbeitstage.",
            "c)  länger als a) oder b)"};
}

std::string svfenstertitel(const std::string& fallname) {
    // The name as its 35-character field holds it, trailing blanks included.
    std::size_t zeichen = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are skipped.
    // "Müller" has 7 bytes but counts as 6, and so gets 29 blanks.
    for (const char c : fallname)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++zeichen;
    // A name of 35 characters or more passes unchanged and is not cut. The test also keeps the
    // unsigned subtraction from wrapping round to a huge blank count.
    const std::string name = zeichen < 35 ? fallname + std::string(35 - zeichen, ' ') : fallname;
    return "Bestimmung der Sozialversicherungspflicht für " + name;
}

} // namespace verdanto
