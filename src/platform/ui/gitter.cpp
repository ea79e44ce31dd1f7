#include "platform/ui/gitter.h"

#include "platform/ui/farben.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace verdanto::ui {

namespace {

constexpr int grösstemasse = 100000; // twips

// A number, optionally signed and followed by a percent or euro sign, is aligned right.
bool siehtauswiezahl(const std::string& text) {
    QString t = QString::fromStdString(text).trimmed();
    for (const char* einheit : {"%", "€", "EUR"}) {
        QString e = QString::fromUtf8(einheit);
        if (t.endsWith(e)) {
            t.chop(e.size());
            t = t.trimmed();
            break;
        }
    }
    if (t.startsWith('-') || t.startsWith('+')) t.remove(0, 1);
    if (t.isEmpty() || !t.front().isDigit()) return false;
    return std::all_of(t.begin(), t.end(), [](QChar z) { return z.isDigit() || z == '.' || z == ','; });
}

} // namespace

Gitter::Gitter(QWidget* eltern)
    : QWidget(eltern), Steuerelement(this), senkrecht_(new QScrollBar(Qt::Vertical, this)),
      waagrecht_(new QScrollBar(Qt::Horizontal, this)) {
    setFocusPolicy(Qt::StrongFocus);
    hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
    schriftfarbesetzen(rgbfarbe(0, 0, 0));
    größeändern(zeilen_, spalten_);
    senkrecht_->hide();
    waagrecht_->hide();
    senkrecht_->setFocusPolicy(Qt::NoFocus);
    waagrecht_->setFocusPolicy(Qt::NoFocus);
    connect(senkrecht_, &QScrollBar::valueChanged, this, [this](int wert) {
        oberste_ = wert;
        update();
    });
    connect(waagrecht_, &QScrollBar::valueChanged, this, [this](int wert) {
        linke_ = wert;
        update();
    });
}

Gitter::~Gitter() {
    // The scroll bars die after this object's members; they must not reach them any more.
    senkrecht_->disconnect(this);
    waagrecht_->disconnect(this);
}

bool Gitter::gültig(int zeile, int spalte) const {
    return zeile >= 0 && zeile < zeilen_ && spalte >= 0 && spalte < spalten_;
}

const Gitter::Zelle* Gitter::zelle(int zeile, int spalte) const {
    return gültig(zeile, spalte) ? &zellen_[static_cast<std::size_t>(zeile) * spalten_ + spalte] : nullptr;
}

Gitter::Zelle* Gitter::zelle(int zeile, int spalte) {
    return gültig(zeile, spalte) ? &zellen_[static_cast<std::size_t>(zeile) * spalten_ + spalte] : nullptr;
}

void Gitter::größeändern(int zeilen, int spalten) {
    zeilen = std::max(0, zeilen);
    spalten = std::max(0, spalten);
    if (spalten > 0) zeilen = std::min(zeilen, höchstzellen / spalten);
    std::vector<Zelle> neu(static_cast<std::size_t>(zeilen) * spalten);
    for (int z = 0; z < std::min(zeilen, zeilen_); ++z)
        for (int s = 0; s < std::min(spalten, spalten_); ++s)
            neu[static_cast<std::size_t>(z) * spalten + s] =
                std::move(zellen_[static_cast<std::size_t>(z) * spalten_ + s]);
    zellen_ = std::move(neu);
    zeilen_ = zeilen;
    spalten_ = spalten;
    zeilenhöhen_.resize(zeilen_, -1);
    zeilenverbinden_.resize(zeilen_, false);
    spaltenbreiten_.resize(spalten_, -1);
    spaltenausrichtungen_.resize(spalten_);
    spaltenverbinden_.resize(spalten_, false);
    festzeilen_ = std::min(festzeilen_, zeilen_);
    festspalten_ = std::min(festspalten_, spalten_);
    zeile_ = std::clamp(zeile_, std::min(festzeilen_, std::max(0, zeilen_ - 1)), std::max(0, zeilen_ - 1));
    spalte_ =
        std::clamp(spalte_, std::min(festspalten_, std::max(0, spalten_ - 1)), std::max(0, spalten_ - 1));
    balkenanpassen();
    update();
}

void Gitter::zeilensetzen(int anzahl) {
    größeändern(anzahl, spalten_);
}
void Gitter::spaltensetzen(int anzahl) {
    größeändern(zeilen_, anzahl);
}

void Gitter::festzeilensetzen(int anzahl) {
    festzeilen_ = std::clamp(anzahl, 0, zeilen_);
    größeändern(zeilen_, spalten_);
}

void Gitter::festspaltensetzen(int anzahl) {
    festspalten_ = std::clamp(anzahl, 0, spalten_);
    größeändern(zeilen_, spalten_);
}

void Gitter::zeilesetzen(int zeile) {
    if (zeile < 0 || zeile >= zeilen_) return;
    zeile_ = zeile;
    update();
}

void Gitter::spaltesetzen(int spalte) {
    if (spalte < 0 || spalte >= spalten_) return;
    spalte_ = spalte;
    update();
}

std::string Gitter::text(int zeile, int spalte) const {
    const Zelle* z = zelle(zeile, spalte);
    return z ? z->text : std::string{};
}

void Gitter::textsetzen(int zeile, int spalte, const std::string& text) {
    if (Zelle* z = zelle(zeile, spalte); z && z->text != text) {
        z->text = text;
        update();
    }
}

void Gitter::leeren() {
    for (Zelle& z : zellen_)
        z.text.clear();
    update();
}

Farbwert Gitter::zellhintergrund(int zeile, int spalte) const {
    const Zelle* z = zelle(zeile, spalte);
    if (z && z->hintergrund) return *z->hintergrund;
    return fest(zeile, spalte) ? festhintergrund_ : hintergrundfarbe();
}

void Gitter::zellhintergrundsetzen(int zeile, int spalte, Farbwert farbe) {
    if (Zelle* z = zelle(zeile, spalte)) {
        z->hintergrund = farbe;
        update();
    }
}

Farbwert Gitter::zellschriftfarbe(int zeile, int spalte) const {
    const Zelle* z = zelle(zeile, spalte);
    if (z && z->schrift) return *z->schrift;
    return fest(zeile, spalte) ? festschriftfarbe_ : schriftfarbe();
}

void Gitter::zellschriftfarbesetzen(int zeile, int spalte, Farbwert farbe) {
    if (Zelle* z = zelle(zeile, spalte)) {
        z->schrift = farbe;
        update();
    }
}

bool Gitter::zellfett(int zeile, int spalte) const {
    const Zelle* z = zelle(zeile, spalte);
    return z && z->fett;
}

void Gitter::zellfettsetzen(int zeile, int spalte, bool fett) {
    if (Zelle* z = zelle(zeile, spalte)) {
        z->fett = fett;
        update();
    }
}

bool Gitter::zellunterstrichen(int zeile, int spalte) const {
    const Zelle* z = zelle(zeile, spalte);
    return z && z->unterstrichen;
}

void Gitter::zellunterstrichensetzen(int zeile, int spalte, bool unterstrichen) {
    if (Zelle* z = zelle(zeile, spalte)) {
        z->unterstrichen = unterstrichen;
        update();
    }
}

double Gitter::zellschriftgröße(int zeile, int spalte) const {
    const Zelle* z = zelle(zeile, spalte);
    return z && z->größe > 0 ? z->größe : schriftgröße();
}

void Gitter::zellschriftgrößesetzen(int zeile, int spalte, double punkte) {
    if (Zelle* z = zelle(zeile, spalte); z && punkte > 0) {
        z->größe = std::min(punkte, 200.0);
        update();
    }
}

Ausrichtung Gitter::zellausrichtung(int zeile, int spalte) const {
    const Zelle* z = zelle(zeile, spalte);
    if (z && z->ausrichtung) return *z->ausrichtung;
    if (spalte >= 0 && spalte < spalten_ && spaltenausrichtungen_[spalte])
        return *spaltenausrichtungen_[spalte];
    return Ausrichtung::allgemein;
}

void Gitter::zellausrichtungsetzen(int zeile, int spalte, Ausrichtung ausrichtung) {
    if (Zelle* z = zelle(zeile, spalte)) {
        z->ausrichtung = ausrichtung;
        update();
    }
}

void Gitter::spaltenausrichtungsetzen(int spalte, Ausrichtung ausrichtung) {
    if (spalte < 0 || spalte >= spalten_) return;
    spaltenausrichtungen_[spalte] = ausrichtung;
    update();
}

int Gitter::standardzeilenhöhe() const {
    return fontMetrics().height() + 4;
}

int Gitter::zeilenpixel(int zeile) const {
    int twips = zeilenhöhen_[zeile];
    return twips < 0 ? standardzeilenhöhe() : massstab().pixel(twips);
}

int Gitter::spaltenpixel(int spalte) const {
    int twips = spaltenbreiten_[spalte];
    return massstab().pixel(twips < 0 ? standardspaltenbreite : twips);
}

int Gitter::zeilenhöhe(int zeile) const {
    if (zeile < 0 || zeile >= zeilen_) return 0;
    int twips = zeilenhöhen_[zeile];
    return twips < 0 ? massstab().twips(standardzeilenhöhe()) : twips;
}

void Gitter::zeilenhöhesetzen(int zeile, int twips) {
    if (zeile < 0 || zeile >= zeilen_) return;
    zeilenhöhen_[zeile] = twips < 0 ? -1 : std::min(twips, grösstemasse);
    balkenanpassen();
    update();
}

int Gitter::spaltenbreite(int spalte) const {
    if (spalte < 0 || spalte >= spalten_) return 0;
    int twips = spaltenbreiten_[spalte];
    return twips < 0 ? standardspaltenbreite : twips;
}

void Gitter::spaltenbreitesetzen(int spalte, int twips) {
    if (spalte < 0 || spalte >= spalten_) return;
    spaltenbreiten_[spalte] = twips < 0 ? -1 : std::min(twips, grösstemasse);
    balkenanpassen();
    update();
}

void Gitter::verbindensetzen(bool verbinden) {
    verbinden_ = verbinden;
    update();
}

void Gitter::zeileverbindensetzen(int zeile, bool verbinden) {
    if (zeile < 0 || zeile >= zeilen_) return;
    zeilenverbinden_[zeile] = verbinden;
    update();
}

void Gitter::spalteverbindensetzen(int spalte, bool verbinden) {
    if (spalte < 0 || spalte >= spalten_) return;
    spaltenverbinden_[spalte] = verbinden;
    update();
}

// Fixed cells merge only with fixed cells, scrolling ones only with scrolling ones.
bool Gitter::waagrechtverbunden(int zeile, int spalte) const {
    if (!verbinden_ || !gültig(zeile, spalte) || !zeilenverbinden_[zeile]) return false;
    const std::string& t = zelle(zeile, spalte)->text;
    if (t.empty()) return false;
    auto gleich = [&](int s) {
        return s >= 0 && s < spalten_ && (s < festspalten_) == (spalte < festspalten_) && text(zeile, s) == t;
    };
    return gleich(spalte - 1) || gleich(spalte + 1);
}

Zellspanne Gitter::zellspanne(int zeile, int spalte) const {
    Zellspanne spanne{zeile, spalte, zeile, spalte};
    if (!verbinden_ || !gültig(zeile, spalte)) return spanne;
    const std::string& t = zelle(zeile, spalte)->text;
    if (t.empty()) return spanne;
    bool festspalte = spalte < festspalten_;
    if (zeilenverbinden_[zeile]) {
        auto passt = [&](int s) { return (s < festspalten_) == festspalte && text(zeile, s) == t; };
        while (spanne.spalte1 > 0 && passt(spanne.spalte1 - 1))
            --spanne.spalte1;
        while (spanne.spalte2 + 1 < spalten_ && passt(spanne.spalte2 + 1))
            ++spanne.spalte2;
        if (spanne.spalte1 != spanne.spalte2) return spanne;
    }
    if (spaltenverbinden_[spalte]) {
        bool festzeile = zeile < festzeilen_;
        auto passt = [&](int z) {
            return (z < festzeilen_) == festzeile && text(z, spalte) == t && !waagrechtverbunden(z, spalte);
        };
        while (spanne.zeile1 > 0 && passt(spanne.zeile1 - 1))
            --spanne.zeile1;
        while (spanne.zeile2 + 1 < zeilen_ && passt(spanne.zeile2 + 1))
            ++spanne.zeile2;
    }
    return spanne;
}

int Gitter::balkendicke() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

int Gitter::zellflächebreite() const {
    return width() - (!senkrecht_->isHidden() ? balkendicke() : 0);
}

int Gitter::zellflächehöhe() const {
    return height() - (!waagrecht_->isHidden() ? balkendicke() : 0);
}

Gitter::Achse Gitter::zeilenachse() const {
    Achse achse{std::vector<int>(zeilen_, -1), std::vector<int>(zeilen_, 0)};
    int y = 0;
    int grenze = zellflächehöhe();
    for (int z = 0; z < festzeilen_; ++z) {
        achse.anfang[z] = y;
        achse.größe[z] = zeilenpixel(z);
        y += achse.größe[z];
    }
    for (int z = std::max(oberste_, festzeilen_); z < zeilen_ && y < grenze; ++z) {
        achse.anfang[z] = y;
        achse.größe[z] = zeilenpixel(z);
        y += achse.größe[z];
    }
    return achse;
}

Gitter::Achse Gitter::spaltenachse() const {
    Achse achse{std::vector<int>(spalten_, -1), std::vector<int>(spalten_, 0)};
    int x = 0;
    int grenze = zellflächebreite();
    for (int s = 0; s < festspalten_; ++s) {
        achse.anfang[s] = x;
        achse.größe[s] = spaltenpixel(s);
        x += achse.größe[s];
    }
    for (int s = std::max(linke_, festspalten_); s < spalten_ && x < grenze; ++s) {
        achse.anfang[s] = x;
        achse.größe[s] = spaltenpixel(s);
        x += achse.größe[s];
    }
    return achse;
}

int Gitter::zeilebeipixel(int y) const {
    if (y < 0 || y >= zellflächehöhe()) return -1;
    Achse achse = zeilenachse();
    for (int z = 0; z < zeilen_; ++z)
        if (achse.anfang[z] >= 0 && y >= achse.anfang[z] && y < achse.anfang[z] + achse.größe[z]) return z;
    return -1;
}

int Gitter::spaltebeipixel(int x) const {
    if (x < 0 || x >= zellflächebreite()) return -1;
    Achse achse = spaltenachse();
    for (int s = 0; s < spalten_; ++s)
        if (achse.anfang[s] >= 0 && x >= achse.anfang[s] && x < achse.anfang[s] + achse.größe[s]) return s;
    return -1;
}

int Gitter::zeilebei(int ytwips) const {
    return zeilebeipixel(massstab().pixel(ytwips));
}
int Gitter::spaltebei(int xtwips) const {
    return spaltebeipixel(massstab().pixel(xtwips));
}

int Gitter::letzteoberstezeile() const {
    int platz = zellflächehöhe();
    for (int z = 0; z < festzeilen_; ++z)
        platz -= zeilenpixel(z);
    int oberste = zeilen_;
    for (int z = zeilen_ - 1; z >= festzeilen_; --z) {
        platz -= zeilenpixel(z);
        if (platz < 0) break;
        oberste = z;
    }
    return std::max(festzeilen_, std::min(oberste, zeilen_ - 1));
}

int Gitter::letztelinkespalte() const {
    int platz = zellflächebreite();
    for (int s = 0; s < festspalten_; ++s)
        platz -= spaltenpixel(s);
    int linke = spalten_;
    for (int s = spalten_ - 1; s >= festspalten_; --s) {
        platz -= spaltenpixel(s);
        if (platz < 0) break;
        linke = s;
    }
    return std::max(festspalten_, std::min(linke, spalten_ - 1));
}

void Gitter::oberstezeilesetzen(int zeile) {
    oberste_ = std::clamp(zeile, festzeilen_, std::max(festzeilen_, letzteoberstezeile()));
    balkenanpassen();
    update();
}

void Gitter::linkespaltesetzen(int spalte) {
    linke_ = std::clamp(spalte, festspalten_, std::max(festspalten_, letztelinkespalte()));
    balkenanpassen();
    update();
}

void Gitter::balkenanpassen() {
    if (balkenanpassenläuft_) return;
    balkenanpassenläuft_ = true;
    bool senkrechterlaubt = balken_ == Gitterbalken::senkrecht || balken_ == Gitterbalken::beide;
    bool waagrechterlaubt = balken_ == Gitterbalken::waagrecht || balken_ == Gitterbalken::beide;
    // Showing one bar takes room from the other direction, so settle twice, from none: bars shown
    // for an earlier, smaller size must not keep each other when the cells fit now.
    senkrecht_->setVisible(false);
    waagrecht_->setVisible(false);
    for (int runde = 0; runde < 2; ++runde) {
        senkrecht_->setVisible(senkrechterlaubt && letzteoberstezeile() > festzeilen_);
        waagrecht_->setVisible(waagrechterlaubt && letztelinkespalte() > festspalten_);
    }
    int dicke = balkendicke();
    senkrecht_->setGeometry(width() - dicke, 0, dicke, zellflächehöhe());
    waagrecht_->setGeometry(0, height() - dicke, zellflächebreite(), dicke);
    int letzteoberste = !senkrecht_->isHidden() ? letzteoberstezeile() : festzeilen_;
    int letztelinke = !waagrecht_->isHidden() ? letztelinkespalte() : festspalten_;
    oberste_ = std::clamp(oberste_, festzeilen_, std::max(festzeilen_, letzteoberste));
    linke_ = std::clamp(linke_, festspalten_, std::max(festspalten_, letztelinke));
    senkrecht_->setRange(festzeilen_, std::max(festzeilen_, letzteoberste));
    waagrecht_->setRange(festspalten_, std::max(festspalten_, letztelinke));
    senkrecht_->setValue(oberste_);
    waagrecht_->setValue(linke_);
    balkenanpassenläuft_ = false;
}

void Gitter::festhintergrundsetzen(Farbwert farbe) {
    festhintergrund_ = farbe;
    update();
}
void Gitter::festschriftfarbesetzen(Farbwert farbe) {
    festschriftfarbe_ = farbe;
    update();
}
void Gitter::linienfarbesetzen(Farbwert farbe) {
    linienfarbe_ = farbe;
    update();
}
void Gitter::leerfarbesetzen(Farbwert farbe) {
    leerfarbe_ = farbe;
    update();
}
void Gitter::zeilenumbruchsetzen(bool umbruch) {
    zeilenumbruch_ = umbruch;
    update();
}
void Gitter::balkensetzen(Gitterbalken balken) {
    balken_ = balken;
    balkenanpassen();
    update();
}

void Gitter::geometrieanwenden() {
    Steuerelement::geometrieanwenden();
    balkenanpassen();
    update();
}

void Gitter::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    balkenanpassen();
}

void Gitter::zellezeichnen(QPainter& maler, const Zellspanne& spanne, const QRect& fläche) {
    const Zelle& z = *zelle(spanne.zeile1, spanne.spalte1);
    maler.fillRect(fläche, qtfarbe(zellhintergrund(spanne.zeile1, spanne.spalte1)));
    maler.setPen(qtfarbe(fest(spanne.zeile1, spanne.spalte1) ? rgbfarbe(128, 128, 128) : linienfarbe_));
    maler.drawLine(fläche.topRight(), fläche.bottomRight());
    maler.drawLine(fläche.bottomLeft(), fläche.bottomRight());
    if (hasFocus() && spanne.zeile1 <= zeile_ && zeile_ <= spanne.zeile2 && spanne.spalte1 <= spalte_ &&
        spalte_ <= spanne.spalte2) {
        maler.setPen(QPen(Qt::black, 1, Qt::DotLine));
        maler.drawRect(fläche.adjusted(1, 1, -2, -2));
    }
    if (z.text.empty()) return;
    QFont schrift = font();
    if (z.größe > 0) schrift.setPointSizeF(z.größe);
    schrift.setBold(z.fett);
    schrift.setUnderline(z.unterstrichen);
    maler.setFont(schrift);
    maler.setPen(qtfarbe(zellschriftfarbe(spanne.zeile1, spanne.spalte1)));
    Ausrichtung a = zellausrichtung(spanne.zeile1, spanne.spalte1);
    if (a == Ausrichtung::allgemein) a = siehtauswiezahl(z.text) ? Ausrichtung::rechts : Ausrichtung::links;
    int flags = static_cast<int>(qtausrichtung(a) | Qt::AlignVCenter);
    if (zeilenumbruch_) flags |= Qt::TextWordWrap;
    maler.save();
    maler.setClipRect(fläche);
    maler.drawText(fläche.adjusted(3, 0, -4, -1), flags, QString::fromStdString(z.text));
    maler.restore();
}

void Gitter::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), qtfarbe(leerfarbe_));
    Achse za = zeilenachse();
    Achse sa = spaltenachse();
    auto ersterezeigt = [](const Achse& achse, int von, int bis) {
        for (int i = von; i <= bis; ++i)
            if (achse.anfang[i] >= 0 && achse.größe[i] > 0) return i;
        return -1;
    };
    auto strecke = [](const Achse& achse, int von, int bis) {
        int anfang = -1;
        int ende = -1;
        for (int i = von; i <= bis; ++i) {
            if (achse.anfang[i] < 0) continue;
            if (anfang < 0) anfang = achse.anfang[i];
            ende = achse.anfang[i] + achse.größe[i];
        }
        return std::pair{anfang, ende};
    };
    maler.setClipRect(0, 0, zellflächebreite(), zellflächehöhe());
    for (int z = 0; z < zeilen_; ++z) {
        if (za.anfang[z] < 0 || za.größe[z] <= 0) continue;
        for (int s = 0; s < spalten_; ++s) {
            if (sa.anfang[s] < 0 || sa.größe[s] <= 0) continue;
            Zellspanne spanne = zellspanne(z, s);
            // A merged block is drawn once, from its first cell on the screen.
            if (ersterezeigt(za, spanne.zeile1, spanne.zeile2) != z ||
                ersterezeigt(sa, spanne.spalte1, spanne.spalte2) != s)
                continue;
            auto [y1, y2] = strecke(za, spanne.zeile1, spanne.zeile2);
            auto [x1, x2] = strecke(sa, spanne.spalte1, spanne.spalte2);
            zellezeichnen(maler, spanne, QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
        }
    }
}

void Gitter::mousePressEvent(QMouseEvent* ereignis) {
    setFocus(Qt::MouseFocusReason);
    QPoint p = ereignis->position().toPoint();
    gedrücktzeile_ = zeilebeipixel(p.y());
    gedrücktspalte_ = spaltebeipixel(p.x());
    if (ereignis->button() == Qt::LeftButton && gedrücktzeile_ >= festzeilen_ &&
        gedrücktspalte_ >= festspalten_) {
        zeile_ = gedrücktzeile_;
        spalte_ = gedrücktspalte_;
        update();
    }
}

void Gitter::mouseReleaseEvent(QMouseEvent* ereignis) {
    QPoint p = ereignis->position().toPoint();
    int zeile = zeilebeipixel(p.y());
    int spalte = spaltebeipixel(p.x());
    bool gleich = zeile == gedrücktzeile_ && spalte == gedrücktspalte_;
    gedrücktzeile_ = gedrücktspalte_ = -1;
    if (ereignis->button() != Qt::LeftButton || !gleich || zeile < 0 || spalte < 0) return;
    klickmelden();
    if (!stumm()) aufrufen(beizellklick, zeile, spalte);
}

void Gitter::wheelEvent(QWheelEvent* ereignis) {
    int schritte = ereignis->angleDelta().y() / 120;
    if (schritte == 0 || senkrecht_->isHidden()) {
        ereignis->ignore();
        return;
    }
    oberstezeilesetzen(oberste_ - 3 * schritte);
}

void Gitter::zeilesichtbarmachen(int zeile) {
    if (zeile < festzeilen_ || zeile >= zeilen_) return;
    if (zeile < oberste_) {
        oberstezeilesetzen(zeile);
        return;
    }
    while (oberste_ < zeile) {
        Achse achse = zeilenachse();
        if (achse.anfang[zeile] >= 0 && achse.anfang[zeile] + achse.größe[zeile] <= zellflächehöhe()) break;
        int vorher = oberste_;
        oberstezeilesetzen(oberste_ + 1);
        if (oberste_ == vorher) break;
    }
}

void Gitter::spaltesichtbarmachen(int spalte) {
    if (spalte < festspalten_ || spalte >= spalten_) return;
    if (spalte < linke_) {
        linkespaltesetzen(spalte);
        return;
    }
    while (linke_ < spalte) {
        Achse achse = spaltenachse();
        if (achse.anfang[spalte] >= 0 && achse.anfang[spalte] + achse.größe[spalte] <= zellflächebreite())
            break;
        int vorher = linke_;
        linkespaltesetzen(linke_ + 1);
        if (linke_ == vorher) break;
    }
}

void Gitter::keyPressEvent(QKeyEvent* ereignis) {
    int zeile = zeile_;
    int spalte = spalte_;
    switch (ereignis->key()) {
    case Qt::Key_Up:
        --zeile;
        break;
    case Qt::Key_Down:
        ++zeile;
        break;
    case Qt::Key_Left:
        --spalte;
        break;
    case Qt::Key_Right:
        ++spalte;
        break;
    default:
        ereignis->ignore();
        return;
    }
    if (zeile < festzeilen_ || zeile >= zeilen_ || spalte < festspalten_ || spalte >= spalten_) return;
    zeile_ = zeile;
    spalte_ = spalte;
    zeilesichtbarmachen(zeile_);
    spaltesichtbarmachen(spalte_);
    update();
}

} // namespace verdanto::ui
