// The engine's map of preloaded images and font descriptions, by key ("1084.fnt",
// "1086-0.png"), in the order the keys were first stored. A file that could not be read
// still has its key, holding nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/display_layer.h"

namespace dx {

struct PreloadedAsset {
  std::optional<std::string> text;
  std::shared_ptr<const BitmapData> bitmap;
  bool empty() const { return !text && !bitmap; }
};

class ResourceAssets {
 public:
  void set(const std::string& key, PreloadedAsset asset);
  // Null for a key never stored.
  const PreloadedAsset* find(const std::string& key) const;
  const std::vector<std::string>& keys() const { return keys_; }
  size_t size() const { return keys_.size(); }

 private:
  std::map<std::string, PreloadedAsset> entries_;
  std::vector<std::string> keys_;
};

}  // namespace dx
