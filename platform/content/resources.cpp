/*
 * Looks up loaded definitions by id through a map search, and by name through a scan that stops at
 * the first match. Each lookup returns a pointer into the containers, or null, so it holds only
 * while that entry stays in place.
 */
#include "platform/content/resources.h"

namespace dx {

namespace {
template <typename Map>
const typename Map::mapped_type* findById(const Map& map, int id) {
  auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}
}  // namespace

const Animation* ActorType::animation(const std::string& animationName) const {
  for (const Animation& a : animations)
    if (a.name == animationName) return &a;
  return nullptr;
}

const ActorType* Resources::type(int id) const { return findById(types, id); }
const Sound* Resources::sound(int id) const { return findById(sounds, id); }
const Font* Resources::font(int id) const { return findById(fonts, id); }

const Sound* Resources::soundByName(const std::string& soundName) const {
  for (const auto& [id, s] : sounds)
    if (s.name == soundName) return &s;
  return nullptr;
}

}  // namespace dx
