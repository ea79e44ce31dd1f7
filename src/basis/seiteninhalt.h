#pragma once
// What one recorded page holds, in drawing order: text runs, lines and boxes, pictures. A batch of a
// thousand printouts records some hundred thousand elements, so a page keeps them compactly: every
// element in one small entry, the texts of the page one after the other in one buffer, the fonts
// the page uses (with their line height and ascent) once in a table. Elements are handed out as
// values of the element types below. The recording surface keeps a document's pages in one
// Speicherbereich.

#include "basis/speicherbereich.h"
#include "basis/zeichenflaeche.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace verdanto {

struct Textlauf {
    std::string text;
    double x = 0;        // left edge
    double y = 0;        // top of the text line
    double breite = 0;   // advance of the whole text
    double hoehe = 0;    // line height of the font
    double aufstieg = 0; // top of the line to the baseline
    Schrift schrift;     // name as resolved ("Arial" for an unknown name)
    Farbe farbe;
    int seite = 1;

    double xzoll() const { return x / twipsjezoll; }
    double yzoll() const { return y / twipsjezoll; }
    double endezoll() const { return (x + breite) / twipsjezoll; }
};

struct Strich {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Linienform form = Linienform::strecke;
    Farbe farbe;
    Linienstil stil = Linienstil::durchgezogen;
    int breite = 1; // drawwidth
    Fuellstil fuellstil = Fuellstil::leer;
    Farbe fuellfarbe;
    int seite = 1;
};

// A picture in its box (twips); the picture is shared, as the same page is painted several times.
struct Bildelement {
    double x = 0, y = 0, breite = 0, höhe = 0;
    std::shared_ptr<const Bild> bild;
    int seite = 1;
};

using Seitenelement = std::variant<Textlauf, Strich, Bildelement>;

class Seiteninhalt {
public:
    // Walks the elements in drawing order, each handed out as a value.
    class Zeiger {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Seitenelement;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Seitenelement;

        Zeiger() = default;
        Zeiger(const Seiteninhalt* inhalt, std::size_t stelle) : inhalt_(inhalt), stelle_(stelle) {}
        Seitenelement operator*() const { return (*inhalt_)[stelle_]; }
        Zeiger& operator++() {
            ++stelle_;
            return *this;
        }
        Zeiger operator++(int) {
            Zeiger vorher = *this;
            ++stelle_;
            return vorher;
        }
        friend bool operator==(const Zeiger& a, const Zeiger& b) { return a.stelle_ == b.stelle_; }

    private:
        const Seiteninhalt* inhalt_ = nullptr;
        std::size_t stelle_ = 0;
    };

    Seiteninhalt() = default;
    // A page whose elements lie in `bereich` (copies of it lie on the heap).
    explicit Seiteninhalt(const std::shared_ptr<Speicherbereich>& bereich);

    std::size_t size() const { return einträge_.size(); }
    bool empty() const { return einträge_.empty(); }
    Seitenelement operator[](std::size_t stelle) const;
    Zeiger begin() const { return {this, 0}; }
    Zeiger end() const { return {this, einträge_.size()}; }

    // Room for a page like `vorbild` (a page mostly holds about as much as the page before it).
    void reservieren(const Seiteninhalt& vorbild);

    void push_back(const Textlauf& lauf);
    // The same without a Textlauf built first (the recording surface's path).
    void textanfügen(std::string_view text, double x, double y, double breite, double hoehe, double aufstieg,
                     const Schrift& schrift, Farbe farbe, int seite);
    void push_back(const Strich& strich);
    void push_back(const Bildelement& bild);

    // The elements of one kind, in drawing order.
    std::vector<Textlauf> texte() const;
    std::vector<Strich> striche() const;
    std::vector<Bildelement> bilder() const;

private:
    enum class Art : std::uint8_t { text, strich, bild };

    // Text: x, y, breite in a..c, the text at `erste`/`zweite` of texte_, the font at `dritte`.
    // Line: the two ends in a..d, drawwidth, pen and fill style in `erste`..`dritte`.
    // Picture: its box in a..d, the picture at `erste` of bilder_.
    struct Eintrag {
        double a = 0, b = 0, c = 0, d = 0;
        std::uint32_t erste = 0, zweite = 0, dritte = 0;
        Farbe farbe;
        Farbe fuellfarbe;
        Art art = Art::text;
        Linienform form = Linienform::strecke;
    };

    struct Laufschrift {
        Schrift schrift;
        double hoehe = 0;
        double aufstieg = 0;
    };

    std::uint32_t schriftindex(const Schrift& schrift, double hoehe, double aufstieg);
    Textlauf textlauf(const Eintrag& e) const;
    Strich strich(const Eintrag& e) const;
    Bildelement bildelement(const Eintrag& e) const;

    template <class T> using Bereichsvektor = std::vector<T, Bereichsallokator<T>>;

    Bereichsvektor<Eintrag> einträge_;
    Bereichsvektor<char> texte_;
    Bereichsvektor<Laufschrift> schriften_;
    std::vector<std::shared_ptr<const Bild>> bilder_;
    int seite_ = 1; // the page number the elements carry
};

} // namespace verdanto
