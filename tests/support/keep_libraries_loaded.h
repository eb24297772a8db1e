#pragma once
// Keeps every library loaded now (the GL driver among them) mapped until the program ends, so
// that a leak report names the driver's frames and the sanitizers' suppressions can find them.
// Call it once a window (and so the driver) is open.

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

namespace test {

inline void keep_libraries_loaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name && info->dlpi_name[0] == '/')
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace test
