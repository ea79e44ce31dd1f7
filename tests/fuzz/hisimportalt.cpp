// Reading a case import file of the older layout "HIS bis 2006" into a plan.
// Oracle (importorakel.h): no crash and no undefined behaviour; a refusal or a sound plan; the same
// bytes give the same plan. Besides, of the older layout: no record reaches the master record's U1,
// U2 or vested amounts (fields 84 to 86 are ignored, field 14 is no vested amount), and a step date
// that a record sets lies in 1950..2006 unless its month was corrected (then "01.01." and the year).

#include "importorakel.h"

using namespace verdanto;
using namespace verdanto::fuzz::importprüfung;

namespace {

// "01.MM.JJJJ": January of any year after a corrected month, otherwise a month 01..12 of 1950..2006.
bool stufendatumrichtig(const std::string& d) {
    if (d.size() != 10 || !d.starts_with("01.") || d[5] != '.') return false;
    const std::string mm = d.substr(3, 2);
    const std::string jjjj = d.substr(6);
    if (!ziffern(mm) || !ziffern(jjjj)) return false;
    if (mm == "01") return true;
    const int jahr = std::stoi(jjjj);
    return mm <= "12" && jahr >= 1950 && jahr <= 2006;
}

void altprüfen(const Importergebnis& e, const Importvorgabe& v) {
    if (e.abweisung) return;
    for (const Importfall& f : e.plan.fälle) {
        FUZZPRÜFEN(f.stamm.u1pflicht == v.stammvorlage.u1pflicht);
        FUZZPRÜFEN(f.stamm.u2pflicht == v.stammvorlage.u2pflicht);
        FUZZPRÜFEN(f.stamm.besitzstände == v.stammvorlage.besitzstände);
        for (const Importsatz& s : f.sätze)
            if (s.satz.dienstalterdatum != v.monatsvorlage.dienstalterdatum)
                FUZZPRÜFEN(stufendatumrichtig(s.satz.dienstalterdatum));
    }
}

} // namespace

FUZZZIEL(fuzz_hisimportalt) {
    for (const int einfügen : {1, importhöchstfall - 1}) {
        Importvorgabe v;
        v.layout = &hislayout2006();
        v.einfügen = einfügen;
        v.arbeitsjahr = 2019;
        v.monatsvorlage.dienstalterdatum = std::string(Monatssatz::datumlänge, ' ');
        v.stammvorlage.u1pflicht = -1;
        v.stammvorlage.besitzstände[1] = 4711;
        const Importergebnis e = hisimportlesen(eingabe, v);
        planprüfen(e, *v.layout, einfügen, eingabe);
        altprüfen(e, v);
        FUZZPRÜFEN(gleich(e, hisimportlesen(eingabe, v)));
    }
}
