#include "dialog/ueberweisungsliste.h"

#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "casefiles/monatssatz.h"
#include "casefiles/stammsatz.h"
#include "lines/zeilenlisten.h"

#include <array>

namespace verdanto {

namespace {

constexpr int auszahlungszeile = 45; // the payout of the month, line 45's value

std::string betrag(std::int64_t cent) {
    return zahlformatieren(Waehrung::voncent(cent), "###,##0.00");
}

Überweisungszeile zeilebilden(const Überweisungsfall& f, bool beamte, int monat, int jahr,
                              const std::string& monatsname) {
    Überweisungszeile z;
    z.name = f.name;
    const std::string_view iban = trimmen(f.iban);
    const std::string_view bic = trimmen(f.bic);
    z.konto = std::string(iban.size() > 20 ? iban : trimmen(f.kontonummer));
    z.bank = std::string(bic.size() > 10 ? bic : trimmen(f.bankleitzahl));
    z.netto = betrag(f.netto);
    z.fälligkeit = beamte ? "1." + std::to_string(monat) + "." + std::to_string(jahr) : monatsname;
    return z;
}

Überweisungsteil teilbilden(const std::vector<Überweisungsfall>& fälle, bool beamte, int monat, int jahr,
                            const std::string& monatsname) {
    Überweisungsteil t;
    t.überschrift = beamte ? "B E S O L D U N G" : "E N T G E L T E";
    for (const Überweisungsfall& f : fälle) {
        if (f.netto <= 0 || (f.dienstverhältnis < 10) != beamte) continue;
        t.zeilen.push_back(zeilebilden(f, beamte, monat, jahr, monatsname));
        t.summe += f.netto;
    }
    t.summentext = "Gesamtsumme für " + monatsname + " " + std::to_string(jahr);
    t.summenbetrag = betrag(t.summe);
    return t;
}

} // namespace

std::vector<Überweisungsfall> überweisungsfälleholen(const Jahresdateien& dateien, int monat, int fallanzahl,
                                                     const std::vector<std::string>& fallnamen) {
    std::vector<Überweisungsfall> fälle;
    if (monat < 1 || monat > 12) return fälle;
    const auto& monatsdatei = dateien.monatsdateien[static_cast<std::size_t>(monat - 1)];
    fälle.reserve(static_cast<std::size_t>(std::max(fallanzahl, 0)));
    for (int k = 1; k <= fallanzahl; ++k) {
        Überweisungsfall f;
        if (static_cast<std::size_t>(k) <= fallnamen.size())
            f.name = fallnamen[static_cast<std::size_t>(k - 1)];
        // Records of their own; one beyond the end of a file reads as zeros (not paid, no account).
        if (monatsdatei) {
            const auto m = satzholen<Monatssatz>(*monatsdatei, k);
            f.netto = m.werte[auszahlungszeile];
            f.dienstverhältnis = m.auswahlelement(4);
        }
        if (dateien.stammdatei) {
            const auto s = satzholen<Stammsatz>(*dateien.stammdatei, k);
            f.iban = s.iban.str();
            f.kontonummer = s.kontonummer.str();
            f.bic = s.bic.str();
            f.bankleitzahl = s.bankleitzahl.str();
        }
        fälle.push_back(std::move(f));
    }
    return fälle;
}

Überweisungsliste überweisungslistebilden(const std::vector<Überweisungsfall>& fälle, int monat, int jahr,
                                          const std::string& monatsname) {
    Überweisungsliste l;
    l.titel = "Überweisungsliste für den Monat " + monatsname + " " + std::to_string(jahr) + " in EURO";
    l.besoldung = teilbilden(fälle, true, monat, jahr, monatsname);
    l.entgelte = teilbilden(fälle, false, monat, jahr, monatsname);
    return l;
}

std::vector<std::array<std::string, 5>> überweisungsraster(const Überweisungsliste& l) {
    std::vector<std::array<std::string, 5>> r;
    r.push_back({"Name des Bediensteten", "Konto / IBAN", "BLZ / BIC", "Nettogehalt", "Fälligkeit"});
    for (const Überweisungsteil* t : {&l.besoldung, &l.entgelte}) {
        if (t == &l.entgelte) r.push_back({});
        r.push_back({t->überschrift, "", "", "", ""});
        for (const Überweisungszeile& z : t->zeilen)
            r.push_back({z.name, z.konto, z.bank, z.netto, z.fälligkeit});
        r.push_back({t->summentext, "", "", t->summenbetrag, ""});
    }
    return r;
}

Überweisungsliste überweisungslisteholen(const Programmzustand& z) {
    const int monat = z.rechnung.zeilenauswahl[20] + 1;
    std::array<std::string, 13> namen;
    monatsnamenfüllen(namen);
    const std::string monatsname =
        monat >= 1 && monat <= 12 ? std::string(trimmen(namen[static_cast<std::size_t>(monat - 1)])) : "";
    return überweisungslistebilden(
        überweisungsfälleholen(z.dateien, monat, z.stand.fallanzahl, z.stand.fallnamen), monat,
        z.stand.arbeitsjahr, monatsname);
}

} // namespace verdanto
