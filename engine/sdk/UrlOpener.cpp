/*
 * Decides whether an address may go to the platform, and logs why when it does not get there. Open
 * asks Refusal first, which checks the scheme, then the characters of the whole address, then the
 * host, and returns the first reason it finds. An address that fails is logged in escaped form;
 * one that passes is logged as it is.
 */
#include "engine/sdk/UrlOpener.hpp"

#include <fmt/format.h>

#include <cstdint>

#include "engine/log/Log.hpp"

namespace glumo {
namespace {

// The prefix must be in lower case, because only the text is folded. The folding covers ASCII
// letters alone and does not depend on the locale.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The address as printable text for one log line: bytes that are not printable ASCII as \xNN.
std::string Printable(std::string_view url) {
    std::string out;
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped as well, so the log can tell a real newline, written \x0a, from
        // those four characters in the address, written \x5cx0a.
        if (byte < 0x20 || byte >= 0x7f || c == '\\') {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

// Why the bytes are not clean UTF-8 text, or empty. C0 and C1 controls and DEL count as dirty.
std::string CheckCharacters(std::string_view url) {
    for (std::size_t i = 0; i < url.size();) {
        const auto lead = static_cast<unsigned char>(url[i]);
        if (lead < 0x20 || lead == 0x7f) return fmt::format("control character 0x{:02x} at {}", lead, i);
        if (lead == ' ') return fmt::format("space at {}", i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes 0x80 to 0xc1 get length 0: they are continuation bytes or could only start an
        // overlong two-byte form, which is why the overlong test below covers just lengths 3 and
        // 4.
        const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
        if (length == 0 || lead > 0xf4 || i + length > url.size())
            return fmt::format("broken UTF-8 at {}", i);
        // Strips the length bits from the lead byte. For e2 82 ac the mask is 0x7f >> 3 = 0x0f,
        // and code goes from 0x2 to 0x82 to 0x20ac.
        std::uint32_t code = lead & (0x7fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(url[i + k]);
            if ((next & 0xc0) != 0x80) return fmt::format("broken UTF-8 at {}", i);
            code = (code << 6) | (next & 0x3fu);
        }
        // The bytes e0 80 af decode to 0x2f, which is under 0x800 and so too small for three
        // bytes.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
            return fmt::format("broken UTF-8 at {}", i);
        }
        if (code >= 0x80 && code <= 0x9f) return fmt::format("control character U+{:04X} at {}", code, i);
        i += length;
    }
    return {};
}

}  // namespace

std::optional<std::string> UrlOpener::Refusal(std::string_view url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return std::string("only http and https addresses are opened");
    }
    if (std::string bad = CheckCharacters(url); !bad.empty()) return bad;
    const std::size_t hostEnd = url.find_first_of("/?#", rest);
    const std::string_view authority =
        url.substr(rest, hostEnd == std::string_view::npos ? url.npos : hostEnd - rest);
    const std::size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (host.empty() || host.front() == ':') return std::string("no host");
    return std::nullopt;
}

bool UrlOpener::Open(std::string_view url) {
    if (const auto refusal = Refusal(url)) {
        log_.Error("Refused to open the web address \"{}\": {}", Printable(url), *refusal);
        return false;
    }
    const std::string address(url);
    if (!opener_) {
        log_.Info("No browser on this platform; not opened: {}", address);
        return false;
    }
    if (!opener_(address)) {
        log_.Error("The platform could not open the web address \"{}\"", address);
        return false;
    }
    return true;
}

}  // namespace glumo
