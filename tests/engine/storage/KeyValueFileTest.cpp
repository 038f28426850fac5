/*
 * Checks that a key-value file survives failed writes, damage and a full disk, using real files in
 * a temporary folder. Most scenarios sync twice, so that the file holds the newer values and its
 * ".bak" the older ones, then harm one or both and open the file again. Two Disk subclasses make
 * chosen operations fail, and the store's list of recoveries, which is emptied as it is taken,
 * tells what was mended and from where.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/KeyValueFile.h"
#include "support/FileSizeLimit.h"
#include "support/TemporaryFolder.h"

namespace brisquel {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Fails one step, either before it or when it has been carried out.
class FailingDisk final : public Disk {
 public:
  // Counts the calls of Pass that still succeed: with 2, the first two go through and the third
  // throws.
  explicit FailingDisk(int failingPoint) : _pointsLeft(failingPoint) {}

  void Alias(const Path& file, const Path& alias) override { Pass(), Disk::Alias(file, alias), Pass(); }
  void Remove(const Path& file) override { Pass(), Disk::Remove(file), Pass(); }

 private:
  void Write(int descriptor, std::string_view bytes, const Path& file) override {
    // Written in halves, so that a failure between them leaves a file cut in the middle.
    const size_t half = bytes.size() / 2;
    Pass(), Disk::Write(descriptor, bytes.substr(0, half), file);
    Pass(), Disk::Write(descriptor, bytes.substr(half), file);
  }
  void Flush(int, const Path&) override { Pass(); }
  void Rename(const Path& from, const Path& to) override { Pass(), Disk::Rename(from, to), Pass(); }
  void Pass() {
    // The count goes on below zero after the failure, so just one step fails and a second Sync on
    // the same disk can succeed.
    if (_pointsLeft-- == 0) throw Error("the disk is full");
  }

  int _pointsLeft;
};

// Has no room for any write while it is full.
class FullDisk final : public Disk {
 public:
  bool full = true;

 private:
  void Write(int descriptor, std::string_view bytes, const Path& file) override {
    if (!full) return Disk::Write(descriptor, bytes, file);
    // Fail comes after the error number is set, and the tests expect a DiskFull from it.
    errno = ENOSPC;
    Fail("write", file);
  }
};

class KeyValueFileTest : public testing::Test {
 protected:
  KeyValueFileTest() { _disk.SetFlushing(false); }
  ~KeyValueFileTest() override { TearDownShared(); }

  // Both keys get the same value, so a file that mixed two writes would show as "oldnew". A second
  // call turns the first call's file into the backup.
  void Store(const std::string& value) {
    KeyValueFile store(_file, _disk);
    store.Set("a", value);
    store.Set("z", value);
    store.Sync();
  }
  // Opens the file afresh, so it sees what is on the disk and not what another store holds in
  // memory. A key without a value reads as "-", so "--" means that nothing was found.
  std::string Stored() {
    const KeyValueFile store(_file, _disk);
    return store.Get("a", "-") + store.Get("z", "-");
  }

  TemporaryFolder _folder;
  fs::path _file = _folder.Path() / "Save.data";
  Disk _disk;
};

TEST_F(KeyValueFileTest, KeepsAnyTextForItsOwnerAlone) {
  // The length is given because the text holds a zero byte, which would otherwise end it. The
  // accented letter takes two of the seven bytes.
  const std::string awkward("\"é\\\n\0{", 7);
  Store(awkward);
  EXPECT_EQ(Stored(), awkward + awkward);
  EXPECT_EQ(fs::status(_file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(KeyValueFileTest, AWriteThatFailsAtAnyPointLeavesTheOldOrTheNew) {
  int point = 0;
  // Moves the failure one step later in each round, until a Sync gets through with no failure.
  for (bool failed = true; failed; ++point) {
    Store("old");
    FailingDisk disk(point);
    KeyValueFile store(_file, disk);
    store.Set("a", "new");
    store.Set("z", "new");
    try {
      store.Sync();
      failed = false;
    } catch (const Error&) {
      EXPECT_THAT(Stored(), testing::AnyOf("oldold", "newnew")) << point;
      // The same store still holds its changes after the failure, so they need not be set again.
      store.Sync();
    }
    EXPECT_EQ(Stored(), "newnew") << point;
    EXPECT_FALSE(fs::exists(WithSuffix(_file, ".damaged"))) << point;
  }
  // The count also goes up after the round that succeeds, so more than 8 means that at least eight
  // different points failed first.
  EXPECT_GT(point, 8);
}

TEST_F(KeyValueFileTest, ADamagedOrMissingFileIsKeptAndTheLastGoodCopyUsed) {
  // None stands for a file that has gone.
  const std::optional<std::string> damages[] = {std::nullopt, "", "{\n\"a\": \"2", "[]", "{\"a\": 2}"};
  // Besides a missing file these are an empty one, one cut short, JSON that is not an object, and
  // an object whose value is not a text.
  for (const auto& damage : damages) {
    Store("1");
    Store("2");
    if (damage) {
      std::ofstream(_file) << *damage;
    } else {
      fs::remove(_file);
    }
    EXPECT_EQ(Stored(), "11") << damage.value_or("missing");
    EXPECT_EQ(Stored(), "11") << "and again, with no sync between";
    // Read gives no value for a file that is not there, so this also checks that a missing file
    // leaves no damaged copy.
    EXPECT_EQ(_disk.Read(WithSuffix(_file, ".damaged")), damage);
    const auto recoveries = KeyValueFile::TakeRecoveries();
    // The file was opened twice without a sync, yet the recovery is reported once.
    ASSERT_EQ(recoveries.size(), 1);
    EXPECT_EQ(recoveries[0].file, _file);
    EXPECT_TRUE(recoveries[0].fromBackup);
  }
}

TEST_F(KeyValueFileTest, ABackupThatCannotBeUsedIsKeptAsideBeforeAnythingReplacesIt) {
  for (const bool mainFileIsThere : {false, true}) {
    Store("1");
    Store("2");
    std::ofstream(WithSuffix(_file, ".bak")) << "{\"a\": \"1";
    if (mainFileIsThere) {
      std::ofstream(_file) << "[";
    } else {
      fs::remove(_file);
    }
    // Neither file can be used, so the store opens empty.
    EXPECT_EQ(Stored(), "--");
    // Two syncs replace both the file and its backup, which would lose the damaged backup if it
    // had not been set aside.
    Store("3");
    Store("4");
    EXPECT_EQ(_disk.Read(WithSuffix(_file, ".bak.damaged")), "{\"a\": \"1");
    const auto recoveries = KeyValueFile::TakeRecoveries();
    ASSERT_EQ(recoveries.size(), 1);
    EXPECT_FALSE(recoveries[0].fromBackup);
  }
  // With the backup gone as well, nothing points to a loss, so an empty store is no recovery.
  fs::remove_all(_folder.Path());
  EXPECT_EQ(Stored(), "--");
  EXPECT_THAT(KeyValueFile::TakeRecoveries(), testing::IsEmpty()) << "a new store";
}

TEST_F(KeyValueFileTest, ADamagedJsonValueComesFromTheBackupWhereItIsWholeAndIsElseDropped) {
  const std::string whole = R"({"C01":{"name":"Embers"}})";
  const std::string cut = whole.substr(0, whole.size() / 2);
  for (const bool backupIsWhole : {true, false}) {
    // The third sync leaves the second one's file as the backup. So the second value of "info"
    // decides whether the backup can help, while the file itself ends up with the cut value.
    KeyValueFile store(_file, _disk);
    store.Set("info", whole);
    store.Sync();
    store.Set("info", backupIsWhole ? whole : cut);
    store.Sync();
    store.Set("info", cut);
    store.Set("name", "Tester");
    store.Sync();

    const KeyValueFile reopened(_file, _disk);
    EXPECT_EQ(reopened.Get("info", "dropped"), backupIsWhole ? whole : "dropped");
    EXPECT_EQ(reopened.Get("name", ""), "Tester") << "the rest of the file stands";
    EXPECT_EQ(_disk.Read(WithSuffix(_file, ".damaged")).value_or("").find(whole), std::string::npos);
    const auto recoveries = KeyValueFile::TakeRecoveries();
    ASSERT_EQ(recoveries.size(), 1);
    EXPECT_EQ(recoveries[0].fromBackup, backupIsWhole);
    EXPECT_EQ(recoveries[0].dropped, backupIsWhole ? std::vector<std::string>{} : std::vector<std::string>{"info"});
    fs::remove_all(_folder.Path());
  }
}

// Names the key whose value must be JSON. Without such a rule a plain text is a valid value for
// it.
bool IsInfo(std::string_view key) {
  return key == "info";
}

// Stores the whole value, and a file whose sync before holds it too.
void StoreWhole(const fs::path& file, Disk& disk, const std::string& whole) {
  KeyValueFile store(file, disk, IsInfo);
  store.Set("info", whole);
  // This looks a little like broken JSON but belongs to a key that may hold plain text, so it must
  // be left alone.
  store.Set("name", "x{");
  store.Sync();
  store.Set("name", "Tester");
  store.Sync();
}

TEST_F(KeyValueFileTest, AValueThatMustBeJsonIsCheckedWhateverItsFirstByteAndAlsoWhenItIsRead) {
  const std::string whole = R"({"C01":{"name":"Embers"}})";
  // In turn: a wrong first byte, a lost last byte, nothing at all, and a number, which is valid
  // JSON but not an object.
  for (const std::string& damaged : {"x" + whole.substr(1), whole.substr(0, whole.size() - 1), std::string(), "7"s}) {
    StoreWhole(_file, _disk, whole);
    KeyValueFile store(_file, _disk, IsInfo);
    store.Set("info", damaged);
    store.Sync();
    EXPECT_EQ(KeyValueFile(_file, _disk, IsInfo).Get("info", ""), whole) << damaged;

    // The open store is given the damaged value again, so this time the read has to find the
    // damage and fetch the whole value from the backup.
    store.Set("info", damaged);
    EXPECT_EQ(store.GetJson("info").Dump(), whole) << "as it is read";
    const auto recoveries = KeyValueFile::TakeRecoveries();
    // One recovery comes from opening the file and one from GetJson.
    ASSERT_EQ(recoveries.size(), 2) << damaged;
    EXPECT_TRUE(recoveries[1].fromBackup);
    fs::remove_all(_folder.Path());
  }
  KeyValueFile store(_file, _disk, IsInfo);
  store.Set("info", "x");
  store.Set("name", "x{");
  EXPECT_THROW(store.GetJson("info"), Error) << "with no backup";
  EXPECT_THROW(store.GetJson("name"), Error) << "a plain text";
  // The value that had to be JSON is dropped once it proves unusable, while the plain text stays,
  // though it was refused as JSON too.
  EXPECT_EQ(store.Find("info"), nullptr);
  EXPECT_EQ(store.Get("name", ""), "x{");
  const auto recoveries = KeyValueFile::TakeRecoveries();
  ASSERT_EQ(recoveries.size(), 1);
  EXPECT_EQ(recoveries[0].dropped, std::vector<std::string>{"info"});
}

// Mended in memory, since it cannot be written; the damaged file never becomes the backup.
TEST_F(KeyValueFileTest, ADamagedFileOpenedOnAFullDiskIsMendedAndKeepsItsBackup) {
  const std::string whole = R"({"C01":{}})";
  StoreWhole(_file, _disk, whole);
  std::ofstream(_file) << R"({"info": "{\"C01\"", "name": "Tester"})";
  FullDisk fullDisk;
  fullDisk.SetFlushing(false);
  KeyValueFile store(_file, fullDisk, IsInfo);
  EXPECT_EQ(store.Get("info", ""), whole);
  // Nothing was set, so it is the mended value that still waits to be written.
  EXPECT_THROW(store.Sync(), DiskFull);
  fullDisk.full = false;
  store.Sync();
  // Had the damaged file been moved into the backup's place, its cut value would be found here.
  EXPECT_EQ(KeyValueFile(WithSuffix(_file, ".bak"), _disk).Get("info", ""), whole);
  EXPECT_EQ(KeyValueFile(_file, _disk).Get("info", ""), whole);
}

// Only a read that asks for a number can tell that a text is damaged. The file that held the damage never becomes the
// backup, which may be needed again.
TEST_F(KeyValueFileTest, ANumberThatReadsAsNoneComesFromTheBackupWhichItKeeps) {
  Store("250");
  Store("251");
  // The escape puts a control character between the digits. The file is still valid JSON with text
  // values, so opening it finds nothing wrong.
  std::ofstream(_file) << R"({"a": "2\u00011", "z": "251"})";
  KeyValueFile store(_file, _disk);
  EXPECT_THAT(KeyValueFile::TakeRecoveries(), testing::IsEmpty());
  EXPECT_EQ(store.GetInt("z"), 251);
  EXPECT_EQ(store.GetInt("a"), 250) << "from the backup";
  // A key that was never set is not damage and adds no recovery.
  EXPECT_EQ(store.GetInt("absent"), std::nullopt);
  store.Set("z", "7");
  store.Sync();
  EXPECT_EQ(KeyValueFile(WithSuffix(_file, ".bak"), _disk).Get("a", ""), "250");

  store.Set("z", "");
  EXPECT_EQ(store.GetInt("z"), 250) << "emptied, from the backup that was kept";
  store.Set("word", "twelve");
  EXPECT_EQ(store.GetInt("word"), std::nullopt) << "in no backup";
  EXPECT_EQ(store.Find("word"), nullptr);
  const auto recoveries = KeyValueFile::TakeRecoveries();
  // One each for "a", "z" and "word".
  ASSERT_EQ(recoveries.size(), 3);
  EXPECT_TRUE(recoveries[0].fromBackup && recoveries[1].fromBackup);
  EXPECT_EQ(recoveries[2].dropped, std::vector<std::string>{"word"});
}

TEST_F(KeyValueFileTest, AFullDiskKeepsTheOldFileAndTheChangesForTheNextSync) {
  // The limit would otherwise end the process, as it does by default.
  std::signal(SIGXFSZ, SIG_IGN);
  constexpr rlim_t kLimit = 4096;
  // Twice the limit, so this value cannot be written under it, while the small ones can.
  const std::string big(2 * kLimit, 'x');
  // The disk is full first by a thrown error and then by a real limit on the size of files, which
  // the system itself enforces.
  for (const bool injected : {true, false}) {
    Store("old");
    FullDisk fullDisk;
    fullDisk.SetFlushing(false);
    std::optional<FileSizeLimit> limit;
    if (!injected) limit.emplace(kLimit);
    KeyValueFile store(_file, injected ? static_cast<Disk&>(fullDisk) : _disk);
    store.Set("a", big);
    EXPECT_THROW(store.Sync(), DiskFull) << injected;
    EXPECT_EQ(Stored(), "oldold");
    EXPECT_FALSE(fs::exists(WithSuffix(_file, ".new")));

    fullDisk.full = false;
    if (limit) limit->Lift();
    store.Sync();
    // The change to "a" waited in the store, and "z" kept its old value.
    EXPECT_EQ(Stored(), big + "old");
  }
}

TEST_F(KeyValueFileTest, AWriteCutShortIsClearedAwayAtTheNextOpening) {
  Store("1");
  std::ofstream(WithSuffix(_file, ".new")) << "{\"a\": ";
  EXPECT_EQ(Stored(), "11");
  EXPECT_FALSE(fs::exists(WithSuffix(_file, ".new")));
}

TEST_F(KeyValueFileTest, ADeletedFileStaysDeleted) {
  // Stored twice, so that there is a backup to delete as well.
  Store("1");
  Store("2");
  KeyValueFile store(_file, _disk);
  store.DeleteFile();
  // A later change and sync must not bring the file back.
  store.Set("a", "3");
  store.Sync();
  EXPECT_TRUE(fs::is_empty(_folder.Path()));
}

TEST_F(KeyValueFileTest, ParsedJsonFollowsItsKeyAndNotItsCopies) {
  KeyValueFile store(_file, _disk);
  store.Set("a", R"({"n":1})");
  // This changes a copy of the parsed value, so the next read still gives 1. Setting the key's
  // text does replace what was parsed.
  store.GetJson("a").Set("n", 5);
  EXPECT_EQ(store.GetJson("a")["n"].Int(), 1);
  store.Set("a", R"({"n":2})");
  EXPECT_EQ(store.GetJson("a")["n"].Int(), 2);
}

TEST_F(KeyValueFileTest, TheDataFolderAdmitsOneGameAtATime) {
  // Neither folder exists yet, so the lock has to create both.
  const fs::path folder = _folder.Path() / "new" / "data";
  {
    const DataFolderLock first(folder);
    EXPECT_THAT([&] { DataFolderLock{folder}; }, ThrowsMessage<Error>(HasSubstr("another copy")));
  }
  // The first lock ended with its block, so the folder is free again.
  EXPECT_NO_THROW(DataFolderLock{folder});
  // This makes a plain file at the path, under which no folder can be created.
  Store("1");
  EXPECT_THAT([&] { DataFolderLock{_file / "data"}; }, ThrowsMessage<Error>(HasSubstr("cannot write")));
}

}  // namespace
}  // namespace brisquel
