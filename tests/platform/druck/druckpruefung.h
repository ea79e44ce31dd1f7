#pragma once
// Test helpers for the printing backends: the application object, a sample report, and reading
// PDFs back with the poppler tools (pdftotext, pdftoppm, pdffonts).

#include "../qtumgebung.h"
#include "basis/zeichenflaeche.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace verdanto::druckpruefung {

// Widgets and fonts need an application object; the test program has no main of its own.
inline void anwendungsicherstellen() {
    test::qtanwendung();
}

// Files the tests write land here (next to the test program), so they can be looked at afterwards.
inline std::filesystem::path ausgabeordner() {
    const auto ordner = std::filesystem::current_path() / "druckausgabe";
    std::filesystem::create_directories(ordner);
    return ordner;
}

inline std::string ausgabepfad(const std::string& name) {
    return (ausgabeordner() / name).string();
}

// Runs a poppler tool and returns its standard output; a missing tool fails the test clearly.
inline std::optional<std::string> werkzeug(const QString& programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForStarted(10000)) {
        ADD_FAILURE() << programm.toStdString() << " fehlt (poppler-utils; scripts/setup installiert es)";
        return std::nullopt;
    }
    prozess.waitForFinished(60000);
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
        ADD_FAILURE() << programm.toStdString()
                      << " scheitert: " << prozess.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return prozess.readAllStandardOutput().toStdString();
}

inline QStringList seitenwahl(int seite) {
    if (seite <= 0) return {};
    return {QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"), QString::number(seite)};
}

// The text of a PDF (one page, or all for 0) as `pdftotext -layout` lays it out.
inline std::string pdftext(const std::string& pdf, int seite = 0) {
    QStringList argumente{QStringLiteral("-layout")};
    argumente << seitenwahl(seite) << QString::fromStdString(pdf) << QStringLiteral("-");
    return werkzeug(QStringLiteral("pdftotext"), argumente).value_or("");
}

struct Wort {
    std::string text;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0; // points from the paper's top left corner
};

// The words of one page with their boxes (`pdftotext -bbox`).
inline std::vector<Wort> pdfwoerter(const std::string& pdf, int seite) {
    QStringList argumente{QStringLiteral("-bbox")};
    argumente << seitenwahl(seite) << QString::fromStdString(pdf) << QStringLiteral("-");
    const auto html = werkzeug(QStringLiteral("pdftotext"), argumente);
    std::vector<Wort> woerter;
    if (!html) return woerter;
    const QRegularExpression muster(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    auto treffer = muster.globalMatch(QString::fromStdString(*html));
    while (treffer.hasNext()) {
        const auto t = treffer.next();
        woerter.push_back({t.captured(5).toStdString(), t.captured(1).toDouble(), t.captured(2).toDouble(),
                           t.captured(3).toDouble(), t.captured(4).toDouble()});
    }
    return woerter;
}

inline std::optional<Wort> wortfinden(const std::vector<Wort>& woerter, const std::string& text) {
    for (const auto& w : woerter) {
        if (w.text == text) return w;
    }
    return std::nullopt;
}

// One page rendered by pdftoppm; also kept as <pdf>-<seite>.png for looking at it.
inline QImage pdfbild(const std::string& pdf, int seite, int dpi) {
    const std::string stamm = pdf + "-" + std::to_string(seite);
    QStringList argumente{QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi)};
    argumente << seitenwahl(seite) << QStringLiteral("-singlefile") << QString::fromStdString(pdf)
              << QString::fromStdString(stamm);
    if (!werkzeug(QStringLiteral("pdftoppm"), argumente)) return {};
    return QImage(QString::fromStdString(stamm + ".png")).convertToFormat(QImage::Format_RGB32);
}

// Names of the fonts a PDF embeds (`pdffonts`), without the subset prefix.
inline std::vector<std::string> pdfschriften(const std::string& pdf) {
    const auto ausgabe = werkzeug(QStringLiteral("pdffonts"), {QString::fromStdString(pdf)});
    std::vector<std::string> namen;
    if (!ausgabe) return namen;
    const auto zeilen = QString::fromStdString(*ausgabe).split('\n');
    for (int i = 2; i < zeilen.size(); ++i) {
        QString name = zeilen[i].section(' ', 0, 0, QString::SectionSkipEmpty);
        if (name.isEmpty()) continue;
        if (name.size() > 7 && name[6] == '+') name = name.mid(7);
        namen.push_back(name.toStdString());
    }
    return namen;
}

// Whether the texts occur in this order.
inline ::testing::AssertionResult inreihenfolge(const std::string& text,
                                                const std::vector<std::string>& teile) {
    std::size_t ab = 0;
    for (const auto& teil : teile) {
        const auto stelle = text.find(teil, ab);
        if (stelle == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << teil << "\" fehlt nach Stelle " << ab << " in:\n"
                                                 << text;
        ab = stelle + teil.size();
    }
    return ::testing::AssertionSuccess();
}

// Sample report with what the pay printouts use: a bold title, a grey band with a heading, labels
// with amounts right-aligned at a tab stop, a dotted rule, a bold total, an outlined box with
// the same word in regular type, and a Courier line printed at column 34.
constexpr double tabulator = 6.7;
// The unprintable margin: positions on paper are this much right of and below the layout's.
constexpr double randzoll = Seitenformat{}.rand / twipsjezoll;

inline void beispielbericht(Zeichenflaeche& f) {
    f.scalemode(Masseinheit::zoll);
    f.fontname("Arial");
    f.fontsize(14);
    f.fontbold(true);
    f.currentx(0.3);
    f.currenty(0.3);
    f.zeiledrucken("Gehaltsabrechnung Januar");
    f.fontsize(10);
    f.fontbold(false);

    f.line(0.3, 1.0, 7.7, 1.3, rgb(240, 240, 240), Linienform::flaeche);
    f.currentx(0.4);
    f.currenty(1.07);
    f.zeiledrucken("Bezüge");

    const std::vector<std::pair<std::string, std::string>> zeilen{
        {"Grundgehalt", "3.456,78"}, {"Familienzuschlag", "148,12"}, {"Zulage", "1.234,50"}};
    double y = 1.5;
    for (const auto& [bezeichnung, betrag] : zeilen) {
        f.currentx(0.4);
        f.currenty(y);
        f.textdrucken(bezeichnung);
        f.currentx(tabulator - f.textwidth(betrag));
        f.zeiledrucken(betrag);
        y += 0.25;
    }

    f.drawstyle(Linienstil::gepunktet);
    f.line(0.3, 2.3, 7.7, 2.3, schwarz, Linienform::strecke);
    f.drawstyle(Linienstil::durchgezogen);

    f.fontbold(true);
    f.currentx(0.4);
    f.currenty(2.45);
    f.textdrucken("Auszahlungsbetrag");
    f.currentx(tabulator - f.textwidth("4.839,40"));
    f.zeiledrucken("4.839,40");
    f.fontbold(false);
    f.line(0.3, 2.75, 7.7, 2.75, schwarz, Linienform::strecke);

    f.line(0.3, 3.0, 7.7, 3.6, schwarz, Linienform::rahmen);
    f.currentx(0.4);
    f.currenty(3.1);
    f.zeiledrucken("Auszahlungsbetrag");

    f.fontname("Courier New");
    f.currentx(0);
    f.currenty(4.0);
    f.spaltesetzen(34);
    f.zeiledrucken("Spalte 34");
    f.fontname("Arial");
}

} // namespace verdanto::druckpruefung
