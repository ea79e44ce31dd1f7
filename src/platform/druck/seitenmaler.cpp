#include "platform/druck/seitenmaler.h"

#include <QFontDatabase>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace verdanto {

namespace {

// One step of drawwidth in twips (a quarter point).
constexpr double breitenschritt = 5.0;

QColor qtfarbe(const Farbe& f) {
    return QColor(f.rot, f.gruen, f.blau);
}

// Dash patterns in twips, so dots look alike on screen and paper whatever the pen width.
QList<qreal> strichmuster(Linienstil stil) {
    switch (stil) {
    case Linienstil::gestrichelt:
        return {90, 45};
    case Linienstil::gepunktet:
        return {15, 30};
    case Linienstil::strichpunkt:
        return {90, 45, 15, 45};
    case Linienstil::strichpunktpunkt:
        return {90, 45, 15, 45, 15, 45};
    default:
        return {};
    }
}

QPen stift(const Strich& s, const Farbe& farbe, double geraetepunkt) {
    if (s.stil == Linienstil::unsichtbar) return QPen(Qt::NoPen);
    // Never thinner than one device pixel, or a hairline would vanish on screen.
    const double breite = std::max(s.breite * breitenschritt, geraetepunkt);
    QPen pen(qtfarbe(farbe), breite, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const auto muster = strichmuster(s.stil);
    if (!muster.isEmpty()) {
        QList<qreal> relativ;
        for (qreal laenge : muster)
            relativ.append(laenge / breite);
        pen.setDashPattern(relativ);
    }
    return pen;
}

QBrush pinsel(const Strich& s) {
    const QColor farbe = qtfarbe(s.fuellfarbe);
    switch (s.fuellstil) {
    case Fuellstil::voll:
        return QBrush(farbe, Qt::SolidPattern);
    case Fuellstil::waagrecht:
        return QBrush(farbe, Qt::HorPattern);
    case Fuellstil::senkrecht:
        return QBrush(farbe, Qt::VerPattern);
    case Fuellstil::steigend:
        return QBrush(farbe, Qt::BDiagPattern);
    case Fuellstil::fallend:
        return QBrush(farbe, Qt::FDiagPattern);
    case Fuellstil::kreuz:
        return QBrush(farbe, Qt::CrossPattern);
    case Fuellstil::diagonalkreuz:
        return QBrush(farbe, Qt::DiagCrossPattern);
    default:
        return QBrush(Qt::NoBrush);
    }
}

void strichmalen(QPainter& maler, const Strich& s, double geraetepunkt) {
    const QRectF kasten = QRectF(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2)).normalized();
    switch (s.form) {
    case Linienform::strecke:
        maler.setPen(stift(s, s.farbe, geraetepunkt));
        maler.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
        break;
    case Linienform::rahmen:
        maler.setPen(stift(s, s.farbe, geraetepunkt));
        maler.setBrush(pinsel(s));
        maler.drawRect(kasten);
        maler.setBrush(Qt::NoBrush);
        break;
    case Linienform::flaeche:
        maler.fillRect(kasten, qtfarbe(s.farbe));
        break;
    }
}

void textmalen(QPainter& maler, const Textlauf& t) {
    maler.setFont(qtschrift(t.schrift, *maler.device()));
    maler.setPen(qtfarbe(t.farbe));
    maler.drawText(QPointF(t.x, t.y + t.aufstieg),
                   QString::fromUtf8(t.text.data(), static_cast<int>(t.text.size())));
}

void bildmalen(QPainter& maler, const Bildelement& b) {
    const Bild& bild = *b.bild;
    const QImage abbild(reinterpret_cast<const uchar*>(bild.punkte.data()), bild.breite, bild.höhe,
                        bild.breite * 4, QImage::Format_ARGB32);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, true);
    maler.drawImage(QRectF(b.x, b.y, b.breite, b.höhe), abbild);
}

} // namespace

void schriftenanmelden(const Schriftsammlung& schriften) {
    const QStringList bekannt = QFontDatabase::families();
    for (int i = 0; i < 16; ++i) {
        const Schriftschnitt s{static_cast<Schriftfamilie>(i / 4), (i & 1) != 0, (i & 2) != 0};
        const QString familie = QString::fromStdString(ersatzfamilie(s.familie));
        const std::string pfad = schriften.dateipfad(s);
        if (!pfad.empty() && !bekannt.contains(familie, Qt::CaseInsensitive))
            QFontDatabase::addApplicationFont(QString::fromStdString(pfad));
    }
}

QFont qtschrift(const Schrift& schrift, const QPaintDevice& geraet) {
    const auto familie = schriftfamiliefinden(schrift.name).value_or(Schriftfamilie::arial);
    QFont font;
    font.setFamilies({QString::fromStdString(ersatzfamilie(familie))});
    // Qt turns points into pixels with the device's dpi; we want one pixel per twip.
    const int dpi = std::max(geraet.logicalDpiY(), 1);
    font.setPointSizeF(schrift.groesse * twipsjezoll / dpi);
    font.setBold(schrift.fett);
    font.setItalic(schrift.kursiv);
    font.setUnderline(schrift.unterstrichen);
    font.setStrikeOut(schrift.durchgestrichen);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    return font;
}

void seitemalen(QPainter& maler, const Seite& seite, double punktejezollx, double punktejezolly) {
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setRenderHint(QPainter::TextAntialiasing, true);
    maler.scale(punktejezollx / twipsjezoll, punktejezolly / twipsjezoll);
    maler.setClipRect(QRectF(0, 0, seite.papierbreite(), seite.papierhoehe()), Qt::IntersectClip);
    maler.translate(seite.format.rand, seite.format.rand);
    const double geraetepunkt = twipsjezoll / std::max(std::min(punktejezollx, punktejezolly), 1.0);
    for (const auto& element : seite.elemente) {
        if (const auto* t = std::get_if<Textlauf>(&element)) {
            textmalen(maler, *t);
        } else if (const auto* s = std::get_if<Strich>(&element)) {
            strichmalen(maler, *s, geraetepunkt);
        } else if (const auto* b = std::get_if<Bildelement>(&element)) {
            bildmalen(maler, *b);
        }
    }
    maler.restore();
}

QPageLayout seitenlayout(const Seite& seite) {
    const QPageSize groesse(QSizeF(seite.format.breite / twipsjezoll, seite.format.hoehe / twipsjezoll),
                            QPageSize::Inch);
    const auto richtung =
        seite.ausrichtung == Ausrichtung::querformat ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(groesse, richtung, QMarginsF(0, 0, 0, 0));
}

bool dokumentmalen(QPagedPaintDevice& geraet, const Dokument& dokument,
                   const Seitenfortschritt& fortschritt) {
    if (dokument.seiten.empty()) return true;
    geraet.setPageLayout(seitenlayout(dokument.seiten.front()));
    QPainter maler;
    if (!maler.begin(&geraet)) return false;
    for (std::size_t i = 0; i < dokument.seiten.size(); ++i) {
        const Seite& seite = dokument.seiten[i];
        if (i > 0) {
            geraet.setPageLayout(seitenlayout(seite));
            geraet.newPage();
        }
        seitemalen(maler, seite, geraet.logicalDpiX(), geraet.logicalDpiY());
        if (fortschritt && !fortschritt(static_cast<int>(i + 1), static_cast<int>(dokument.seiten.size()))) {
            maler.end();
            return false;
        }
    }
    return maler.end();
}

} // namespace verdanto
