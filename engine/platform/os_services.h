#pragma once
// What the game asks of the operating system: open a web or store address, share a text, write
// a mail. Behind an interface so that headless runs and tests record the requests instead.
//
// The desktop version starts the opener program (xdg-open) with the address as its one
// argument (posix_spawnp with an argument vector: no shell ever reads the address), does not
// wait for it, and reaps it later, logging how it ended (xdg-open ends with a failure when the
// desktop has no program for the address). Only http, https and mailto addresses are opened; others
// (a phone store's "market:" links) are refused, so that callers fall back to a web address.
// On a desktop, "sharing" a text puts it on the clipboard.

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class OsServices {
 public:
  virtual ~OsServices() = default;
  // Opens `address` in the user's program for it; false when it cannot.
  virtual bool open_address(std::string_view address) = 0;
  // Offers `text` to the user to pass on; false when it cannot.
  virtual bool share_text(std::string_view text) = 0;
  // Opens a new mail to `to` with the subject and body filled in; false when it cannot.
  bool compose_mail(std::string_view to, std::string_view subject, std::string_view body);
  // Takes note of how earlier requests ended; the platform calls it once a frame.
  virtual void poll() {}
};

// Percent-encodes everything but letters, digits and "-._~" (so a blank is "%20").
std::string url_escape(std::string_view text);
// "mailto:" + to + "?subject=" + escaped subject + "&body=" + escaped body.
std::string mail_address(std::string_view to, std::string_view subject, std::string_view body);
// True for an address the desktop opens: http, https or mailto, no blanks or control
// characters, not mistakable for an option.
bool openable_address(std::string_view address);

// Keeps every request and opens nothing. `accept` decides what the calls return.
class RecordingOsServices : public OsServices {
 public:
  std::vector<std::string> opened;
  std::vector<std::string> shared;
  bool accept = true;

  bool open_address(std::string_view address) override;
  bool share_text(std::string_view text) override;
};

// Of `environment` (NAME=value entries), what a desktop opener needs to reach the session and
// nothing else: the game's own settings (the ads key among them) stay with the game.
std::vector<std::string> opener_environment(const char* const* environment);

class DesktopOsServices : public OsServices {
 public:
  // `opener` is looked up on PATH; it gets the address as its only argument and a clean
  // environment (opener_environment).
  explicit DesktopOsServices(std::string opener = "xdg-open");
  ~DesktopOsServices() override;

  bool open_address(std::string_view address) override;
  // Puts the text on the clipboard; needs the window (SDL's video) to be up.
  bool share_text(std::string_view text) override;
  // What the clipboard holds now (empty without video).
  std::string clipboard_text() const;
  // Reaps the openers that have ended and logs how.
  void poll() override { reap_finished(); }

  // Waits for every opener started so far; returns how many did not end with success.
  int wait_for_openers();

 private:
  struct Started {
    pid_t pid;
    std::string address;
  };

  void reap_finished();
  // Logs how the opener of `started` ended, from its wait status; true for a success.
  bool report_end(const Started& started, int status) const;

  std::string opener_;
  std::vector<Started> running_;
};

}  // namespace engine
