#include "app/tabellenexportanbindung_fenster.h"

#include "app/programm_fenster.h"
#include "assistants/parttime/gehaltsvergleichseite.h"
#include "assistants/parttimeretirement/atzblattseite.h"
#include "dialog/tablett_fenster.h"
#include "interchange/atzexport.h"
#include "interchange/vergleichsexport.h"

#include <memory>

namespace verdanto {

namespace {

constexpr const char* nichtoffentext = "Die Tabelle, die exportiert werden soll, ist nicht mehr geöffnet.";
constexpr const char* nichtoffentitel = "Export";

std::nullopt_t nichtoffen(Programm& p) {
    p.meldungen.meldung(nichtoffentext, Knoepfe::ok, Symbol::keins, nichtoffentitel);
    return std::nullopt;
}

// The name of the case at `index` (case number minus 1) as the case list holds it, untrimmed.
std::string fallnamebei(const Arbeitsstand& st, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= st.fallnamen.size()) return {};
    return st.fallnamen[static_cast<std::size_t>(index)];
}

// An order whose text is made from `daten`, copied now: what the window shows later changes nothing.
template <class Daten>
Exportauftrag auftrag(int ansicht, int monat, std::string fallname, Daten daten,
                      std::string (*layout)(const Daten&)) {
    auto kopie = std::make_shared<const Daten>(std::move(daten));
    return Exportauftrag{ansicht, monat, std::move(fallname), [kopie, layout] { return layout(*kopie); }};
}

// The page of `code` while it is open in the dialog.
template <class Seite> const Seite* offeneseite(Programm& p, int code, Tablett*& fenster) {
    fenster = p.tablett.anzeige().fenster();
    if (!fenster || fenster->istentladen() || fenster->seitencode() != code) return nullptr;
    return dynamic_cast<const Seite*>(fenster->seite());
}

std::optional<Exportauftrag> vergleichsquelle(Programm& p) {
    Tablett* t = nullptr;
    const auto* seite = offeneseite<Gehaltsvergleichseite>(p, gehaltsvergleichseitencode, t);
    if (!seite) return nichtoffen(p);
    Vergleichsexport d;
    d.tabelle = seite->tabelle();
    for (int k = 0; k < 6; ++k)
        d.auswahltexte[static_cast<std::size_t>(k)] = t->combo(k).inhalt();
    const auto& wahl = p.zustand.rechnung.zeilenauswahl;
    return auftrag(gehaltsvergleichseitencode, wahl[20], fallnamebei(p.zustand.stand, wahl[0]), std::move(d),
                   &vergleichsexporttext);
}

std::optional<Exportauftrag> atzquelle(Programm& p) {
    Tablett* t = nullptr;
    const auto* seite = offeneseite<Atzblatttablettseite>(p, atzblattseitencode, t);
    if (!seite) return nichtoffen(p);
    const auto& wahl = seite->quelle().zeilenauswahl;
    std::string fallname = fallnamebei(p.zustand.stand, wahl[0]);
    Atzexport d{t->beschriftung(), fallname, seite->blatt()};
    return auftrag(atzblattseitencode, wahl[20], std::move(fallname), std::move(d), &atzexporttext);
}

} // namespace
void tabellenexportverbinden(Programm& p) {
    p.exportquellen.eintragen(gehaltsvergleichseitencode, [&p] { return vergleichsquelle(p); });
    p.exportquellen.eintragen(atzblattseitencode, [&p] { return atzquelle(p); });

    // The dialog closes with the sheet and with the comparison: when their page gives way to
    // another or the dialog closes, whichever way.
    Tablettanzeige& anzeige = p.tablett.anzeige();
    anzeige.wirkung.seitencodegeändert = [&p, vorher = anzeige.wirkung.seitencodegeändert,
                                          offen = 0](int code) mutable {
        if (vorher) vorher(code);
        const bool exportseite = offen == atzblattseitencode || offen == gehaltsvergleichseitencode;
        if (exportseite && code != offen) exportdialogschließen(p);
        offen = code;
    };
}

} // namespace verdanto
