#pragma once
// One line of the story: who says it, the speaker's icon and the text in both of the game's
// languages. The panel asks for the text when it shows the line, so a change of language
// applies from the next line on.

#include <memory>
#include <string>

namespace engine {
class Texture;
class World;
}  // namespace engine

class Dialog {
 public:
  // The scripts write the Russian text first.
  Dialog(std::string name, std::string logoName, std::string russian, std::string english);

  // English when the game controller's lang is exactly "English" (no controller: English),
  // Russian otherwise.
  std::string GetPhrase() const;
  // The icon at "Icon/" + logoName in `world`'s templates, or null when there is none.
  std::shared_ptr<engine::Texture> GetLogo(engine::World& world) const;
  const std::string& GetName() const { return name; }
  // "Icon/" + logoName.
  std::string GetLogoPath() const { return "Icon/" + logoName; }

 private:
  std::string name;
  std::string logoName;
  std::string russian;
  std::string english;
};

// The picture of the template at `path`: the "_MainTex" of the first mesh renderer it builds,
// or null (an unknown path, a template without one). The template is built out of sight and
// thrown away.
std::shared_ptr<engine::Texture> LoadTexture(engine::World& world, const std::string& path);
