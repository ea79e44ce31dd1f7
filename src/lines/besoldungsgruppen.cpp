#include "lines/besoldungsgruppen.h"

#include <cstddef>

namespace verdanto {

namespace {

constexpr int märz = 2, april = 3, juli = 6;

bool enthält(const std::string& text, const char* teil) {
    return text.find(teil) != std::string::npos;
}

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

// The career group an entry names: "LBG 1" and Bremen's "LBGr. 1" are the simple and middle
// service, "LBG 2" and "LBGr. 2" the upper and higher.
int laufbahnbenennen(const std::string& e) {
    if (enthält(e, "LBG 1") || enthält(e, "LBGr. 1") || enthält(e, "einf.") || enthält(e, "mittl.")) return 1;
    if (enthält(e, "LBG 2") || enthält(e, "LBGr. 2") || enthält(e, "geh.") || enthält(e, "höh.")) return 2;
    return 0;
}

} // namespace

int erstebesoldungsgruppe(int land, Fallmonat zeit) {
    switch (land) {
    case 0: // Baden-Württemberg: no simple service, order A from A 5
        return 5;
    case 1: // Bavaria: order A from A 3 (BayBesG Anlage 3)
        return 1;
    case 7: // Hessen: A 2 to A 4 struck, the simple service became the middle one (from March 2014)
        return zeit.ab(2014, märz) ? 5 : 0;
    case 10: // North Rhine-Westphalia: A 2 to A 4 and the simple service struck from July 2016
        return zeit.ab(2016, juli) ? 5 : 0;
    case 14: // Saxony-Anhalt: A 2 and A 3 struck from April 2011
        return zeit.ab(2011, april) ? 2 : 0;
    default: // Bremen's first entry names its first group, A 3
        return 0;
    }
}

std::optional<Besoldungsgruppenname> besoldungsgruppebenennen(const std::string& e) {
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i] != 'A' || (i > 0 && e[i - 1] != ' ' && e[i - 1] != '.')) continue;
        std::size_t von = i + 1;
        if (von < e.size() && e[von] == ' ') ++von;
        std::size_t bis = von;
        while (bis < e.size() && ziffer(e[bis]))
            ++bis;
        if (bis == von) continue;
        Besoldungsgruppenname n;
        n.gruppe = "A " + e.substr(von, bis - von);
        // A letter of its own after the number ("A 12 a"), not a word ("A 13 kl.Zul.").
        if (bis + 1 < e.size() && e[bis] == ' ' && e[bis + 1] >= 'a' && e[bis + 1] <= 'z' &&
            (bis + 2 == e.size() || e[bis + 2] == ' ' || e[bis + 2] == '('))
            n.gruppe += std::string(" ") + e[bis + 1];
        const std::string rest = e.substr(bis);
        n.zulage = enthält(rest, "+ Z") || enthält(rest, "+Z") || enthält(rest, "kl.Zul");
        n.laufbahn = laufbahnbenennen(e);
        n.entfallen = enthält(e, "entfallen") || enthält(e, "entfällt");
        return n;
    }
    return std::nullopt;
}

std::optional<int> gleichebesoldungsgruppe(const std::vector<std::string>& alt, int gruppe,
                                           const std::vector<std::string>& neu, int erste) {
    const int anzahl = static_cast<int>(neu.size());
    const auto eintrag = [](const std::vector<std::string>& l,
                            int i) -> std::optional<Besoldungsgruppenname> {
        if (i < 0 || i >= static_cast<int>(l.size())) return std::nullopt;
        return besoldungsgruppebenennen(l[static_cast<std::size_t>(i)]);
    };
    const auto name = eintrag(alt, gruppe);
    if (!name) {
        if (gruppe < erste || gruppe >= anzahl) return std::nullopt;
        const auto dort = eintrag(neu, gruppe);
        if (dort && dort->entfallen) return std::nullopt;
        return gruppe;
    }
    // 0: another group; 1: the group; 2: the group of the same career group, or of one unsaid.
    const auto passt = [&](int i) {
        const auto n = eintrag(neu, i);
        if (i < erste || !n || n->entfallen || n->gruppe != name->gruppe || n->zulage != name->zulage)
            return 0;
        return (n->laufbahn == 0 || name->laufbahn == 0 || n->laufbahn == name->laufbahn) ? 2 : 1;
    };
    if (passt(gruppe) == 2) return gruppe;
    if (name->laufbahn != 0)
        for (int i = erste; i < anzahl; ++i)
            if (passt(i) == 2 && eintrag(neu, i)->laufbahn == name->laufbahn) return i;
    if (passt(gruppe) != 0) return gruppe;
    for (int i = erste; i < anzahl; ++i)
        if (passt(i) != 0) return i;
    return std::nullopt;
}

} // namespace verdanto
