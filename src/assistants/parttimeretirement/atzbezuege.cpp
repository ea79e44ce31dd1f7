#include "assistants/parttimeretirement/atzbezuege.h"

#include "calc/sonderzahlungen.h"
#include "calc/zeilenzugriff.h"

namespace verdanto {

namespace {

constexpr int november = 10;

// What column 3 takes of a line of code `code` in phase `phase`, rows 2..12.
enum class Anteil { halb, voll, null, nullundvollnull };

std::optional<Anteil> anteilzeilen9bis19(int code, int phase) {
    if (phase != 2 && phase != 3) return std::nullopt;
    if (code >= 0 && code <= 5) return Anteil::halb;
    if ((code >= 6 && code <= 9) || code == 11) return Anteil::voll;
    if (code == 10) return phase == 2 ? Anteil::voll : Anteil::null;
    if (code == 12) return phase == 2 ? Anteil::nullundvollnull : Anteil::null;
    return std::nullopt;
}

// Which of c1 (full) and c3 (part-time retirement) each of the columns 4..9 counts, by code 0..11
// (the codes 6..11 repeat 0..5): 1 = c1, 3 = c3, 0 = nothing.
constexpr int regeln[6][6] = {
    {3, 1, 3, 3, 1, 3}, // A, a
    {0, 1, 3, 3, 1, 3}, // B, b
    {0, 1, 3, 0, 1, 3}, // C, c
    {3, 0, 0, 3, 0, 0}, // D, d
    {0, 0, 0, 0, 1, 3}, // E, e
    {0, 0, 0, 0, 0, 0}, // F, f
};

class Bezügevarianten {
public:
    explicit Bezügevarianten(Monatslauf& lauf)
        : l_(lauf), m_(lauf.rechnung()), t_(lauf.stand.arbeitstabelle), phase_(lauf.wahl(22)) {}

    void aufbereiten() {
        for (std::size_t s = 1; s <= 9; ++s)
            for (std::size_t r = 0; r <= 13; ++r)
                t_[s][r] = Waehrung{};
        for (int r = 0; r <= 12; ++r) {
            c(1, r) = teilzeitbetrag(m_, r + 7);
            c(2, r) = Waehrung::vonganz(code(r) <= 5 ? 5000 : 10000);
            if (code(r) == 12 && phase_ == 3) c(2, r) = Waehrung{};
        }
        if (l_.stand.schalter.rückrechnung) c(1, 0) = Waehrung::vonganz(l_.zw(21));
        zeile7();
        zeile8();
        for (int r = 2; r <= 12; ++r)
            zeilen9bis19(r);
        if (l_.wahl(18) < 7) c(3, 11) = basisbetrag(m_, 18);
        std::array<Waehrung, 13> spalte3{};
        for (int r = 0; r <= 12; ++r)
            spalte3[static_cast<std::size_t>(r)] = c(3, r);
        atzcentrunden(spalte3);
        for (int r = 0; r <= 12; ++r)
            c(3, r) = spalte3[static_cast<std::size_t>(r)];
        abgeleitet();
        for (std::size_t s : {1u, 3u, 4u, 5u, 6u, 7u, 8u, 9u}) {
            Waehrung summe;
            for (int r = 0; r <= 12; ++r)
                summe += c(s, r);
            c(s, 13) = summe;
        }
    }

private:
    Waehrung& c(std::size_t spalte, int zeile) { return t_.at(spalte).at(static_cast<std::size_t>(zeile)); }
    int code(int r) const { return m_.bruspalte.at(static_cast<std::size_t>(r)); }
    bool sonderzahlungsmonat() { return l_.monatsindex() == november && l_.wahl(18) < 7; }

    void zeile7() {
        const int k = code(0);
        if (k <= 5) {
            c(3, 0) = c(1, 0) / 2;
        } else if (k <= 11) {
            c(3, 0) = phase_ == 2 ? c(1, 0) : Waehrung{};
        } else if (k == 12) {
            if (phase_ == 2) c(1, 0) = c(3, 0) = Waehrung{};
            if (phase_ == 3) c(3, 0) = c(1, 0);
        }
    }

    // The family part: reduced categories only for relations 10..27, by the line's T flag.
    void zeile8() {
        const int r = l_.dienstverhältnis();
        if (code(1) <= 5) {
            if (r >= 10 && r <= 27)
                c(3, 1) =
                    teilzeitmarkiert(m_, 8) ? faktorbetrag(c(1, 1), l_.stand.teilmonatsfaktor) : c(1, 1);
        } else {
            c(3, 1) = r == 27 ? Waehrung{} : c(1, 1);
        }
    }

    void zeilen9bis19(int r) {
        const auto anteil = anteilzeilen9bis19(code(r), phase_);
        if (!anteil) return;
        switch (*anteil) {
        case Anteil::halb:
            c(3, r) = c(1, r) / 2;
            break;
        case Anteil::voll:
            c(3, r) = c(1, r);
            break;
        case Anteil::null:
            break;
        case Anteil::nullundvollnull:
            c(1, r) = Waehrung{};
            break;
        }
    }

    Waehrung regelwert(int k, int r, std::size_t spalte) {
        switch (regeln[k % 6][spalte - 4]) {
        case 1:
            return c(1, r);
        case 3:
            return c(3, r);
        default:
            return Waehrung{};
        }
    }

    // Columns 4..9 in that order, with the November special payment of line 18 in columns 5 and 8.
    void abgeleitet() {
        for (std::size_t s = 4; s <= 9; ++s) {
            for (int r = 0; r <= 12; ++r) {
                const int k = code(r);
                if (k >= 0 && k <= 11) {
                    c(s, r) = regelwert(k, r, s);
                } else if (k == 12) {
                    kategorieg(s, r);
                }
            }
            if (s == 5 && sonderzahlungsmonat()) atzsonderzahlungberechnen(l_);
            if (s == 8 && l_.monatsindex() == november) {
                if (l_.wahl(18) < 7) atzsonderzahlungberechnen(l_);
                c(8, 11) = c(5, 11);
            }
        }
    }

    // "g" counts only in columns 8 and 9, by phase; any other phase leaves the cells as they are.
    void kategorieg(std::size_t s, int r) {
        if (s == 8) {
            if (phase_ == 2) c(8, r) = Waehrung{};
            if (phase_ == 3) c(8, r) = c(1, r);
        } else if (s == 9) {
            if (phase_ == 2) c(9, r) = Waehrung{};
            if (phase_ == 3) {
                c(9, r) = Waehrung{};
                c(8, r) = c(1, r);
            }
        } else {
            c(s, r) = Waehrung{};
        }
    }

    Monatslauf& l_;
    Monatsrechnung& m_;
    Arbeitstabelle& t_;
    int phase_;
};

} // namespace

void atzcentrunden(std::array<Waehrung, 13>& beträge) {
    std::int64_t übertrag = 0;
    for (Waehrung& betrag : beträge) {
        const std::int64_t zehntel = (betrag * 10).runden(0).roh() / Waehrung::einheit;
        const std::int64_t d = zehntel % 10;
        übertrag += d;
        const Waehrung ganz = betrag.abschneiden();
        if ((übertrag > 4 && d > 4) || übertrag > 5) {
            betrag = ganz + Waehrung::vonganz(1);
            übertrag -= 10;
        } else {
            betrag = ganz;
        }
    }
}

void atzbezügeaufbereiten(Monatslauf& lauf) {
    Bezügevarianten(lauf).aufbereiten();
}

} // namespace verdanto
