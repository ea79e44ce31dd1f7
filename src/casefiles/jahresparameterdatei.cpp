#include "casefiles/jahresparameterdatei.h"

#include "casefiles/dateipfade.h"
#include "casefiles/jahresvorgaben.h"
#include "casefiles/jasozavorgaben.h"
#include "casefiles/sonderzahlungvorgaben.h"

#include <algorithm>
#include <limits>

namespace verdanto {

namespace {

// Defaults written into files of the user area at their opening: all of them or none (one
// operation), so that a cut start never leaves a file that only looks filled; the next opening
// finds it as empty as before and fills it.
template <class Schreiben>
void vorgabenanlegen(const Arbeitsstand& stand, Jahresdateien& dateien, const std::string& was,
                     Schreiben schreiben) {
    if (!dateien.journal->aktiv()) dateien.journal->ordnersetzen(stand.userpfad());
    dateien.journalverbinden();
    const Journalvorgang vorgang(dateien.journal.get(), was);
    schreiben();
}

} // namespace

namespace {

// A stored rate is a 16-bit integer; a working value outside that range is clamped.
std::int16_t sechzehnbit(Waehrung wert) {
    try {
        return wert.cint();
    } catch (const Ueberlauf&) {
        return wert.vorzeichen() < 0 ? std::numeric_limits<std::int16_t>::min()
                                     : std::numeric_limits<std::int16_t>::max();
    }
}

std::int64_t festkomma(float wert) {
    try {
        return Waehrung::vonfloat(wert).roh();
    } catch (const Ueberlauf&) {
        return 0;
    }
}

std::int32_t ganzzahl(std::int64_t roh) {
    try {
        return Waehrung::vonroh(roh).clng();
    } catch (const Ueberlauf&) {
        return 0;
    }
}

std::int16_t insolvenzumlagedesjahres(int jahr) {
    if (jahr <= programmjahr1) return 120;
    if (jahr == programmjahr2) return 90;
    return 60;
}

} // namespace

void jahresparameterspeichern(Jahresparameter& p, Satzdatei& vorgaben, int jahr) {
    Vorgabensatz& v = p.aktvorgabensatz;
    for (int ebene = 0; ebene < Vorgabensatz::ebenen; ++ebene) {
        for (int monat = 0; monat < 12; ++monat) {
            for (int kasse = 0; kasse < Vorgabensatz::kassen; ++kasse) {
                v.kassensätze.at(Vorgabensatz::kassenindex(kasse, monat, ebene)) =
                    sechzehnbit(p.kassensatz(ebene, monat, kasse));
            }
        }
    }
    v.svsätze = {p.pvsatz.roh(), p.rvsatz.roh(), p.avsatz.roh()};
    v.exportwert1 = p.exportwert1;
    v.exporttabelle1 = p.exporttabelle1;
    v.exporttabelle2 = p.exporttabelle2;
    v.exporttabelle3 = p.exporttabelle3;
    std::copy(p.exporttabelle4.begin(), p.exporttabelle4.end(), v.exporttabelle4.begin());
    v.exporttabelle4[18] = p.exportwert4;
    const std::array<float, 12> grenzen = {p.bbgkv[0],
                                           p.bbgkv[1],
                                           p.bbgpv[0],
                                           p.bbgpv[1],
                                           p.bbgrv[0],
                                           p.bbgrv[1],
                                           p.bbgalv[0],
                                           p.bbgalv[1],
                                           0.0f,
                                           0.0f,
                                           p.geringverdienergrenze[0],
                                           p.geringverdienergrenze[1]};
    for (std::size_t i = 0; i < grenzen.size(); ++i)
        v.grenzwerte[i] = festkomma(grenzen[i]);
    v.grenzwerte[8] = Waehrung::vonganz(p.zusatzumlagegrenzen[0]).roh();
    v.grenzwerte[9] = Waehrung::vonganz(p.zusatzumlagegrenzen[1]).roh();
    v.zvkschalter = p.zvk.grenzenwahl;
    v.sanierungsgeld = p.zvk.sanierungsgeld.roh();
    v.zvkwert = p.zvk.umlagesatz.roh();
    v.zusatzbeitragsatz = p.zusatzbeitragsatz;
    v.pvkinderlosensatz = p.pvkinderlosensatz;
    for (std::size_t i = 0; i < v.sonderzahlungsprozente.size(); ++i) {
        v.sonderzahlungsprozente[i] = p.sonderzahlungsprozente[i].roh();
    }
    v.zuschlagsvorgaben = p.zuschlagsvorgaben;
    v.zuschlagsvorgabemarken = p.zuschlagsvorgabemarken;
    v.beamtenfaktor = p.beamtenfaktor.roh();
    v.beamtenfaktormonat = p.beamtenfaktormonat.roh();
    v.tariffaktor = p.tariffaktor.roh();
    v.tariffaktormonat = p.tariffaktormonat.roh();
    if (p.atzvorgabeprozent >= 70) v.atzvorgabe = p.atzvorgabeprozent - 70;
    if (p.atzprozent >= 70) v.atzfall = p.atzprozent - 70;
    v.farben = p.farbtabelle;
    p.insolvenzumlage = insolvenzumlagedesjahres(jahr);
    v.insolvenzumlage = p.insolvenzumlage;
    satzablegen(vorgaben, jahressatznummer(jahr), v);
}

void jahresparameterspeichern(const Arbeitsstand& stand, Jahresdateien& dateien, Jahresparameter& p) {
    jahresparameterspeichern(p, dateien.vorgaben(), stand.arbeitsjahr);
}

void farbenübernehmen(Jahresparameter& p) {
    p.aktvorgabensatz.farben = p.farbtabelle;
}

void sonderzahlungvorgabenschreiben(Satzdatei& datei, int jahr) {
    for (int land : sonderzahlungslaender) {
        satzablegen(datei, sonderzahlungssatznummer(jahr, land), sonderzahlungvorgabe(jahr, land));
    }
}

void sonderzahlungvorgabeneintragen(Jahresdateien& dateien, int jahr) {
    dateien.journalverbinden();
    const Journalvorgang vorgang(
        dateien.journal.get(), "Das Eintragen der Vorgabewerte der Sonderzahlungen " + std::to_string(jahr));
    sonderzahlungvorgabenschreiben(dateien.sonderzahlung(), jahr);
}

void jasozavorgabenschreiben(Satzdatei& datei, Jahressonderzahlungssatz& puffer, int jahr) {
    for (int gruppe = 1; gruppe <= jasozagruppen; ++gruppe) {
        if (jasozavorgabenerzeugen(puffer, jahr, gruppe)) {
            satzablegen(datei, jasozasatznummer(jahr, gruppe), puffer);
        }
    }
}

void jahresparametervorgeben(Arbeitsstand& stand, Jahresdateien& dateien, Jahresparameter& p,
                             std::optional<int> abjahr) {
    const int gemerktesjahr = stand.arbeitsjahr;
    Vorgabensatz& v = p.aktvorgabensatz;
    for (int jahr = programmjahr1; jahr <= programmjahr5; ++jahr) {
        stand.arbeitsjahr = jahr;
        svjahreswertevorgeben(p, jahr);
        p.beamtenfaktor = Waehrung::vonganz(1);
        p.beamtenfaktormonat = Waehrung{};
        p.tariffaktor = Waehrung::vonganz(1);
        p.tariffaktormonat = Waehrung{};
        p.exportwert1 = 0;
        p.exportwert4 = -1;
        kassensätzevorgeben(p, jahr);
        farbvorschlagladen(p.farbtabelle, jahr - programmjahr1);
        sonderzahlungsprozentevorgeben(p);
        zuschlagsvorgabensetzen(p, 0);
        zuschlagsvorgabensetzen(p, 1);
        zvkjahresvorgabensetzen(p, jahr);
        kindergeldsetzen(v, jahr);
        p.atzvorgabeprozent = 83;
        p.atzprozent = 83;
        zeilenkennungenvorgeben(v);
        einbehaltkennungenvorgeben(v);
        wochenstundenvorgeben(v, jahr);
        pensionsumlagevorgeben(v);
        p.insolvenzumlage = insolvenzumlagedesjahres(jahr);
        if (jahr >= abjahr.value_or(programmjahr1)) jahresparameterspeichern(p, dateien.vorgaben(), jahr);
    }
    if (!abjahr) {
        for (int jahr = programmjahr1; jahr <= programmjahr5; ++jahr) {
            sonderzahlungvorgabenschreiben(dateien.sonderzahlung(), jahr);
        }
        for (int jahr = programmjahr1; jahr <= programmjahr5; ++jahr) {
            jasozavorgabenschreiben(dateien.jasoza(), p.aktjahressonderzahlungssatz, jahr);
        }
    }
    stand.arbeitsjahr = istprogrammjahr(gemerktesjahr) ? gemerktesjahr : programmjahr4;
}

void jahresparameterladen(Arbeitsstand& stand, Jahresdateien& dateien, Jahresparameter& p) {
    const auto vorhanden = static_cast<std::int64_t>(dateien.vorgaben().satzanzahl());
    if (vorhanden < programmjahranzahl) {
        // A short or empty file keeps its records; only the years it lacks get their defaults.
        vorgabenanlegen(stand, dateien, "Das Anlegen der Jahresvorgaben", [&] {
            jahresparametervorgeben(stand, dateien, p, programmjahr1 + static_cast<int>(vorhanden));
        });
    }
    // The special-payment tables may have been edited: they get defaults only when they hold no
    // record themselves, never because another file was damaged.
    if (dateien.sonderzahlung().satzanzahl() == 0) {
        vorgabenanlegen(stand, dateien, "Das Anlegen der Vorgabewerte der Sonderzahlungen", [&] {
            for (int jahr = programmjahr1; jahr <= programmjahr5; ++jahr)
                sonderzahlungvorgabenschreiben(dateien.sonderzahlung(), jahr);
        });
    } else {
        // The records of several years change together or not at all.
        vorgabenanlegen(stand, dateien, "Die Berichtigung der Sonderzahlungsvorgaben",
                        [&] { sonderzahlungvorgabenberichtigen(dateien.sonderzahlung()); });
    }
    if (dateien.jasoza().satzanzahl() == 0) {
        vorgabenanlegen(stand, dateien, "Das Anlegen der Vorgabewerte der Jahressonderzahlung", [&] {
            for (int jahr = programmjahr1; jahr <= programmjahr5; ++jahr)
                jasozavorgabenschreiben(dateien.jasoza(), p.aktjahressonderzahlungssatz, jahr);
        });
    } else {
        vorgabenanlegen(stand, dateien, "Die Berichtigung der Vorgabewerte der Jahressonderzahlung",
                        [&] { jasozavorgabenberichtigen(dateien.jasoza()); });
    }
    dateien.vorgabendatei.reset();
    dateien.vorgabendatei.emplace(
        userdateiöffnen(stand, dateiname::jahresparameter, Vorgabensatz::satzlaenge));
    dateien.journalverbinden();
    p.aktvorgabensatz = satzholen<Vorgabensatz>(*dateien.vorgabendatei, jahressatznummer(stand.arbeitsjahr));
    const Vorgabensatz& v = p.aktvorgabensatz;

    for (int ebene = 0; ebene < Vorgabensatz::ebenen; ++ebene) {
        for (int monat = 0; monat < 12; ++monat) {
            for (int kasse = 0; kasse < Vorgabensatz::kassen; ++kasse) {
                p.kassensatz(ebene, monat, kasse) =
                    Waehrung::vonganz(v.kassensätze.at(Vorgabensatz::kassenindex(kasse, monat, ebene)));
            }
        }
    }
    p.pvsatz = Waehrung::vonroh(v.svsätze[0]);
    p.rvsatz = Waehrung::vonroh(v.svsätze[1]);
    p.avsatz = Waehrung::vonroh(v.svsätze[2]);
    auto alsfloat = [](std::int64_t roh) { return Waehrung::vonroh(roh).alsfloat(); };
    p.bbgkv = {alsfloat(v.grenzwerte[0]), alsfloat(v.grenzwerte[1])};
    p.bbgpv = {alsfloat(v.grenzwerte[2]), alsfloat(v.grenzwerte[3])};
    p.bbgrv = {alsfloat(v.grenzwerte[4]), alsfloat(v.grenzwerte[5])};
    p.bbgalv = {alsfloat(v.grenzwerte[6]), alsfloat(v.grenzwerte[7])};
    p.zusatzumlagegrenzen = {ganzzahl(v.grenzwerte[8]), ganzzahl(v.grenzwerte[9])};
    p.geringverdienergrenze = {alsfloat(v.grenzwerte[10]), alsfloat(v.grenzwerte[11])};
    p.exportwert1 = v.exportwert1;
    p.exporttabelle1 = v.exporttabelle1;
    p.exporttabelle2 = v.exporttabelle2;
    p.exporttabelle3 = v.exporttabelle3;
    std::copy_n(v.exporttabelle4.begin(), p.exporttabelle4.size(), p.exporttabelle4.begin());
    p.exportwert4 = v.exporttabelle4[18];

    p.zvkjahreswerte = v.zvkjahreswerte;
    zvkfallvorgabensetzen(p, stand.arbeitsjahr);
    p.zvkschaltergeladen = v.zvkschalter;
    p.zvksanierungsgeldgeladen = Waehrung::vonroh(v.sanierungsgeld);

    // Written as "not at most 1" so that a damaged value (NaN) takes the fallback too.
    p.zusatzbeitragsatz = !(v.zusatzbeitragsatz <= 1.0f) ? 0.9f : v.zusatzbeitragsatz;
    p.pvkinderlosensatz = !(v.pvkinderlosensatz <= 1.0f) ? 0.25f : v.pvkinderlosensatz;

    for (std::size_t i = 0; i < v.sonderzahlungsprozente.size(); ++i) {
        p.sonderzahlungsprozente[i] = Waehrung::vonroh(v.sonderzahlungsprozente[i]);
    }
    // Rows 19 and 20 of the supplement defaults are stored but not read back.
    for (std::size_t i = 0; i < 38; ++i) {
        p.zuschlagsvorgaben[i] = v.zuschlagsvorgaben[i];
        p.zuschlagsvorgabemarken[i] = v.zuschlagsvorgabemarken[i];
    }
    p.beamtenfaktor = Waehrung::vonroh(v.beamtenfaktor);
    p.beamtenfaktormonat = Waehrung::vonroh(v.beamtenfaktormonat);
    p.tariffaktor = Waehrung::vonroh(v.tariffaktor);
    p.tariffaktormonat = Waehrung::vonroh(v.tariffaktormonat);
    p.atzvorgabeprozent =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{v.atzvorgabe} + 70, 0, 100000));
    p.atzprozent = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{v.atzfall} + 70, 0, 100000));
    p.insolvenzumlage = v.insolvenzumlage;
    p.farbtabelle = v.farben;
    p.kindergeldsummen[0] = 0;
    std::copy(v.kindergeldsummen.begin(), v.kindergeldsummen.end(), p.kindergeldsummen.begin() + 1);
    std::copy(v.pensionsumlagesätze.begin(), v.pensionsumlagesätze.end(), p.pensionsumlagesätze.begin());
    p.pensionsumlagesätze[18] = p.pensionsumlagesätze[3];
}

void kassenvorgabenschreiben(Satzdatei& kassendatei) {
    for (int jahr = programmjahr1; jahr <= programmjahr5; ++jahr) {
        const std::int64_t basis = std::int64_t{jahr - programmjahr1} * 40;
        for (int code = 5; code <= 39; ++code)
            satzablegen(kassendatei, basis + code, kassenvorgabe(jahr, code));
    }
}

void kassensatzübernehmen(Kassentabellen& k, int code, const Kassensatz& satz) {
    const auto i = static_cast<std::size_t>(code - 5);
    k.grenzenwahl.at(i) = satz.grenzenwahl;
    k.eigengrenzen.at(i) = Waehrung::vonroh(satz.eigengrenze);
    k.steuermodelle.at(i) = satz.steuermodell;
    k.svevregeln.at(i) = satz.svevregel;
    k.umlagesätze.at(i) = satz.umlagesatz;
    k.ananteile.at(i) = satz.ananteil;
    k.sanierungsgelder.at(i) = satz.sanierungsgeld;
    k.kapitalsätze.at(static_cast<std::size_t>(code)) = satz.kapitalsatz;
    k.kapitalananteile.at(i) = satz.kapitalananteil;
}

void kassendateiöffnen(const Arbeitsstand& stand, Jahresdateien& dateien, Jahresparameter& p) {
    dateien.kassendatei.reset();
    dateien.kassendatei.emplace(userdateiöffnen(stand, dateiname::kassen, Kassensatz::satzlaenge));
    Satzdatei& datei = *dateien.kassendatei;
    if (datei.satzanzahl() == 0)
        vorgabenanlegen(stand, dateien, "Das Anlegen der Vorgabewerte der Zusatzversorgungskassen",
                        [&] { kassenvorgabenschreiben(datei); });
    dateien.journalverbinden();
    const std::int64_t basis = std::int64_t{stand.arbeitsjahr - programmjahr1} * 40;
    Kassentabellen& k = p.kassen;
    for (int code = 5; code <= 39; ++code)
        kassensatzübernehmen(k, code, satzholen<Kassensatz>(datei, basis + code));
    k.grenzenwahl[35] = 0;
    k.eigengrenzen[35] = Waehrung{};
    k.steuermodelle[35] = 0;
    k.svevregeln[35] = 0;
    k.umlagesätze[35] = 0;
    k.ananteile[35] = 0;
    k.sanierungsgelder[35] = 0;
    k.kapitalsätze[40] = 0;
    k.kapitalananteile[35] = 0;
}

void kirchensteuerladen(const Arbeitsstand& stand, Jahresdateien& dateien, Jahresparameter& p) {
    dateien.kirchensteuerdatei.reset();
    dateien.kirchensteuerdatei.emplace(
        userdateiöffnen(stand, dateiname::kirchensteuer, Kirchensteuervorgabe::satzlaenge));
    Satzdatei& datei = *dateien.kirchensteuerdatei;
    if (datei.satzanzahl() == 0) {
        vorgabenanlegen(stand, dateien, "Das Anlegen der Vorgabewerte der Kirchensteuer", [&] {
            for (int satz = 1; satz <= programmjahranzahl; ++satz) {
                kirchensteuervorgabesetzen(p.aktkirchensteuervorgabe, satz);
                satzablegen(datei, satz, p.aktkirchensteuervorgabe);
            }
        });
    }
    dateien.journalverbinden();
    p.aktkirchensteuervorgabe = satzholen<Kirchensteuervorgabe>(datei, jahressatznummer(stand.arbeitsjahr));
    for (int land = 0; land <= 16; ++land) {
        for (int spalte = 0; spalte <= 3; ++spalte) {
            p.kirchensteuertabelle[static_cast<std::size_t>(land)][static_cast<std::size_t>(spalte)] =
                p.aktkirchensteuervorgabe.wert(land, spalte);
        }
    }
}

} // namespace verdanto
