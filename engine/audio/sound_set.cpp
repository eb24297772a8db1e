/*
 * Makes the stock sounds by name from one constant table, which also supplies the list of names. A
 * lookup finds the recipe, runs its effect function or renders its song, and names the clip.
 * Filling a library runs that same lookup once per recipe, each on its own thread, and collects
 * the clips in table order.
 */
#include "engine/audio/sound_set.h"

#include <array>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// An effect (made by `make`) or a piece of music (written by `song`).
struct Recipe {
  std::string_view name;
  // A recipe sets one of the two pointers; song is tested first, and make is called without a
  // check when song is null.
  AudioClip (*make)() = nullptr;
  synth::Song (*song)() = nullptr;
};

constexpr std::array kRecipes{
    Recipe{"Swish 1", [] { return make_swish(1); }},
    Recipe{"Swish 2", [] { return make_swish(2); }},
    Recipe{"Swish 3", [] { return make_swish(3); }},
    Recipe{"Hit 1", [] { return make_hit(1); }},
    Recipe{"Hit 2", [] { return make_hit(2); }},
    Recipe{"Hit 3", [] { return make_hit(3); }},
    Recipe{"Step 1", [] { return make_step(1); }},
    Recipe{"Step 2", [] { return make_step(2); }},
    Recipe{"Step 3", [] { return make_step(3); }},
    Recipe{"Step 4", [] { return make_step(4); }},
    Recipe{"Cry 1", [] { return make_cry(1); }},
    Recipe{"Cry 2", [] { return make_cry(2); }},
    Recipe{"Cry 3", [] { return make_cry(3); }},
    Recipe{"Growl 1", [] { return make_growl(1); }},
    Recipe{"Growl 2", [] { return make_growl(2); }},
    Recipe{"Click", make_click},
    Recipe{"Coins", make_coins},
    Recipe{"Spell Stab", [] { return make_spell(1); }},
    Recipe{"Spell Jump", [] { return make_spell(2); }},
    Recipe{"Window", make_window},
    Recipe{"Level Complete", nullptr, level_complete_song},
    Recipe{"Music Menu", nullptr, menu_song},
    Recipe{"Music Fight", nullptr, fight_song},
    Recipe{"Music Story", nullptr, story_song},
    Recipe{"Music Search", nullptr, search_song},
};

// Built at compile time with static lifetime, so the span handed out stays valid.
constexpr auto kNames = [] {
  std::array<std::string_view, kRecipes.size()> names{};
  for (std::size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
  return names;
}();

}  // namespace

std::span<const std::string_view> stock_sound_names() {
  return kNames;
}

AudioClip make_stock_sound(std::string_view name, Music music) {
  for (const Recipe& recipe : kRecipes) {
    if (recipe.name != name) continue;
    // The music choice matters only to songs; effects are synthesized either way.
    AudioClip clip = recipe.song ? make_music(recipe.song(), music) : recipe.make();
    clip.name = std::string(name);
    return clip;
  }
  throw std::invalid_argument("no stock sound named \"" + std::string(name) + "\"");
}

void add_stock_sounds(ClipLibrary& library, Music music) {
  // The recipes share nothing, so they are made side by side; the music takes the longest.
  std::vector<std::future<AudioClip>> made;
  // Without the explicit launch policy, the work could be put off until get() and run one by one.
  for (const Recipe& recipe : kRecipes)
    made.push_back(std::async(std::launch::async, make_stock_sound, recipe.name, music));
  // Only the calling thread touches the library. get() waits for its clip and rethrows what its
  // recipe threw.
  for (auto& clip : made) library.add(clip.get());
}

}  // namespace engine
