#pragma once
// Object templates by resource path ("Enemy/SH-MK/Preset 2/Muscle Duck"): each path names a
// builder that makes a new object tree in the world. An unknown path is a data error.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Object;
class World;

class Templates {
 public:
  // Makes the tree under `parent` (null: a root) and returns its top object.
  using Builder = std::function<Object&(World&, Object* parent)>;

  void add(std::string path, Builder builder);
  bool has(std::string_view path) const;
  // Throws DataError for an unknown path.
  Object& build(World& world, std::string_view path, Object* parent) const;

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace engine
