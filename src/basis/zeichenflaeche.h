#pragma once
// The one drawing surface of all reports, letters and printouts. A report draws only through this
// interface, so the same routine fills the preview page, a PDF file and the printer.
//
// Coordinates: (0, 0) is the top left corner of the printable area; x grows to the right, y down.
// Positions and sizes are read and written in the current unit (scalemode); the surface keeps them
// internally in twips, so switching the unit never moves anything.

#include "basis/bild.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace verdanto {

// The unit values are the ones the reports write.
enum class Masseinheit : int { twip = 1, zoll = 5 };
enum class Ausrichtung : int { hochformat = 1, querformat = 2 };
// Pen of lines and box outlines.
enum class Linienstil : int {
    durchgezogen = 0,
    gestrichelt = 1,
    gepunktet = 2,
    strichpunkt = 3,
    strichpunktpunkt = 4,
    unsichtbar = 5,
    innen = 6
};
// Interior of an outlined box.
enum class Fuellstil : int {
    voll = 0,
    leer = 1,
    waagrecht = 2,
    senkrecht = 3,
    steigend = 4,
    fallend = 5,
    kreuz = 6,
    diagonalkreuz = 7
};
// A line; the outlined box with these corners; the box filled in the line's colour.
enum class Linienform { strecke, rahmen, flaeche };

constexpr double twipsjezoll = 1440.0;
constexpr double twipsjepunkt = 20.0;

struct Farbe {
    std::uint8_t rot = 0;
    std::uint8_t gruen = 0;
    std::uint8_t blau = 0;

    // The packed value 0x00BBGGRR that reports use for colours; higher bits are ignored.
    static Farbe auszahl(std::int32_t wert);
    std::int32_t zahl() const;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

// Channels outside 0..255 are clamped.
Farbe rgb(int rot, int gruen, int blau);
inline constexpr Farbe schwarz{0, 0, 0};
inline constexpr Farbe weiss{255, 255, 255};

struct Schrift {
    std::string name = "Arial";
    double groesse = 10; // points
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    friend bool operator==(const Schrift&, const Schrift&) = default;
};

// Paper in portrait, in twips, and the unprintable margin on every edge. The margin is the one of
// common office printers, the same for screen, PDF and paper, so all three break pages alike.
struct Seitenformat {
    double breite = 210.0 / 25.4 * twipsjezoll; // A4
    double hoehe = 297.0 / 25.4 * twipsjezoll;
    double rand = twipsjezoll / 6;
};

class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    virtual Masseinheit scalemode() const = 0;
    virtual void scalemode(Masseinheit einheit) = 0;

    // Top left of the next text. Values that are not finite numbers are ignored.
    virtual double currentx() const = 0;
    virtual void currentx(double x) = 0;
    virtual double currenty() const = 0;
    virtual void currenty(double y) = 0;

    // Prints a text at the current position and stays on the line: x moves right by its width.
    // A line break inside the text ends the line there.
    virtual void textdrucken(std::string_view text) = 0;
    // Prints a text and ends the line: x back to 0, y down by one line of the current font.
    virtual void zeiledrucken(std::string_view text) = 0;
    void zeilenende() { zeiledrucken({}); }
    // Moves to print column n (1 = the left edge; a column is the average character width of the
    // current font). When the position lies beyond that column already, it goes to the next line.
    virtual void spaltesetzen(int spalte) = 0;

    virtual double textwidth(std::string_view text) const = 0;
    // Height of the text's lines (one line for an empty text) in the current font.
    virtual double textheight(std::string_view text) const = 0;

    // An unknown typeface name selects Arial; fontname() then reads "Arial".
    virtual std::string fontname() const = 0;
    virtual void fontname(std::string_view name) = 0;
    virtual double fontsize() const = 0;
    virtual void fontsize(double punkte) = 0;
    virtual bool fontbold() const = 0;
    virtual void fontbold(bool an) = 0;
    virtual bool fontitalic() const = 0;
    virtual void fontitalic(bool an) = 0;
    virtual bool fontunderline() const = 0;
    virtual void fontunderline(bool an) = 0;
    virtual bool fontstrikethru() const = 0;
    virtual void fontstrikethru(bool an) = 0;
    virtual Schrift schrift() const = 0;

    virtual Farbe forecolor() const = 0;
    virtual void forecolor(Farbe farbe) = 0;
    virtual Farbe fillcolor() const = 0;
    virtual void fillcolor(Farbe farbe) = 0;
    virtual Fuellstil fillstyle() const = 0;
    virtual void fillstyle(Fuellstil stil) = 0;
    virtual Linienstil drawstyle() const = 0;
    virtual void drawstyle(Linienstil stil) = 0;
    // Pen width in steps of 1/4 point; values below 1 count as 1.
    virtual int drawwidth() const = 0;
    virtual void drawwidth(int breite) = 0;

    // A line from (x1, y1) to (x2, y2), or the box with these corners, in absolute positions of the
    // current unit. Afterwards the position is (x2, y2).
    virtual void line(double x1, double y1, double x2, double y2, Farbe farbe, Linienform form) = 0;

    // A picture stretched into the box with the top left corner (x, y) and this width and height,
    // in the current unit. The position does not move. An empty picture or box draws nothing.
    virtual void bildzeichnen(std::shared_ptr<const Bild> bild, double x, double y, double breite,
                              double höhe) = 0;

    // Orientation of the pages to come; it stays set for later print jobs. A page that already
    // holds something keeps its orientation, the change applies from the next page.
    virtual Ausrichtung ausrichtung() const = 0;
    virtual void ausrichtung(Ausrichtung ausrichtung) = 0;
    // Size of the printable area in the current unit and orientation.
    virtual double seitenbreite() const = 0;
    virtual double seitenhoehe() const = 0;
    // Number of the page being drawn in the current document (1 before anything is drawn).
    virtual int seitennummer() const = 0;

    // Clears what the current document holds and sets the position to (0, 0).
    virtual void cls() = 0;
    // Ends the page; the next drawing starts the next page at (0, 0).
    virtual void neueseite() = 0;
    // Ends the document (a print job is sent). Drawing afterwards starts a new document.
    virtual void dokumentbeenden() = 0;
};

// A report: draws one whole document on the surface it is given. It captures its parameters and the
// data it prints when it is made, so drawing it again (preview, PDF, printer) gives the same document.
using Bericht = std::function<void(Zeichenflaeche&)>;

} // namespace verdanto
