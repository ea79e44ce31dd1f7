#include "interchange/exportname.h"

#include "basis/cp1252.h"
#include "basis/textfeld.h"
#include "lines/zeilenlisten.h"

#include <array>
#include <cstdio>

namespace verdanto {

std::string exportpräfix(int ansicht) {
    switch (ansicht) {
    case 39:
        return "AN_AG_";
    case 40:
        return "AN_";
    case 41:
        return "AG_";
    case 199:
        return "ATZ";
    case 205:
        return "K_";
    case 206:
        return "G_";
    case 300:
        return "Vgl_";
    default:
        return {};
    }
}

std::string exportnamevorschlag(int ansicht, int monat, int jahr, std::string_view fallname,
                                std::chrono::year_month_day datum, std::chrono::seconds zeit) {
    std::array<std::string, 13> monatsnamen;
    monatsnamenfüllen(monatsnamen);
    const std::string& monatsname = monatsnamen[static_cast<std::size_t>(monat >= 0 && monat <= 12 ? monat : 0)];
    char jahrtext[16];
    std::snprintf(jahrtext, sizeof jahrtext, "%04d", jahr);
    const long sekunden = static_cast<long>(zeit.count());
    char zeitpunkt[48];
    std::snprintf(zeitpunkt, sizeof zeitpunkt, "__am_%02u_%02u_%02d_um_%02ld_%02ld", static_cast<unsigned>(datum.day()),
                  static_cast<unsigned>(datum.month()), static_cast<int>(datum.year()) % 100, sekunden / 3600 % 24,
                  sekunden / 60 % 60);
    return exportpräfix(ansicht) + monatsname.substr(0, utf8zeichenbytes(monatsname, 3)) + "_" + jahrtext + "_" +
           getrimmt(fallname) + zeitpunkt;
}

std::optional<std::string> exportnamefehler(std::string_view name) {
    if (trimmen(name).empty())
        return std::string("Bitte geben Sie eine Bezeichnung für die Exportdatei ein.");
    const std::string zitat = "Die Bezeichnung „" + std::string(name) + "“ ist als Name der Exportdatei nicht möglich: ";
    if (name == "." || name == "..")
        return zitat + "\".\" und \"..\" bezeichnen Ordner.";
    for (const char c : name) {
        if (c == '/' || c == '\\')
            return zitat + "Sie darf keinen Schrägstrich enthalten, die Datei wird immer im Userverzeichnis angelegt.";
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            return std::string("Die Bezeichnung der Exportdatei enthält ein Steuerzeichen. Bitte geben Sie "
                               "eine Bezeichnung aus Buchstaben, Ziffern und Satzzeichen ein.");
    }
    return std::nullopt;
}

} // namespace verdanto
