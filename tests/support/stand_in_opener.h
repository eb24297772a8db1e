#pragma once
// A stand-in for the desktop's opener (no browser runs here): a script in a folder of its own
// that writes down each call (its arguments, its parent's pid, its environment) and ends with
// the status it was given.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace test {

struct OpenerCall {
  std::vector<std::string> arguments;
  long parent = 0;
  std::vector<std::string> environment;
};

struct StandInOpener {
  std::filesystem::path dir;
  std::filesystem::path script;
  std::filesystem::path calls;

  // `name`: the program's file name (as looked up on PATH); `status`: what every call ends with.
  explicit StandInOpener(const std::string& label, const std::string& name = "opener",
                         int status = 0)
      : dir(std::filesystem::temp_directory_path() /
            ("sr-" + label + "-" + std::to_string(::getpid()))),
        script(dir / name),
        calls(dir / "calls") {
    std::filesystem::create_directories(dir);
    std::ofstream(script) << "#!/bin/sh\n{ for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done\n"
                          << "  printf 'parent=%s\\n' \"$PPID\"\n"
                          << "  env | sed 's/^/env=/'\n  echo end\n} >> '" << calls.string()
                          << "'\nexit " << status << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  ~StandInOpener() { std::filesystem::remove_all(dir); }

  std::vector<OpenerCall> Calls() const {
    std::vector<OpenerCall> out;
    std::ifstream in(calls);
    OpenerCall call;
    for (std::string line; std::getline(in, line);) {
      if (line == "end") {
        out.push_back(call);
        call = {};
      } else if (line.starts_with("arg=")) {
        call.arguments.push_back(line.substr(4));
      } else if (line.starts_with("parent=")) {
        call.parent = std::stol(line.substr(7));
      } else if (line.starts_with("env=")) {
        call.environment.push_back(line.substr(4));
      }
    }
    return out;
  }
  // The one argument of each call, in order.
  std::vector<std::string> Opened() const {
    std::vector<std::string> out;
    for (const OpenerCall& c : Calls())
      out.push_back(c.arguments.size() == 1 ? c.arguments[0] : "(not one argument)");
    return out;
  }
};

}  // namespace test
