#include "interchange/hisimport.h"

#include "interchange/importregel.h"

#include <algorithm>
#include <string_view>

namespace verdanto {

namespace {

bool ziffer(std::uint8_t b) {
    return b >= '0' && b <= '9';
}

std::vector<std::string_view> felderteilen(std::string_view satz) {
    std::vector<std::string_view> felder;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = satz.find(';', anfang);
        if (ende == std::string_view::npos) {
            felder.push_back(satz.substr(anfang));
            return felder;
        }
        felder.push_back(satz.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
}

class Leser {
public:
    explicit Leser(const Importvorgabe& v) : v_(v), l_(*v.layout), einfügen_(std::max(1, v.einfügen)) {}

    // False when the record refuses the file (the refusal is in the result).
    bool satz(std::string_view satz, int zeile) {
        if (satz.empty()) return true; // a blank line is no record
        const std::vector<std::string_view> felder = felderteilen(satz);
        Importkontext k{.startmonat = 0, .fallnummer = 0, .arbeitsjahr = v_.arbeitsjahr};

        Monatssatz m;
        Stammsatz s;
        const auto kopf = feldanwenden(felder, 0, k, m, s);
        if (!kopf) return abweisen(zeile, feldfehler_);

        Importfall* fall = nullptr;
        if (k.startmonat == 0) {
            const int nummer = einfügen_ + static_cast<int>(e_.plan.fälle.size());
            if (nummer > importhöchstfall)
                return abweisen(zeile, "Die Datei enthält mehr Personalfälle, als ab Personalfall " +
                                           std::to_string(einfügen_) +
                                           " Platz haben (höchstens bis Personalfall " +
                                           std::to_string(importhöchstfall) + ").");
            Importfall neu;
            neu.fallnummer = nummer;
            neu.stamm = v_.stammvorlage;
            neu.stamm.fallname = Festtext<35>::leer();
            e_.plan.fälle.push_back(std::move(neu));
            fall = &e_.plan.fälle.back();
            m = v_.monatsvorlage;
        } else {
            if (e_.plan.fälle.empty())
                return abweisen(zeile, "Der erste Datensatz setzt einen Personalfall fort (Startmonat " +
                                           std::to_string(k.startmonat) +
                                           "); ein Personalfall beginnt mit dem Startmonat 0.");
            fall = &e_.plan.fälle.back();
            m = fall->sätze.back().satz;
        }
        s = fall->stamm;
        k.fallnummer = fall->fallnummer;
        korrekturen(*kopf, k.fallnummer, zeile);

        const std::size_t anzahl = std::min(felder.size(), l_.felder.size());
        for (std::size_t nr = 1; nr < anzahl; ++nr) {
            const auto ab = feldanwenden(felder, nr, k, m, s);
            if (!ab) return abweisen(zeile, feldfehler_);
            korrekturen(*ab, k.fallnummer, zeile);
        }
        // The record's month is its start month, whether or not it reaches the month field.
        m.auswahlelement(20) = static_cast<std::int16_t>(k.startmonat);
        fall->stamm = s;
        fall->sätze.push_back({k.startmonat, zeile, std::move(m)});
        return true;
    }

    bool abweisen(int zeile, std::string grund, bool falschedatei = false) {
        e_.abweisung = Importabweisung{falschedatei, zeile, std::move(grund)};
        return false;
    }

    bool vollständig(std::string_view satz) const {
        const std::vector<std::string_view> felder = felderteilen(satz);
        return felder.size() > l_.felder.size() ||
               (felder.size() == l_.felder.size() && !felder.back().empty());
    }

    Importergebnis ergebnis() && { return std::move(e_); }

private:
    // The refusals of field `nr`, or nullopt for a field fault (its text in feldfehler_).
    std::optional<std::vector<Importablehnung>> feldanwenden(const std::vector<std::string_view>& felder,
                                                             std::size_t nr, Importkontext& k, Monatssatz& m,
                                                             Stammsatz& s) {
        if (nr >= felder.size()) return std::vector<Importablehnung>{};
        std::string_view text = felder[nr];
        // An empty field between two separators reads "0"; an empty last field is not applied.
        if (text.empty() && nr + 1 < felder.size()) text = "0";
        auto ab = importfeldanwenden(l_, static_cast<int>(nr), text, k, m, s);
        for (const Importablehnung& a : ab) {
            if (a.art == Korrekturart::feldfehler) {
                feldfehler_ = importfeldfehlertext(l_, a);
                return std::nullopt;
            }
        }
        return ab;
    }

    void korrekturen(const std::vector<Importablehnung>& ab, int fallnummer, int zeile) {
        for (const Importablehnung& a : ab)
            e_.plan.korrekturen.push_back(importkorrekturzeile(l_, a, fallnummer) + " (Dateizeile " +
                                          std::to_string(zeile) + ")\r");
    }

    const Importvorgabe& v_;
    const Importlayout& l_;
    int einfügen_;
    std::string feldfehler_;
    Importergebnis e_;
};

} // namespace

Importergebnis hisimportlesen(std::span<const std::uint8_t> bytes, const Importvorgabe& vorgabe) {
    Leser leser(vorgabe);
    if (bytes.empty()) {
        leser.abweisen(1, "Die Datei ist leer.");
        return std::move(leser).ergebnis();
    }
    if (!ziffer(bytes[0])) {
        leser.abweisen(1, "Das erste Zeichen der Datei ist keine Ziffer.", true);
        return std::move(leser).ergebnis();
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t nul = std::min(text.find('\0'), text.size());

    int zeile = 1;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < nul; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        if (!leser.satz(text.substr(anfang, i - anfang), zeile)) return std::move(leser).ergebnis();
        if (c == '\r' && i + 1 < nul && text[i + 1] == '\n') ++i;
        ++zeile;
        anfang = i + 1;
    }
    if (nul < text.size() && text.find_first_not_of('\0', nul) != std::string_view::npos) {
        leser.abweisen(zeile, "Nach einem NUL-Zeichen folgen weitere Daten.");
        return std::move(leser).ergebnis();
    }
    const std::string_view letzter = text.substr(anfang, nul - anfang);
    if (!letzter.empty()) {
        if (!leser.vollständig(letzter)) {
            leser.abweisen(zeile, "Der letzte Datensatz ist unvollständig: die Datei ist abgeschnitten.");
            return std::move(leser).ergebnis();
        }
        if (!leser.satz(letzter, zeile)) return std::move(leser).ergebnis();
    }
    return std::move(leser).ergebnis();
}

std::string falschedateitext(const Importlayout& layout, const std::string& pfad) {
    return "Bei der Datei \r" + pfad + "\r handelt es sich nicht um eine \rImportdatei." +
           layout.dateihinweis;
}

bool hisdateinamepasst(const Importlayout& layout, const std::string& pfad) {
    return pfad.size() >= layout.endung.size() && pfad.ends_with(layout.endung);
}

std::string importabweisungstext(const std::string& pfad, const Importabweisung& a) {
    std::string text = "Die Datei " + pfad + " wurde nicht importiert.\r";
    if (a.zeile >= 1) text += "Zeile " + std::to_string(a.zeile) + ": ";
    return text + a.grund + "\rEs wurde nichts verändert.";
}

} // namespace verdanto
