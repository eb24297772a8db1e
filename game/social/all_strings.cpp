/*
 * Builds each text from the product settings on the first call and keeps it in a function-local
 * static, so later calls return a reference to the same string. Both store addresses share one
 * query, built from the escaped package id.
 */
#include "game/social/all_strings.h"

#include "engine/platform/os_services.h"
#include "game/social/product_settings.h"

namespace {

// The copy is spelled out because a string_view does not convert to std::string implicitly.
std::string Text(std::string_view text) { return std::string(text); }

// The package as a query value: an id is plain letters and dots, but a query is no place to
// trust that.
std::string IdQuery() { return "id=" + engine::url_escape(AllStrings::appPackageName()); }

}  // namespace

const std::string& AllStrings::appPackageName() {
  // Initialised on first use, so the other texts can call this while they are being built,
  // whatever the order.
  static const std::string value = Text(ProductSettings::kAppId);
  return value;
}

const std::string& AllStrings::google_play() {
  static const std::string value = "market://details?" + IdQuery();
  return value;
}

const std::string& AllStrings::http_app() {
  static const std::string value =
      "https://" + Text(ProductSettings::kStoreWebHost) + "/store/apps/details?" + IdQuery();
  return value;
}

const std::string& AllStrings::textShare() {
  static const std::string value = Text(ProductSettings::kProductName) + "\n\n";
  return value;
}

const std::string& AllStrings::privacyPolicy() {
  static const std::string value = Text(ProductSettings::kPrivacyPolicy);
  return value;
}

const std::string& AllStrings::productAndVersion() {
  static const std::string value =
      Text(ProductSettings::kProductName) + " " + Text(ProductSettings::kVersion);
  return value;
}

const std::string& AllStrings::feedbackAddress() {
  static const std::string value = Text(ProductSettings::kFeedbackEmail);
  return value;
}
