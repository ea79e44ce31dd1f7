#include "casefiles/fallverwaltung.h"

#include "basis/dateien.h"
#include "basis/dateifehler.h"
#include "basis/vorgangsjournal.h"
#include "casefiles/dateipfade.h"
#include "casefiles/fallzuruecksetzen.h"
#include "casefiles/umbaujournal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace verdanto {

namespace {

namespace fs = std::filesystem;

constexpr int stammnummer = 13;

std::size_t satzlaengevon(int nummer) {
    return nummer == stammnummer ? Stammsatz::satzlaenge : Monatssatz::satzlaenge;
}

struct Falldatei {
    int ebene = 0;
    int nummer = 0; // month 1..12, 13 for the master file
    fs::path pfad;
    std::uint64_t größe = 0; // bytes on disk; 0 for a missing file
    std::uint64_t sätze = 0; // whole records

    // Records that hold at least one byte: a cut record counts, its bytes are data.
    std::uint64_t angefangen() const {
        const auto länge = satzlaengevon(nummer);
        return (größe + länge - 1) / länge;
    }
};

std::vector<Falldatei> falldateienlesen(const Arbeitsstand& st) {
    std::vector<Falldatei> dateien;
    const fs::path user = st.userpfad();
    for (int ebene = ebeneinfo; ebene <= ebenereal; ++ebene) {
        for (int nummer = 1; nummer <= stammnummer; ++nummer) {
            Falldatei d{ebene, nummer, dateisuchen(user, falldateiname(st.arbeitsjahr, ebene, nummer))};
            std::error_code fehler;
            const auto größe = fs::file_size(d.pfad, fehler);
            if (!fehler && fs::is_regular_file(d.pfad, fehler)) {
                d.größe = größe;
                d.sätze = größe / satzlaengevon(nummer);
            }
            dateien.push_back(std::move(d));
        }
    }
    return dateien;
}

// A month record of a recreated case, as a new case gets it.
Monatssatz monatsvorlage(Jahresdateien& dateien) {
    Monatssatz satz = satzholen<Monatssatz>(dateien.monatsvorlagedatei(), 1);
    satz.dienstalterdatum = "";
    return satz;
}

Stammsatz stammvorlage(Jahresdateien& dateien, int fall) {
    Stammsatz satz = satzholen<Stammsatz>(dateien.stammvorlagedatei(), 1);
    satz.versnrteil1 = "";
    satz.versnrteil2 = "";
    satz.fallnummertext = std::to_string(fall).substr(0, 3);
    satz.fallname = "Neuer Personalfall";
    return satz;
}

// The record of case `fall` as the templates make it.
Satzpuffer vorlagensatz(Jahresdateien& dateien, int nummer, int fall) {
    if (nummer == stammnummer) return satzbilden(stammvorlage(dateien, fall));
    return satzbilden(monatsvorlage(dateien));
}

// Fills the records a file lacks (up to `anzahl`) from the templates. A record cut short keeps
// the bytes it has; only its missing end comes from the template.
void sätzeergänzen(Jahresdateien& dateien, const Falldatei& d, int anzahl) {
    const std::size_t länge = satzlaengevon(d.nummer);
    Satzdatei datei(d.pfad, länge, Dateimodus::anlegen);
    datei.journalsetzen(dateien.journal.get());
    for (int fall = static_cast<int>(d.sätze) + 1; fall <= anzahl; ++fall) {
        Satzpuffer satz = vorlagensatz(dateien, d.nummer, fall);
        const std::uint64_t anfang = static_cast<std::uint64_t>(fall - 1) * länge;
        if (d.größe > anfang) {
            const Satzpuffer vorhanden = datei.lesen(static_cast<std::uint64_t>(fall));
            satz.schreibebytes(0, vorhanden.lesebytes(0, static_cast<std::size_t>(d.größe - anfang)));
        }
        datei.schreiben(static_cast<std::uint64_t>(fall), satz);
    }
}

std::string schadentext(const Falldatei& d, int anzahl) {
    if (d.größe == 0) return "„" + d.pfad.filename().string() + "“ (fehlt oder ist leer)";
    if (d.sätze == 0) return "„" + d.pfad.filename().string() + "“ (kürzer als ein Datensatz)";
    return "„" + d.pfad.filename().string() + "“ (" + std::to_string(anzahl - static_cast<int>(d.sätze)) +
           " von " + std::to_string(anzahl) + " Datensätzen fehlen)";
}

// Cases that a damaged master file may lack and that are made up again without asking: a new case
// cut off by a crash, not a file's worth of garbage.
constexpr std::uint64_t stillergänzbar = 5;

bool ganz(const Falldatei& f) {
    return f.größe % satzlaengevon(f.nummer) == 0;
}

// The record count most non-empty files agree on (the smaller one of a tie).
std::uint64_t häufigstezahl(const std::vector<Falldatei>& dateien) {
    std::map<std::uint64_t, int> zähler;
    for (const Falldatei& f : dateien)
        if (f.größe > 0) ++zähler[f.sätze];
    std::uint64_t zahl = 0;
    int meiste = 0;
    for (const auto& [sätze, n] : zähler) {
        if (n > meiste) {
            meiste = n;
            zahl = sätze;
        }
    }
    return zahl;
}

// The number of cases. While the master files are whole they say it; a longer month file does
// not add a case. A damaged master file cannot: then the count most files agree on holds, and more
// cases than that are made up again only for a handful or when the user agrees.
int fallzahlbestimmen(const std::vector<Falldatei>& dateien, Falldienste& d, const Arbeitsstand& st) {
    std::uint64_t stammsätze = 0;
    bool stammganz = true;
    std::uint64_t meiste = 0;
    for (const Falldatei& f : dateien) {
        meiste = std::max(meiste, f.sätze);
        if (f.nummer != stammnummer) continue;
        stammsätze = std::max(stammsätze, f.sätze);
        if (!ganz(f)) stammganz = false;
    }
    std::uint64_t anzahl = stammsätze;
    if (!stammganz || stammsätze == 0) {
        const std::uint64_t sicher = häufigstezahl(dateien);
        anzahl = meiste;
        if (meiste > sicher + stillergänzbar) {
            const std::string frage =
                "Im Benutzerbereich " + pfadzitat(st.userpfad()) + " ist eine Stammdatei des Jahres " +
                std::to_string(st.arbeitsjahr) + " beschädigt. Die meisten Dateien enthalten " +
                std::to_string(sicher) + " Personalfälle, eine Datei enthält Daten für " +
                std::to_string(meiste) + ".\rSollen " + std::to_string(meiste - sicher) +
                " Personalfälle als „Neuer Personalfall“ ergänzt werden?\rBei „Nein“ bleibt es bei " +
                std::to_string(sicher) +
                " Personalfällen; die überzähligen Daten werden in einer Kopie "
                "der Datei aufbewahrt.";
            if (d.meldungen.meldung(frage, Knoepfe::janein, Symbol::frage, "Beschädigte Dateien",
                                    Vorgabe::bewahren) != antwortja)
                anzahl = sicher;
        }
    }
    return static_cast<int>(std::min<std::uint64_t>(anzahl, höchstefallzahl));
}

// Copies the first `länge` bytes of `quelle` into the new file `ziel` (created, synced) in pieces of
// a fixed size: a file of any length costs the same memory, and what lies beyond is never read.
std::error_code anfangkopieren(const fs::path& quelle, const fs::path& ziel, std::uint64_t länge) {
    const auto fehler = [] { return std::error_code(errno, std::generic_category()); };
    const int ein = ::open(quelle.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (ein < 0) return fehler();
    const int aus = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (aus < 0) {
        const auto f = fehler();
        ::close(ein);
        return f;
    }
    std::error_code ergebnis;
    std::array<char, 64 * 1024> puffer{};
    std::uint64_t stelle = 0;
    while (!ergebnis && stelle < länge) {
        const auto stück = static_cast<std::size_t>(std::min<std::uint64_t>(puffer.size(), länge - stelle));
        const ssize_t n = ::pread(ein, puffer.data(), stück, static_cast<off_t>(stelle));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ergebnis = n < 0 ? fehler() : std::make_error_code(std::errc::io_error);
            break;
        }
        std::size_t geschrieben = 0;
        while (geschrieben < static_cast<std::size_t>(n)) {
            const ssize_t w =
                ::pwrite(aus, puffer.data() + geschrieben, static_cast<std::size_t>(n) - geschrieben,
                         static_cast<off_t>(stelle + geschrieben));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                ergebnis = w < 0 ? fehler() : std::make_error_code(std::errc::io_error);
                break;
            }
            geschrieben += static_cast<std::size_t>(w);
        }
        stelle += static_cast<std::uint64_t>(n);
    }
    if (!ergebnis && ::fsync(aus) != 0) ergebnis = fehler();
    ::close(aus);
    ::close(ein);
    if (ergebnis) ::unlink(ziel.c_str());
    return ergebnis;
}

// A hidden name beside `pfad` for its new content, of the kind the start clears when it is left.
fs::path kürzungsname(const fs::path& pfad) {
    char kennung[9];
    std::snprintf(kennung, sizeof kennung, "%08x",
                  static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(std::time(nullptr)));
    return pfad.parent_path() / ("." + pfad.filename().string() + ".neu-" + kennung);
}

// A file longer than `anzahl` records keeps all its bytes under its correction name, and a new file
// with its whole records takes its place. The surplus is neither read nor copied (the file itself
// gets the second name), and the new file is complete on disk before it replaces the old one, so
// an interruption leaves the old file or the new one. The text for the message.
std::string überlängekürzen(const Falldatei& f, int anzahl) {
    const std::uint64_t länge = static_cast<std::uint64_t>(anzahl) * satzlaengevon(f.nummer);
    const std::string name = "„" + f.pfad.filename().string() + "“";
    const std::string umfang = std::to_string(f.sätze) + " ganze Datensätze" +
                               (ganz(f) ? "" : " und ein angefangener") + " statt " + std::to_string(anzahl);
    const fs::path kopie = korrekturkopiepfad(f.pfad);
    const fs::path neu = kürzungsname(f.pfad);
    const fs::path ordner = f.pfad.parent_path();
    const auto gescheitert = [&](std::error_code fehler) {
        return name + " (" + umfang + "): sie konnte nicht gekürzt werden (" + fehlerursache(fehler) +
               "); sie bleibt unverändert.";
    };
    std::error_code fehler = anfangkopieren(f.pfad, neu, länge);
    if (fehler) return gescheitert(fehler);
    // The whole file under its second name: a hard link where the file system has them, else a
    // rename, after which the new file follows at once.
    if (::link(f.pfad.c_str(), kopie.c_str()) != 0) {
        fs::rename(f.pfad, kopie, fehler);
        if (fehler) {
            ::unlink(neu.c_str());
            return gescheitert(fehler);
        }
    }
    ordnersynchronisieren(ordner);
    fs::rename(neu, f.pfad, fehler);
    if (fehler) {
        // The old file back in its place, when it stepped aside.
        std::error_code egal;
        if (!fs::exists(f.pfad, egal)) fs::rename(kopie, f.pfad, egal);
        ::unlink(neu.c_str());
        return gescheitert(fehler);
    }
    ordnersynchronisieren(ordner);
    return name + " (" + umfang + "): gekürzt, die ganze Datei ist als " + pfadzitat(kopie) + " gesichert.";
}

// Every file of every layer holds the same whole number of cases, at least one: nothing to mend.
bool fallbestandganz(const std::vector<Falldatei>& dateien) {
    const std::uint64_t fälle = dateien.empty() ? 0 : dateien.front().sätze;
    return fälle > 0 && std::all_of(dateien.begin(), dateien.end(),
                                    [&](const Falldatei& f) { return ganz(f) && f.sätze == fälle; });
}

void fallbestandergänzen(Programmzustand& z, Falldienste& d);

} // namespace

void fallbestandsichern(Programmzustand& z, Falldienste& d) {
    const std::vector<Falldatei> dateien = falldateienlesen(z.stand);
    if (fallbestandganz(dateien)) return;
    // No case in any layer: the year is used for the first time (no operation of another program
    // takes away every file at once).
    if (std::all_of(dateien.begin(), dateien.end(), [](const Falldatei& f) { return f.größe == 0; })) {
        z.stand.fallanzahl = 1;
        z.stand.fallnummer = 1;
        fallanlegen(z, d);
        return;
    }
    // What is missing is judged again under the lock of the user area: a file that another
    // program's operation has stepped aside for a moment is back when it ends, and is never filled
    // from the templates.
    const Journalvorgang vorgang(z.dateien.journal.get(), "Die Ergänzung der Personalfälle des Jahres " +
                                                              std::to_string(z.stand.arbeitsjahr));
    z.dateien.journal->sperren();
    fallbestandergänzen(z, d);
}

namespace {

void fallbestandergänzen(Programmzustand& z, Falldienste& d) {
    Arbeitsstand& st = z.stand;
    std::vector<Falldatei> dateien = falldateienlesen(st);
    std::uint64_t angefangen = 0;
    for (const Falldatei& f : dateien)
        angefangen = std::max(angefangen, f.angefangen());
    // No case in any layer: the year is used for the first time.
    if (angefangen == 0) {
        st.fallanzahl = 1;
        st.fallnummer = 1;
        fallanlegen(z, d);
        return;
    }
    const int anzahl = fallzahlbestimmen(dateien, d, st);

    // Records beyond the cases are no case of their own: kept aside, never spread to other files.
    std::string überlang;
    for (Falldatei& f : dateien) {
        const std::uint64_t länge = static_cast<std::uint64_t>(anzahl) * satzlaengevon(f.nummer);
        if (f.größe <= länge) continue;
        überlang += "\r" + überlängekürzen(f, anzahl);
        f.größe = std::min(f.größe, länge);
        f.sätze = std::min<std::uint64_t>(f.sätze, static_cast<std::uint64_t>(anzahl));
    }
    if (!überlang.empty()) {
        jahresdateienöffnen(st, z.dateien);
        d.meldungen.meldung("Im Benutzerbereich " + pfadzitat(st.userpfad()) +
                                " enthalten Dateien des Jahres " + std::to_string(st.arbeitsjahr) +
                                " mehr Datensätze, als es Personalfälle gibt (" + std::to_string(anzahl) +
                                "):" + überlang +
                                "\rDie überzähligen Datensätze gehören zu keinem Personalfall; es wurde kein "
                                "Personalfall hinzugefügt, alle anderen Dateien bleiben unverändert.",
                            Knoepfe::ok, Symbol::ausruf, "Beschädigte Dateien");
    }
    if (anzahl == 0) {
        st.fallanzahl = 1;
        st.fallnummer = 1;
        fallanlegen(z, d);
        return;
    }

    std::vector<const Falldatei*> lücken;
    for (const Falldatei& f : dateien) {
        if (f.sätze < static_cast<std::uint64_t>(anzahl)) lücken.push_back(&f);
    }
    if (lücken.empty()) return;

    // Only what is missing is written; every record that is there stays as it is. All files or none
    // (one operation): cut short, the next load finds the same gaps and fills them.
    std::string liste;
    {
        const Journalvorgang vorgang(z.dateien.journal.get(), "Die Ergänzung der Personalfälle des Jahres " +
                                                                  std::to_string(st.arbeitsjahr));
        for (const Falldatei* f : lücken) {
            sätzeergänzen(z.dateien, *f, anzahl);
            liste += "\r" + schadentext(*f, anzahl);
        }
    }
    jahresdateienöffnen(st, z.dateien);
    d.meldungen.meldung("Im Benutzerbereich " + pfadzitat(st.userpfad()) +
                            " fehlen Daten der Personalfälle des Jahres " + std::to_string(st.arbeitsjahr) +
                            " in diesen Dateien:" + liste +
                            "\rDie fehlenden Datensätze und Satzteile wurden aus der Grundstellung ergänzt; "
                            "ein ergänzter Stammsatz heißt „Neuer Personalfall“. Alle anderen Daten bleiben "
                            "unverändert.",
                        Knoepfe::ok, Symbol::ausruf, "Beschädigte Dateien");
}

} // namespace

} // namespace verdanto
