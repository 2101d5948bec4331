// The JSON snapshot of a run, written at exit with --dump: the step, the scene, the game
// attributes, the live actors, the sound, switch and trace logs, the control map, the camera
// and the texts of the last drawn frame. Built from the engine's public state only.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/script/value.h"

namespace dx {

class Engine;

// The JSON form of any value: plain data as itself, a number that is not finite as its
// text ("nan", "inf"), references (actors, types, regions …) as their text form.
nlohmann::ordered_json snapshotValue(const Value& value);

nlohmann::ordered_json makeSnapshot(Engine& engine);
// False with the reason when the file cannot be written.
bool writeSnapshot(Engine& engine, const std::filesystem::path& file, std::string* error);

}  // namespace dx
