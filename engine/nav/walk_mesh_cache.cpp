// The cache file: a fixed header (magic, format, the input's hash, the tile's size and checksum)
// followed by the Detour tile. Anything that does not match to the byte is a miss.

#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/nav/walk_mesh_data.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'S', 'R', 'W', 'A', 'L', 'K', '\n', '\0'};
// Raise when the bake or the file changes in a way the hash does not see.
constexpr std::uint32_t kFormat = 1;

// The fields add up to 40 bytes (8 + 4 + 4 + 3 x 8) with no padding: reserved fills the gap before
// the first 64-bit field. The struct is read and written as raw memory, so changing its layout
// changes the file format.
struct Header {
  char magic[8];
  std::uint32_t format;
  std::uint32_t reserved;
  std::uint64_t input_hash;
  std::uint64_t tile_size;
  std::uint64_t tile_checksum;
};

// 64-bit FNV-1a.
class Digest {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
  }
  // Hashes the object's bytes as they lie in memory, so T must have no padding, whose contents
  // could differ between equal values.
  template <class T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
  // The length goes in first, so moving an element from the end of one vector to the start of the
  // next changes the digest.
  template <class T>
  void range(const std::vector<T>& v) {
    value(v.size());
    bytes(v.data(), v.size() * sizeof(T));
  }
  std::uint64_t result() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

std::uint64_t checksum(std::span<const unsigned char> bytes) {
  Digest d;
  d.bytes(bytes.data(), bytes.size());
  return d.result();
}

}  // namespace

// The order of the calls is part of the result: reordering them makes every existing cache file a
// miss.
std::uint64_t hash_input(const WalkMeshInput& input) {
  Digest d;
  d.value(kFormat);
  d.range(input.geometry.vertices);
  d.range(input.geometry.indices);
  d.range(input.geometry.walkable);
  d.value(input.gates.size());
  for (const GateBox& gate : input.gates) {
    // Without the length, the name's bytes could run into the data that follows it.
    d.value(gate.name.size());
    d.bytes(gate.name.data(), gate.name.size());
    d.value(gate.min);
    d.value(gate.max);
  }
  const WalkMeshSettings& s = input.settings;
  for (float f :
       {s.cell_size, s.cell_height, s.agent_radius, s.agent_height, s.agent_climb, s.max_slope})
    d.value(f);
  return d.result();
}

std::optional<std::vector<unsigned char>> read_cached_tile(const std::filesystem::path& file,
                                                           std::uint64_t hash) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Header h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
  std::error_code error;
  const auto file_size = std::filesystem::file_size(file, error);
  // The size is compared before the tile is allocated, so a damaged tile_size cannot ask for a
  // huge buffer. A 1040-byte file must state 1040 - 40 = 1000. The subtraction cannot wrap, since
  // a whole header has just been read.
  if (error || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.format != kFormat ||
      h.input_hash != hash || h.tile_size != file_size - sizeof h)
    return std::nullopt;
  std::vector<unsigned char> tile(h.tile_size);
  if (!in.read(reinterpret_cast<char*>(tile.data()), std::streamsize(tile.size())))
    return std::nullopt;
  // The checksum finds bytes that changed since writing; tile_is_sound then checks the structure
  // they describe.
  if (checksum(tile) != h.tile_checksum || !tile_is_sound(tile)) return std::nullopt;
  return tile;
}

bool write_cached_tile(const std::filesystem::path& file, std::uint64_t hash,
                       std::span<const unsigned char> tile) {
  std::error_code error;
  // A failure here is not tested, because opening or writing the file below then fails and is
  // reported there.
  std::filesystem::create_directories(file.parent_path(), error);
  const std::filesystem::path temporary = file.string() + ".part";
  {
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.format = kFormat;
    h.input_hash = hash;
    h.tile_size = tile.size();
    h.tile_checksum = checksum(tile);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(tile.data()), std::streamsize(tile.size()));
    if (!out.flush()) {
      log_warning("walk mesh cache not written: ", temporary.string());
      return false;
    }
  }
  // The inner scope has closed the stream by now; some platforms refuse to rename an open file.
  std::filesystem::rename(temporary, file, error);
  if (!error) return true;
  // Logged before the clean-up, because remove overwrites error.
  log_warning("walk mesh cache not written: ", file.string(), ": ", error.message());
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace engine
