#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Standard base64 (RFC 4648 alphabet, '=' padding) as property lists and particle files use it.
class Base64 {
  public:
    static std::string encode(const std::vector<std::uint8_t>& bytes);
    // Whitespace is skipped; any other character outside the alphabet, or a bad length,
    // gives nullopt.
    static std::optional<std::vector<std::uint8_t>> decode(const std::string& text);
};

} // namespace eng
