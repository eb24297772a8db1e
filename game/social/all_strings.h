#pragma once
// The texts and addresses the sharing, rating and feedback controls share, made once from the
// build settings when first asked for.

#include <string>

struct AllStrings {
  // The package identifier (on a desktop, the application id the game was built with).
  static const std::string& appPackageName();
  // The store app's page of the game: "market://details?id=" + appPackageName.
  static const std::string& google_play();
  // The store's web page of the game: "https://" + host + "/store/apps/details?id=" + id.
  static const std::string& http_app();
  // The product name and two line breaks: what a shared message starts with.
  static const std::string& textShare();
  static const std::string& privacyPolicy();
  // The product name, a blank and the version: the feedback mail's subject.
  static const std::string& productAndVersion();
  static const std::string& feedbackAddress();
};
