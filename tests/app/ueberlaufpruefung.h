#pragma once
// What the overflow tests look for on a recorded document: a text or a rule beyond the printable
// area, a text that runs out of the box drawn around it, two texts over each other, and a text of
// the case that ends inside one of its words.

#include "basis/texteinpassen.h"
#include "basis/textfeld.h"
#include "basis/zeichenflaecheaufzeichnung.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace verdanto::test {

struct Ueberlaufbefund {
    std::string bericht;
    int seite = 0;
    std::string text;
    std::string grund;
};

inline std::string befundtext(const std::vector<Ueberlaufbefund>& befunde) {
    std::string s;
    for (const auto& b : befunde)
        s += b.bericht + " S." + std::to_string(b.seite) + ": „" + b.text + "“ " + b.grund + "\n";
    return s;
}

class Ueberlaufpruefung {
public:
    // Whole texts of the case (captions, list entries, master data) that a printout may shorten
    // only at a word boundary.
    explicit Ueberlaufpruefung(std::vector<std::string> ganzetexte) {
        for (auto& t : ganzetexte) {
            std::string g(trimmen(t));
            if (zeichenzahl(g) >= 5) ganze_.push_back(std::move(g));
        }
        std::sort(ganze_.begin(), ganze_.end());
        ganze_.erase(std::unique(ganze_.begin(), ganze_.end()), ganze_.end());
    }

    std::vector<Ueberlaufbefund> prüfen(const std::string& bericht, const Dokument& dokument) const {
        std::vector<Ueberlaufbefund> befunde;
        for (const Seite& seite : dokument.seiten)
            seiteprüfen(bericht, seite, befunde);
        return befunde;
    }

private:
    static constexpr double toleranz = 2; // twips

    static bool leer(const std::string& t) { return trimmen(t).empty(); }

    void seiteprüfen(const std::string& bericht, const Seite& seite, std::vector<Ueberlaufbefund>& b) const {
        const double breite = seite.papierbreite() - 2 * seite.format.rand;
        const double höhe = seite.papierhoehe() - 2 * seite.format.rand;
        const std::vector<Textlauf> texte = seite.texte();
        std::vector<Strich> rahmen;
        for (const Strich& s : seite.striche()) {
            const bool drin = std::min(s.x1, s.x2) >= -toleranz &&
                              std::max(s.x1, s.x2) <= breite + toleranz &&
                              std::min(s.y1, s.y2) >= -toleranz && std::max(s.y1, s.y2) <= höhe + toleranz;
            if (!drin && s.stil != Linienstil::unsichtbar)
                b.push_back({bericht, seite.nummer, "Linie", "ragt über den Rand des Papiers"});
            if (s.form == Linienform::rahmen) rahmen.push_back(s);
        }
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const Textlauf& t = texte[i];
            if (leer(t.text)) continue;
            const std::string inhalt(trimmen(t.text));
            const double links = t.x + textanfang(t);
            const double rechts = t.x + t.breite - textende(t);
            if (links < -toleranz || rechts > breite + toleranz || t.y < -toleranz ||
                t.y + t.hoehe > höhe + toleranz)
                b.push_back({bericht, seite.nummer, inhalt, "ragt über den Rand des Papiers"});
            if (const Strich* r = innersterrahmen(rahmen, links, t.y + t.aufstieg / 2);
                r && rechts > std::max(r->x1, r->x2) + toleranz)
                b.push_back({bericht, seite.nummer, inhalt, "ragt aus seinem Kasten"});
            for (std::size_t j = i + 1; j < texte.size(); ++j)
                if (überdecken(t, texte[j]))
                    b.push_back({bericht, seite.nummer,
                                 inhalt + "“ / „" + std::string(trimmen(texte[j].text)),
                                 "stehen übereinander"});
            if (const std::string* g = zerschnitten(inhalt))
                b.push_back({bericht, seite.nummer, inhalt, "schneidet „" + *g + "“ in einem Wort ab"});
        }
    }

    // The blanks at either end of a run take room but show nothing.
    static double textanfang(const Textlauf& t) {
        const std::size_t n = t.text.find_first_not_of(' ');
        return n == std::string::npos
                   ? 0
                   : t.breite * static_cast<double>(n) / std::max<std::size_t>(1, t.text.size());
    }
    static double textende(const Textlauf& t) {
        const std::size_t n = t.text.find_last_not_of(' ');
        const std::size_t hinten = n == std::string::npos ? 0 : t.text.size() - 1 - n;
        return t.breite * static_cast<double>(hinten) / std::max<std::size_t>(1, t.text.size());
    }

    static const Strich* innersterrahmen(const std::vector<Strich>& rahmen, double x, double y) {
        const Strich* innen = nullptr;
        double fläche = 0;
        for (const Strich& r : rahmen) {
            const double x1 = std::min(r.x1, r.x2), x2 = std::max(r.x1, r.x2);
            const double y1 = std::min(r.y1, r.y2), y2 = std::max(r.y1, r.y2);
            if (x < x1 || x > x2 || y < y1 || y > y2) continue;
            const double f = (x2 - x1) * (y2 - y1);
            if (!innen || f < fläche) innen = &r, fläche = f;
        }
        return innen;
    }

    static bool überdecken(const Textlauf& a, const Textlauf& b) {
        if (leer(b.text)) return false;
        const double ax1 = a.x + textanfang(a), ax2 = a.x + a.breite - textende(a);
        const double bx1 = b.x + textanfang(b), bx2 = b.x + b.breite - textende(b);
        const double waagrecht = std::min(ax2, bx2) - std::max(ax1, bx1);
        const double senkrecht = std::min(a.y + a.hoehe, b.y + b.hoehe) - std::max(a.y, b.y);
        return waagrecht > 3 * toleranz && senkrecht > 0.5 * std::min(a.hoehe, b.hoehe);
    }

    // A whole text of the case whose beginning ends this run inside one of its words.
    const std::string* zerschnitten(const std::string& lauf) const {
        for (const std::string& g : ganze_) {
            const std::size_t höchstens = std::min(lauf.size(), g.size() - 1);
            for (std::size_t k = höchstens; k >= 4; --k) {
                if (lauf.compare(lauf.size() - k, k, g, 0, k) != 0) continue;
                const std::size_t anfang = lauf.size() - k;
                if (anfang > 0 && lauf[anfang - 1] != ' ' && lauf[anfang - 1] != '(') continue;
                // A short piece without a blank may be a whole word of its own ("Monat" of "Monatl.").
                const bool mitleerzeichen = g.find(' ') < k;
                if (k < 7 && !mitleerzeichen) break;
                // Words of the printouts' own labels that also begin a text of the case.
                if (!mitleerzeichen && eigenesWort(g.substr(0, k))) break;
                const auto c1 = static_cast<unsigned char>(g[k - 1]);
                const auto c2 = static_cast<unsigned char>(g[k]);
                const bool mitten = (std::isalnum(c1) || c1 >= 0x80) && (std::isalnum(c2) || c2 >= 0x80);
                if (mitten && !anwortgrenze(lauf.substr(anfang), g)) return &g;
                break;
            }
        }
        return nullptr;
    }

    static bool eigenesWort(const std::string& stück) {
        // "Entgeltgruppe 15"; "… Besoldung und Versorgung" of an employer's name beside the civil
        // servants' "Versorgungsaufwand pauschal".
        static constexpr std::string_view wörter[] = {"Entgelt", "Versorgung"};
        return std::find(std::begin(wörter), std::end(wörter), stück) != std::end(wörter);
    }

    std::vector<std::string> ganze_;
};

} // namespace verdanto::test
