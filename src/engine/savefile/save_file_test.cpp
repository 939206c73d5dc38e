/*
 * Tests the key-value save file against a real temporary folder: round trips, refused values,
 * damaged files, sealing, merging, backups and failing disk steps. The fixture points the
 * process-wide default settings at its own folder before each test, so a bare name such as
 * "SaveFile.es3" resolves there. The usual path is Save into memory, Sync to disk, then Reopen,
 * which builds a second object from the file and so cannot see what the first one merely holds in
 * memory. Damaged content goes to the disk through dir.Write, past SaveFile's own checks. The log
 * and the disk fault hook are shared state as well: errors are counted as a difference, and the
 * hook is removed before the file is read again.
 */
#include "engine/savefile/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>

#include "engine/log_base.h"
#include "engine/savefile/disk_io.h"
#include "engine/savefile/testing/temp_folder.h"
#include "engine/settings/paths.h"

namespace ashvale::engine {
namespace {

// A record mixing text, time, numbers, a list and a set. Tests brace-initialise it by position, so
// Gear{"axe", {}, 1} means name, beginTime, level; reordering the members changes what those tests
// store.
struct Gear {
    std::string name;
    DateTime beginTime;
    int level = 0;
    float power = 0;
    std::vector<std::string> status;
    OrderedSet<std::string> tags;
    ASHVALE_SAVE_RECORD(Gear, "Gear", name, beginTime, level, power, status, tags)
};

// Has a level member just as Gear does, so loading it as Gear could succeed member by member; the
// refusal has to come from the stored type name.
struct OtherRecord {
    int level = 0;
    ASHVALE_SAVE_RECORD(OtherRecord, "OtherRecord", level)
};

class SaveFileTest : public ::testing::Test {
  protected:
    // Replaces the defaults as a whole, so settings changed by an earlier test do not leak into
    // this one. Encryption stays None and flushToDisk stays true, which the failed-flush cases
    // further down depend on.
    void SetUp() override {
        SaveFileSettings s;
        s.folder = dir.Path();
        SaveFile::SetDefaultSettings(s);
    }
    // Reads with the current default settings, not with those of the object that wrote the file.
    SaveFile Reopen(const std::string& name = "SaveFile.es3") { return SaveFile(name); }
    // Counts over what the log still holds, which may include errors from before the current test.
    // Callers take the count before and after and compare the difference.
    int ErrorsLogged() const {
        int n = 0;
        for (const auto& l : Log::Recent())
            if (l.type == LogType::Error) ++n;
        return n;
    }
    testing::TempFolder dir;
};

// Opening must not create the file either: a file appears on the first Sync.
TEST_F(SaveFileTest, MissingFileOpensEmpty) {
    SaveFile f("SaveFile.es3");
    EXPECT_EQ(f.Size(), 0u);
    EXPECT_FALSE(dir.Exists("SaveFile.es3"));
}

TEST_F(SaveFileTest, WithoutAFolderFilesGoToTheDataFolder) {
    // Undoes the fixture's folder: an empty folder is what makes paths resolve against
    // Paths::DataDir().
    SaveFile::SetDefaultSettings(SaveFileSettings{});
    Paths::SetDataDir(dir / "data");
    SaveFile f("SaveFile.es3");
    f.Save("a", 1);
    f.Sync();
    EXPECT_TRUE(dir.Exists("data/SaveFile.es3"));
    EXPECT_TRUE(SaveFile::FileExists("SaveFile.es3"));
}

TEST_F(SaveFileTest, EveryTypeSurvivesWriteAndReopen) {
    SaveFile f("SaveFile.es3");
    // The extra ticks lie beyond the date and time fields given to the constructor, so the
    // comparison after reopening fails if they are dropped. The tags are given as b, a to show
    // that sorting would be noticed.
    Gear g{"sword",   DateTime(2026, 12, 30, 6, 0, 0).AddTicks(7), 7, 1.25f, {"ItemSKill_K2"},
           {"b", "a"}};
    f.Save("when", DateTime(2026, 1, 2, 3, 4, 5, 678).AddTicks(9));
    f.Save("times", std::vector<DateTime>{DateTime::MinValue, DateTime::MaxValue});
    f.Save("bool", true);
    // The lowest 32-bit value, at the edge of the range that the reader accepts.
    f.Save("int", std::numeric_limits<std::int32_t>::min());
    f.Save("float", 0.1f);
    f.Save("text", std::string("金币 ünïcode"));
    // The repeated "x" must survive, since a list keeps duplicates where a set drops them.
    f.Save("list", std::vector<std::string>{"x", "y", "x"});
    // Forest_2 goes in before Forest_1 and must come out first; a set that sorted its items would
    // swap them.
    f.Save("set", OrderedSet<std::string>{"Forest_2", "Forest_1"});
    f.Save("map", std::map<std::string, std::int32_t>{{"kills", 3}, {"deaths", -1}});
    // JSON object names are text, so a map with integer keys needs its own conversion in both
    // directions.
    f.Save("intmap", std::map<std::int32_t, bool>{{5, true}});
    // std::vector<bool> hands out proxy objects rather than references to bool, so code written
    // for other vectors may not work for it.
    f.Save("bools", std::vector<bool>{true, false, true});
    f.Save("ints", std::vector<std::int32_t>{1, -2, 3});
    f.Save("record", g);
    f.Save("records", std::vector<Gear>{g, g});
    f.Sync();

    auto r = Reopen();
    EXPECT_TRUE(r.Load<bool>("bool"));
    EXPECT_EQ(r.Load<std::int32_t>("int"), std::numeric_limits<std::int32_t>::min());
    // Compared exactly, without a tolerance: 0.1 has no exact binary form, so the written number
    // must lead back to the very same float.
    EXPECT_EQ(r.Load<float>("float"), 0.1f);
    EXPECT_EQ(r.Load<std::string>("text"), "金币 ünïcode");
    EXPECT_EQ(r.Load<std::vector<std::string>>("list"), (std::vector<std::string>{"x", "y", "x"}));
    auto set = r.Load<OrderedSet<std::string>>("set");
    EXPECT_EQ(set.Items(), (std::vector<std::string>{"Forest_2", "Forest_1"}));
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the map's template arguments.
    EXPECT_EQ((r.Load<std::map<std::string, std::int32_t>>("map")),
              (std::map<std::string, std::int32_t>{{"kills", 3}, {"deaths", -1}}));
    EXPECT_EQ((r.Load<std::map<std::int32_t, bool>>("intmap")),
              (std::map<std::int32_t, bool>{{5, true}}));
    EXPECT_EQ(r.Load<std::vector<bool>>("bools"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(r.Load<std::vector<std::int32_t>>("ints"), (std::vector<std::int32_t>{1, -2, 3}));
    EXPECT_EQ(r.Load<DateTime>("when"), DateTime(2026, 1, 2, 3, 4, 5, 678).AddTicks(9));
    EXPECT_EQ(r.Load<std::vector<DateTime>>("times"),
              (std::vector<DateTime>{DateTime::MinValue, DateTime::MaxValue}));
    auto back = r.Load<Gear>("record");
    EXPECT_EQ(back.beginTime, g.beginTime);
    EXPECT_EQ(back.name, "sword");
    EXPECT_EQ(back.level, 7);
    EXPECT_EQ(back.power, 1.25f);
    EXPECT_EQ(back.status, g.status);
    EXPECT_EQ(back.tags.Items(), g.tags.Items());
    EXPECT_EQ(r.Load<std::vector<Gear>>("records").size(), 2u);
}

TEST_F(SaveFileTest, DefaultsOnlyForAbsentKeys) {
    SaveFile f("SaveFile.es3");
    EXPECT_EQ(f.Load("gold", 5), 5);
    // A literal as default picks the const char* overload, which loads a std::string.
    EXPECT_EQ(f.Load("name", "none"), "none");
    f.Save("gold", 0);
    // A stored zero counts as a value. The default depends on whether the key exists, not on what
    // it holds.
    EXPECT_EQ(f.Load("gold", 5), 0);
    EXPECT_THROW(f.Load<std::int32_t>("missing"), SaveKeyNotFoundError);
}

TEST_F(SaveFileTest, ValueIsCapturedWhenSaved) {
    SaveFile f("SaveFile.es3");
    Gear g{"axe", {}, 1};
    f.Save("g", g);
    // Save encodes the record into JSON at the call, so this later change cannot reach the stored
    // copy.
    g.level = 99;
    EXPECT_EQ(f.Load<Gear>("g").level, 1);
}

TEST_F(SaveFileTest, TypeIsFixedPerKeyExceptTheAllowedConversions) {
    SaveFile f("SaveFile.es3");
    f.Save("i", 3);
    f.Save("rec", OtherRecord{4});
    // The numeric conversion goes one way: a stored float may be read as int32, but a stored int
    // is not read as float.
    EXPECT_THROW(f.Load<float>("i"), SaveTypeError);
    // A default does not hide a type mismatch. The key exists, so Convert runs and throws instead
    // of returning "x".
    EXPECT_THROW(f.Load<std::string>("i", "x"), SaveTypeError);
    EXPECT_THROW(f.Load<bool>("i"), SaveTypeError);
    EXPECT_THROW(f.Load<Gear>("rec"), SaveTypeError);
    EXPECT_THROW(f.Load<std::vector<std::int32_t>>("i"), SaveTypeError);

    // A set written as a list reads back as a set; the other way is refused.
    f.Save("diary", std::vector<std::string>{"d1", "d2", "d1"});
    // Building the set from the list d1, d2, d1 drops the second d1 and keeps the first one's
    // place.
    EXPECT_EQ(f.Load<OrderedSet<std::string>>("diary").Items(),
              (std::vector<std::string>{"d1", "d2"}));
    f.Save("cleared", OrderedSet<std::string>{"a"});
    EXPECT_THROW(f.Load<std::vector<std::string>>("cleared"), SaveTypeError);
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The values of 1e20
// and -1e20 must be clamped before any cast, because converting an out-of-range float to an
// integer is undefined in C++. The minimum is spelled -2147483647 - 1 because 2147483648 alone
// does not fit an int.
TEST_F(SaveFileTest, FloatReadAsWholeNumberRoundsHalfToEvenAndSaturates) {
    struct Case {
        float stored;
        std::int32_t read;
    } cases[] = {{2.5f, 2}, {3.5f, 4},           {-2.5f, -2},
                 {7.4f, 7}, {1e20f, 2147483647}, {-1e20f, -2147483647 - 1}};
    SaveFile f("SaveFile.es3");
    for (const auto& c : cases) {
        f.Save("LevelLimit", c.stored);
        EXPECT_EQ(f.Load<std::int32_t>("LevelLimit"), c.read) << c.stored;
    }
}

TEST_F(SaveFileTest, KeysListInFileOrderAndKeepTheirPlace) {
    SaveFile f("SaveFile.es3");
    // Neither sorted nor reverse sorted, so the expected list can only come from the order of
    // writing.
    for (const char* k : {"z", "a", "m", "Spirit/2", "Spirit/1"}) f.Save(k, 1);
    f.Save("a", 2);  // rewriting keeps the position
    f.DeleteKey("m");
    // Deleting an absent key does nothing and must not disturb the other keys.
    f.DeleteKey("never there");
    f.Sync();
    EXPECT_EQ(Reopen().GetKeys(), (std::vector<std::string>{"z", "a", "Spirit/2", "Spirit/1"}));
    f.Clear();
    EXPECT_TRUE(f.GetKeys().empty());
}

// Keys are found through an index beside the ordered object; every change of the keys
// must keep the two in step.
TEST_F(SaveFileTest, KeyLookupFollowsEveryChangeOfTheKeys) {
    SaveFile f("SaveFile.es3");
    // Each value equals its key's number, so a lookup that lands on a neighbouring slot shows up
    // as a wrong value.
    for (int i = 0; i < 50; ++i) f.Save("k" + std::to_string(i), i);
    // Removing a key shifts the ones behind it. k11 starts at position 11, moves to 10 when k10
    // goes and to 9 when k0 goes; an index left at the old positions would return another key's
    // value.
    f.DeleteKey("k10");
    f.DeleteKey("k0");
    f.Save("k10", 100);  // back, now last
    for (int i = 1; i < 50; ++i)
        EXPECT_EQ(f.Load<std::int32_t>("k" + std::to_string(i)), i == 10 ? 100 : i) << i;
    EXPECT_FALSE(f.KeyExists("k0"));
    EXPECT_EQ(f.GetKeys().back(), "k10");

    // The copy needs its own entries and index: the changes below must not show in f, nor shift
    // the positions f looks up.
    SaveFile copy = f;
    copy.Save("k1", -1);
    copy.DeleteKey("k2");
    EXPECT_EQ(f.Load<std::int32_t>("k1"), 1);
    EXPECT_EQ(f.Load<std::int32_t>("k2"), 2);
    SaveFile moved = std::move(copy);
    EXPECT_EQ(moved.Load<std::int32_t>("k1"), -1);
    EXPECT_FALSE(moved.KeyExists("k2"));
    // k49 sits behind the deleted k2, so it is found only if the shifted positions travelled along
    // with the move.
    EXPECT_EQ(moved.Load<std::int32_t>("k49"), 49);

    f.Sync();
    auto again = Reopen();
    EXPECT_EQ(again.GetKeys(), f.GetKeys());
    EXPECT_EQ(again.Load<std::int32_t>("k10"), 100);
    auto imported = SaveFile::CreateEmpty("other.es3");
    // k49 exists here before the import and is the first key. The merge must replace its value, 0
    // by 49, without moving it to the end.
    imported.Save("k49", 0);
    imported.Save("mine", 7);
    imported.ImportRawBytes(f.ExportRawBytes());
    EXPECT_EQ(imported.Load<std::int32_t>("k49"), 49);
    EXPECT_EQ(imported.Load<std::int32_t>("mine"), 7);
    EXPECT_EQ(imported.GetKeys().front(), "k49");
    f.Clear();
    EXPECT_FALSE(f.KeyExists("k1"));
    // After Clear the old position of k1 must be gone from the index, or this write would aim at a
    // slot that no longer exists.
    f.Save("k1", 5);
    EXPECT_EQ(f.Load<std::int32_t>("k1"), 5);
}

// A key written twice in a file keeps its first place and its last value, at the top level
// as inside a value.
TEST_F(SaveFileTest, RepeatedKeyInAFileKeepsItsPlaceAndTakesTheLastValue) {
    dir.Write("SaveFile.es3", R"({"a":{"type":"int","value":1},"b":{"type":"int","value":2},)"
                              R"("a":{"type":"int","value":3},)"
                              R"("m":{"type":"Dictionary<string,int>","value":{"x":1,"x":4}}})");
    auto f = Reopen();
    EXPECT_EQ(f.GetKeys(), (std::vector<std::string>{"a", "b", "m"}));
    EXPECT_EQ(f.Load<std::int32_t>("a"), 3);
    // RawValue shows the parsed JSON without decoding it as a map, so a second "x" left inside the
    // value would be visible in the size.
    EXPECT_EQ(f.RawValue("m")->at("x"), 4);
    EXPECT_EQ(f.RawValue("m")->size(), 1u);
}

TEST_F(SaveFileTest, LoadIntoFillsOnlyStoredMembers) {
    SaveFile f("SaveFile.es3");
    // SetRaw allows a record that lacks some members, here all but level.
    f.SetRaw("g", "Gear", SaveJson{{"level", 12}});
    // Starting values differ from the member defaults, so a load that first reset the object to
    // defaults would be caught.
    Gear g{"kept", {}, 1, 2.0f};
    f.LoadInto("g", g);
    EXPECT_EQ(g.level, 12);
    EXPECT_EQ(g.name, "kept");
    EXPECT_EQ(g.power, 2.0f);
}

TEST_F(SaveFileTest, BadValuesAreRefusedWhenPutAndNeverBlockLaterWrites) {
    SaveFile f("SaveFile.es3");
    f.Save("f", 1.0f);
    f.Save("t", std::string("ok"));
    // Taken after the valid writes, so that the difference below covers the refused ones alone.
    int before = ErrorsLogged();
    EXPECT_FALSE(f.Save("f", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(f.Save("f", std::numeric_limits<float>::infinity()));
    // \xC3 opens a two-byte sequence and \x28 is no continuation byte. The overlong and surrogate
    // texts below are subtler: their lead and continuation bytes have the right shape, yet UTF-8
    // forbids them, so checking the shape alone is not enough.
    EXPECT_FALSE(f.Save("t", std::string("bad \xC3\x28 text")));
    EXPECT_FALSE(f.Save("t", std::string("overlong \xC0\xAF")));
    EXPECT_FALSE(f.Save("t", std::string("surrogate \xED\xA0\x80")));
    // The key is checked as well as the value, since both end up as text in the same JSON.
    EXPECT_FALSE(f.Save(std::string("key\xFF"), 1));
    // One bad member refuses the whole record; nothing of it is stored.
    EXPECT_FALSE(f.Save("g", Gear{"\xFF", {}, 1}));
    EXPECT_FALSE(f.Save("g", Gear{"x", {}, 1, std::nanf("")}));
    // One error for each refused call: two for "f", three for "t", one for the bad key and two for
    // "g".
    EXPECT_EQ(ErrorsLogged() - before, 8);
    EXPECT_FALSE(f.KeyExists("g"));
    EXPECT_EQ(f.Load<float>("f"), 1.0f);
    EXPECT_EQ(f.Load<std::string>("t"), "ok");
    EXPECT_NO_THROW(f.Sync());
    EXPECT_EQ(Reopen().Load<std::string>("t"), "ok");
}

// One damaged file and the kind of error expected for it. The name becomes part of the test's
// name, where GoogleTest accepts only letters and digits, and must be unique in the list.
struct CorruptCase {
    const char* name;
    std::string content;
    const char* typeName;
};

// Adds the parameter to the fixture, so each case runs in a fresh temporary folder, without a key
// file from another case.
class CorruptFileTest : public SaveFileTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, OpeningThrowsItsKindAndLeavesTheFile) {
    dir.Write("SaveFile.es3", GetParam().content);
    try {
        SaveFile f("SaveFile.es3");
        FAIL() << "opened";
    } catch (const SaveError& e) {
        EXPECT_EQ(e.TypeName(), GetParam().typeName) << e.what();
    }
    // A refused file must stay byte for byte as it was, so that its content is not lost by trying
    // to open it.
    EXPECT_EQ(dir.Read("SaveFile.es3"), GetParam().content);
}

// An empty file is an error, unlike a missing one, which opens as an empty object. The last case
// carries the AVS1 prefix and is therefore expected to fail as a sealed file, with
// SaveCryptoError, and not as malformed JSON.
INSTANTIATE_TEST_SUITE_P(
    Contents, CorruptFileTest,
    ::testing::Values(
        CorruptCase{"Empty", "", "SaveFormatError"},
        CorruptCase{"Garbage", "\x01\x02garbage", "SaveFormatError"},
        CorruptCase{"Truncated", R"({"a":{"type":"int","value":1)", "SaveFormatError"},
        CorruptCase{"NotAnObject", "[1,2]", "SaveFormatError"},
        CorruptCase{"NoType", R"({"a":{"value":1}})", "SaveFormatError"},
        CorruptCase{"BadUtf8", "{\"a\":{\"type\":\"string\",\"value\":\"\xFF\"}}",
                    "SaveFormatError"},
        CorruptCase{"SealedWithoutKey", "AVS1" + std::string(40, 'x'), "SaveCryptoError"}),
    [](const auto& info) { return std::string(info.param.name); });

// The file's bytes may be anything (a player's secret, a broken write); the error names the
// file and the reason and quotes none of them.
TEST_F(SaveFileTest, NotASaveFileNamesTheFileAndQuotesNothingFromIt) {
    // Two ways to fail: the first text is not JSON at all, the second is valid JSON whose entry
    // lacks a type. In the second the private word is a key, so error texts may not quote key
    // names here either.
    for (const std::string& content :
         {std::string("PRIVATE-NOTE{"), std::string(R"({"PRIVATE-KEY":{"value":1}})")}) {
        dir.Write("SaveFile.es3", content);
        try {
            SaveFile f("SaveFile.es3");
            FAIL() << "opened";
        } catch (const SaveFormatError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("SaveFile.es3"), std::string::npos) << what;
            EXPECT_NE(what.find("is not a save file"), std::string::npos) << what;
            EXPECT_EQ(what.find("PRIVATE"), std::string::npos) << what;
        }
    }
}

TEST_F(SaveFileTest, StoredValueThatDoesNotFitItsTypeFailsWhenRead) {
    dir.Write("SaveFile.es3",
              R"({"a":{"type":"int","value":"text"},"b":{"type":"int","value":5000000000},)"
              R"("c":{"type":"DateTime","value":-1}})");
    // Opening succeeds because each entry has a type and a value; whether the value fits is
    // checked at Load. 5000000000 is above the int32 maximum of 2147483647, and a DateTime cannot
    // be negative.
    SaveFile f("SaveFile.es3");
    EXPECT_THROW(f.Load<std::int32_t>("a"), SaveFormatError);
    EXPECT_THROW(f.Load<std::int32_t>("b"), SaveFormatError);
    EXPECT_THROW(f.Load<DateTime>("c"), SaveFormatError);
}

TEST_F(SaveFileTest, FileOverTheCapIsRefused) {
    auto s = SaveFile::DefaultSettings();
    // Changes a copy of the defaults, so the last check can open the same file under the normal
    // cap. The 100 characters of text alone exceed 64 bytes. The cap guards reading: Sync still
    // writes the file.
    s.maxFileBytes = 64;
    SaveFile small("SaveFile.es3", s);
    small.Save("k", std::string(100, 'x'));
    small.Sync();
    EXPECT_THROW(SaveFile("SaveFile.es3", s), SaveTooLargeError);
    EXPECT_NO_THROW(SaveFile("SaveFile.es3"));
}

TEST_F(SaveFileTest, AesFileIsSealedAndReadsBackWithTheKeyFile) {
    auto s = SaveFile::DefaultSettings();
    s.encryption = SaveEncryption::Aes;
    SaveFile f("SaveFile.es3", s);
    f.Save("Hero/Gold", 1234);
    f.Save("secret", std::string("plain-text-marker"));
    f.Sync();

    EXPECT_EQ(dir.Read("SaveFile.es3").find("plain-text-marker"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "save.key").c_str(), &st), 0);
    // The mask leaves the permission bits, since st_mode also holds the file type. The 32 bytes
    // checked next are the 256 bits of an AES-256 key.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    // Reading recognises a sealed file whatever the reader's write setting is.
    EXPECT_EQ(Reopen().Load<std::int32_t>("Hero/Gold"), 1234);

    // Writing again uses the same key; changing one byte is detected.
    f.Sync();
    auto sealed = dir.Read("SaveFile.es3");
    // Flipping a bit changes the byte whatever it was, which writing a fixed value would not
    // guarantee. GCM authenticates what it decrypts, so the damage gives an error rather than
    // altered data.
    sealed[sealed.size() / 2] ^= 0x01;
    dir.Write("SaveFile.es3", sealed);
    try {
        Reopen();
        FAIL() << "tampered file opened";
    } catch (const SaveError& e) {
        EXPECT_EQ(e.TypeName(), "SaveCryptoError");
    }
}

TEST_F(SaveFileTest, KeyFromSettingsMustMatch) {
    auto s = SaveFile::DefaultSettings();
    s.encryption = SaveEncryption::Aes;
    s.encryptionKey = "from-settings";
    SaveFile f("SaveFile.es3", s);
    f.Save("a", 1);
    f.Sync();
    // With key text in the settings, no key file is created.
    EXPECT_FALSE(dir.Exists("save.key"));
    EXPECT_EQ(SaveFile("SaveFile.es3", s).Load<std::int32_t>("a"), 1);
    s.encryptionKey = "another";
    EXPECT_THROW(SaveFile("SaveFile.es3", s), SaveCryptoError);
    // Writing with changed settings turns the file back to plain JSON.
    auto plain = SaveFile::DefaultSettings();
    // These settings apply to this one write; Sync is const, so f keeps its own encryption for
    // later ones.
    f.Sync(plain);
    EXPECT_EQ(dir.Read("SaveFile.es3").front(), '{');
}

TEST_F(SaveFileTest, ImportMergesKeyByKeyAndRejectsBadBytesWhole) {
    // The path is just a label here, as this object is exported and never synced.
    SaveFile cloud = SaveFile::CreateEmpty("x");
    cloud.Save("Hero/Gold", 50);
    cloud.Save("Hero/Lv", 3);
    auto bytes = cloud.ExportRawBytes();

    SaveFile local("SaveFile.es3");
    local.Save("Hero/Gold", 10);
    local.Save("OnlyLocal", true);
    local.ImportRawBytes(bytes);
    EXPECT_EQ(local.Load<std::int32_t>("Hero/Gold"), 50);
    EXPECT_EQ(local.Load<std::int32_t>("Hero/Lv"), 3);
    EXPECT_TRUE(local.Load<bool>("OnlyLocal"));

    // The first entry is valid and would set the gold to 1; the second lacks its type. Gold still
    // being 50 afterwards proves that the bytes are checked as a whole before anything is merged.
    std::string broken = R"({"Hero/Gold":{"type":"int","value":1},"x":{"value":1}})";
    EXPECT_THROW(local.ImportRawBytes(std::span(
                     reinterpret_cast<const std::uint8_t*>(broken.data()), broken.size())),
                 SaveFormatError);
    EXPECT_EQ(local.Load<std::int32_t>("Hero/Gold"), 50);
}

TEST_F(SaveFileTest, BackupAndFileOperations) {
    EXPECT_FALSE(SaveFile::RestoreBackup("SaveFile.es3"));
    SaveFile::CreateBackup("SaveFile.es3");  // nothing to back up
    EXPECT_FALSE(SaveFile::FileExists(SaveFile::BackupPath("SaveFile.es3")));

    SaveFile f("SaveFile.es3");
    f.Save("v", 1);
    f.Sync();
    SaveFile::CreateBackup("SaveFile.es3");
    f.Save("v", 2);
    // The backup may be a second name of the same file, so this write has to replace the file by a
    // rename. Writing in place would change the backup to 2 as well, and the restore below would
    // not bring back 1.
    f.Sync();
    EXPECT_TRUE(SaveFile::RestoreBackup("SaveFile.es3"));
    EXPECT_EQ(Reopen().Load<std::int32_t>("v"), 1);
    EXPECT_TRUE(SaveFile::FileExists(SaveFile::BackupPath("SaveFile.es3")));

    f.Save("v", 3);
    f.Sync();
    // A backup holding 1 already exists and must be replaced by the current content, 3.
    SaveFile::CreateBackup("SaveFile.es3");
    f.Save("v", 4);
    f.Sync();
    EXPECT_EQ(SaveFile(SaveFile::BackupPath("SaveFile.es3")).Load<std::int32_t>("v"), 3);
    EXPECT_TRUE(SaveFile::RestoreBackup("SaveFile.es3"));

    // Nothing has made the SaveList folder before this, so the copy has to create it.
    SaveFile::CopyFile("SaveFile.es3", "SaveList/copy.es3");
    EXPECT_EQ(SaveFile("SaveList/copy.es3").Load<std::int32_t>("v"), 3);
    dir.Write("Other.es3", "old");
    SaveFile::RenameFile("SaveList/copy.es3", "Other.es3");
    EXPECT_FALSE(SaveFile::FileExists("SaveList/copy.es3"));
    EXPECT_EQ(SaveFile("Other.es3").Load<std::int32_t>("v"), 3);
    SaveFile::DeleteFile("Other.es3");
    SaveFile::DeleteFile("Other.es3");  // deleting a missing file is no error
    EXPECT_FALSE(SaveFile::FileExists("Other.es3"));
    // A missing source is an error for renaming and copying, whereas DeleteFile and CreateBackup
    // accept a missing file.
    EXPECT_THROW(SaveFile::RenameFile("nope", "Other.es3"), SaveIoError);
    EXPECT_THROW(SaveFile::CopyFile("nope", "Other.es3"), SaveIoError);
}

// Names of the entries directly in folder. They are sorted because directory_iterator gives no
// fixed order, and the tests compare whole lists.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(SaveFileTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    using savefile_detail::DiskStep;
    // The rename decides what remains: a failure up to and including it leaves the old value 1,
    // one after it leaves the new value 2. Sync throws in both situations, so an exception does
    // not prove that the old content is still there.
    const struct {
        DiskStep step;
        int holds;  // what the file holds after the failure
    } cases[] = {
        {DiskStep::CreateTemporary, 1}, {DiskStep::WriteTemporary, 1},
        {DiskStep::FlushTemporary, 1},  {DiskStep::Rename, 1},
        {DiskStep::FlushFolder, 2},  // replaced, but not known to be on the disk: an error
    };
    for (const auto& c : cases) {
        SaveFile f("SaveFile.es3");
        f.Save("v", 1);
        f.Sync();
        // Installed after the good write of 1, so it hits the second Sync alone. The function
        // returns an errno value to make a step fail, or 0 to let it run. It refers to c and is
        // removed within the same turn, before the loop moves on.
        savefile_detail::SetDiskFault(
            [&](DiskStep step, const std::filesystem::path&) { return step == c.step ? EIO : 0; });
        f.Save("v", 2);
        EXPECT_THROW(f.Sync(), SaveIoError) << static_cast<int>(c.step);
        savefile_detail::SetDiskFault(nullptr);
        EXPECT_EQ(Reopen().Load<std::int32_t>("v"), c.holds) << static_cast<int>(c.step);
        EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"SaveFile.es3"});
    }
}

TEST_F(SaveFileTest, WritesNeverShareATemporaryFile) {
    // Another process's write in flight: its temporary file under the old fixed name, and one
    // of the names writes take now. Neither is touched by this write.
    dir.Write("SaveFile.es3.tmp", "another writer's half-written file");
    // Each call gives a new name, so this one stands for another writer's file and cannot be the
    // one that Sync picks below.
    const auto theirs = savefile_detail::TemporaryNameFor(dir / "SaveFile.es3");
    dir.Write(theirs.filename(), "another writer's");
    SaveFile f("SaveFile.es3");
    f.Save("v", 1);
    f.Sync();
    SaveFile::CreateBackup("SaveFile.es3");
    EXPECT_EQ(dir.Read("SaveFile.es3.tmp"), "another writer's half-written file");
    EXPECT_EQ(dir.Read(theirs.filename()), "another writer's");
    EXPECT_EQ(Reopen().Load<std::int32_t>("v"), 1);
    EXPECT_NE(savefile_detail::TemporaryNameFor(dir / "SaveFile.es3"), theirs);

    // Once no one else writes there (start-up holds the folder's lock), the temporaries that
    // killed writes left are deleted; files of other names stay.
    EXPECT_EQ(SaveFile::RemoveStrayTemporaries(""), 1u);
    EXPECT_EQ(FilesIn(dir.Path()),
              (std::vector<std::string>{"SaveFile.es3", "SaveFile.es3.bac", "SaveFile.es3.tmp"}));
}

TEST_F(SaveFileTest, CopiesAreIndependentAndGetTheirOwnId) {
    SaveFile a("SaveFile.es3");
    a.Save("k", 1);
    SaveFile b = a;
    b.Save("k", 2);
    EXPECT_EQ(a.Load<std::int32_t>("k"), 1);
    EXPECT_NE(a.Id(), b.Id());
    // Read before the move, as b is not to be relied on afterwards. A move hands the id on with
    // the content, so a cache that compares ids still recognises the object.
    auto id = b.Id();
    SaveFile c = std::move(b);
    EXPECT_EQ(c.Id(), id);
}

}  // namespace
}  // namespace ashvale::engine
