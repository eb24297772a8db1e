#pragma once
// Stored numbers read into their domains: a value edited outside the game (or damaged) becomes
// the nearest one allowed, with one log line naming the key, and the store gets the mended value.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"

// The int at `key`, or `absent` when the key is absent or 0; kept within [least, most].
inline int StoredInRange(engine::PrefStore& prefs, std::string_view key, int absent, int least,
                         int most) {
  const int stored = prefs.get_int(key);
  const int value = stored == 0 ? absent : std::clamp(stored, least, most);
  if (stored != 0 && value != stored)
    engine::log_warning("stored \"", key, "\" ", stored, " is out of range; using ", value);
  if (value != stored) prefs.set_int(key, value);
  return value;
}

// The float at `key` (0 when absent), kept within [least, most]; not a number reads as `least`.
inline float StoredFloatInRange(engine::PrefStore& prefs, std::string_view key, float least,
                                float most) {
  const float stored = prefs.get_float(key);
  const float value = std::isnan(stored) ? least : std::clamp(stored, least, most);
  if (value == stored) return value;
  engine::log_warning("stored \"", key, "\" ", stored, " is out of range; using ", value);
  prefs.set_float(key, value);
  return value;
}
