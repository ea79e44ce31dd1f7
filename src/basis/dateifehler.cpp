#include "basis/dateifehler.h"

#include <cerrno>

namespace verdanto {

std::string fehlerursache(const std::error_code& ursache) {
    if (ursache.category() == std::system_category() || ursache.category() == std::generic_category()) {
        switch (ursache.value()) {
        case EACCES:
        case EPERM:
            return "keine Zugriffsberechtigung";
        case ENOENT:
            return "Datei oder Ordner nicht vorhanden";
        case ENOTDIR:
            return "ein Teil des Pfades ist kein Ordner";
        case EISDIR:
            return "der Name bezeichnet einen Ordner";
        case EROFS:
            return "der Datenträger ist schreibgeschützt";
        case ENOSPC:
            return "kein Platz mehr auf dem Datenträger";
        case EDQUOT:
            return "das Speicherkontingent ist erschöpft";
        case EMFILE:
        case ENFILE:
            return "zu viele Dateien geöffnet";
        case ENAMETOOLONG:
            return "der Name ist zu lang";
        case EFBIG:
            return "die Datei würde zu groß";
        case EIO:
            return "Ein-/Ausgabefehler des Datenträgers";
        case EBADF:
            return "die Datei ist nicht dafür geöffnet";
        case EEXIST:
            return "die Datei ist bereits vorhanden";
        case ELOOP:
            return "zu viele symbolische Verweise";
        case EBUSY:
            return "Datei oder Ordner wird gerade von einem anderen Programm benutzt";
        default:
            break;
        }
    }
    return "Systemfehler " + std::to_string(ursache.value());
}

std::string pfadzitat(const std::filesystem::path& pfad) {
    return "„" + pfad.string() + "“";
}

std::string pfadumschreiben(std::string text, const std::filesystem::path& von,
                            const std::filesystem::path& nach) {
    const std::string alt = von.string(), neu = nach.string();
    if (alt.empty()) return text;
    for (std::size_t stelle = 0; (stelle = text.find(alt, stelle)) != std::string::npos; stelle += neu.size())
        text.replace(stelle, alt.size(), neu);
    return text;
}

} // namespace verdanto
