// Every kind of message that repeats a text from outside: a path on the command line, a
// replay line, a content file's bytes and keys, a file the game reads. Whatever bytes the
// text holds, the message reaches the terminal with nothing it would act on and never runs
// on for pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/replay.h"
#include "platform/content/content_loader.h"
#include "platform/save/durable_file.h"
#include "support/fresh_folder.h"

namespace dx {
namespace {

namespace fs = std::filesystem;

// Why `message` is not fit for a terminal, or empty: a C0 control, DEL, a C1 control or a
// byte that is not UTF-8.
std::string unfit(const std::string& message) {
  for (std::size_t at = 0; at < message.size();) {
    const auto b = static_cast<std::uint8_t>(message[at]);
    if (b < 0x20 || b == 0x7F) return "control byte " + std::to_string(b) + " at " + std::to_string(at);
    if (b < 0x80) {
      ++at;
      continue;
    }
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (length == 0 || at + length > message.size()) return "broken byte at " + std::to_string(at);
    for (std::size_t i = 1; i < length; ++i)
      if ((static_cast<std::uint8_t>(message[at + i]) & 0xC0) != 0x80) return "broken byte at " + std::to_string(at);
    if (b == 0xC2 && static_cast<std::uint8_t>(message[at + 1]) < 0xA0) return "C1 control at " + std::to_string(at);
    at += length;
  }
  return "";
}

struct Hostile {
  const char* what;
  std::string text;
};

const std::vector<Hostile>& hostileTexts() {
  static const std::vector<Hostile> texts = {
      {"ESC clearing the screen", "no\x1b[2J"},
      {"a bell and a carriage return", "a\x07\rb"},
      {"DEL", "a\x7f"},
      {"C1 CSI (U+009B)",
       "a\xc2\x9b"
       "2J"},
      {"a broken byte", "a\xff"},
      {"an overlong slash", "\xc0\xaf"},
      {"a long text of escapes", std::string(6000, '\x1b')},
  };
  return texts;
}

class ShownMessagesTest : public ::testing::Test {
 protected:
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
  std::string contentError(const std::string& gameJson) {
    write("game.json", gameJson);
    GameData game;
    auto error = ContentLoader(dir).loadGame(game);
    return error ? error->message() : "(no error)";
  }

  testing::FreshFolder folder{"dx-messages"};
  fs::path dir = folder.path();
};

TEST_F(ShownMessagesTest, NoTextFromOutsideReachesAMessageRaw) {
  struct Kind {
    const char* what;
    std::function<std::string(const std::string&)> message;
  };
  const Kind kinds[] = {
      {"an output in a folder that is not there",
       [&](const std::string& h) {
         CommandLine cl;
         cl.headless = true;
         cl.dump = dir / ("no" + h) / "x.json";
         std::string warning;
         return prepareCommandLinePaths(cl, dir / "save", warning);
       }},
      {"a save folder that cannot be made",
       [&](const std::string& h) {
         write("plain-file", "");
         CommandLine cl;
         cl.headless = true;
         cl.saveDir = dir / "plain-file" / h;
         std::string warning;
         return prepareCommandLinePaths(cl, {}, warning);
       }},
      {"an unknown argument", [](const std::string& h) { return parseCommandLine({h}).error; }},
      {"a replay that is not there", [&](const std::string& h) { return readReplayFile(dir / h).error; }},
      {"a replay line's action", [](const std::string& h) { return parseReplay("10 " + h + "\n").error; }},
      {"a replay line's key state", [](const std::string& h) { return parseReplay("10 key 65 " + h + "\n").error; }},
      {"content bytes the parser stops at",
       [&](const std::string& h) { return contentError(R"({"attributes": )" + h + "}"); }},
      {"content bytes inside a text",
       [&](const std::string& h) { return contentError(R"({"attributes": {"A": ")" + h + "\"}}"); }},
      {"a content key the file may not have",
       [&](const std::string& h) {
         // Written as JSON writes it; a broken byte comes in as U+FFFD.
         const std::string key = nlohmann::json(h).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
         return contentError(R"({"attributes": {}, )" + key + ": 1}");
       }},
      {"a file the game cannot read",
       [&](const std::string& h) {
         std::string error;
         readSmallFile(dir / ("slot" + h), 100, error);
         return error;
       }},
  };
  for (const Kind& kind : kinds) {
    for (const Hostile& h : hostileTexts()) {
      SCOPED_TRACE(std::string(kind.what) + ", " + h.what);
      const std::string message = kind.message(h.text);
      EXPECT_FALSE(message.empty());
      EXPECT_EQ(unfit(message), "") << message;
      EXPECT_LT(message.size(), 600u) << message;
    }
  }
}

// A --set value's complaint repeats where in the value it stands as a content file's does: a
// deep value's long pointer is cut, and the message stays one short line.
TEST_F(ShownMessagesTest, ASetValuesComplaintIsCutAsTheContentsAre) {
  const std::string deep = std::string(600, '[') + std::string(600, ']');
  const std::string error = parseCommandLine({"--set", "A=" + deep}).error;
  EXPECT_EQ(error.rfind("--set \"A\": the value is not usable JSON (/0/0/0", 0), 0u) << error;
  EXPECT_NE(error.find("… (512 bytes): expected lists and objects nested at most 256 deep)"), std::string::npos)
      << error;
  EXPECT_LT(error.size(), 250u) << error;
  EXPECT_EQ(unfit(error), "");
}

// What a message shows of the bytes says which they were.
TEST_F(ShownMessagesTest, TheBytesAreShownAsTheirEscapes) {
  EXPECT_EQ(parseReplay("10 wig\x1b[2Jgle\n").error,
            "line 1: unknown action \"wig\\u001b[2Jgle\" (press, release, key, mouse, pad, touch)");
  EXPECT_NE(parseReplay("10 a\xc2\x9b\x7f\n").error.find("\"a\\u009b\\u007f\""), std::string::npos);
  const std::string parse = contentError("{\"attributes\": \x7f\xff}");
  EXPECT_NE(parse.find("\\u007f"), std::string::npos) << parse;
  EXPECT_EQ(contentError(R"({"attributes": {}, "x\u001b[2J": 1})"),
            "game.json: /x\\u001b[2J: expected one of the fields attributes, ranges, groups, contacts");
}

}  // namespace
}  // namespace dx
