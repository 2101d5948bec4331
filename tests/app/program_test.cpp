// Runs the built program headless, as players' bug reports and the end-to-end tests do, and
// reads its snapshot.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "config/default_controls.h"
#include "config/scene_table.h"
#include "program_fixture.h"

namespace dx::testing {
namespace {

// No --scene is given, so this also fixes where a plain start lands: scene 76, the title menu.
TEST_F(ProgramTest, HeadlessRunShowsTheTitleMenuAndTheDefaultControls) {
  RunResult r = run("--headless --steps 10 --dump out.json");
  ASSERT_EQ(r.code, 0) << r.output;
  auto j = dump(dir_ / "out.json");
  ASSERT_TRUE(j.is_object()) << r.output;
  EXPECT_EQ(j["step"], 10);
  EXPECT_EQ(j["scene"]["id"], 76);
  EXPECT_EQ(j["scene"]["name"], "MainMenu");
  const auto& controls = j["controls"];
  // Each control must be bound to exactly one key, the table's, since the whole array is compared
  // and not just its first entry.
  for (const ControlDefinition& row : defaultControls()) {
    ASSERT_TRUE(controls.contains(row.control)) << row.control;
    EXPECT_EQ(controls[row.control], nlohmann::json::array({row.keyCode})) << row.control;
  }
  // The engine's own Shift and Control controls come on top of the 59.
  EXPECT_EQ(controls.size(), 61u);
  // Only the presence of these keys is checked; what they hold is up to other tests.
  for (const char* key :
       {"gameAttributes", "actors", "sounds", "soundsDropped", "switches", "switchesDropped", "camera", "trace"})
    EXPECT_TRUE(j.contains(key)) << key;
}

// What a start costs is mostly the libraries it loads; without a window the sound and image
// libraries, with the codecs and synthesisers they bring, are never opened.
TEST_F(ProgramTest, AHeadlessRunNeverLoadsTheSoundOrImageLibraries) {
  // LD_DEBUG=files makes the dynamic loader report the files it handles on standard error, which
  // lands in ld.txt with the rest. The command is built here because run() has no place for an
  // extra environment variable; --save-dir takes over from the XDG_DATA_HOME that run() would set.
  const std::string cmd = "cd " + quoted(dir_.string()) + " && LD_DEBUG=files " + quoted(std::string(binary_)) +
                          " --headless --scene 01 --steps 5 --save-dir ld-save > ld.txt 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string loaded = readText(dir_ / "ld.txt");
  // This must come first: if the trace were empty, the two searches for absent libraries would
  // pass without proving anything.
  EXPECT_NE(loaded.find("file=libSDL2-2.0.so.0"), std::string::npos) << "the loader's trace names what it opens";
  EXPECT_EQ(loaded.find("libSDL2_mixer"), std::string::npos);
  EXPECT_EQ(loaded.find("libSDL2_image"), std::string::npos);
}

TEST_F(ProgramTest, EverySceneOfTheTableEnters) {
  for (const SceneRow& row : sceneTable()) {
    // One file for each scene, so a run that writes nothing cannot pass on the dump of the scene
    // before it.
    fs::path out = dir_ / ("scene-" + std::to_string(row.id) + ".json");
    // By name, since a name wins over an id: "--scene 20" is mission 20.
    RunResult r = run("--headless --steps 2 --scene " + quoted(row.name) + " --dump " + quoted(out.string()));
    EXPECT_EQ(r.code, 0) << row.id << " " << row.name << ": " << r.output;
    auto j = dump(out);
    ASSERT_TRUE(j.is_object()) << row.id;
    // The scene entered, whether or not it has already moved on.
    EXPECT_EQ(j["switches"].empty() ? j["scene"]["id"] : j["switches"][0]["from"], row.id) << row.name;
  }
}

TEST_F(ProgramTest, ASceneNameWinsAndSetsReachTheStore) {
  // The shell removes the single quotes, so the program receives PlayerName="ZED" with its double
  // quotes and stores the text ZED, while the bare true arrives as a boolean.
  RunResult r = run("--headless --scene 01 --set Debug=true --set PlayerName='\"ZED\"' --dump out.json");
  ASSERT_EQ(r.code, 0) << r.output;
  auto j = dump(dir_ / "out.json");
  // Mission "01" has id 39, so the argument was matched as a name and not read as the number 1.
  EXPECT_EQ(j["scene"]["id"], 39);
  EXPECT_EQ(j["scene"]["name"], "01");
  EXPECT_EQ(j["gameAttributes"]["Debug"], true);
  EXPECT_EQ(j["gameAttributes"]["PlayerName"], "ZED");
  // The mission names itself on entry, whatever the store held.
  EXPECT_EQ(j["gameAttributes"]["SceneName"], "01");
}

TEST_F(ProgramTest, ReplaysAnInputFileAndNotesControlsWithoutKeys) {
  {
    std::ofstream(dir_ / "in.txt") << "# title menu\n1 press Fire\n3 press NoSuchControl\n5 release Fire\n"
                                      "6 key 65 down\n7 mouse 240 160 down\n8 mouse 240 160 up\n";
  }
  RunResult r = run("--headless --steps 20 --input in.txt --dump out.json");
  // A control without a key does not end the run: it exits with 0 and leaves a note, whereas an
  // unknown action word is refused with code 2.
  ASSERT_EQ(r.code, 0) << r.output;
  auto j = dump(dir_ / "out.json");
  EXPECT_EQ(j["step"], 20);
  bool noted = false;
  for (const auto& line : j["trace"])
    noted = noted || line.get<std::string>().find("Replay line 3") != std::string::npos;
  EXPECT_TRUE(noted) << j["trace"].dump();
}

// Only the working folder differs from the other runs, which shows that the game's data is not
// looked up relative to it, while the --dump path is.
TEST_F(ProgramTest, StartsFromAnyFolderAndWritesRelativePathsThere) {
  fs::path elsewhere = dir_ / "elsewhere";
  fs::create_directories(elsewhere);
  RunResult r = run("--headless --dump snap.json", elsewhere);
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(fs::exists(elsewhere / "snap.json"));
  EXPECT_EQ(dump(elsewhere / "snap.json")["scene"]["id"], 76);
}

TEST_F(ProgramTest, FindsItsDataInTheInstallPrefixAndFailsClearlyWithout) {
  fs::path bin = dir_ / "prefix" / "bin";
  fs::create_directories(bin);
  // The program is copied alone, without the assets folder beside it, so the first run has no data
  // to find.
  fs::copy_file(binary_, bin / "durvantex");
  RunResult missing = run("--headless", {}, bin / "durvantex");
  // An exit status keeps only the low eight bits, so -1 is seen as 255.
  EXPECT_EQ(missing.code, 255) << missing.output;  // -1
  EXPECT_NE(missing.output.find("Error: The game's data is missing"), std::string::npos) << missing.output;

  fs::create_directories(dir_ / "prefix" / "share" / "durvantex");
  // The target is made canonical, hence absolute, because a relative link would be resolved from
  // the folder that holds the link.
  fs::create_directory_symlink(fs::canonical(fs::path(binary_).parent_path() / "assets"),
                               dir_ / "prefix" / "share" / "durvantex" / "assets");
  // Same copy of the program, same arguments apart from the dump; the share folder is what makes
  // it start now.
  RunResult installed = run("--headless --dump out.json", {}, bin / "durvantex");
  EXPECT_EQ(installed.code, 0) << installed.output;
  EXPECT_EQ(dump(dir_ / "out.json")["scene"]["id"], 76);
}

TEST_F(ProgramTest, FailuresGiveAMessageAndTheirExitCode) {
  { std::ofstream(dir_ / "bad.txt") << "10 press Fire\n20 wiggle\n"; }
  struct Case {
    std::string args;
    int code;
    const char* mentions;
  };
  // Mistakes on the command line or in the replay end with code 2, apart from the 255 of missing
  // data. The "-1" case shows that a value starting with a dash is still taken as the scene asked
  // for.
  const Case cases[] = {
      {"--headless --scene NoSuchScene", 2, "--scene: there is no scene named or numbered \"NoSuchScene\""},
      {"--headless --scene 999999", 2, "--scene: there is no scene named or numbered \"999999\""},
      {"--headless --scene -1", 2, "--scene: there is no scene named or numbered \"-1\""},
      {"--headless --steps many", 2, "--steps"},
      {"--frobnicate", 2, "unknown argument"},
      {"--headless --input bad.txt", 2, "line 2: unknown action"},
      {"--headless --input missing.txt", 2, "cannot be read"},
  };
  for (const Case& c : cases) {
    RunResult r = run(c.args);
    EXPECT_EQ(r.code, c.code) << c.args << ": " << r.output;
    EXPECT_NE(r.output.find(c.mentions), std::string::npos) << c.args << ": " << r.output;
  }
  // Asking for help is no failure, so it exits with 0.
  RunResult help = run("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.output.find("--scene NAME|ID"), std::string::npos);
}

// A path that is not what its option says stops the program at once, before the game starts:
// a FIFO given as the replay must not leave it waiting for a writer.
TEST_F(ProgramTest, PathsThatAreNotWhatTheyClaimStopTheProgramAtOnce) {
  const fs::path fifo = dir_ / "fifo", folder = dir_ / "folder", file = dir_ / "file.txt";
  // Nothing ever opens this FIFO for writing, so a program that simply opened it to read would
  // block.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(folder);
  // An empty regular file, used below where a save folder is expected: once as the folder itself
  // and once as its parent.
  std::ofstream(file) << "";
  struct Case {
    std::string args;
    std::string mentions;
  };
  const Case cases[] = {
      {"--input " + quoted(fifo.string()), "--input " + fifo.string() + " cannot be read: it is not a regular file"},
      {"--input " + quoted(folder.string()),
       "--input " + folder.string() + " cannot be read: it is not a regular file"},
      {"--dump " + quoted(fifo.string()), "--dump " + fifo.string() + " cannot be written: it is not a regular file"},
      {"--dump " + quoted(folder.string()), "cannot be written: it is not a regular file"},
      {"--dump " + quoted((dir_ / "no" / "such" / "out.json").string()),
       "its folder " + (dir_ / "no" / "such").string() + " does not exist"},
      {"--save-dir " + quoted(file.string()), "the save folder " + file.string() + " cannot be created"},
      {"--save-dir " + quoted((file / "sub").string()),
       "the save folder " + (file / "sub").string() + " cannot be created"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    RunResult r = run("--headless --steps 5 " + c.args);
    // A program that hung would be stopped by the timeout in run(), which reports 124, so this
    // check also catches waiting on the FIFO.
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
    // Start-up failures such as missing data print "Error"; its absence shows the path was refused
    // on its own account.
    EXPECT_EQ(r.output.find("Error"), std::string::npos) << r.output;
  }
  // A screenshot is taken in a window, and the check comes before the window opens.
  RunResult shot = run("--windowed --steps 1 --screenshot " + quoted(folder.string()));
  // A folder stands where the picture should go, so the refusal must come with code 2 as in the
  // headless cases.
  EXPECT_EQ(shot.code, 2) << shot.output;
  EXPECT_NE(shot.output.find("--screenshot " + folder.string() + " cannot be written"), std::string::npos)
      << shot.output;
  // So is a recording of the window's input.
  RunResult record = run("--windowed --steps 1 --record " + quoted((dir_ / "no" / "play.txt").string()));
  // Here the path is refused because its folder "no" was never created.
  EXPECT_EQ(record.code, 2) << record.output;
  EXPECT_NE(record.output.find("--record " + (dir_ / "no" / "play.txt").string() + " cannot be written"),
            std::string::npos)
      << record.output;
}

}  // namespace
}  // namespace dx::testing
