#pragma once
// What the window tests read of a printed PDF: its text as pdftotext lays it out, and its pages as
// pictures for looking at them.

#include <QProcess>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace verdanto::test {

// The text of a PDF as pdftotext lays it out.
inline std::string pdftext(const std::string& pdf) {
    QProcess prozess;
    prozess.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    if (!prozess.waitForFinished(60000)) return "(pdftotext fehlt)";
    return prozess.readAllStandardOutput().toStdString();
}

// Pages `von`..`bis` as PNG pictures ("<name>-1.png" ...) in the folder VERDANTO_FOTOORDNER names, for
// looking at them; without that folder nothing is written.
inline void pdfseitenbilder(const std::filesystem::path& pdf, int von = 1, int bis = 2) {
    const char* ordner = std::getenv("VERDANTO_FOTOORDNER");
    if (!ordner) return;
    QProcess prozess;
    prozess.start("pdftoppm",
                  {"-r", "80", "-png", "-f", QString::number(von), "-l", QString::number(bis),
                   QString::fromStdString(pdf.string()),
                   QString::fromStdString((std::filesystem::path(ordner) / pdf.stem()).string())});
    prozess.waitForFinished(60000);
}

} // namespace verdanto::test
