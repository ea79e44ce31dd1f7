#include "casefiles/jahresfortschreibung.h"

#include "basis/satzfelder.h"
#include "casefiles/dateipfade.h"
#include "casefiles/programmjahre.h"
#include "casefiles/stammsatz.h"
#include "casefiles/textsatz.h"

#include <algorithm>

namespace verdanto {

namespace fs = std::filesystem;

namespace {

std::string satzbytes(const Satzpuffer& satz) {
    return {reinterpret_cast<const char*>(satz.bytes().data()), satz.bytes().size()};
}

// Record `nummer` of a file's content; nullopt when the content does not hold it whole.
std::optional<std::string> satzaus(const std::string& inhalt, std::size_t länge, int nummer) {
    const auto von = static_cast<std::size_t>(nummer - 1) * länge;
    if (nummer < 1 || von + länge > inhalt.size()) return std::nullopt;
    return inhalt.substr(von, länge);
}

void satzin(std::string& inhalt, std::size_t länge, int nummer, const std::string& satz) {
    const auto von = static_cast<std::size_t>(nummer - 1) * länge;
    if (inhalt.size() < von + länge) inhalt.resize(von + länge, '\0');
    inhalt.replace(von, länge, satz);
}

std::string zweistellig(int jahr) {
    const std::string text = std::to_string(jahr % 100);
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

void übertragswertelöschen(Monatssatz& satz) {
    for (int zeile = 17; zeile <= 19; ++zeile) {
        satz.werte[static_cast<std::size_t>(zeile)] = 0;
        satz.teilzeitbeträge[static_cast<std::size_t>(zeile - 7)] = 0;
        satz.zusatzleistungen[static_cast<std::size_t>(zeile - 7)] = 0;
    }
    std::int16_t& geburtsjahr = satz.auswahlelement(31);
    if (geburtsjahr > 0) geburtsjahr = static_cast<std::int16_t>(geburtsjahr + 1);
}

int fallanzahlimjahr(const fs::path& userordner, int jahr) {
    std::error_code fehler;
    const fs::path stamm = dateisuchen(userordner, falldateiname(jahr, 0, 13));
    const auto länge = fs::file_size(stamm, fehler);
    return fehler
               ? 0
               : static_cast<int>(std::min<std::uintmax_t>(länge / Stammsatz::satzlaenge, höchstefallzahl));
}

int januarbelegt(const fs::path& userordner, int jahr, int von, int bis) {
    std::uintmax_t sätze = 0;
    for (int ebene = 0; ebene <= 2; ++ebene) {
        for (const auto& [nummer, satzlänge] :
             {std::pair{1, Monatssatz::satzlaenge}, std::pair{13, Stammsatz::satzlaenge}}) {
            std::error_code fehler;
            const auto länge =
                fs::file_size(dateisuchen(userordner, falldateiname(jahr, ebene, nummer)), fehler);
            if (!fehler) sätze = std::max<std::uintmax_t>(sätze, länge / satzlänge);
        }
    }
    if (von > bis || sätze < static_cast<std::uintmax_t>(std::max(von, 1))) return 0;
    return static_cast<int>(std::min<std::uintmax_t>(sätze, static_cast<std::uintmax_t>(bis))) -
           std::max(von, 1) + 1;
}

std::string dezemberübertragen(const fs::path& userordner, const fs::path& texteordner, int quelljahr,
                               int von, int bis, const Umbaustörung& störung) {
    const int zieljahr = quelljahr + 1;
    Dateiumbau umbau("Fortschreibung nach " + std::to_string(zieljahr), userordner, störung);
    for (int ebene = 0; ebene <= 2; ++ebene) {
        const auto dezember = dateiinhaltlesen(dateisuchen(userordner, falldateiname(quelljahr, ebene, 12)));
        const fs::path januarpfad = dateisuchen(userordner, falldateiname(zieljahr, ebene, 1));
        std::string januar = dateiinhaltlesen(januarpfad).value_or(std::string());
        for (int fall = von; fall <= bis && dezember; ++fall) {
            const auto satz = satzaus(*dezember, Monatssatz::satzlaenge, fall);
            if (!satz) continue; // a case without a December record has nothing to carry
            Satzpuffer puffer(Monatssatz::satzlaenge);
            std::copy(satz->begin(), satz->end(), puffer.bytes().begin());
            Monatssatz monat = satzlesen<Monatssatz>(puffer);
            übertragswertelöschen(monat);
            satzin(januar, Monatssatz::satzlaenge, fall, satzbytes(satzbilden(monat)));
        }
        if (dezember) umbau.schreiben(januarpfad, januar);

        // Only the master records of the cases carried change; the target year's later cases keep theirs.
        const auto stammquelle =
            dateiinhaltlesen(dateisuchen(userordner, falldateiname(quelljahr, ebene, 13)));
        if (!stammquelle) continue;
        const fs::path stammziel = dateisuchen(userordner, falldateiname(zieljahr, ebene, 13));
        std::string stamm = dateiinhaltlesen(stammziel).value_or(std::string());
        for (int fall = von; fall <= bis; ++fall) {
            if (const auto satz = satzaus(*stammquelle, Stammsatz::satzlaenge, fall))
                satzin(stamm, Stammsatz::satzlaenge, fall, *satz);
        }
        umbau.schreiben(stammziel, stamm);
    }

    const auto textquelle =
        dateiinhaltlesen(dateisuchen(texteordner, "MyText" + zweistellig(quelljahr) + ".txt"));
    const fs::path textzielpfad = dateisuchen(texteordner, "MyText" + zweistellig(zieljahr) + ".txt");
    auto textziel = dateiinhaltlesen(textzielpfad);
    if (textquelle && textziel) {
        bool geändert = false;
        for (int fall = std::max(von, 1); fall <= std::min(bis, höchsterfalltext); ++fall) {
            const auto satz = satzaus(*textquelle, Textsatz::satzlaenge, 5000 + fall);
            if (!satz) continue;
            satzin(*textziel, Textsatz::satzlaenge, 5000 + fall, *satz);
            geändert = true;
        }
        if (geändert) umbau.schreiben(textzielpfad, *textziel);
    }
    return umbau.durchführen();
}

} // namespace verdanto
