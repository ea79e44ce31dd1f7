#pragma once
// A reversible scrambling of a caption: applied twice with the same key it gives the text back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace verdanto {

// Scrambles code page 1252 bytes. The key is reduced to its last decimal digit when it is above 9
// and flips its sign once per character, as the caller's variable must show afterwards. A character
// whose new code would fall outside 0..255 has no scrambled form: the text is refused (nullopt).
std::optional<std::string> textverwürfeln(std::string_view bytes, std::int32_t& schlüssel);

// The same for a UTF-8 text; a character outside code page 1252 is refused as well.
std::optional<std::string> textverwürfelnutf8(std::string_view utf8, std::int32_t& schlüssel);

} // namespace verdanto
