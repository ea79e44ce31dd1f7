#include "dialog/vorschrift.h"

#include "basis/auswahl.h"
#include "dialog/linkrouter.h"
#include "dialog/tabellenlink.h"
#include "dialog/zeilenhilfe.h"
#include "tariffs/entgeltordnungsseiten.h"

#include <array>
#include <optional>

namespace verdanto {

namespace {

using Anfrage = Linkanfrage;

Anfrage keine() {
    return Linkanfrage::keineseite();
}
Anfrage seite(const char* code, std::string pfad) {
    return {code, std::move(pfad), 0};
}
Anfrage satz(const char* code, int nummer) {
    return {code, {}, nummer};
}

// What the law buttons read, taken apart once.
struct Fall {
    int zeile = 0;
    int land = 0;
    int dv = 0;     // employment relation
    int gruppe = 0; // pay group
    const Vorschriftlage* lage = nullptr;
    int wahl(int index) const { return auswahlwert(lage->zeilenauswahl, index); }
    int eigene() const { return wahl(zeile); } // the line's own option
    Tabellenlage tabelle() const { return {land, dv, gruppe, wahl(20), lage->arbeitsjahr}; }
};

// ---- The general table, lines 1 to 22

enum class Art : char {
    leer,      // no page
    fest,      // link code with path word or record
    gruppe,    // the pay group decides (the relation's family rule)
    schlüssel, // line 6: the pay-scale key
    zulagen,   // lines 12-14 of relation 10: by the line's option
    tabelle,   // the civil servants' allowance table
    host,      // link code 000 with a host of the router's table
    sonder,    // the special-payment law of the case's state
    teilzeit,  // line 21 of the civil servants: by the part-time mode
    atz,       // line 22: by the part-time-retirement model
};

struct Zelle {
    Art art = Art::leer;
    const char* code = "";
    const char* pfad = "";
    int satz = 0;
};

constexpr Zelle _{};
constexpr Zelle G{Art::gruppe};
constexpr Zelle N3{Art::schlüssel};
constexpr Zelle N5{Art::zulagen};
constexpr Zelle Z{Art::tabelle};
constexpr Zelle S2{Art::sonder};
constexpr Zelle N6{Art::teilzeit};
constexpr Zelle N7{Art::atz};
constexpr Zelle P(const char* code, const char* pfad) {
    return {Art::fest, code, pfad, 0};
}
constexpr Zelle R(const char* code, int satz) {
    return {Art::fest, code, "", satz};
}
constexpr Zelle H(const char* host) {
    return {Art::host, "000", host, 0};
}

// Columns: relations 0 to 5, then 10 to 22.
constexpr int spalten = 19;
using Tabellenzeile = std::array<Zelle, spalten>;

constexpr const char* egz = "F/Entgeltgruppenzulagen";
constexpr const char* sue9 = "Sozial-und-Erziehungsdienst/TVUE-VKA-3.htm#(4)";

constexpr Tabellenzeile sechsmal(Zelle z, std::array<Zelle, 13> beschäftigte) {
    Tabellenzeile t{};
    for (int i = 0; i < 6; ++i)
        t[static_cast<std::size_t>(i)] = z;
    for (int i = 0; i < 13; ++i)
        t[static_cast<std::size_t>(6 + i)] = beschäftigte[static_cast<std::size_t>(i)];
    return t;
}

// Index: the line (0 and 2 unused; 13 and 14 share 12).
// clang-format off
const std::array<Tabellenzeile, 23>& allgemeinetabelle() {
    static const std::array<Tabellenzeile, 23> t = [] {
        std::array<Tabellenzeile, 23> a{};
        a[1] = {P("127", "Index"), R("122", 2), P("127", "Index"), P("127", "Index"), P("127", "Index"),
                R("122", 5), P("131", "A16_Bund"), P("192", "A17"), P("131", "V16"), P("131", "P16"),
                P("131", "P12_2"), G, _, P("192", "A17"), P("135", "TVKBv032014"),
                P("187", "PKWTabelle-West"), G, G, R("149", 22)};
        a[3] = sechsmal(P("116", "40-Stufen"),
                        {P("131", "A17"), P("192", "A17"), P("131", "V17"), P("131", "P17"), P("131", "P17"), _,
                         P("131", "A17"), P("192", "A17"), _, P("192", "TVUe-L/Titelblatt"), _, _, R("149", 43)});
        a[4] = {P("128", "IndexA"), P("128", "IndexB"), P("128", "IndexC"), P("128", "IndexW"),
                P("128", "IndexR"), P("128", "Index"), P("131", "A1"), P("192", "A1"), P("131", "V0"),
                P("131", "P0"), P("131", "P12_2"), G, P("131", "K0"), P("192", "B43-1"), P("131", "TVKBInh"),
                P("187", "PKWTitel"), G, G, R("149", 66)};
        a[5] = {G, G, P("360", "Landesbesoldungsordnung"), G, G, R("000", 78), P("131", "A12_Bund"),
                P("192", "A12"), P("131", "V12"), P("131", "P12"), G, G, P("131", "K12"),
                P("183", "4-01-01-15"), P("131", "TVKB5"), P("187", "PKW5"), G, G, G};
        a[6] = {G, G, G, G, G, _, N3, N3, P("131", "V12"), P("131", "P12"), G, G, P("131", "K0"), N3,
                P("131", "TVKB5"), P("187", "PKW5"), G, G, G};
        a[7] = {P("116", "27-Bemessung-alt"), R("122", 101), P("116", "27-Bemessung-alt"),
                P("116", "27-Bemessung-alt"), P("116", "27-Bemessung-alt"), R("121", 102),
                P("131", "A16_Bund"), P("192", "A16"), P("131", "V16"), P("131", "P16"), P("131", "P12_2"), G,
                P("131", "K15"), P("192", "A16"), P("131", "TVKB4"), P("187", "PKW5"), G, G, R("149", 115)};
        a[8] = sechsmal(P("116", "40-Stufen"),
                        {P("131", "Tue11"), P("185", "TVUe-11"), R("055", 130), R("055", 130), R("055", 130),
                         R("055", 130), R("055", 130), P("185", "TVUe-11"), P("131", "Tue6"), P("185", "TVUe-11"),
                         _, _, _});
        a[9] = sechsmal(P("310", "A/Allgemeine-Stellenzulage"),
                        {P("131", "Tue6"), P("185", "TVUe-6"), R("055", 148), R("055", 148), P("010", sue9), _,
                         R("055", 148), P("185", "TVUe-6"), _, _, _, _, _});
        a[10] = sechsmal(P("360", "VWL-Gesetz"),
                         {P("131", "A23"), P("192", "A23"), P("131", "V23"), P("131", "P23"), P("131", "P23"), G,
                          P("131", "K23"), P("192", "A23"), P("131", "A23"), P("192", "A23"), G, G, R("149", 161)});
        a[11] = sechsmal(H(linkhost::leistungsstufen),
                         {P("131", "A18_Bund"), P("192", "A18"), P("131", "V18"), P("131", "P18"), P("131", "P18"),
                          G, P("131", "K18"), P("192", "A18"), P("131", "A18_Bund"), P("192", "A18"), G, G,
                          R("149", 174)});
        a[12] = sechsmal(Z, {N5, P("184", egz), P("131", "V8"), P("131", "P8"), P("131", "P8"), G,
                             P("131", "K18"), P("184", egz), _, P("184", egz), _, R("174", 902), _});
        a[13] = a[12];
        a[14] = a[12];
        a[15] = sechsmal(H(linkhost::mehrarbeit),
                         {P("131", "A8"), P("192", "A8"), P("131", "V8"), P("131", "P8"), P("131", "P8"), G,
                          P("131", "K8_1"), P("192", "A8"), P("131", "TVKB5"), P("192", "A8"), G, G,
                          R("149", 223)});
        a[16] = a[15];
        a[17] = sechsmal(S2, {P("131", "A23"), P("192", "A26"), P("131", "V23"), P("131", "P23"), P("131", "P23"),
                              G, P("131", "K23"), P("192", "A26"), P("131", "A23"), P("192", "A26"), G, G, _});
        a[18] = sechsmal(S2, {P("131", "A20"), P("192", "A20"), P("131", "V20"), P("131", "P20"), P("131", "P20"),
                              G, P("131", "K20"), P("192", "A20"), P("131", "A20"), P("192", "A20"), G, G,
                              R("149", 245)});
        a[19] = sechsmal(_, {P("131", "A18_Bund"), P("192", "A18"), P("131", "V18"), P("131", "P18"),
                             P("131", "P18"), G, P("131", "K18"), P("192", "A18"), P("131", "A18_Bund"),
                             P("192", "A22"), G, G, _});
        a[20] = sechsmal(P("116", "3-Anspruch-auf-Besoldung"),
                         {P("131", "A24"), P("192", "A24"), P("131", "V24"), P("131", "P24"), P("131", "P24"), G,
                          P("131", "K24"), P("192", "A24"), P("131", "A24"), P("192", "A24"), G, G, R("149", 270)});
        a[21] = sechsmal(N6, {P("131", "A11"), P("192", "A11"), P("131", "V11"), P("131", "P11"), P("131", "P11"),
                              G, P("131", "K11"), P("192", "A11"), P("131", "A24"), P("192", "A11"), G, G,
                              R("149", 282)});
        a[22] = sechsmal(N7, {P("131", "A22"), P("192", "A22"), P("131", "V22"), P("131", "P22"), _, G,
                              P("131", "K22"), P("192", "A22"), P("131", "A24"), P("192", "A22"), G, G, _});
        return a;
    }();
    return t;
}
// clang-format on

// Relations 6 and 7 take the civil servants' cell on these lines.
bool beamtenzelle(int zeile) {
    return zeile == 3 || zeile == 10 || zwischen(zeile, 12, 18) || zwischen(zeile, 20, 22);
}

std::optional<int> spalte(int dv, int zeile) {
    if (zwischen(dv, 0, 5)) return dv;
    if ((dv == 6 || dv == 7) && beamtenzelle(zeile)) return 0;
    if (zwischen(dv, 10, 22)) return dv - 4;
    return std::nullopt;
}

// ---- Note 1: the pay-group rules of the families

// Doctors and hospital groups (relation 15): bands 0-3, 4-7, 8-11, 12-15, 16-17, 18.
Anfrage ärzteregel(const Fall& f) {
    const int g = f.gruppe;
    const auto band = [g]() -> int {
        if (zwischen(g, 0, 3)) return 0;
        if (zwischen(g, 4, 7)) return 1;
        if (zwischen(g, 8, 11)) return 2;
        if (zwischen(g, 12, 15)) return 3;
        if (zwischen(g, 16, 17)) return 4;
        if (g == 18) return 5;
        return -1;
    }();
    if (band < 0) return keine();
    const auto wähle = [band](std::array<Zelle, 6> z) {
        const Zelle& c = z[static_cast<std::size_t>(band)];
        return c.art == Art::fest ? seite(c.code, c.pfad) : keine();
    };
    const auto fünf = [](const char* a, const char* b, const char* c, const char* k, const char* p) {
        return std::array<Zelle, 6>{P("186", a), _, P("192", b), P("192", c), P("131", k), P("131", p)};
    };
    switch (f.zeile) {
    case 1:
        return wähle({P("186", "TV-Aerzte-16"), P("131", "K_MB"), P("192", "B41-11"), P("192", "A16"),
                      P("135", "K12_1"), P("135", "P12_1")});
    case 4:
        return wähle(fünf("TV-Aerzte-0", "B41-1", "B42-1", "K12_1", "P12_1"));
    case 5:
    case 6:
        return wähle(fünf("TV-Aerzte-12", "B41-7", "B42-1", "K12_1", "P12_1"));
    case 7:
        return wähle({P("186", "TV-Aerzte-16"), P("186", "TV-Aerzte-16"), P("135", "B41"), P("135", "B42"),
                      P("131", "K12_1"), P("131", "P12_1")});
    case 10:
        return wähle({P("186", "TV-Aerzte-23"), _, P("192", "A23"), P("192", "A23"), P("131", "K23"),
                      P("131", "P23")});
    case 11:
        return wähle({P("186", "TV-Aerzte-18"), _, P("131", "A18_VKA"), P("192", "B41-1"), P("131", "K18"),
                      P("131", "P18")});
    case 12:
    case 13:
    case 14:
        return wähle({P("186", "TV-Aerzte-8"), _, P("131", "A18_VKA"), P("192", "B41-1"), P("131", "K12_1"),
                      P("131", "P12_1")});
    case 15:
        return wähle(fünf("TV-Aerzte-9", "B41-5", "B42-6", "K8", "P8"));
    case 16:
        return wähle(fünf("TV-Aerzte-9", "B41-5", "B42-6", "K8_1", "P8_1"));
    case 17:
        return wähle(fünf("TV-Aerzte-0", "B41-1", "B42-1", "K23", "P23"));
    case 18:
        return wähle(fünf("TV-Aerzte-20", "B41-1", "B42-1", "K20", "P20"));
    case 19:
        return wähle(fünf("TV-Aerzte-23", "B41-1", "B42-1", "K18", "P18"));
    case 20:
        return wähle(fünf("TV-Aerzte-24", "B41-1", "B42-1", "K24", "P24"));
    case 21:
        return wähle(fünf("TV-Aerzte-11", "B41-1", "B42-1", "K11", "P11"));
    case 22:
        return wähle(fünf("TV-Aerzte-22", "B41-1", "B42-1", "K11", "P11"));
    default:
        return keine();
    }
}

// Trainees (relation 20): pay groups 0 to 4.
Anfrage auszubildendenregel(const Fall& f) {
    if (!zwischen(f.gruppe, 0, 4)) return keine();
    const auto g = static_cast<std::size_t>(f.gruppe);
    const auto fünf = [g](std::array<Zelle, 5> z) { return seite(z[g].code, z[g].pfad); };
    const auto üblich = [&fünf](const char* a, const char* b, const char* c, const char* d, const char* e) {
        return fünf({P("131", a), P("188", b), P("131", c), P("131", d), P("189", e)});
    };
    switch (f.zeile) {
    case 1:
        return fünf({P("131", "TVABBiG-8"), P("189", "TVA-BBiG/TVA-LB8"), P("131", "TVABBiG-8"),
                     P("131", "TVAPf_8"), P("189", "TVA-Pflege/TVA-LP8")});
    case 4:
    case 11:
    case 15:
    case 16:
    case 17:
    case 19:
        return üblich("TVAZ", "TVA-LB0", "TVAZ", "TVA13", "TVA-LP0");
    case 5:
    case 6:
        return üblich("TVABBiGZ", "TVA-LB8", "TVABBiGZ", "TVAPf_Z", "TVA-LP8");
    case 7:
        return üblich("TVABBiG8", "TVA-LB8", "TVABBiG8", "TVAPf_8", "TVA-LP8");
    case 10:
        return üblich("TVA13", "TVA-LB15", "TVA13", "TVA13", "TVA-LP15");
    case 18:
        return üblich("TVBBiG14", "TVA-LB16", "TVABBiG14", "TVAPf_14", "TVA-LP16");
    case 20:
        return üblich("TVBBiG8", "TVA-LB8", "TVABBiG8", "TVAPf_8", "TVA-LP8");
    case 21:
    case 22:
        return üblich("TVBBiG7", "TVA-LB7", "TVABBiG7", "TVAPf_7", "TVA-LP7");
    default:
        return keine();
    }
}

// Interns (relation 21): pay groups 0-9 and 10-26.
Anfrage praktikantenregel(const Fall& f) {
    if (!zwischen(f.gruppe, 0, 26)) return keine();
    const bool länder = f.gruppe >= 10;
    const auto zwei = [länder](const char* bund, const char* land) {
        return länder ? seite("190", land) : seite("131", bund);
    };
    switch (f.zeile) {
    case 1:
    case 7:
        return zwei("TVP8", "TV-P-L8");
    case 4:
    case 11:
    case 15:
    case 16:
    case 17:
    case 19:
        return zwei("TVPZ", "TV-P-L0");
    case 5:
    case 6:
        return zwei("TVPZ", "TV-P-L8");
    case 10:
        return zwei("TVP13", "TV-P-L13");
    case 18:
        return zwei("TVP14", "TV-P-L14");
    case 20:
        return zwei("TVP8", "TV-PL8");
    case 21:
    case 22:
        return zwei("TVP7", "TV-P-L7");
    default:
        return keine();
    }
}

// Note 2: lines 5 and 6 by pay group.
Anfrage gradeseite(const Fall& f) {
    const int g = f.gruppe;
    switch (f.dv) {
    case 0:
        return gruppenseite(agruppe(g));
    case 1:
        return gruppenseite(bgruppe(g));
    case 2:
        return f.zeile == 6 ? gruppenseite(wgruppe(g)) : keine();
    case 3:
        return gruppenseite(wgruppe(g));
    case 4:
        return gruppenseite(rgruppe(g));
    case 14:
        return pflegetabellenlink(g);
    case 22:
        // Only groups 0 to 14 have a page (group 0 is number 15).
        if (!zwischen(g, 0, 14)) return keine();
        return seite("149", "Entgeltgruppe-" + std::to_string(15 - g));
    default:
        return keine();
    }
}

Anfrage gruppenregel(const Fall& f) {
    switch (f.dv) {
    case 15:
        return ärzteregel(f);
    case 20:
        return auszubildendenregel(f);
    case 21:
        return praktikantenregel(f);
    default:
        return (f.zeile == 5 || f.zeile == 6) ? gradeseite(f) : keine();
    }
}

// Note 5: lines 12 to 14 of the federal TVöD by the line's option.
Anfrage zulagenregel(int wahl) {
    const std::string tveo = "Entgeltordnung-Bund/tveo";
    if (zwischen(wahl, 0, 12)) return seite("131", tveo + "17");
    if (zwischen(wahl, 13, 14)) return seite("131", tveo + "15");
    if (wahl == 15) return seite("131", tveo + "16");
    if (zwischen(wahl, 16, 17)) return seite("131", "A8");
    if (zwischen(wahl, 18, 27)) return seite("131", tveo + "18");
    if (wahl == 28) return seite("131", "4-25-00-15");
    if (wahl == 29) return seite("131", "4-26-00-15");
    return keine();
}

// Note 6 (line 21, and line 22 with models 0 and 1): by the part-time mode.
Anfrage teilzeitregel(const Fall& f, const char* pfad) {
    return zwischen(f.wahl(21), 0, 2) ? seite("116", pfad) : keine();
}

// Note 7: line 22 by the part-time-retirement model.
Anfrage altersteilzeitregel(const Fall& f);

Anfrage zelleauflösen(const Fall& f, const Zelle& z) {
    switch (z.art) {
    case Art::leer:
        return keine();
    case Art::fest:
        return z.satz ? satz(z.code, z.satz) : seite(z.code, z.pfad);
    case Art::gruppe:
        return gruppenregel(f);
    case Art::schlüssel: {
        const Vorschriftlage& l = *f.lage;
        return zeile6link(f.dv, l.egoschlüssel, l.tvdbeschriftung, l.zeile6beschriftung, l.arbeitsjahr)
            .value_or(keine());
    }
    case Art::zulagen:
        return zulagenregel(f.eigene());
    case Art::tabelle:
        return tarifbasis("Z", f.tabelle());
    case Art::host:
        return seite(z.code, z.pfad);
    case Art::sonder:
        return sonderzahlungsgesetz(f.land);
    case Art::teilzeit:
        return teilzeitregel(f, "6-Teilzeitbeschaeftigung");
    case Art::atz:
        return altersteilzeitregel(f);
    }
    return keine();
}

Anfrage altersteilzeitregel(const Fall& f) {
    const int modell = f.wahl(22);
    const int r = f.dv;
    if (zwischen(modell, 0, 1)) return teilzeitregel(f, "3-Anspruch-auf-Besoldung");
    if (zwischen(modell, 2, 3)) {
        if (zwischen(r, 0, 7)) return seite("000", linkhost::altersteilzeitzuschlag);
        if (r == 10 || zwischen(r, 12, 16) || r == 18 || zwischen(r, 20, 31)) return satz("146", 297);
        if (r == 11 || r == 17 || r == 19) return seite("191", "ATV-T");
        return keine();
    }
    if (modell == 4) return seite("130", "TV-FlexAZ/Index");
    if (modell == 5) return seite("130", "TV-FALTER/Index");
    return keine();
}

// Note 4: the cells of relations 8, 9 and 23 to 38.
Anfrage sonderrelationen(const Fall& f) {
    const int r = f.dv;
    switch (f.zeile) {
    case 3:
        if (zwischen(r, 28, 31)) return satz("134", 44);
        if (zwischen(r, 33, 34)) return satz("150", 45);
        if (r == 35) return satz("150", 46);
        return keine();
    case 4:
        return r == 26 ? satz("152", 67) : keine();
    case 8:
        if (zwischen(r, 28, 31)) return satz("134", 132);
        if (zwischen(r, 33, 35)) return satz("171", 133);
        return keine();
    case 10:
        return zwischen(r, 24, 27) ? satz("060", 339) : keine();
    case 18:
        return (r == 8 || r == 9) ? seite("198", "3/C-II") : keine();
    default:
        return keine();
    }
}

// Note 8: the TV-L relations in Hesse open the Hesse tariff law instead.
bool hessenersetzt(int dv, int zeile) {
    switch (dv) {
    case 11:
        return zeile == 5 || zeile == 6 || zwischen(zeile, 7, 11) || zwischen(zeile, 15, 19);
    case 17:
        return zwischen(zeile, 7, 11) || zwischen(zeile, 15, 18);
    case 19:
        return zeile == 8 || zeile == 10 || zeile == 11 || zwischen(zeile, 15, 18);
    default:
        return false;
    }
}

// Note 9: the allowance option 5 of line 11.
std::optional<Anfrage> leistungszulage5(const Fall& f) {
    if (f.wahl(11) != 5) return std::nullopt;
    switch (f.dv) {
    case 10:
    case 18:
    case 12:
        return seite("131", "A17");
    case 11:
    case 17:
    case 19:
        return seite("192", "A17");
    case 13:
    case 16:
        return seite("131", "K17");
    case 14:
        return seite("131", "P17");
    default:
        return std::nullopt;
    }
}

Anfrage tabellenzeile(const Fall& f) {
    const int z = f.zeile;
    const int r = f.dv;
    if (f.land == 7 && hessenersetzt(r, z)) return hessenlink();
    if (z == 4 && r == 11 && f.land == 7) return satz("000", 900);
    if (z == 4 && r == 0 && f.land == 4) return seite("063", "43768.de");
    if (z == 22 && !zwischen(f.wahl(22), 0, 1)) {
        // Models 2 to 8 decide for every relation.
        return altersteilzeitregel(f);
    }
    if (z == 11)
        if (auto a = leistungszulage5(f)) return *a;
    if (zwischen(z, 12, 14) && r == 16) return seite("131", f.wahl(11) == 5 ? "K17" : "K18");
    if (z == 1 && r == 19) {
        if (f.land == 8 || f.land == 13) return seite("187", "PKWTabelle-Ost");
        if (zwischen(f.land, 9, 12) || f.land == 17) return keine();
    }
    const auto s = spalte(r, z);
    if (!s) return sonderrelationen(f);
    return zelleauflösen(f, allgemeinetabelle()[static_cast<std::size_t>(z)][static_cast<std::size_t>(*s)]);
}

// ---- Lines 23 to 49

Anfrage zeile24oder47(int wahl) {
    switch (wahl) {
    case 0:
        return seite("111", "20211");
    case 1:
        return seite("095", "4.htm#4.10");
    case 2:
        return seite("096", "3.htm#R3.59");
    case 3:
        return seite("099", "#§_2");
    case 4:
        return seite("096", "39b.htm#R39b.2");
    case 5:
        return seite("093", "3.htm#62");
    case 13:
    case 14:
        return seite("096", "3.htm#R3.26");
    case 15:
        return seite("194", "39a");
    default:
        return zwischen(wahl, 6, 12) ? seite("199", "Index") : keine();
    }
}

Anfrage zeile25(int r) {
    if (zwischen(r, 0, 7))
        return seite("   ", std::string(linkhost::versorgungskasse) +
                                "/portal/page/portal/aka/beamte/ueberblick-bv_0.pdf");
    if (r == 8 || r == 9) return satz("173", 311);
    if (r == 10 || r == 11) return satz("   ", 312);
    return satz("000", 313);
}

Anfrage zeile34(const Fall& f) {
    const int wahl = f.wahl(34);
    if (zwischen(wahl, 0, 7)) return seite("194", "72");
    if (zwischen(wahl, 8, 10)) {
        if (zwischen(f.dv, 0, 4)) return seite("500", linkhost::altersteilzeitzuschlag);
        if (f.dv >= 10) return satz("146", 327);
    }
    return keine();
}

Anfrage zeile41(const Fall& f) {
    const int r = f.dv;
    if (r == 8 || r == 9) return satz("173", 336);
    if (istein(r, {10, 11, 18, 19, 28, 29, 34, 35})) return satz("137", 337);
    if (istein(r, {12, 13, 14, 16, 17, 30, 31, 32, 33, 37}) || zwischen(r, 20, 27)) return satz("138", 338);
    if (r == 15) {
        const int g = f.gruppe;
        if (zwischen(g, 0, 3)) return seite("143", "TVLAE25-Betriebliche-Altersversorgung");
        if (zwischen(g, 4, 7)) return seite("143", "TVKAE-26-Altersversorgung");
        if (zwischen(g, 8, 11)) return seite("136", "25-Betriebliche-Altersversorgung");
        if (zwischen(g, 16, 17)) return satz("138", 338);
    }
    return keine();
}

Anfrage zeile42bis44(const Fall& f) {
    const int w = f.eigene();
    switch (w) {
    case 0:
        return seite("111", "20210");
    case 1:
        return satz("060", 339);
    case 2:
    case 3:
    case 4:
        return seite("093", "3.htm#63");
    case 5:
    case 6:
        return seite("194", "40b");
    case 8:
        return satz("160", 345);
    case 9:
        return satz("160", 346);
    case 12:
        return satz("160", 347);
    case 13:
        return satz("110", 348);
    case 14:
        return satz("000", 349);
    case 15:
        return satz("000", 350);
    case 17:
        return satz("000", 351);
    case 18:
        return satz("000", 352);
    case 19:
        return satz("000", 353);
    case 20:
        return satz("172", 354);
    case 21:
        return satz("172", 355);
    case 22:
        return satz("000", 356);
    case 25:
        return satz("160", 357);
    case 26:
        return satz("360", 358);
    case 27:
        return seite("096", "9.htm#R9.5");
    case 28:
        return seite("099", "Index.htm#§_2");
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
        return satz("000", 361 + (w - 29));
    case 34:
        return satz("079", 366);
    case 35:
        return satz("000", 367);
    case 36:
        return seite("093", "3.htm#50");
    case 37:
        return seite("093", "3.htm#12");
    case 38:
    case 39:
    case 40:
        return seite("194", "40");
    case 41:
        return satz("060", 324);
    case 44:
    case 45:
        return f.wahl(44) >= 44 ? seite("193", "Tarif/34") : keine();
    default:
        return keine();
    }
}

Anfrage zeile45(int r) {
    if (zwischen(r, 0, 7)) return seite("116", "17a-Zahlungsweise");
    if (istein(r, {10, 12, 14, 15, 16, 18})) return satz("132", 375);
    if (r == 11 || r == 19) return satz("135", 376);
    if (r == 13) return satz("136", 377);
    return keine();
}

Anfrage zeile46(int wahl) {
    if (zwischen(wahl, 0, 32) || wahl == 35) return satz("000", 378);
    if (wahl == 33) return seite("280", "sgb_5/__257");
    if (wahl == 34)
        return seite("   ", std::string(linkhost::minijobzentrale) + "/DE/0__Home/navNode.html__nnn=true");
    return keine();
}

Anfrage listenzeile(const Fall& f) {
    switch (f.zeile) {
    case 23:
        return f.wahl(23) <= 1 ? seite("194", "39a") : seite("096", "19.htm#R19.8");
    case 24:
    case 47:
        return zeile24oder47(f.eigene());
    case 25:
        return zeile25(f.dv);
    case 26: {
        const int w = f.wahl(26);
        if (w == 0 || w == 1 || w == 3) return seite("280", "sgb_5/__249");
        return w == 2 ? satz("280", 335) : keine();
    }
    case 27:
        return seite("   ", std::string(linkhost::lexikon) + "/wiki/Kostenrechnung");
    case 28:
        return satz("   ", 318);
    case 29:
        return seite("096", "39b.htm#R39b.7");
    case 30:
        return seite("194", "42b");
    case 31:
        return seite("093", "Einkunftsarten/24.htm#§_24a");
    case 33:
        return f.wahl(21) == 3 ? keine() : seite("194", "38b");
    case 34:
        return zeile34(f);
    case 35:
        return seite("110", "S/Solidaritaetszuschlag");
    case 36:
        return seite("500", linkhost::kirchensteuer);
    case 37:
        return satz("100", 329);
    case 38:
        return satz("280", 331);
    case 39:
        return seite("160", "Beitragssatzgesetz/Index");
    case 40:
        return satz("280", 333);
    case 41:
        return zeile41(f);
    case 42:
    case 43:
    case 44:
        return zeile42bis44(f);
    case 45:
        return zeile45(f.dv);
    case 46:
        return zeile46(f.wahl(46));
    default:
        return keine();
    }
}

// ---- The state procedures

// A paragraph of a state law portal's query.
std::string paragraph(int n) {
    return "%C2%A7+" + std::to_string(n);
}

Anfrage landesportal(std::string stück, const char* endung) {
    return seite("063", std::move(stück) + endung);
}

constexpr const char* lbesoc = "3.+Landesbesoldungsordnung+C+kw";

// Baden-Württemberg: relations 0 to 5.
Anfrage badenwürttemberg(const Fall& f) {
    constexpr const char* endung = "&psml=bsbawueprod.psml&max=true";
    const int r = f.dv;
    const int g = f.gruppe;
    const auto para = [endung](int n) { return landesportal(paragraph(n), endung); };
    const auto jerelation = [&](std::array<int, 6> n) { return para(n[static_cast<std::size_t>(r)]); };
    switch (f.zeile) {
    case 1:
    case 7:
        return r == 2 ? landesportal(lbesoc, endung) : jerelation({31, 28, 0, 37, 35, 79});
    case 2:
        return landesportal("", endung);
    case 3:
    case 8:
        return para(41);
    case 4: {
        static constexpr std::array<const char*, 5> anlagen{"Anlage+1", "Anlage+2", lbesoc, "Anlage+4",
                                                            "Anlage+3"};
        return r == 5 ? para(79) : landesportal(anlagen[static_cast<std::size_t>(r)], endung);
    }
    case 5:
    case 6: {
        if (r == 5) return para(79);
        if (!zwischen(g, 0, 26)) return keine();
        if (r == 0) {
            static constexpr std::array<int, 16> a{5, 6, 7, 8, 9, 10, 9, 10, 11, 12, 13, 13, 13, 14, 15, 16};
            if (!zwischen(g, 5, 20)) return keine();
            return landesportal("Besoldungsgruppe+A+" + std::to_string(a[static_cast<std::size_t>(g - 5)]),
                                endung);
        }
        static constexpr std::array<const char*, 5> ordnung{"", "B", "C", "W", "R"};
        std::string stück = std::string("Besoldungsgruppe+") + ordnung[static_cast<std::size_t>(r)] + "+" +
                            std::to_string(g + 1);
        if (r == 2) stück += "+kw";
        return landesportal(std::move(stück), endung);
    }
    case 9:
        return para(46);
    case 10:
        return para(85);
    case 11:
        switch (r) {
        case 0:
            if (g == 14 || g == 16 || g == 17) return para(23);
            return zwischen(g, 0, 20) ? para(76) : keine();
        case 3:
            return para(g == 0 ? 23 : 38);
        case 4:
            return para(g == 0 ? 23 : 76);
        default:
            return para(76);
        }
    case 34:
        return para(69);
    default:
        return keine();
    }
}

// Bavaria: anchor, the law's document, article.
Anfrage bayern(const Fall& f) {
    constexpr const char* mitte = "&showdoccase=1&doc.id=jlr-BesGBY2010p";
    const auto teil = [mitte](const std::string& anker, const std::string& artikel) {
        return seite("063", anker + mitte + artikel);
    };
    const Anfrage allein = seite("063", mitte);
    const int r = f.dv;
    const int g = f.gruppe;
    switch (f.zeile) {
    case 1:
    case 7:
        switch (r) {
        case 0:
            return teil("y", "Art30");
        case 1:
            return teil("q", "Art22");
        case 3:
            return teil("1b", "Art42");
        case 4:
            return teil("1h", "Art47");
        case 5:
            return teil("2i", "Art75");
        default:
            return allein;
        }
    case 2:
        return teil("1", "IVZ");
    case 3:
        return teil("13", "Art35");
    case 4:
        return teil("3m", "Anlage1");
    case 5: {
        if (r == 0) {
            static constexpr std::array<const char*, 21> anker{"3o", "3o", "3p", "3q", "3r", "3q", "3r",
                                                               "3s", "3t", "3u", "3v", "3u", "3v", "3w",
                                                               "3x", "3y", "3y", "3y", "3z", "40", "41"};
            static constexpr std::array<int, 21> nummer{21, 21, 22, 23, 24, 23, 24, 25, 26, 27, 28,
                                                        27, 28, 29, 30, 31, 31, 31, 32, 33, 34};
            if (!zwischen(g, 0, 20)) return allein;
            const auto i = static_cast<std::size_t>(g);
            return teil(anker[i], "Anlage1a-G" + std::to_string(nummer[i]));
        }
        if (r == 1) {
            static constexpr std::array<const char*, 10> anker{"43", "43", "44", "45", "46",
                                                               "47", "48", "49", "4a", "4b"};
            if (!zwischen(g, 0, 9)) return allein;
            return teil(anker[static_cast<std::size_t>(g)],
                        "Anlage1b-G" + std::to_string(g <= 1 ? 35 : 34 + g));
        }
        if (r == 2 && zwischen(g, 0, 3)) {
            static constexpr std::array<const char*, 4> anker{"5e", "5f", "5g", "5h"};
            return teil(anker[static_cast<std::size_t>(g)], "Anlage1e-G" + std::to_string(79 + g));
        }
        if (r == 3 && zwischen(g, 0, 2)) {
            static constexpr std::array<const char*, 3> anker{"4e", "4f", "4g"};
            return teil(anker[static_cast<std::size_t>(g)], "Anlage1c-G" + std::to_string(45 + g));
        }
        if (r == 4 && zwischen(g, 0, 8)) {
            static constexpr std::array<const char*, 9> anker{"4i", "4j", "4k", "4l", "4m",
                                                              "4n", "4o", "4p", "4q"};
            return teil(anker[static_cast<std::size_t>(g)], "Anlage1b-G" + std::to_string(48 + g));
        }
        return allein;
    }
    case 8:
        return teil("14", "Art36");
    case 9:
        return teil("11", "Art33");
    case 10:
        return teil("2y", "Art89");
    case 11:
        if (r == 0 || r == 1) return teil("27", "Art66");
        if (r == 2 || r == 3) return teil("2c", "70");
        return allein;
    case 12:
    case 13:
    case 14:
        if (r == 0 || r == 1) return teil("1o", "Art51");
        if (r == 2 || r == 3) return teil("1u", "Art57");
        if (r == 4) return teil("1t", "Art56");
        return allein;
    case 15:
        return teil("20", "Art61");
    case 16:
        return teil("1s", "Art55");
    case 17:
    case 18:
        return teil("2q", "Art82");
    case 19:
        return teil("31", "Art91");
    case 20:
        return teil("k", "Art18");
    case 21:
        return teil("8", "Art6");
    case 22:
        return teil("b", "Art9");
    default: // 34
        return allein;
    }
}

// The paragraphs of lines 15 to 22 in Saxony-Anhalt and Thuringia, for every relation.
struct Zulagenparagraphen {
    int z15, z16, z17, z18bis19, z20, z21, z22;
};
std::optional<int> zulagenparagraph(int zeile, const Zulagenparagraphen& p) {
    switch (zeile) {
    case 15:
        return p.z15;
    case 16:
        return p.z16;
    case 17:
        return p.z17;
    case 18:
    case 19:
        return p.z18bis19;
    case 20:
        return p.z20;
    case 21:
        return p.z21;
    case 22:
        return p.z22;
    default:
        return std::nullopt;
    }
}

Anfrage sachsenanhalt(const Fall& f) {
    constexpr const char* endung = "&psml=bssahprod.psml&max=true";
    const auto para = [endung](int n) { return landesportal(paragraph(n), endung); };
    const auto stück = [endung](const char* s) { return landesportal(s, endung); };
    const int r = f.dv;
    const bool beamte = zwischen(r, 0, 5);
    if (auto p = zulagenparagraph(f.zeile, {45, 44, 43, 56, 17, 6, 9})) return para(*p);
    switch (f.zeile) {
    case 1:
    case 7:
        if (!beamte) return keine();
        return r == 2 ? stück(lbesoc) : para(std::array{23, 19, 0, 27, 36, 51}[static_cast<std::size_t>(r)]);
    case 2:
        return landesportal("", endung);
    case 3:
    case 8:
        return para(38);
    case 4: {
        static constexpr std::array<const char*, 5> s{"Anlage+1", "Anlage+1", "Besoldungsordnung+W",
                                                      "Besoldungsordnung+W", "Anlage+3"};
        if (!beamte) return keine();
        return r == 5 ? para(51) : stück(s[static_cast<std::size_t>(r)]);
    }
    case 5: {
        static constexpr std::array<const char*, 5> s{"", "Besoldungsordnung+B", "Besoldungsordnung+W",
                                                      "Besoldungsordnung+W", "Besoldungsordnung+R"};
        if (!beamte || r == 0) return keine();
        return r == 5 ? para(51) : stück(s[static_cast<std::size_t>(r)]);
    }
    case 9:
    case 12:
    case 13:
    case 14:
        return para(40);
    case 10:
        return para(57);
    case 11:
        if (!beamte) return keine();
        if (r == 3) return para(f.gruppe == 0 ? 28 : 29);
        return para(r == 4 ? 76 : 43);
    default: // 0 and 34
        return keine();
    }
}

Anfrage thüringen(const Fall& f) {
    constexpr const char* endung = "&psml=bsthueprod.psml&max=true";
    const auto para = [endung](int n) { return landesportal(paragraph(n), endung); };
    const auto stück = [endung](const char* s) { return landesportal(s, endung); };
    const int r = f.dv;
    const bool beamte = zwischen(r, 0, 5);
    constexpr const char* stellenzulagen = "TH+II.+Stellenzulagen";
    if (auto p = zulagenparagraph(f.zeile, {44, 43, 42, 48, 3, 6, 8})) return para(*p);
    switch (f.zeile) {
    case 1:
    case 7:
        if (!beamte || r == 2) return keine();
        return para(std::array{24, 18, 0, 26, 36, 50}[static_cast<std::size_t>(r)]);
    case 2:
        return landesportal("", endung);
    case 3:
    case 8:
        return para(38);
    case 4:
    case 5: {
        static constexpr std::array<const char*, 5> s{stellenzulagen, stellenzulagen, lbesoc, "TH+Anlage+2",
                                                      "TH+Anlage+3"};
        if (!beamte) return keine();
        return r == 5 ? para(50) : stück(s[static_cast<std::size_t>(r)]);
    }
    case 9:
        return para(40);
    case 10:
        return para(56);
    case 11:
        if (!beamte) return keine();
        return para(r == 3 ? 28 : 47);
    case 12:
    case 13:
    case 14:
        return stück(stellenzulagen);
    default: // 0 and 34
        return keine();
    }
}

// The federal service: the federal pay law.
Anfrage bund(const Fall& f) {
    const int r = f.dv;
    const auto bbesg = [](const char* pfad) { return seite("116", pfad); };
    switch (f.zeile) {
    case 1:
    case 7:
        switch (r) {
        case 0:
            return bbesg("27-Bemessung");
        case 1:
            return bbesg("BesoldungsordnungenAG");
        case 2:
        case 3:
            return bbesg("BesoldungsordnungW");
        case 4:
            return bbesg("38-Bemessung");
        case 5:
            return bbesg("59-Anwaerterbezuege");
        default:
            return keine();
        }
    case 2:
        return bbesg("Index");
    case 3:
    case 8:
        return bbesg("40-Stufen");
    case 4:
        return seite("128", "Index");
    case 5:
        if (r == 5) return seite("128", "59-Anwaerterbezuege");
        return zwischen(r, 0, 4) ? gradeseite(f) : keine();
    case 9:
        return seite("128", "27");
    case 10:
        return bbesg("1-Geltungsbereich");
    case 11:
        return seite("500", linkhost::leistungsbesoldung);
    case 15:
    case 16:
        return bbesg("48-Mehrarbeitsverguetung");
    case 17:
    case 18:
    case 19:
        return bbesg("51-andere-Zulagen");
    case 20:
        return bbesg("3-Anspruch-auf-Besoldung");
    case 21:
        return bbesg("6-Teilzeitbeschaeftigung");
    case 22:
        return bbesg("9-Fernbleiben");
    case 34:
        return seite("300", linkhost::altersteilzeitzuschlag);
    default: // 0, 12 to 14
        return keine();
    }
}

// Step 1: the state decides whether its own procedure answers.
std::optional<Anfrage> landesverfahren(const Fall& f) {
    const int z = f.zeile;
    if (f.land == 0) {
        if (!zwischen(f.dv, 0, 5)) return std::nullopt;
        if (zwischen(z, 1, 11) || (z == 34 && f.wahl(34) >= 8)) return badenwürttemberg(f);
        return std::nullopt;
    }
    if (!(zwischen(z, 0, 5) || zwischen(z, 7, 22) || z == 34)) return std::nullopt;
    switch (f.land) {
    case 1:
        return bayern(f);
    case 3:
        return bund(f);
    case 14:
        return sachsenanhalt(f);
    case 16:
        return thüringen(f);
    default:
        return std::nullopt;
    }
}

} // namespace

Vorschriftantwort vorschrift(int zeile, const Vorschriftlage& lage) {
    // Line 0 exports the month's table in every state.
    if (zeile == 0)
        return {lage.monatsanzeige == 12 ? Vorschriftziel::jahresexport : Vorschriftziel::export_, {}};
    const auto wahl = [&lage](int i) { return auswahlwert(lage.zeilenauswahl, i); };
    const Fall f{zeile, wahl(2), wahl(4), wahl(5), &lage};
    const auto antwort = [](Anfrage a) { return Vorschriftantwort{Vorschriftziel::seite, std::move(a)}; };
    // Codes outside the tables have no page, never a neighbour's.
    if (!zwischen(f.land, 0, 17) || !zwischen(f.dv, 0, 38) || !zwischen(f.gruppe, 0, 26) ||
        !zwischen(zeile, 1, 55))
        return antwort(keine());
    if (auto a = landesverfahren(f)) return antwort(std::move(*a));
    if (zeile == 2) return antwort(f.land == 17 ? keine() : seite("014", "index.htm"));
    if (zwischen(zeile, 1, 22)) return antwort(tabellenzeile(f));
    return antwort(listenzeile(f));
}

} // namespace verdanto
