/*
 * Checks a store of int and float values that is kept in memory and saved as one JSON file. Many
 * tests change one store, let it write and open a second one on the same path, so what the second
 * returns must have come from the disk. Changes get there through Flush, through FlushInBackground
 * on another thread or through the destructor, and Dirty tells whether some are still waiting.
 * Broken files, unreadable files and unwritable folders are staged with ordinary files and
 * folders, while a log capture counts the error lines.
 */
#include "platform/store/key_value_store.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/log.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogLevel;

// Reads in binary mode so that the text can be compared byte for byte. A missing file gives an
// empty string and no error.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream closes at the end of the statement, so the content is in the file before
// the next line runs. Earlier content is replaced.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::set<std::string> FileNamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Searching backwards from position 0 can match at the very start only, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The size is compared first because the subtraction is unsigned: for a text shorter than the
// ending it would wrap to a huge position and compare would throw.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What the frame loop does at the end of each frame, with the frame's wait for
// the writer's thread made explicit so that the test knows when it ended.
void FrameEndFlush(KeyValueStore& store) {
  // This call may return while the writer is still busy. Looking at the file or at Dirty without
  // the wait would depend on timing.
  store.FlushInBackground();
  store.WaitForWrites();
}

// A fresh folder per test; the process id keeps parallel test runs apart.
class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("key_value_store_test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are used again over time, so a run that crashed may have left a folder of the
    // same name.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Profile() const { return folder_ / "profile.json"; }

  fs::path folder_;
};

TEST_F(KeyValueStoreTest, ValuesRoundTripThroughTheFileWithTheirTypes) {
  // None of the parent folders exist yet, so the first write has to create them.
  const fs::path file = folder_ / "not" / "yet" / "there" / "profile.json";
  KeyValueStore store(file);
  store.SetInt("InputType", 0);
  store.SetInt("Lowest", std::numeric_limits<int>::min());
  store.SetFloat("SoundVolume", 0.1f);
  store.SetFloat("Whole", 1.0f);
  // The smallest positive float, about 1.4e-45, would come back as 0 if it were rounded or written
  // with too few digits.
  store.SetFloat("Smallest", std::numeric_limits<float>::denorm_min());
  store.Flush();
  EXPECT_FALSE(store.Dirty());

  const KeyValueStore reader(file);
  EXPECT_EQ(reader.GetInt("InputType", -1), 0);
  EXPECT_EQ(reader.GetInt("Lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(reader.GetFloat("SoundVolume"), 0.1f);
  EXPECT_EQ(reader.GetFloat("Smallest"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(reader.GetFloat("Whole", -1.0f), 1.0f);
  EXPECT_EQ(reader.GetInt("Whole", -1), -1) << "1.0 must come back as a float";
  EXPECT_EQ(reader.GetFloat("InputType", -1.0f), -1.0f) << "0 must come back as an int";

  const nlohmann::json document = nlohmann::json::parse(ReadText(file));
  EXPECT_EQ(document["format"], 1);
  EXPECT_TRUE(document["values"]["Whole"].is_number_float());
  EXPECT_TRUE(document["values"]["InputType"].is_number_integer());
  // Widened to a double, 0.1f would print as 0.10000000149011612. The file is to hold the shortest
  // text that reads back as the same float.
  EXPECT_NE(ReadText(file).find("\"SoundVolume\": 0.1,\n"), std::string::npos) << "floats print as short as they read";
}

TEST_F(KeyValueStoreTest, TypedReadsAndReplacements) {
  KeyValueStore store = KeyValueStore::InMemory();
  store.SetInt("Coins", 5);
  EXPECT_TRUE(store.HasKey("Coins"));
  // A read as the other type gives the default and does not convert: the stored int 5 yields 2.5
  // here, not 5.0.
  EXPECT_EQ(store.GetFloat("Coins", 2.5f), 2.5f);
  EXPECT_EQ(store.GetInt("Missing", 7), 7);
  EXPECT_FALSE(store.HasKey("Missing"));

  // A key holds one value of one type, so setting a float removes the int of the same name, and
  // the other way round below.
  store.SetFloat("Coins", 0.25f);
  EXPECT_EQ(store.GetFloat("Coins"), 0.25f);
  EXPECT_EQ(store.GetInt("Coins", -1), -1);
  store.SetInt("Coins", 9);
  EXPECT_EQ(store.GetInt("Coins"), 9);
  EXPECT_EQ(store.GetFloat("Coins", -1.0f), -1.0f);

  store.DeleteKey("Coins");
  EXPECT_FALSE(store.HasKey("Coins"));
  EXPECT_EQ(store.GetInt("Coins", 3), 3);

  store.SetInt("A", 1);
  store.SetFloat("B", 2.0f);
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("A"));
  EXPECT_FALSE(store.HasKey("B"));

  // A store without a file tracks changes as well, and Flush clears the mark although there is
  // nothing to write to.
  EXPECT_TRUE(store.Dirty());
  store.Flush();
  EXPECT_FALSE(store.Dirty());
}

TEST_F(KeyValueStoreTest, OddKeysAndExtremeNumbersMakeValidJsonThatReadsBackTheSame) {
  // Covers an empty key, characters that JSON has to escape, text beyond ASCII and a key that
  // looks like JSON itself. The key with a zero byte is given its length of 8, as the literal
  // would otherwise end after "nul".
  const std::vector<std::string> keys = {
      "",           "\"quoted\"",     "back\\slash", "tab\tnew\nline\r", std::string("nul\0byte", 8),
      "\x01\x1f",   "\x7f",           "Größe",       "日本語",           "\xf0\x9f\x8e\xae",
      "{\"a\": 1}", "slash/and:colon"};
  // The five values are dealt out in turn over the twelve keys, so the sixth key starts again with
  // 0.
  const std::vector<int> ints = {0, -1, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  const std::vector<float> floats = {0.0f,
                                     -0.0f,
                                     100.0f,
                                     0.1f,
                                     1.0f / 3.0f,
                                     -2.5e-7f,
                                     1e20f,
                                     123456789.0f,
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::min(),
                                     std::numeric_limits<float>::denorm_min()};
  {
    // The inner block destroys this store before the file is read, so nothing can be written to it
    // afterwards.
    KeyValueStore store(Profile());
    for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], ints[i % ints.size()]);
    for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat("float " + std::to_string(i), floats[i]);
    FrameEndFlush(store);
  }
  const std::string text = ReadText(Profile());
  const nlohmann::json document = nlohmann::json::parse(text);  // throws on invalid JSON
  // Twelve keys and twelve floats have to give 24 members; fewer would mean that two keys were
  // written as the same text.
  EXPECT_EQ(document["values"].size(), keys.size() + floats.size());
  EXPECT_EQ(text.back(), '\n');

  engine::LogCapture log;
  const KeyValueStore reader(Profile());
  EXPECT_TRUE(log.Entries().empty());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(i);
    // The default of 7 is not among the stored values, so a lost key cannot pass for a found one.
    EXPECT_EQ(reader.GetInt(keys[i], 7), ints[i % ints.size()]);
  }
  for (std::size_t i = 0; i < floats.size(); ++i) {
    SCOPED_TRACE(floats[i]);
    const float read = reader.GetFloat("float " + std::to_string(i), 7.0f);
    // Comparing bits tells -0.0 from 0.0, which are equal under ==.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i])) << "bit for bit";
    EXPECT_EQ(reader.GetInt("float " + std::to_string(i), 7), 7) << "a whole float stays a float";
  }
}

TEST_F(KeyValueStoreTest, TheFileIsLaidOutAsAJsonLibraryIndentsItWithAndWithoutValues) {
  using FloatJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
  KeyValueStore store(Profile());
  store.SetInt("Coins", -3);
  store.SetFloat("Volume", 0.5f);
  store.SetFloat("Whole", 1.0f);
  store.Flush();
  // FloatJson keeps its numbers as float, so they print in that precision and not as doubles. Its
  // std::map sorts the members by key, which fixes the order expected in the file.
  const FloatJson filled = {{"format", 1}, {"values", {{"Coins", -3}, {"Volume", 0.5f}, {"Whole", 1.0f}}}};
  EXPECT_EQ(ReadText(Profile()), filled.dump(2) + "\n");

  store.DeleteAll();
  store.Flush();
  // Spelled out with object() because a profile without values has to keep an empty "values"
  // object and not null.
  const FloatJson empty = {{"format", 1}, {"values", FloatJson::object()}};
  EXPECT_EQ(ReadText(Profile()), empty.dump(2) + "\n");
}

TEST_F(KeyValueStoreTest, KeysThatAreNotUtf8AreRefusedAndTheRestAreKept) {
  struct Case {
    const char* name;
    std::string key;
    bool storable;
  };
  const std::vector<Case> cases = {
      {"two bytes", "\xc3\xa9", true},
      {"three bytes", "\xe2\x82\xac", true},
      {"four bytes", "\xf0\x9f\x98\x80", true},
      {"highest code point", "\xf4\x8f\xbf\xbf", true},
      {"lone continuation", "\x80", false},
      {"overlong two bytes", "\xc0\xaf", false},
      {"overlong three bytes", "\xe0\x80\xaf", false},
      {"surrogate", "\xed\xa0\x80", false},
      {"past the last code point", "\xf4\x90\x80\x80", false},
      {"cut short", "ab\xe2\x82", false},
      {"bad continuation", "\xe2\x28\xa1", false},
      {"no such lead", "\xff", false},
  };
  KeyValueStore store(Profile());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    store.SetInt(c.key, 1);
    // A refused key is not stored at all and costs exactly one error, while an accepted one logs
    // nothing.
    EXPECT_EQ(store.HasKey(c.key), c.storable);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), c.storable ? 0u : 1u);
  }
  // The refused keys must not stop the others from being written, nor turn up in the file.
  store.Flush();
  const KeyValueStore reader(Profile());
  for (const Case& c : cases) EXPECT_EQ(reader.HasKey(c.key), c.storable) << c.name;
}

TEST_F(KeyValueStoreTest, DeletionsReachTheFile) {
  KeyValueStore store(Profile());
  store.SetInt("Kept", 1);
  store.SetInt("Deleted", 2);
  store.Flush();
  store.DeleteKey("Deleted");
  store.Flush();
  {
    const KeyValueStore reader(Profile());
    EXPECT_TRUE(reader.HasKey("Kept"));
    EXPECT_FALSE(reader.HasKey("Deleted"));
  }
  store.DeleteAll();
  store.Flush();
  EXPECT_FALSE(KeyValueStore(Profile()).HasKey("Kept"));
}

TEST_F(KeyValueStoreTest, WritesOnlyAfterAChange) {
  KeyValueStore store(Profile());
  // Deleting everything from an empty store changes nothing, so no file may appear.
  store.DeleteAll();
  store.Flush();
  EXPECT_FALSE(fs::exists(Profile())) << "an untouched profile has nothing to write";

  store.SetInt("Level", 3);
  EXPECT_TRUE(store.Dirty());
  store.Flush();
  ASSERT_TRUE(fs::exists(Profile()));

  // With the file gone, any write would show up again.
  fs::remove(Profile());
  // Neither call changes anything: the value is the one already stored and the deleted key does
  // not exist. The store has to notice this by comparing, not by counting calls.
  store.SetInt("Level", 3);
  store.DeleteKey("Missing");
  store.Flush();
  store.Flush();
  EXPECT_FALSE(store.Dirty());
  EXPECT_FALSE(fs::exists(Profile()));

  store.SetFloat("Level", 3.0f);
  EXPECT_TRUE(store.Dirty()) << "the same number as the other type is a change";
}

TEST_F(KeyValueStoreTest, DestructionWritesPendingChanges) {
  {
    KeyValueStore store(Profile());
    store.SetInt("Checkpoint", 4);
  }
  EXPECT_EQ(KeyValueStore(Profile()).GetInt("Checkpoint"), 4);
}

TEST_F(KeyValueStoreTest, UnreadableFileIsMovedAsideReportedOnceAndTheProfileStartsEmpty) {
  struct Case {
    const char* name;
    std::string content;
    std::string problem;  // the whole reason, or its start for the parser's own wording
  };
  // In "cut short" the text has 31 characters, so the parser reports column 32, just past the end.
  // 1e39 would fit a double but exceeds the largest float, about 3.4e38. The int cases lie beyond
  // the limits 2147483647 and -2147483648, the second by just one.
  const std::vector<Case> cases = {
      {"empty", "", "not valid JSON: parse error at line 1, column 1"},
      {"cut short", R"({"format": 1, "values": {"A": 1)", "not valid JSON: parse error at line 1, column 32"},
      {"float overflow", R"({"format": 1, "values": {"A": 1e39}})", "not valid JSON: number overflow parsing '1e39'"},
      {"list", "[1, 2]", R"(expected an object with exactly "format" and "values")"},
      {"no values", R"({"format": 1})", R"(expected an object with exactly "format" and "values")"},
      {"extra member", R"({"format": 1, "values": {}, "A": 1})",
       R"(expected an object with exactly "format" and "values")"},
      {"newer format", R"({"format": 2, "values": {}})", "unknown format 2 (this build reads 1)"},
      {"format as text", R"({"format": "1", "values": {}})", R"(unknown format "1" (this build reads 1))"},
      {"values as list", R"({"format": 1, "values": [1]})", R"("values" is not an object)"},
      {"text value", R"({"format": 1, "values": {"A": 1, "Name": "x"}})",
       R"(value of "Name" is a string, not an int or a float)"},
      {"null value", R"({"format": 1, "values": {"A": null}})", R"(value of "A" is a null, not an int or a float)"},
      {"int too big", R"({"format": 1, "values": {"A": 3000000000}})",
       R"(value of "A" is out of the int range, not an int or a float)"},
      {"int too small", R"({"format": 1, "values": {"A": -2147483649}})",
       R"(value of "A" is out of the int range, not an int or a float)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With a folder for each case the moved file gets the number 1 every time.
    const fs::path folder = folder_ / c.name;
    fs::create_directories(folder);
    const fs::path file = folder / "profile.json";
    const fs::path aside = folder / "profile.json.broken-1";
    WriteText(file, c.content);

    LogCapture log;
    KeyValueStore store(file);
    // The new profile is empty and unchanged, so this flush must not create a file in the old
    // place; the check for a missing file below relies on it.
    store.Flush();
    const std::vector<std::string> errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(StartsWith(errors[0], "profile " + file.string() + " is unreadable (" + c.problem)) << errors[0];
    EXPECT_TRUE(EndsWith(errors[0], "); moved it to " + aside.string() + " and started an empty profile")) << errors[0];
    // In "text value" the entry A is valid and stands before the faulty one. It has to be dropped
    // as well: a file is taken whole or not at all.
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_EQ(ReadText(aside), c.content);
    EXPECT_FALSE(fs::exists(file));

    // After the move the store works as usual and writes to the original path, leaving the file it
    // set aside as it was.
    store.SetInt("A", 5);
    store.Flush();
    EXPECT_EQ(KeyValueStore(file).GetInt("A"), 5);
    EXPECT_EQ(ReadText(aside), c.content);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
  }
}

TEST_F(KeyValueStoreTest, BrokenFilesNeverOverwriteEarlierOnes) {
  LogCapture log;
  WriteText(Profile(), "first broken profile");
  // The temporary reads the file, moves it aside and is gone again at the end of the statement.
  // The braces matter: with round brackets this would declare a function named Profile.
  KeyValueStore{Profile()};
  WriteText(Profile(), "second broken profile");
  KeyValueStore{Profile()};

  EXPECT_EQ(ReadText(folder_ / "profile.json.broken-1"), "first broken profile");
  EXPECT_EQ(ReadText(folder_ / "profile.json.broken-2"), "second broken profile");
  const std::vector<std::string> errors = log.Messages(LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(EndsWith(
      errors[1], "moved it to " + (folder_ / "profile.json.broken-2").string() + " and started an empty profile"));
}

TEST_F(KeyValueStoreTest, CrashBeforeTheRenameLeavesTheOldFile) {
  {
    KeyValueStore store(Profile());
    store.SetInt("Coins", 7);
  }
  // What a crash halfway through the next write leaves behind.
  WriteText(folder_ / "profile.json.tmp", R"({"format": 1, "values": {"Coi)");

  // The leftover temporary file must neither be read nor reported.
  LogCapture log;
  KeyValueStore store(Profile());
  EXPECT_EQ(store.GetInt("Coins"), 7);
  EXPECT_TRUE(log.Entries().empty());

  store.SetInt("Coins", 8);
  store.Flush();
  EXPECT_EQ(KeyValueStore(Profile()).GetInt("Coins"), 8);
  // The next write has to cope with the leftover temporary file, which is gone once the new
  // profile is in place.
  EXPECT_EQ(FileNamesIn(folder_), std::set<std::string>{"profile.json"});
}

// How many flushes it takes the store to write its changes, at most `limit`.
int FlushesUntilWritten(KeyValueStore& store, int limit) {
  // Gives 0 for a store without changes. A result equal to the limit can mean that the store is
  // still dirty, so callers compare the count with a smaller bound.
  int flushes = 0;
  for (; store.Dirty() && flushes < limit; ++flushes) store.Flush();
  return flushes;
}

TEST_F(KeyValueStoreTest, UnwritableFolderKeepsValuesInMemoryReportsOnceAndRecovers) {
  // Root may write anywhere, so a file standing where the folder should be is
  // the dependable way to make the folder unwritable.
  const fs::path blocker = folder_ / "profiles";
  WriteText(blocker, "not a folder");
  const fs::path file = blocker / "player" / "profile.json";

  LogCapture log;
  KeyValueStore store(file);
  for (int frame = 0; frame < 5; ++frame) {
    store.SetInt("Frame", frame);
    store.Flush();
  }
  // Failed writes lose nothing: the latest value can still be read and remains marked as unsaved.
  EXPECT_EQ(store.GetInt("Frame"), 4);
  EXPECT_TRUE(store.Dirty());
  const std::vector<std::string> errors = log.Messages(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(StartsWith(errors[0], "profile " + file.string() + " cannot be written (cannot create folder " +
                                        file.parent_path().string() + ": "))
      << errors[0];
  EXPECT_TRUE(EndsWith(errors[0], "); keeping changes in memory and retrying")) << errors[0];

  // Five failures in a row: the next try comes within 2^5 flushes, not at once.
  fs::remove(blocker);
  const int flushes = FlushesUntilWritten(store, 100);
  // The folder could be created from the first of these flushes on, so a count above 1 shows that
  // the store let at least one pass without trying.
  EXPECT_GT(flushes, 1);
  EXPECT_LE(flushes, 32);
  EXPECT_FALSE(store.Dirty());
  EXPECT_EQ(KeyValueStore(file).GetInt("Frame"), 4);
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

TEST_F(KeyValueStoreTest, AFullDiskIsTriedLessAndLessOftenAndNeverMoreThanEveryFewSeconds) {
  const fs::path blocker = folder_ / "disk";
  WriteText(blocker, "not a folder");
  const fs::path file = blocker / "profile.json";
  LogCapture log;
  KeyValueStore store(file);
  store.SetInt("A", 1);
  // Enough flushes to reach the longest pause: 1 + 3 + 7 + 15 + 31 + 63 + 127 + 255 is 502 skipped
  // flushes, well under 2000.
  for (int frame = 0; frame < 2000; ++frame) store.Flush();
  // Ever longer pauses: 1, 3, 7 ... then 255 flushes between tries.
  fs::remove(blocker);
  const int flushes = FlushesUntilWritten(store, 1000);
  EXPECT_GT(flushes, 1);
  // At worst a full pause has just begun, so all its flushes are skipped and the one after it
  // writes.
  EXPECT_LE(flushes, KeyValueStore::kMostSkippedFlushes + 1);
  EXPECT_EQ(KeyValueStore(file).GetInt("A"), 1);
}

TEST_F(KeyValueStoreTest, AFileThatCannotBeReadIsLeftAloneAndTheProfileLivesInMemory) {
  // Reading a folder fails like a failing disk does (EISDIR for EIO): the
  // content is not proven bad, so nothing is moved or overwritten.
  const fs::path file = folder_ / "profile.json";
  // The inner folder stands for the content to protect; it would be missing at the end if the
  // store had moved or replaced what it could not read.
  fs::create_directories(file / "inside");
  LogCapture log;
  {
    // The store is destroyed inside the block, so the checks after it also cover the write that a
    // destructor makes for pending changes.
    KeyValueStore store(file);
    const std::vector<std::string> errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "profile " + file.string() +
                  " cannot be read (Is a directory); keeping the profile in memory only so the file stays untouched");
    store.SetInt("A", 2);
    store.Flush();
    EXPECT_EQ(store.GetInt("A"), 2);
  }
  EXPECT_TRUE(fs::is_directory(file / "inside"));
  EXPECT_FALSE(fs::exists(folder_ / "profile.json.broken-1"));
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

TEST_F(KeyValueStoreTest, RefusedValuesLeaveTheProfileIntact) {
  KeyValueStore store(Profile());
  store.SetFloat("Volume", 0.5f);
  store.Flush();

  LogCapture log;
  // JSON has no notation for these three values, so they have to be stopped when they are set and
  // not when the file is written.
  for (float unstorable : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()}) {
    store.SetFloat("Volume", unstorable);
  }
  store.SetInt("\xff\xfe", 1);

  const std::string notFinite = "profile key \"Volume\" not set: SetFloat needs a finite number";
  // An error about a value names the key, while the one about a bad key leaves it out.
  EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string>{notFinite, notFinite, notFinite,
                                                                     "profile key not set: keys must be valid UTF-8"}));
  // A refused value does not count as a change, and the earlier 0.5 stays.
  EXPECT_FALSE(store.Dirty());
  EXPECT_EQ(store.GetFloat("Volume"), 0.5f);

  // Nothing unstorable got in, so the next write still makes a readable file.
  store.SetInt("Coins", 1);
  store.Flush();
  const KeyValueStore reader(Profile());
  EXPECT_EQ(reader.GetFloat("Volume"), 0.5f);
  EXPECT_EQ(reader.GetInt("Coins"), 1);
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 4u);
}

TEST_F(KeyValueStoreTest, ABackgroundSaveReachesTheFileWholeAndQuittingWaitsForIt) {
  {
    KeyValueStore store(Profile());
    store.SetInt("Level", 1);
    FrameEndFlush(store);
    EXPECT_FALSE(store.Dirty());
    EXPECT_EQ(KeyValueStore(Profile()).GetInt("Level"), 1);

    // Changes made while a write is under way go with the next one.
    store.SetInt("Level", 2);
    // From here on nothing waits for the writer, so the next change may come before or after this
    // write has ended. The result has to be the same in both cases.
    store.FlushInBackground();
    store.SetInt("Level", 3);
    store.FlushInBackground();
    store.SetFloat("Volume", 0.5f);
    store.FlushInBackground();
    // Destroyed without waiting: quitting finishes the write and the rest.
  }
  const KeyValueStore reader(Profile());
  // An older write that ended last would leave 2 here.
  EXPECT_EQ(reader.GetInt("Level"), 3);
  EXPECT_EQ(reader.GetFloat("Volume"), 0.5f);
  EXPECT_EQ(FileNamesIn(folder_), std::set<std::string>{"profile.json"}) << "no temporary file is left behind";
}

TEST_F(KeyValueStoreTest, AFailedBackgroundSaveIsReportedOnceAndRetriedUntilItSucceeds) {
  const fs::path blocker = folder_ / "profiles";
  WriteText(blocker, "not a folder");
  const fs::path file = blocker / "profile.json";
  LogCapture log;
  KeyValueStore store(file);
  for (int frame = 0; frame < 5; ++frame) {
    store.SetInt("Frame", frame);
    FrameEndFlush(store);
  }
  EXPECT_TRUE(store.Dirty()) << "a failed write leaves the changes to be written";
  ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(EndsWith(log.Messages(LogLevel::Error)[0], "); keeping changes in memory and retrying"));

  fs::remove(blocker);
  int frames = 0;
  // Does the work of FlushesUntilWritten along the background path. Waiting in each round means
  // that Dirty already reflects the outcome of that round's write.
  for (; store.Dirty() && frames < 100; ++frames) FrameEndFlush(store);
  EXPECT_GT(frames, 1) << "the retries back off as the frame's own flushes do";
  EXPECT_LE(frames, 32);
  // The value of the last frame is what gets saved, although the writes of the earlier frames
  // failed.
  EXPECT_EQ(KeyValueStore(file).GetInt("Frame"), 4);
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

}  // namespace
