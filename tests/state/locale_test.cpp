/*
 * Checks the languages' files and the controller that picks, loads and discards them. The first
 * two tests serialize and parse a LanguageSource in memory. The rest use a fixture that mounts a
 * small catalogue and writes two downloaded files, xx and yy; Start then brings up the controller,
 * which reads them from disk. Localize answers from the player's language and falls back to
 * English, so most checks look at a translated text together with the language stored for the
 * user.
 */
#include "platform/headless/headless_device.h"
#include "state/locale/locale_controller.h"
#include "state/state_test.h"

namespace bw::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* Term = "location_name_2";
// No file written here holds this text, so seeing it means that the fallback to English worked.
constexpr const char* InEnglish = "Cogwood";

// Builds a source with a single column; the code doubles as the language's name. A nullopt text is
// kept as an absent entry, which differs from an empty string.
LanguageSource OneLanguage(const std::string& code, const std::map<std::string, std::optional<std::string>>& texts) {
  LanguageSource source{.Languages = {{code, code}}};
  for (const auto& [term, text] : texts) source.Dictionary[term] = {{text}, term};
  return source;
}

TEST(LanguageFile, ComesBackAsItWasWrittenAndIsAnErrorWhenCutAnywhere) {
  const LanguageSource source = OneLanguage("ja", {{"yes", "はい"}, {"empty", ""}, {"absent", std::nullopt}});
  const std::string bytes = source.Serialize();
  EXPECT_EQ(LanguageSource::Deserialize(bytes).Dictionary, source.Dictionary);
  // Cuts the bytes at each length from 0 up to one short of the whole; a partial file must throw
  // and not yield a shorter dictionary. The length is printed to show which cut failed.
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(LanguageSource::Deserialize(bytes.substr(0, length)), std::runtime_error) << length;
  }
}

TEST(LanguageFile, RecordsMayBeShorterOrLongerButLengthsMustBeTrue) {
  using namespace std::string_view_literals;
  // [{"a": [["b"], "a", 7]}, [["en"]]]
  const auto source = LanguageSource::Deserialize("\x92\x81\xa1\x61\x93\x91\xa1\x62\xa1\x61\x07\x91\x91\xa2\x65\x6e");
  // The surplus 7 at the end of the record is ignored, and the language that has only a code gets
  // an empty name.
  EXPECT_THAT(source.Dictionary.at("a").Languages, ElementsAre("b"));
  EXPECT_THAT(source.Languages, ElementsAre(LanguageData{"en", ""}));

  // Nesting this deep must end in the same exception as the other bad inputs and not exhaust the
  // stack.
  const std::string nested(100'000, '\x91');
  for (const std::string_view bad : {"\x92\xc0\x90"sv, "\xdd\xff\xff\xff\xff"sv, "\x92\x81\x01\x02"sv, {nested}}) {
    EXPECT_THROW(LanguageSource::Deserialize(bad), std::runtime_error);
  }
}

class Languages : public StateTest {
 protected:
  // The device is bound and the catalogue mounted here, before a test can call Start. Owlish has
  // an empty text for Term and Mousish has none for "hoot", which gives the tests a gap on either
  // side.
  Languages() {
    container.BindInstance<IDevice>(device);
    Users().Init();

    // A catalogue of the test's own takes the place of the game's.
    const std::string group = folder.Path() / "configs";
    disk.CreateFolder(group);
    disk.Write(group + "/index.json", R"({"texts": {"languages": "languages.json"}})");
    disk.Write(group + "/languages.json", R"([{"Code": "en", "Name": "English"}, {"Code": "xx", "Name": "Owlish"},
                                              {"Code": "yy", "Name": "Mousish"}, {"Code": "ru", "Name": "Russian"},
                                              {"Code": "ja", "Name": "Japanese"}])");
    Assets().Mount(group);

    disk.CreateFolder(disk.PersistentDataFolder() + "/languages");
    disk.Write(File("xx"), OneLanguage("xx", {{"hoot", "Hoot {0}"}, {Term, ""}}).Serialize());
    disk.Write(File("yy"), OneLanguage("yy", {{Term, "Squeak"}}).Serialize());
  }
  // Undoes the Mount of the constructor, so that this catalogue does not serve the tests that
  // follow.
  ~Languages() override { ResetAssets(); }

  std::string File(const std::string& code) const {
    return disk.PersistentDataFolder() + "/languages/" + code + ".bytes";
  }
  // Binds the controller again and runs its Init to the end, so a test can call this repeatedly to
  // play several starts of the game. Whatever Init should find, such as a preference, has to be
  // set before.
  LocaleController& Start() {
    container.BindSelf<LocaleController>();
    Resolve<LocaleController>().Init().Result();
    return Resolve<LocaleController>();
  }

  // Tests set Described.Language on it to choose what the device reports.
  HeadlessDevice device;
};

TEST_F(Languages, EachHasItsColumnAndEnglishFillsTheGaps) {
  LocaleController& locale = Start();
  // A language can be given by its name, as here, or by its code, as "yy" below.
  locale.SetStartLanguage("Owlish");
  // Owlish does hold Term, but with an empty text, which counts as a gap and is filled from
  // English.
  EXPECT_EQ(Localize(Term), InEnglish);
  EXPECT_EQ(Localize("hoot", 3), "Hoot 3");

  locale.SetStartLanguage("yy");
  EXPECT_EQ(Localize(Term), "Squeak");
  EXPECT_EQ(Localize("hoot", 3), "Hoot 3") << "a term that only one file has serves every language";
  locale.SetStartLanguage("English");
  EXPECT_EQ(Localize(Term), InEnglish);

  // TryGetTranslation reports a missing term by nullopt alone. Localize returns the term itself
  // and logs the problem, so the check for silence must come before it.
  EXPECT_EQ(locale.TryGetTranslation("no such"), std::nullopt);
  EXPECT_FALSE(Logged("Problem with translation term"));
  EXPECT_EQ(Localize("no such"), "no such");
  EXPECT_TRUE(Logged("Problem with translation term no such"));
}

TEST_F(Languages, TheSavedChoiceComesBeforeTheDevicesAndEnglishLast) {
  VersionOrigin::SetStringVersion("68.0.1");
  // Each case is the saved language, the device's and the expected one. Bovine is not in the
  // catalogue; Russian is, but no file for it is written here, and both end in English.
  const std::tuple<const char*, const char*, const char*> cases[] = {{"", "Owlish", "Owlish"},
                                                                     {"Mousish", "Owlish", "Mousish"},
                                                                     {"", "Bovine", "English"},
                                                                     {"", "Russian", "English"}};
  for (const auto& [saved, ofDevice, expected] : cases) {
    User().SetCurrentLanguage(saved);
    device.Described.Language = ofDevice;
    Start().SetStartCurrentLanguage().Result();
    EXPECT_EQ(User().CurrentLanguage(), expected);
    // The choice goes to the preference as well as to the user. The loop does not clear it, so a
    // later case starts after an earlier one has stored its language.
    EXPECT_EQ(preferences.GetString("Language"), expected);
  }
}

TEST_F(Languages, ThePreferenceServesBeforeTheSaveHasALanguage) {
  preferences.SetString("Language", "Mousish");
  // Nothing selects a language after Start: Init alone has to load the one named by the
  // preference.
  EXPECT_EQ(Start().GetTranslation(Term), "Squeak");
}

TEST_F(Languages, ADamagedFileIsNamedAndThePreviousLanguageStays) {
  LocaleController& locale = Start();
  locale.SetStartLanguage("Mousish");
  // The file is cut only after Start and while Mousish is in use, so the failure happens on the
  // switch. The switch must leave both the stored language and the loaded texts as they were.
  disk.Write(File("xx"), disk.Read(File("xx")).substr(0, 9));
  locale.SetStartLanguage("Owlish");
  EXPECT_TRUE(Logged("xx.bytes"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("xx"))) << "with no built-in file, nothing serves the language";
  EXPECT_EQ(User().CurrentLanguage(), "Mousish");
  EXPECT_EQ(Localize(Term), "Squeak");
}

TEST_F(Languages, ADamagedDownloadIsSetAsideAndTheBuiltInFileServes) {
  const std::string damaged = OneLanguage("ja", {{Term, "Damaged"}}).Serialize().substr(0, 9);
  disk.Write(File("ja"), damaged);
  // The first start meets the damaged file and the second comes after it was set aside; both must
  // end in Japanese without an error, since a built-in file exists.
  for (int start = 0; start < 2; ++start) {
    Start().SetStartLanguage("Japanese");
    EXPECT_EQ(User().CurrentLanguage(), "Japanese");
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "at start " << start;
  }
  // The bytes are kept unchanged under the new name, and the second start has not overwritten
  // them. The damage is logged but does not count as an error.
  EXPECT_EQ(disk.Read(File("ja") + ".bad"), damaged);
  EXPECT_TRUE(Logged("ja.bytes"));
}

TEST_F(Languages, DownloadsAreForgottenWithTheirFilesAndAfterAnUpdateOfTheGame) {
  // A reference into the user's own data, so the checks below see what the controller changes.
  UserLanguagesData& downloads = *User().LanguagesData;
  downloads = {.LocaleVersion = 1, .Languages = {"xx", "ru", "zz"}, .LastUpdate = 5};
  LocaleController& locale = Start();
  locale.CheckState();
  // Only xx is both listed and on disk. ru and zz have no file and are forgotten; yy has one but
  // was not listed, and is not added.
  EXPECT_THAT(downloads.Languages, ElementsAre("xx"));

  locale.AfterGameUpdate().Result();
  EXPECT_FALSE(disk.FileExists(File("xx")));
  EXPECT_EQ(downloads.LastUpdate, 0);
  EXPECT_EQ(downloads.LocaleVersion, 68'000'000);

  // Files that cannot be removed are only left over: the languages are read again all the same.
  downloads.LocaleVersion = 1;
  // The version is set back to 1 so that the update applies again. The folder now refuses removal,
  // yet the version still moves on and the failure is merely logged.
  disk.Unremovable = {disk.PersistentDataFolder() + "/languages"};
  locale.AfterGameUpdate().Result();
  EXPECT_EQ(downloads.LocaleVersion, 68'000'000);
  EXPECT_TRUE(Logged("removing the languages of an older version"));
}

// The languages' folder is walked and cleared: a link in its place goes as a link, and the files that it led to stay.
TEST_F(Languages, ALinkInPlaceOfTheFolderLeadsNoClearingElsewhere) {
  const std::filesystem::path languages = disk.PersistentDataFolder() + "/languages";
  const std::filesystem::path elsewhere = folder.Path() / "elsewhere";
  // The two files move along with the folder, and the link then leads to them from the old path.
  // If the clearing followed it, the count of 2 at the end would drop.
  std::filesystem::rename(languages, elsewhere);
  std::filesystem::create_symlink(elsewhere, languages);
  LocaleController& locale = Start();
  locale.CheckState();
  locale.AfterGameUpdate().Result();
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_FALSE(std::filesystem::is_symlink(languages));
  EXPECT_EQ(disk.List(elsewhere).size(), 2);
}

TEST_F(Languages, ThePlayersColumnIsFoundAgainWhenAnEarlierOneGoes) {
  LocaleController& locale = Start();
  // xx is loaded first so that its column precedes Mousish. Dropping it shifts the later columns,
  // and a position remembered from before would then no longer point at "Squeak".
  locale.LoadLanguage("xx");
  locale.SetStartLanguage("Mousish");
  EXPECT_EQ(Localize(Term), "Squeak");
  locale.OnLoadLanguageFileNotFound("xx");
  EXPECT_EQ(Localize(Term), "Squeak");
}

}  // namespace
}  // namespace bw::Core
