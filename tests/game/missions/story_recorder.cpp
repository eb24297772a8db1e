/*
 * Turns a running mission into a list of beats that tests compare with an expected list. The
 * driver calls in on two paths: the start of a step records points and waits, and each frame
 * records dialog lines and takes the reward. Both paths note where bodies are first seen, because
 * a wait beat is built from those places and not from where the enemies have walked since. Step 1
 * empties the story, so a replay replaces what the run before it told.
 */
#include "tests/game/missions/story_recorder.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <sstream>

#include "engine/physics/layers.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"
#include "game/characters/base_humanoid.h"
#include "game/characters/camera_player.h"
#include "game/characters/helper.h"
#include "game/characters/player.h"
#include "game/flow/pref_keys.h"
#include "game/missions/state_point.h"
#include "game/missions/state_wait_enemies.h"
#include "game/missions/ui_dialog_controller.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_window_level_complete.h"

namespace test {
namespace {

std::string PanelText(engine::World& world, const char* label) {
  engine::Object* panel = world.find("DialogPanel");
  engine::Object* at = panel ? panel->find_descendant(label) : nullptr;
  const auto* l = at ? at->get<engine::ui::Label>() : nullptr;
  return l ? l->text() : "";
}

std::string Show(engine::Vec3 v) {
  std::ostringstream s;
  s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return s.str();
}

}  // namespace

StoryRecorder::StoryRecorder(GameScene& scene, ScriptDriver& driver, int level)
    : scene_(scene), level_(level) {
  // Both hooks capture this, so the recorder must stay in place for as long as the driver may call
  // them.
  driver.onStep = [this](int step) { Step(step); };
  driver.onFrame = [this] { Look(); };
}

void StoryRecorder::Step(int step) {
  if (scene_.controller().counterLevel != level_) return;
  if (step == 1) {
    ++runs_;
    story_.clear();
    // Without this, a replay that opens with the line last recorded would lose that beat.
    line_.clear();
    start_ = Player::Instance()->transform().position();
  }
  steps_ = step;
  if (onStep) onStep(step);
  // Must come before the wait is read: enemies created as this step began get their places here,
  // and the wait branch leaves out an enemy with no noted place.
  NoteSpawns();
  // Only the step now current can be looked at; one left within the same frame is not told.
  if (step != scene_.controller().stepsEntered) return;
  State* current = scene_.controller().current.get();
  if (auto* point = dynamic_cast<StatePoint*>(current)) {
    story_.push_back({"point", {point->position}});
  } else if (auto* wait = dynamic_cast<StateWaitEnemies*>(current)) {
    Beat beat{"await", {}};
    for (const auto& awaited : wait->baseHumanoids)
      if (const engine::Vec3* at = SpawnOf(awaited.get())) beat.at.push_back(*at);
    story_.push_back(beat);
  }
}

void StoryRecorder::Look() {
  if (scene_.controller().counterLevel == level_) {
    NoteSpawns();
    NoteLine();
  }
  // The reward is shown as the next level is set up behind it.
  if (runs_ == 0 || scene_.controller().counterLevel != level_ + 1) return;
  UIWindowLevelComplete* complete = UIWindowLevelComplete::Instance();
  const auto* window = complete ? complete->object().get<engine::ui::Window>() : nullptr;
  const bool open = window && window->open();
  // Only the change from closed to open counts, so a window that stays open over several frames is
  // taken once. Coins going from 800 to 2400 give "reward 1600".
  if (open && !rewardOpen_) {
    // Taken as a player takes it; the coins it paid tell the reward.
    UIHelper* helper = UIHelper::Instance();
    const int before = helper->coins;
    complete->ClickNext();
    story_.push_back({"reward " + std::to_string(helper->coins - before), {}});
  }
  rewardOpen_ = open;
}

void StoryRecorder::NoteSpawns() {
  // A gone body's memory may hold a new one.
  std::erase_if(spawns_, [](const auto& spawn) { return !spawn.first; });
  // A body already noted is passed over, so its first seen position stays however far it walks
  // later.
  for (const auto& root : scene_.world.roots())
    if (auto* h = root->get<AbstractHumanoid>(); h && root->alive() && !SpawnOf(h))
      spawns_.emplace_back(h, root->transform().position());
}

// The pointer leads into spawns_, so it holds only until the next NoteSpawns; callers copy the
// position at once or just test for null.
const engine::Vec3* StoryRecorder::SpawnOf(const AbstractHumanoid* humanoid) const {
  for (const auto& [h, at] : spawns_)
    if (h.get() == humanoid) return &at;
  return nullptr;
}

void StoryRecorder::NoteLine() {
  const UIDialogController* panel = UIDialogController::Instance();
  if (!panel || !panel->IsLineShown()) return;
  const std::string line = PanelText(scene_.world, "Name") + "@" + Filmed() + ": " +
                           PanelText(scene_.world, "Text");
  // A line stays up over many frames but makes one beat. What the camera films is part of the
  // compared text, so a cut during the line makes another.
  if (line == line_) return;
  line_ = line;
  story_.push_back({line, {}});
}

std::string StoryRecorder::Filmed() const {
  const CameraPlayer* camera = CameraPlayer::Instance();
  const engine::Object* on = camera ? camera->FilmedFrom() : nullptr;
  if (!on) return "nothing";
  if (on == &Player::Instance()->object()) return "heroine";
  // The filmed object is not null here, so an anchor id that yields null cannot match.
  for (const auto& root : scene_.world.roots())
    if (const auto* h = root->get<BaseHumanoid>())
      for (int id = 0; id < Helper::CAMERA_ANCHOR_COUNT; ++id)
        if (h->GetCameraAnchorById(id) == on) return std::to_string(id);
  return on->name();
}

GameScene SceneAt(int level) {
  return GameScene([level](engine::PrefStore& p) { p.set_int(PrefKeys::COUNTER_LEVEL, level); });
}

Beat Point(float x, float y, float z) { return {"point", {{x, y, z}}}; }

::testing::AssertionResult SameStory(const std::vector<Beat>& seen,
                                     const std::vector<Beat>& expected, float spread) {
  for (std::size_t i = 0; i < std::max(seen.size(), expected.size()); ++i) {
    if (i >= seen.size()) return ::testing::AssertionFailure() << "ends before " << expected[i].what;
    if (i >= expected.size()) return ::testing::AssertionFailure() << "goes on with " << seen[i].what;
    const Beat& s = seen[i];
    const Beat& e = expected[i];
    // Expected text holding ": " is a spoken line and need only be a prefix: "Guard@1: Stop"
    // accepts "Guard@1: Stop there". Other beats must match whole, so "reward 160" fails against
    // "reward 1600". Position counts must agree too, which keeps the indexing below in range.
    const bool line = e.what.find(": ") != std::string::npos;
    if ((line ? s.what.rfind(e.what, 0) != 0 : s.what != e.what) || s.at.size() != e.at.size())
      return ::testing::AssertionFailure()
             << "beat " << i << ": " << s.what << " x" << s.at.size() << " instead of " << e.what
             << " x" << e.at.size();
    const float near = s.what == "point" ? 0.01f : spread;
    for (std::size_t k = 0; k < s.at.size(); ++k)
      if (glm::distance(s.at[k], e.at[k]) > near)
        return ::testing::AssertionFailure() << "beat " << i << " (" << s.what << ") at "
                                             << Show(s.at[k]) << " instead of " << Show(e.at[k]);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace test
