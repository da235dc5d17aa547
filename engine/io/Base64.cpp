/*
 * Converts between bytes and base64 text by regrouping bits: three bytes make 24 bits, which are
 * four symbols of 6 bits. Encoding works on whole groups and then pads the rest, while decoding
 * streams symbols through a small bit buffer and judges the length at the end.
 */
#include "io/Base64.h"

namespace eng {
namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

} // namespace

std::string Base64::encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = unsigned(bytes[i]) << 16 | unsigned(bytes[i + 1]) << 8 | bytes[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One leftover byte fills two symbols and two leftover bytes fill three, with zero bits at the
    // low end; '=' completes the group of four. The single byte 77 gives "TQ==".
    if (i + 1 == bytes.size()) {
        const unsigned v = unsigned(bytes[i]) << 16;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const unsigned v = unsigned(bytes[i]) << 16 | unsigned(bytes[i + 1]) << 8;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::decode(const std::string& text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    unsigned buffer = 0;
    int bits = 0;
    int symbols = 0;
    int padding = 0;
    for (const char c : text) {
        if (isSpace(c)) {
            continue;
        }
        if (c == '=') {
            ++padding;
            ++symbols;
            continue;
        }
        const int v = sextet(c);
        // Once a '=' has been seen only more '=' or whitespace may follow.
        if (v < 0 || padding > 0) {
            return std::nullopt;
        }
        ++symbols;
        buffer = (buffer << 6) | unsigned(v);
        bits += 6;
        // At most one byte is ready per symbol. For "TQ", 19 and 16 make 1232 in 12 bits; 1232 >>
        // 4 is 77, and the mask keeps the 4 bits left over.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(std::uint8_t(buffer >> bits));
            buffer &= (1u << bits) - 1;
        }
    }
    // Unpadded input is accepted; a lone trailing symbol or too much padding is not.
    const int tail = (symbols - padding) % 4;
    // A lone symbol carries 6 bits, too few for a byte. Padding, when present, must complete a
    // group of four: "TQ" and "TQ==" pass, "TQ=" does not.
    if (padding > 2 || tail == 1 || (padding > 0 && symbols % 4 != 0)) {
        return std::nullopt;
    }
    return out;
}

} // namespace eng
