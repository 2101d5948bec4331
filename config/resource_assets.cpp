/*
 * Storing a key again replaces its asset but leaves its place in the key order, because only a
 * first insertion appends to keys_.
 */
#include "config/resource_assets.h"

namespace dx {

void ResourceAssets::set(const std::string& key, PreloadedAsset asset) {
  auto [it, inserted] = entries_.insert_or_assign(key, std::move(asset));
  if (inserted) keys_.push_back(key);
}

const PreloadedAsset* ResourceAssets::find(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace dx
