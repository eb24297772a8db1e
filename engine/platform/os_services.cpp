/*
 * Builds mail addresses, tells which addresses may be opened, and records requests for tests.
 * compose_mail() goes through the virtual open_address(), so an implementation handles mail
 * without code of its own.
 */
#include "engine/platform/os_services.h"

#include <array>

namespace engine {

bool OsServices::compose_mail(std::string_view to, std::string_view subject,
                              std::string_view body) {
  return open_address(mail_address(to, subject, body));
}

// Works byte by byte, so a UTF-8 letter becomes several escapes: the bytes C3 A9 give "%C3%A9".
std::string url_escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                       u == '-' || u == '.' || u == '_' || u == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

// Only the subject and body are escaped, so an "&" or a line break in them cannot split the query;
// `to` goes in as it is.
std::string mail_address(std::string_view to, std::string_view subject, std::string_view body) {
  return "mailto:" + std::string(to) + "?subject=" + url_escape(subject) +
         "&body=" + url_escape(body);
}

bool openable_address(std::string_view address) {
  static constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "mailto:"};
  bool known = false;
  for (std::string_view scheme : kSchemes)
    known = known || (address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme);
  if (!known) return false;
  for (const char c : address) {
    const auto u = static_cast<unsigned char>(c);
    // Compared unsigned, so bytes of UTF-8 letters, 0x80 and up, are let through.
    if (u <= ' ' || u == 0x7f) return false;
  }
  return true;
}

// Records the request even when `accept` is false, and without checking its scheme, so a test also
// sees refused attempts.
bool RecordingOsServices::open_address(std::string_view address) {
  opened.emplace_back(address);
  return accept;
}

bool RecordingOsServices::share_text(std::string_view text) {
  shared.emplace_back(text);
  return accept;
}

}  // namespace engine
