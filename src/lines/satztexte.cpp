#include "lines/satztexte.h"

#include "basis/zahltext.h"
#include "lines/programmzeilen.h"
#include "tariffs/textkatalog.h"

namespace verdanto {

namespace {

std::string t(const Jahresdateien::Datei& k, int nummer) {
    return texteintrag(k, nummer);
}

void pflegeversicherung(Optionsliste& l, const Jahresdateien::Datei& k, Waehrung pv) {
    const std::string p = satztext(pv);
    const Pflegeanteile sachsen = pvsachsenanteile(pv);
    l.setzen(0, t(k, 3696) + " " + p + " % / 2");
    l.setzen(1, "AG-Zuschuss priv. PV " + p + " % / 2");
    l.setzen(2, t(k, 3698) + " " + satztext(sachsen.arbeitnehmer) + " % von " + p);
    l.setzen(3, t(k, 3699) + " " + satztext(sachsen.arbeitgeber) + " % von " + p);
    l.setzen(4, t(k, 3700));
    l.setzen(5, t(k, 3701));
    l.setzen(6, t(k, 3702));
    l.setzen(7, "PV-Gleitzonenbeitrag");
    l.setzen(8, "PV-Gleitzonenbeitrag lt.Eing.");
    l.setzen(9, "AG-Zusch.freiw.ges.PV  " + p + " % / 2");
}

void rentenversicherung(Optionsliste& l, const Jahresdateien::Datei& k, Waehrung rv) {
    const std::string r = satztext(rv);
    l.setzen(0, t(k, 3703) + " " + r + " % / 2");
    l.setzen(1, t(k, 3704));
    l.setzen(2, "RV. AN=0%, AG=15%");
    l.setzen(3, t(k, 3706) + satztext(rv - Waehrung::vonganz(15)) + " %, AG = 15 %");
    l.setzen(4, t(k, 3707));
    l.setzen(5, "Rentenvers. AG-Zuschuß " + r + " % / 2");
    l.setzen(6, "Rentenvers. AN=0 / AG=" + r + " % / 2");
    l.texte(7, {"RV-Gleitzonenbeitrag", "RV-Gleitzonenbeitrag aufgestockt", "RV-Gleitzonenbeitrag lt. Eing.",
                "RV-Gleitz.-Beitrag aufgestockt lt.E.", "Haushaltsscheckverfahren",
                "freiw.versichert gesetzl. Rentenv.", "freiw.vers. berufsständ.Vers.Einr."});
}

void arbeitslosenversicherung(Optionsliste& l, const Jahresdateien::Datei& k, Waehrung avhalb) {
    const std::string a = satztext(avhalb * 2);
    l.setzen(1, t(k, 3709));
    l.setzen(2, t(k, 3710));
    l.setzen(3, "AV-Gleitzonenbeitrag");
    l.setzen(4, "AV-Gleitzonenbeitrag lt. Eingabe");
    l.setzen(6, "AV, AN = 0 %, AG = " + satztext(avhalb) + " %");
    // avtextsetzen: the entries that name the full rate.
    l.setzen(0, "Arbeitslosenvers. " + a + " % / 2");
    l.setzen(5, "AV, AN = 0 %, AG = " + a + " %");
}

} // namespace

std::string satztext(Waehrung prozent) {
    return allgemeintext(prozent);
}

Pflegeanteile pvsachsenanteile(Waehrung pvvoll) {
    const Waehrung halb = pvvoll / 2;
    const Waehrung zuschlag = Waehrung::vonroh(Waehrung::einheit / 2);
    return {halb + zuschlag, halb - zuschlag};
}

void avfreiheitbenennen(Auswahllisten& listen, int dienstverhältnis, const Jahresdateien::Datei& k) {
    const bool beamter = (dienstverhältnis >= 0 && dienstverhältnis <= 5) || dienstverhältnis == 7;
    listen[40].setzen(2, beamter ? "Keine AV (Beamte versicherungsfrei)" : t(k, 3710));
}

void svlistentextesetzen(Auswahllisten& listen, const Jahresdateien::Datei& k, const Jahresparameter& p) {
    pflegeversicherung(listen[38], k, p.pvsatz * 2);
    rentenversicherung(listen[39], k, p.rvsatz * 2);
    arbeitslosenversicherung(listen[40], k, p.avsatz);
}

} // namespace verdanto
