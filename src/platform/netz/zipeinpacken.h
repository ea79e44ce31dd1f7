#pragma once
// ZIP archives written with libzip.

#include "basis/einpacken.h"
#include "platform/netz/dateienersetzen.h"

namespace verdanto {

class ZipEinpacken : public Einpacken {
public:
    // `störung` is asked before the archive is closed (written out): tests put a full disk there.
    explicit ZipEinpacken(Störstelle störung = {}) : störung_(std::move(störung)) {}
    std::string einpacken(const std::filesystem::path& archivdatei,
                          const std::vector<std::pair<std::string, std::filesystem::path>>& dateien) override;

private:
    Störstelle störung_;
};

} // namespace verdanto
