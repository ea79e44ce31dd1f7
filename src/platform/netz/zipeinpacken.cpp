#include "platform/netz/zipeinpacken.h"

#include "basis/dateifehler.h"
#include "platform/netz/fehlertexte.h"

#include <system_error>
#include <zip.h>

namespace verdanto {

namespace fs = std::filesystem;

std::string ZipEinpacken::einpacken(const fs::path& archivdatei,
                                    const std::vector<std::pair<std::string, fs::path>>& dateien) {
    // libzip writes the archive under a temporary name and renames it into place at zip_close, so a
    // failure leaves no half archive behind.
    int fehler = 0;
    zip_t* archiv = zip_open(archivdatei.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    if (archiv == nullptr)
        return "Das Archiv " + pfadzitat(archivdatei) +
               " kann nicht angelegt werden: " + zipfehlertext(fehler);
    for (const auto& [name, pfad] : dateien) {
        zip_source_t* quelle = zip_source_file(archiv, pfad.c_str(), 0, -1);
        if (quelle == nullptr ||
            zip_file_add(archiv, name.c_str(), quelle, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (quelle != nullptr) zip_source_free(quelle);
            const std::string text = "Die Datei " + pfadzitat(pfad) + " kann nicht gesichert werden: " +
                                     zipfehlertext(zip_error_code_zip(zip_get_error(archiv)));
            zip_discard(archiv);
            return text;
        }
    }
    if (const std::error_code f =
            störung_ ? störung_(Dateivorgang::schreiben, archivdatei) : std::error_code{}) {
        zip_discard(archiv);
        return "Das Archiv " + pfadzitat(archivdatei) +
               " kann nicht geschrieben werden: " + zipschreibfehlertext(ZIP_ER_WRITE, f.value());
    }
    if (zip_close(archiv) != 0) {
        const zip_error_t* fehler = zip_get_error(archiv);
        const int system = zip_error_system_type(fehler) == ZIP_ET_SYS ? zip_error_code_system(fehler) : 0;
        const std::string text = "Das Archiv " + pfadzitat(archivdatei) + " kann nicht geschrieben werden: " +
                                 zipschreibfehlertext(zip_error_code_zip(fehler), system);
        zip_discard(archiv);
        std::error_code f;
        fs::remove(archivdatei, f);
        return text;
    }
    return {};
}

} // namespace verdanto
