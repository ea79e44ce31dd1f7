#pragma once
// German sentences for the error codes of the ZIP library and of the file system, so that the user
// never sees a bare number or an English library text.

#include <cstdint>
#include <string>
#include <system_error>

namespace verdanto {

// A sentence for a libzip error code (ZIP_ER_*).
std::string zipfehlertext(int zipfehler);

// A sentence for a failure while an archive is written out: the write, close and temporary-file
// codes name the system's cause (errno, 0 when none), a full disk included; other codes as above.
std::string zipschreibfehlertext(int zipfehler, int systemfehler);

// A size for the user: bytes, KB or MB, rounded down.
std::string größetext(std::uint64_t bytes);

// A sentence for a file-system error.
std::string systemfehlertext(const std::error_code& fehler);

} // namespace verdanto
