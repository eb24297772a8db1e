/*
 * Exercises the on-disk cache of baked walk meshes, telling a fresh bake from a loaded one by the
 * mesh's origin. The input decides whether a stored bake fits: changed geometry, settings or gate
 * names lead to a new bake, while a gate's open state does not. Damaged files are written over the
 * good one to check that they are rejected. The fixture gives each test a folder of its own and
 * removes it afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/nav/walk_mesh.h"
#include "tests/engine/nav/two_rooms.h"

namespace {

namespace fs = std::filesystem;
using engine::WalkMesh;
using Origin = engine::WalkMesh::Origin;

class WalkMeshCache : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id keep parallel runs apart. The folder is removed but not
    // created, so load_or_bake has to create it.
    folder = fs::temp_directory_path() /
             (std::string("sr-nav-") + info->name() + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path file() const { return folder / "walk.walkmesh"; }
  std::unique_ptr<WalkMesh> load(const engine::WalkMeshInput& input) {
    return WalkMesh::load_or_bake(input, folder);
  }

  fs::path folder;
};

TEST_F(WalkMeshCache, BakesOnceThenLoadsTheSameMeshFromTheFolder) {
  const auto input = test::two_rooms();
  const auto first = load(input);
  EXPECT_EQ(first->origin(), Origin::kBaked);
  EXPECT_TRUE(fs::exists(file()));

  const auto second = load(input);
  EXPECT_EQ(second->origin(), Origin::kLoadedFromCache);
  EXPECT_EQ(second->polygon_count(), first->polygon_count());
  EXPECT_TRUE(second->reachable(test::kRoomA, test::kRoomB));
  second->set_gate_open("door", false);
  EXPECT_FALSE(second->reachable(test::kRoomA, test::kRoomB));
}

TEST_F(WalkMeshCache, RebakesWhenTheGeometryOrTheSettingsChange) {
  load(test::two_rooms());
  auto moved = test::two_rooms();
  moved.geometry.vertices[0].x -= 0.5f;
  EXPECT_EQ(load(moved)->origin(), Origin::kBaked);
  // The changes build on one another, so the file left by the previous load differs from the new
  // input in one respect. The final load repeats an input and finds its bake.
  auto wider = moved;
  wider.settings.agent_radius = 0.5f;
  EXPECT_EQ(load(wider)->origin(), Origin::kBaked);
  auto renamed = wider;
  renamed.gates[0].name = "front door";
  EXPECT_EQ(load(renamed)->origin(), Origin::kBaked);
  EXPECT_EQ(load(renamed)->origin(), Origin::kLoadedFromCache);
}

TEST_F(WalkMeshCache, AShippedBakeIsLoadedWhenTheFolderHasNoneAndAStaleOneIsBakedOver) {
  const fs::path shipped = folder / "shipped";
  const auto input = test::two_rooms();
  WalkMesh::load_or_bake(input, shipped);  // what the build lays beside the program
  const fs::path cache = folder / "cache";
  const auto first_start = WalkMesh::load_or_bake(input, cache, "walk", shipped);
  EXPECT_EQ(first_start->origin(), Origin::kLoadedFromCache);
  EXPECT_TRUE(first_start->reachable(test::kRoomA, test::kRoomB));
  EXPECT_FALSE(fs::exists(cache / "walk.walkmesh")) << "nothing to write: the shipped bake fits";

  auto changed = input;
  changed.geometry.vertices[0].x -= 0.5f;
  EXPECT_EQ(WalkMesh::load_or_bake(changed, cache, "walk", shipped)->origin(), Origin::kBaked);
  EXPECT_EQ(WalkMesh::load_or_bake(changed, cache, "walk", shipped)->origin(), Origin::kLoadedFromCache)
      << "the new bake went to the cache";
  // The cache now holds the bake for the changed input, so this load has to pass it over and fall
  // back to the shipped folder.
  EXPECT_EQ(WalkMesh::load_or_bake(input, cache, "walk", shipped)->origin(), Origin::kLoadedFromCache)
      << "the shipped bake is still there for the old input";
}

TEST_F(WalkMeshCache, GateStateIsNotPartOfTheBake) {
  load(test::two_rooms(true));
  const auto closed = load(test::two_rooms(false));
  EXPECT_EQ(closed->origin(), Origin::kLoadedFromCache);
  // The bake was stored with the door open, so the closed state must come from the input.
  EXPECT_FALSE(closed->reachable(test::kRoomA, test::kRoomB));
}

TEST_F(WalkMeshCache, DamagedFileIsRebakedAndRewritten) {
  struct Case {
    const char* what;
    void (*spoil)(std::string& bytes);
  };
  const Case cases[] = {
      {"empty", [](std::string& b) { b.clear(); }},
      {"header only", [](std::string& b) { b.resize(40); }},
      {"cut in half", [](std::string& b) { b.resize(b.size() / 2); }},
      {"one byte short", [](std::string& b) { b.pop_back(); }},
      {"one byte more", [](std::string& b) { b.push_back('x'); }},
      {"flipped byte in the tile", [](std::string& b) { b[b.size() / 2] ^= 0x5a; }},
      {"flipped byte in the header", [](std::string& b) { b[2] ^= 0x01; }},
      {"garbage",
       [](std::string& b) {
         for (std::size_t i = 0; i < b.size(); ++i) b[i] = char(i * 131 + 7);
       }},
  };
  const auto input = test::two_rooms();
  load(input);
  std::string good;
  {
    std::ifstream in(file(), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  for (const Case& c : cases) {
    std::string bytes = good;
    c.spoil(bytes);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the load reads it.
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
    const auto mesh = load(input);
    EXPECT_EQ(mesh->origin(), Origin::kBaked) << c.what;
    EXPECT_TRUE(mesh->reachable(test::kRoomA, test::kRoomB)) << c.what;
    EXPECT_EQ(load(input)->origin(), Origin::kLoadedFromCache) << c.what;
  }
}

// The file's layout: a 40-byte header whose last 8 bytes are the FNV-1a checksum of the tile,
// then Detour's tile, which opens with its own header: seven ints, then polyCount and vertCount.
constexpr std::size_t kFileHeader = 40;
// Size of Detour's tile header; the vertices follow it, three floats each, and then the polygons.
constexpr std::size_t kTileHeader = 100;

template <class T>
T read_at(const std::string& b, std::size_t at) {
  // memcpy reads at any offset, where a cast pointer could be misaligned. There is no bounds
  // check, so at + sizeof v must lie within b.
  T v;
  std::memcpy(&v, b.data() + at, sizeof v);
  return v;
}
template <class T>
void write_at(std::string& b, std::size_t at, T v) {
  std::memcpy(b.data() + at, &v, sizeof v);
}

// Recomputes the checksum over the tile after a change and stores it in header bytes 32 to 39. The
// cast to unsigned char keeps bytes of 0x80 and up from being sign-extended before the xor.
void reseal(std::string& b) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::size_t i = kFileHeader; i < b.size(); ++i)
    h = (h ^ static_cast<unsigned char>(b[i])) * 1099511628211ull;
  write_at(b, 32, h);
}

TEST_F(WalkMeshCache, TileThatBreaksDetourRulesIsRebakedEvenWithAGoodChecksum) {
  struct Case {
    const char* what;
    void (*spoil)(std::string& bytes);
  };
  const Case cases[] = {
      {"one polygon more",
       [](std::string& b) {
         // The polygon count sits at byte 24 of the tile, after six four-byte ints; the vertex
         // count follows at 28.
         write_at(b, kFileHeader + 24, read_at<int>(b, kFileHeader + 24) + 1);
       }},
      {"vertex index past the end",
       [](std::string& b) {
         const int vertices = read_at<int>(b, kFileHeader + 28);
         // A vertex takes 12 bytes, so with 10 vertices the polygons would begin at 40 + 100 + 120
         // = 260.
         const std::size_t first_polygon = kFileHeader + kTileHeader + 12 * vertices;
         // Byte 4 of a polygon is its first vertex index. The type is spelled out because the
         // literal is an int and would overwrite four bytes.
         write_at<std::uint16_t>(b, first_polygon + 4, 0xfff0);
       }},
      {"vertex not a number",
       [](std::string& b) { write_at(b, kFileHeader + kTileHeader, std::nanf("")); }},
      {"wrong magic", [](std::string& b) { write_at(b, kFileHeader, 0x12345678); }},
  };
  const auto input = test::two_rooms();
  load(input);
  std::string good;
  {
    std::ifstream in(file(), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::string resealed = good;
  // Resealing an untouched file must change nothing, or the cases below would be refused for their
  // checksum and prove nothing about the tile checks.
  reseal(resealed);
  ASSERT_EQ(resealed, good) << "the test's checksum must be the file's";
  for (const Case& c : cases) {
    std::string bytes = good;
    c.spoil(bytes);
    reseal(bytes);
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(load(input)->origin(), Origin::kBaked) << c.what;
  }
}

TEST_F(WalkMeshCache, UnwritableFolderStillGivesAMesh) {
  fs::create_directories(folder);
  // A folder cannot be made beneath a plain file, whatever rights the test runs with.
  std::ofstream(folder / "blocker") << "a file where a folder should be";
  const auto mesh = WalkMesh::load_or_bake(test::two_rooms(), folder / "blocker" / "cache");
  EXPECT_EQ(mesh->origin(), Origin::kBaked);
  EXPECT_TRUE(mesh->reachable(test::kRoomA, test::kRoomB));
}

}  // namespace
