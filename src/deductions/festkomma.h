#pragma once
// Fixed-point decimals for the fast path of the wage-tax engine: a 64-bit count of units of the last
// of S decimal places, S fixed at compile time. Widening to more places is implicit; fewer places
// only through an explicit rounding (abrunden, aufrunden, geteilt) or `exakt`, so a place can never
// be lost by accident: a narrowing assignment does not compile.
//
// Range: the fast path admits only inputs for which every step of the run is proven to stay within
// 64 bits (the bound and its proof are in lohnsteuer_festkomma.cpp), so sums, differences, products
// and widenings carry no check of their own in release builds. Builds with assertions check every
// one of them and throw `Festkommabereichsfehler` when one leaves the range: a fault of the proof,
// which the engine does not catch, so that tests show it. Exactness is checked in every build: an
// `exakt` narrowing or exact division that would leave a remainder, or a conversion that does not
// fit, throws `Festkommaüberlauf`; the engine then computes the same run with the general decimal
// class. Within the range every result is exact, so both give the same figures.

#include <cstdint>
#include <numeric>

namespace verdanto {

struct Festkommaüberlauf {};
struct Festkommabereichsfehler {};

namespace festkomma {

inline constexpr int höchststellen = 18;

constexpr std::int64_t zehnhoch(int k) {
    std::int64_t p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

inline constexpr std::int64_t zehnerpotenzen[höchststellen + 1] = {
    zehnhoch(0),  zehnhoch(1),  zehnhoch(2),  zehnhoch(3),  zehnhoch(4),  zehnhoch(5),  zehnhoch(6),
    zehnhoch(7),  zehnhoch(8),  zehnhoch(9),  zehnhoch(10), zehnhoch(11), zehnhoch(12), zehnhoch(13),
    zehnhoch(14), zehnhoch(15), zehnhoch(16), zehnhoch(17), zehnhoch(18)};

[[noreturn]] inline void überlauf() {
    throw Festkommaüberlauf{};
}

#ifdef NDEBUG
inline constexpr bool bereichprüfen = false;
#else
inline constexpr bool bereichprüfen = true;
#endif

[[noreturn]] inline void bereichverlassen() {
    throw Festkommabereichsfehler{};
}

// Without the check these are the plain operations: the proven range is the precondition under
// which the compiler may simplify them, as for any signed integer.
inline std::int64_t mal(std::int64_t a, std::int64_t b) {
    if constexpr (bereichprüfen) {
        std::int64_t r;
        if (__builtin_mul_overflow(a, b, &r)) bereichverlassen();
        return r;
    }
    return a * b;
}

inline std::int64_t plus(std::int64_t a, std::int64_t b) {
    if constexpr (bereichprüfen) {
        std::int64_t r;
        if (__builtin_add_overflow(a, b, &r)) bereichverlassen();
        return r;
    }
    return a + b;
}

inline std::int64_t minus(std::int64_t a, std::int64_t b) {
    if constexpr (bereichprüfen) {
        std::int64_t r;
        if (__builtin_sub_overflow(a, b, &r)) bereichverlassen();
        return r;
    }
    return a - b;
}

// Units of `von` places expressed in `nach` >= `von` places.
template <int von, int nach>
inline std::int64_t erweitert(std::int64_t einheiten) {
    static_assert(von <= nach && nach <= höchststellen);
    if constexpr (von == nach)
        return einheiten;
    else
        return mal(einheiten, zehnhoch(nach - von));
}

// a / teiler, toward zero or away from zero when a remainder is left.
template <std::int64_t teiler, bool aufrunden>
inline std::int64_t teilen(std::int64_t a) {
    static_assert(teiler > 0);
    const std::int64_t q = a / teiler;
    if constexpr (aufrunden) {
        // The remainder has the sign of a: one step away from zero without a branch.
        const std::int64_t rest = a - q * teiler;
        return q + (rest > 0) - (rest < 0);
    }
    return q;
}

} // namespace festkomma

template <int S>
class Festkomma {
    static_assert(S >= 0 && S <= festkomma::höchststellen);

public:
    static constexpr int stellen = S;

    // Left uninitialised, as a built-in number: the engine's state sets every field before use.
    Festkomma() = default;
    // A constant of S places: Festkomma<1>(55) is 5.5.
    constexpr explicit Festkomma(std::int64_t einheiten) : m_einheiten(einheiten) {}
    template <int T>
        requires(T < S)
    Festkomma(Festkomma<T> weniger) : m_einheiten(festkomma::erweitert<T, S>(weniger.einheiten())) {}

    static Festkomma ganz(std::int64_t wert) { return Festkomma(festkomma::mal(wert, festkomma::zehnhoch(S))); }
    static Festkomma auseinheiten(std::int64_t einheiten) { return Festkomma(einheiten); }

    constexpr std::int64_t einheiten() const { return m_einheiten; }
    // The integer part, toward zero.
    constexpr std::int64_t ganzzahl() const { return m_einheiten / festkomma::zehnhoch(S); }

private:
    std::int64_t m_einheiten;
};

template <int A, int B>
inline Festkomma<(A > B ? A : B)> operator+(Festkomma<A> a, Festkomma<B> b) {
    constexpr int S = A > B ? A : B;
    return Festkomma<S>(
        festkomma::plus(festkomma::erweitert<A, S>(a.einheiten()), festkomma::erweitert<B, S>(b.einheiten())));
}

template <int A, int B>
inline Festkomma<(A > B ? A : B)> operator-(Festkomma<A> a, Festkomma<B> b) {
    constexpr int S = A > B ? A : B;
    return Festkomma<S>(
        festkomma::minus(festkomma::erweitert<A, S>(a.einheiten()), festkomma::erweitert<B, S>(b.einheiten())));
}

template <int A, int B>
inline Festkomma<A + B> operator*(Festkomma<A> a, Festkomma<B> b) {
    return Festkomma<A + B>(festkomma::mal(a.einheiten(), b.einheiten()));
}

namespace festkomma {

// Both values in the units of the finer one.
template <int A, int B>
struct Gleichnamig {
    static constexpr int S = A > B ? A : B;
    std::int64_t x, y;
    Gleichnamig(Festkomma<A> a, Festkomma<B> b)
        : x(erweitert<A, S>(a.einheiten())), y(erweitert<B, S>(b.einheiten())) {}
};

} // namespace festkomma

template <int A, int B>
inline int vergleichen(Festkomma<A> a, Festkomma<B> b) {
    const festkomma::Gleichnamig<A, B> g(a, b);
    return (g.x > g.y) - (g.x < g.y);
}

// Each comparison a single one of the units, so that a clamp can become a conditional move.
template <int A, int B>
inline bool operator<(Festkomma<A> a, Festkomma<B> b) {
    const festkomma::Gleichnamig<A, B> g(a, b);
    return g.x < g.y;
}
template <int A, int B>
inline bool operator>(Festkomma<A> a, Festkomma<B> b) {
    const festkomma::Gleichnamig<A, B> g(a, b);
    return g.x > g.y;
}
template <int A, int B>
inline bool operator<=(Festkomma<A> a, Festkomma<B> b) {
    const festkomma::Gleichnamig<A, B> g(a, b);
    return g.x <= g.y;
}
template <int A, int B>
inline bool operator>=(Festkomma<A> a, Festkomma<B> b) {
    const festkomma::Gleichnamig<A, B> g(a, b);
    return g.x >= g.y;
}
template <int A, int B>
inline bool operator==(Festkomma<A> a, Festkomma<B> b) {
    const festkomma::Gleichnamig<A, B> g(a, b);
    return g.x == g.y;
}

// The value with N places, cut toward zero (ROUND_DOWN).
template <int N, int S>
inline Festkomma<N> abrunden(Festkomma<S> x) {
    if constexpr (N >= S)
        return Festkomma<N>(festkomma::erweitert<S, N>(x.einheiten()));
    else
        return Festkomma<N>(festkomma::teilen<festkomma::zehnhoch(S - N), false>(x.einheiten()));
}

// The value with N places, away from zero when a remainder is left (ROUND_UP).
template <int N, int S>
inline Festkomma<N> aufrunden(Festkomma<S> x) {
    if constexpr (N >= S)
        return Festkomma<N>(festkomma::erweitert<S, N>(x.einheiten()));
    else
        return Festkomma<N>(festkomma::teilen<festkomma::zehnhoch(S - N), true>(x.einheiten()));
}

// The value with N <= S places when no place is lost; otherwise the run leaves the fast path.
template <int N, int S>
inline Festkomma<N> exakt(Festkomma<S> x) {
    static_assert(N <= S);
    constexpr std::int64_t teiler = festkomma::zehnhoch(S - N);
    if (x.einheiten() % teiler != 0) festkomma::überlauf();
    return Festkomma<N>(x.einheiten() / teiler);
}

// x / teiler with N places, cut toward zero.
template <int N, std::int64_t teiler, int S>
inline Festkomma<N> geteilt(Festkomma<S> x) {
    if constexpr (N >= S) {
        // x * 10^(N-S) / teiler with the common factor taken out: the same quotient, cut toward zero.
        constexpr std::int64_t faktor = festkomma::zehnhoch(N - S);
        constexpr std::int64_t g = std::gcd(faktor, teiler);
        return Festkomma<N>(festkomma::teilen<teiler / g, false>(festkomma::mal(x.einheiten(), faktor / g)));
    } else {
        return Festkomma<N>(festkomma::teilen<teiler * festkomma::zehnhoch(S - N), false>(x.einheiten()));
    }
}

// Exact quotients of the divisors the flowchart uses: 100 and 10000 shift the places, 2, 5 and 500
// multiply the units.
template <int S>
inline Festkomma<S + 2> durch100(Festkomma<S> x) {
    return Festkomma<S + 2>(x.einheiten());
}
template <int S>
inline Festkomma<S + 1> durch2(Festkomma<S> x) {
    return Festkomma<S + 1>(festkomma::mal(x.einheiten(), 5));
}
template <int S>
inline Festkomma<S + 1> durch5(Festkomma<S> x) {
    return Festkomma<S + 1>(festkomma::mal(x.einheiten(), 2));
}
template <int S>
inline Festkomma<S + 3> durch500(Festkomma<S> x) {
    return Festkomma<S + 3>(festkomma::mal(x.einheiten(), 2));
}
// x / 12 where the quotient ends within one more place (the pension-allowance tables).
template <int S>
inline Festkomma<S + 1> durch12(Festkomma<S> x) {
    const std::int64_t z = festkomma::mal(x.einheiten(), 10);
    if (z % 12 != 0) festkomma::überlauf();
    return Festkomma<S + 1>(z / 12);
}

// ja where bedingung holds, else nein, without a jump: for a condition on the record that changes
// at random from one record to the next, choosing a result that no later step of the run waits on.
// There a mispredicted jump costs more than both sides' work; on the chain of values that the tax
// waits on, a move would delay every record instead.
template <int S>
inline Festkomma<S> wählen(bool bedingung, Festkomma<S> ja, Festkomma<S> nein) {
    std::int64_t ergebnis = nein.einheiten();
#if defined(__x86_64__)
    // A conditional move written out: the compiler turns a conditional expression, or a choice by a
    // mask, back into a jump where it expects one side to prevail.
    asm("test %[bedingung], %[bedingung]\n\tcmovne %[ja], %[ergebnis]"
        : [ergebnis] "+r"(ergebnis)
        : [bedingung] "r"(bedingung), [ja] "r"(ja.einheiten())
        : "cc");
#else
    const std::int64_t maske = -static_cast<std::int64_t>(bedingung);
    ergebnis ^= (ja.einheiten() ^ ergebnis) & maske;
#endif
    return Festkomma<S>(ergebnis);
}

namespace festkomma {

// a - b * c / 10^k cut toward zero, for a and the result in the same places, in 64 bits: c is split
// at nine places so that each part's product fits, the product's whole units are carried through
// both parts rounded down, and a remainder left over moves a positive difference one unit toward
// zero. Holds for |a| < 2^62, |b| < 2^33 and 0 <= c < 10^17 (then |b * (c mod 10^9)| < 8.6e18);
// false otherwise, and the caller computes in 128 bits.
template <int k>
inline bool differenzschmal(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t& ergebnis) {
    static_assert(k >= 9 && k <= 27);
    constexpr std::int64_t a_grenze = std::int64_t{1} << 62, b_grenze = std::int64_t{1} << 33;
    if (c < 0 || c >= zehnhoch(17) || b <= -b_grenze || b >= b_grenze || a <= -a_grenze || a >= a_grenze)
        return false;
    constexpr std::int64_t milliarde = zehnhoch(9);
    // b * c = z * 10^9 + (y mod 10^9), z and y's quotient rounded down.
    const std::int64_t y = b * (c % milliarde);
    std::int64_t yq = y / milliarde;
    const std::int64_t yrest = y - yq * milliarde;
    yq -= yrest < 0;
    const std::int64_t z = b * (c / milliarde) + yq;
    constexpr std::int64_t teiler = zehnhoch(k - 9);
    std::int64_t produkt = z / teiler;
    const std::int64_t zrest = z - produkt * teiler;
    produkt -= zrest < 0;
    const std::int64_t d = a - produkt;
    ergebnis = d - ((yrest != 0 || zrest != 0) && d > 0);
    return true;
}

} // namespace festkomma

// a - b * c cut to N places, for a product whose places exceed the 64-bit range (the 17-place
// employer health rate of 2019 and 2020). Where a already has the N places, as in the run, and the
// operands are within the bounds of differenzschmal, in 64 bits; otherwise in 128 bits.
template <int N, int A, int B, int C>
inline Festkomma<N> differenzabrunden(Festkomma<A> a, Festkomma<B> b, Festkomma<C> c) {
    constexpr int S = A > B + C ? A : B + C;
    static_assert(N <= S && S <= 36);
    if constexpr (A == N && B + C - N >= 9 && B + C - N <= 27) {
        std::int64_t ergebnis;
        if (festkomma::differenzschmal<B + C - N>(a.einheiten(), b.einheiten(), c.einheiten(), ergebnis))
            return Festkomma<N>(ergebnis);
    }
    const auto zehnhoch128 = [](int k) {
        __int128 p = 1;
        for (int i = 0; i < k; ++i)
            p *= 10;
        return p;
    };
    const __int128 d = static_cast<__int128>(a.einheiten()) * zehnhoch128(S - A) -
                       static_cast<__int128>(b.einheiten()) * c.einheiten() * zehnhoch128(S - B - C);
    const __int128 q = d / zehnhoch128(S - N);
    if (q > INT64_MAX || q < INT64_MIN) festkomma::überlauf();
    return Festkomma<N>(static_cast<std::int64_t>(q));
}

} // namespace verdanto
