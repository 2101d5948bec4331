#include "config/scene_table.h"

#include <charconv>

namespace dx {

const std::vector<SceneRow>& sceneTable() {
  static const std::vector<SceneRow> rows = {
      {128, "Story"},        {129, "End00"},       {130, "End05"},        {131, "End10"},
      {132, "End20"},        {133, "EndAll"},      {8, "21"},             {137, "Credits"},
      {138, "Button Test"},  {139, "Music Tests"}, {140, "Loading"},      {141, "FPS01"},
      {142, "FPS02"},        {143, "FPS03"},       {144, "FPS05"},        {145, "FPS04"},
      {147, "31"},           {20, "speedtester"},  {148, "PostTutorial"}, {149, "SoundTest"},
      {150, "Tutorial"},     {151, "PreTutorial"}, {153, "SteamVote"},    {154, "Vote"},
      {155, "z_ClearGame"},  {156, "Reviews"},     {157, "Switcher"},     {158, "TestReturn"},
      {159, "CrashingLevel"}, {39, "01"},          {40, "02"},            {41, "04"},
      {42, "06"},            {43, "03"},           {44, "05"},            {46, "08"},
      {47, "09"},            {48, "10"},           {72, "speedtester 3"}, {75, "PostScene"},
      {76, "MainMenu"},      {77, "KeyboardScene"}, {98, "23"},           {99, "24"},
      {100, "25"},           {101, "26"},          {102, "22"},           {103, "28"},
      {104, "19"},           {105, "20"},          {106, "11"},           {107, "18"},
      {108, "13"},           {109, "16"},          {110, "15"},           {111, "12"},
      {112, "17"},           {113, "14"},          {114, "30"},           {115, "29"},
      {116, "27"},           {120, "Unlock"},      {121, "Ops"},          {122, "Prefs"},
      {124, "PreOps"},       {125, "07"},          {126, "PreMain"},      {127, "WaterTest"},
  };
  return rows;
}

std::optional<int> resolveSceneName(const std::map<int, std::string>& table, const std::string& text) {
  for (const auto& [id, name] : table)
    if (name == text) return id;
  int id = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, id);
  if (text.empty() || ec != std::errc() || ptr != end || table.count(id) == 0) return std::nullopt;
  return id;
}

}  // namespace dx
