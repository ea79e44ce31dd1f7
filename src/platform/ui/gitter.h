#pragma once
// Grid of text cells with fixed header rows and columns that do not scroll. Every cell has its own
// text, colours, bold and underline, size and alignment; rows and columns have heights and widths
// in twips (a height of 0 hides the row). Equal neighbouring texts merge into one cell in the rows
// and columns marked for it. The grid has no editing of its own: a click makes the clicked cell
// (outside the fixed area) the current cell and raises the cell click; keys reach the key
// handlers, and the arrow keys move the current cell when the handlers leave them.
// Indices outside the grid are ignored by the setters and give neutral values from the getters.

#include "platform/ui/steuerelement.h"

#include <QScrollBar>
#include <QWidget>

#include <vector>

namespace verdanto::ui {

struct Zellspanne {
    int zeile1 = 0;
    int spalte1 = 0;
    int zeile2 = 0;
    int spalte2 = 0;
    bool operator==(const Zellspanne&) const = default;
};

enum class Gitterbalken { keine, waagrecht, senkrecht, beide };

class Gitter : public QWidget, public Steuerelement {
public:
    static constexpr int höchstzellen = 500000;
    static constexpr int standardspaltenbreite = 960; // twips

    explicit Gitter(QWidget* eltern = nullptr);
    ~Gitter() override;

    int zeilen() const { return zeilen_; }
    void zeilensetzen(int anzahl);
    int spalten() const { return spalten_; }
    void spaltensetzen(int anzahl);
    int festzeilen() const { return festzeilen_; }
    void festzeilensetzen(int anzahl);
    int festspalten() const { return festspalten_; }
    void festspaltensetzen(int anzahl);

    // The current cell.
    int zeile() const { return zeile_; }
    void zeilesetzen(int zeile);
    int spalte() const { return spalte_; }
    void spaltesetzen(int spalte);

    std::string text(int zeile, int spalte) const;
    void textsetzen(int zeile, int spalte, const std::string& text);
    // Clears the texts of all cells; their looks stay.
    void leeren();

    Farbwert zellhintergrund(int zeile, int spalte) const;
    void zellhintergrundsetzen(int zeile, int spalte, Farbwert farbe);
    Farbwert zellschriftfarbe(int zeile, int spalte) const;
    void zellschriftfarbesetzen(int zeile, int spalte, Farbwert farbe);
    bool zellfett(int zeile, int spalte) const;
    void zellfettsetzen(int zeile, int spalte, bool fett);
    bool zellunterstrichen(int zeile, int spalte) const;
    void zellunterstrichensetzen(int zeile, int spalte, bool unterstrichen);
    double zellschriftgröße(int zeile, int spalte) const;
    void zellschriftgrößesetzen(int zeile, int spalte, double punkte);
    Ausrichtung zellausrichtung(int zeile, int spalte) const;
    void zellausrichtungsetzen(int zeile, int spalte, Ausrichtung ausrichtung);
    // The alignment of the cells of a column that have none of their own.
    void spaltenausrichtungsetzen(int spalte, Ausrichtung ausrichtung);

    int zeilenhöhe(int zeile) const; // twips
    // 0 hides the row; a negative height gives the row the standard height again.
    void zeilenhöhesetzen(int zeile, int twips);
    int spaltenbreite(int spalte) const; // twips
    void spaltenbreitesetzen(int spalte, int twips);

    void verbindensetzen(bool verbinden);
    void zeileverbindensetzen(int zeile, bool verbinden);
    void spalteverbindensetzen(int spalte, bool verbinden);
    // The block of cells that the cell belongs to (the cell itself when it is not merged).
    Zellspanne zellspanne(int zeile, int spalte) const;

    // The row or column at a position in twips from the grid's top left corner (pixels in the
    // second pair); -1 outside the cells.
    int zeilebei(int ytwips) const;
    int spaltebei(int xtwips) const;
    int zeilebeipixel(int y) const;
    int spaltebeipixel(int x) const;

    // First scrollable row and column shown.
    int oberstezeile() const { return oberste_; }
    void oberstezeilesetzen(int zeile);
    int linkespalte() const { return linke_; }
    void linkespaltesetzen(int spalte);

    Farbwert festhintergrund() const { return festhintergrund_; }
    void festhintergrundsetzen(Farbwert farbe);
    Farbwert festschriftfarbe() const { return festschriftfarbe_; }
    void festschriftfarbesetzen(Farbwert farbe);
    Farbwert linienfarbe() const { return linienfarbe_; }
    void linienfarbesetzen(Farbwert farbe);
    Farbwert leerfarbe() const { return leerfarbe_; }
    void leerfarbesetzen(Farbwert farbe);
    void zeilenumbruchsetzen(bool umbruch);
    void balkensetzen(Gitterbalken balken);
    // Off: changes are not drawn until it is switched on again.
    void neuzeichnensetzen(bool an) { setUpdatesEnabled(an); }

    std::function<void(int zeile, int spalte)> beizellklick;

    void geometrieanwenden() override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    struct Zelle {
        std::string text;
        std::optional<Farbwert> hintergrund;
        std::optional<Farbwert> schrift;
        std::optional<Ausrichtung> ausrichtung;
        bool fett = false;
        bool unterstrichen = false;
        double größe = 0; // 0: the grid's font size
    };
    // Start and size in pixels of every row (or column); start -1 for those not shown.
    struct Achse {
        std::vector<int> anfang;
        std::vector<int> größe;
    };

    bool gültig(int zeile, int spalte) const;
    const Zelle* zelle(int zeile, int spalte) const;
    Zelle* zelle(int zeile, int spalte);
    void größeändern(int zeilen, int spalten);
    bool fest(int zeile, int spalte) const { return zeile < festzeilen_ || spalte < festspalten_; }
    int zeilenpixel(int zeile) const;
    int spaltenpixel(int spalte) const;
    int standardzeilenhöhe() const; // pixels
    Achse zeilenachse() const;
    Achse spaltenachse() const;
    int balkendicke() const;
    int zellflächebreite() const;
    int zellflächehöhe() const;
    int letzteoberstezeile() const;
    int letztelinkespalte() const;
    bool waagrechtverbunden(int zeile, int spalte) const;
    void zellezeichnen(QPainter& maler, const Zellspanne& spanne, const QRect& fläche);
    void balkenanpassen();
    void zeilesichtbarmachen(int zeile);
    void spaltesichtbarmachen(int spalte);

    int zeilen_ = 2;
    int spalten_ = 2;
    int festzeilen_ = 1;
    int festspalten_ = 1;
    int zeile_ = 1;
    int spalte_ = 1;
    int oberste_ = 1;
    int linke_ = 1;
    std::vector<Zelle> zellen_ = std::vector<Zelle>(4); // zeilen_ x spalten_
    std::vector<int> zeilenhöhen_;                      // twips, -1 standard
    std::vector<int> spaltenbreiten_;                   // twips, -1 standard
    std::vector<std::optional<Ausrichtung>> spaltenausrichtungen_;
    std::vector<bool> zeilenverbinden_;
    std::vector<bool> spaltenverbinden_;
    bool verbinden_ = false;
    bool zeilenumbruch_ = false;
    Gitterbalken balken_ = Gitterbalken::beide;
    Farbwert festhintergrund_ = rgbfarbe(224, 224, 224);
    Farbwert festschriftfarbe_ = rgbfarbe(0, 0, 0);
    Farbwert linienfarbe_ = rgbfarbe(192, 192, 192);
    Farbwert leerfarbe_ = rgbfarbe(128, 128, 128);
    QScrollBar* senkrecht_;
    QScrollBar* waagrecht_;
    int gedrücktzeile_ = -1;
    int gedrücktspalte_ = -1;
    bool balkenanpassenläuft_ = false;
};

} // namespace verdanto::ui
