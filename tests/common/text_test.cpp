/*
 * Checks the path of a text from its table to the screen: formatting with numbered placeholders,
 * the choice of language, lookup by code and the labels that follow the language. It also goes
 * through the game's real tables, the records that steer imports, and the logger. Start writes two
 * small tables and loads the services with them; the language of the device is an option that must
 * be set before that. The logger tests come in two sets, and DEBUG_LOG decides which is compiled.
 */
#include <set>

#include "common/csv/csv_importer_settings.h"
#include "common/csv/reference_deserializer.h"
#include "common/framework_test.h"
#include "common/localization/localization_service.h"
#include "common/localization/localize_label.h"
#include "common/logging/pvn_logger.h"
#include "engine/canvas/fonts.h"
#include "engine/canvas/label.h"

namespace Pevrane::Common {
namespace {

TEST(NumberedFormatTest, FillsPlaceholders) {
    // Zeros set the least number of digits, and the sign is not counted among them: -5 gives
    // "-05". More digits are kept, so 99.96 rounds up to "100.0". Halves round away from zero, and
    // a result that rounds to zero loses its minus. A float prints in its own short form, and a
    // pattern has no effect on text. The smallest 64-bit number is there because its positive
    // counterpart does not fit.
    const std::tuple<const char*, FormatArgument, const char*> cases[] = {
        {"{1}-{0}{0}", 7, "x-77"},
        {"{{{0}}}", 7, "{7}"},
        {"{0:00}", 5, "05"},
        {"{0:00}", -5, "-05"},
        {"{0:00}", 123, "123"},
        {"{0:0.0}", 3, "3.0"},
        {"{0:000.00}", 2.5f, "002.50"},
        {"{0:00.0}", 99.96, "100.0"},
        {"{0:0}", 2.5, "3"},
        {"{0:0.0}", -0.01, "0.0"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0}", 0.1f, "0.1"},
        {"{0:00}", "text", "text"},
        {"{0:0}", INT64_MIN, "-9223372036854775808"},
    };
    // The second argument is there for the case with {1}; the others ignore it.
    for (const auto& [format, argument, expected] : cases) EXPECT_EQ(FormatNumbered(format, {argument, "x"}), expected);
}

TEST(NumberedFormatTest, RefusesMalformedFormats) {
    // Covers braces left open or stray, indexes that are absent, negative, not a number or too
    // large for an integer, and an unknown pattern. {1} fails because only one argument is passed.
    for (const char* format :
         {"{", "}", "a{0", "{0}}", "{}", "{1}", "{-1}", "{x}", "{0:y}", "{99999999999999999999}"}) {
        EXPECT_THROW(FormatNumbered(format, {1}), Error) << format;
    }
}

class LocalizationTest : public FrameworkTest {
protected:
    // LEVEL stands in both tables, and the installer's own entry must win, so "Ignored" never
    // shows. Within single quotes YAML keeps \n as two characters, which the service has to turn
    // into a line break. The German COUNT is left open on purpose, to test a bad translation.
    void Start(std::string_view supported = "en_US, DE, PTBR, JA") {
        Write("more", R"(
LocalizationStorage:
  localizations:
    - {Code: LEVEL, English: Ignored}
    - {Code: ONE, English: 'one\n<icon=coin>', German: größe}
    - {Code: COUNT, English: "{0:00} of {1}", German: "{0"})");
        Write("texts", fmt::format(R"(
LocalizationInstaller:
  supportedLanguages: [{}]
  localizationStorage: {{localizations: [{{Code: LEVEL, English: Level, German: Stufe}}], tables: [more]}})",
                                   supported));
        LoadServices("texts");
    }

    LocalizationService& Texts() { return Service<LocalizationService>(); }
    // The number of the language as stored, or -1 if there is none.
    int Stored() { return Service<IStorageService>().GetInt("pvn.language.current", -1); }
};

TEST_F(LocalizationTest, TheFirstRunTakesTheDeviceLanguageIfItIsSupported) {
    using enum Language;
    // Each case has the device's language, the number stored and the language used. The device's
    // own language is stored even if it is not supported: "fr" stores 2 while English is used. For
    // Chinese the script counts before the region, so zh-Hans-HK gives 10 and zh-Hant-CN gives 5,
    // as the bare region of zh-TW does.
    const std::tuple<const char*, int, Language> cases[] = {
        {"pl", 12, en_US}, {"pt-BR", 4, PTBR}, {"fr", 2, en_US},         {"zh-Hans-HK", 10, en_US},
        {"ja", 8, JA},     {"", 12, en_US},    {"zh-Hant-CN", 5, en_US}, {"zh-TW", 5, en_US},
    };
    for (const auto& [device, stored, current] : cases) {
        options.language = device;
        // Nothing is saved between the cases, so each restart is a first run again.
        Restart();
        Start();
        EXPECT_EQ(Texts().CurrentLanguage(), current) << device;
        EXPECT_EQ(Stored(), stored) << device;
    }
}

TEST_F(LocalizationTest, AStoredChoiceHoldsAndNoneFollowsTheDevice) {
    options.language = "de";
    Start("en_US, DE, JA, None");
    Texts().SetCurrentLanguage(Language::JA);
    // The choice outlives the restart only because it is saved before.
    Service<IStorageService>().Save();
    Restart();
    Start("en_US, DE, JA, None");
    EXPECT_EQ(Texts().CurrentLanguage(), Language::JA);
    // The choice of language also has to reach the fonts, which pick the glyphs of its region.
    EXPECT_EQ(GetRuntime().Get<Fonts>().RegionOf(""), GlyphRegion::Japanese);
    // None means to follow the device, which is set to German above.
    Texts().SetCurrentLanguage(Language::None);
    EXPECT_EQ(Texts().CurrentLanguage(), Language::DE);
    // A number outside the known languages gets the text of None.
    EXPECT_EQ(LocalizationService::GetLanguageText(Language{40}), "NONE");
}

TEST_F(LocalizationTest, LooksTextsUp) {
    Start();
    EXPECT_EQ(Texts().GetLocalizedText("LEVEL"), "Level");
    // A known code without a text in the language asked for gives an empty text and not the
    // English one.
    EXPECT_EQ(Texts().GetLocalizedText("LEVEL", Language::JA), "");
    // An unknown code comes back with a marker before it, unless the caller passes a text to use
    // instead. An empty code gives an empty text in either case.
    EXPECT_EQ(Texts().GetLocalizedText("NOPE"), "[no code]NOPE");
    EXPECT_EQ(Texts().GetLocalizedText("NOPE", "instead"), "instead");
    EXPECT_EQ(Texts().GetLocalizedText("", "instead"), "");
    EXPECT_EQ(Texts().GetLocalizedTextFormatted("COUNT", {3, "ten"}), "03 of ten");
}

TEST_F(LocalizationTest, LabelsComposeTheirTextAndFollowTheLanguage) {
    Start();
    // A code can join several codes and quoted pieces. Without one, the label's own text serves as
    // the code, as in Plain and Gone. Letters become capitals unless uppercaseMode is off.
    LoadCanvas(R"({name: Joined, components: {Label: ~, LocalizeLabel: {localizeCode: 'LEVEL + " " + ONE'}}},
                  {name: Plain, components: {Label: {text: LEVEL}, LocalizeLabel: {uppercaseMode: false}}},
                  {name: Gone, components: {Label: {text: LEVEL}, LocalizeLabel: ~}})");
    // The tag for the icon keeps its small letters, since it is markup and not text.
    EXPECT_EQ(Get<Label>("Joined").Text(), "LEVEL ONE\n<icon=coin>");
    // Destroyed while the service is in use, so the language changes below must no longer reach
    // this label.
    Object("Gone").Destroy();
    RunFrames();

    Texts().SetCurrentLanguage(Language::DE);
    EXPECT_EQ(Stored(), 1);
    // The capital form of ß is SS, so the text grows by a letter.
    EXPECT_EQ(Get<Label>("Joined").Text(), "STUFE GRÖSSE");
    Texts().SetCurrentLanguage(Language::JA);
    // LEVEL has no Japanese text, so the label keeps the German one it showed last.
    EXPECT_EQ(Get<Label>("Plain").Text(), "Stufe");
}

TEST_F(LocalizationTest, BadTranslationsAreReportedOrMended) {
    Start();
    Texts().SetCurrentLanguage(Language::DE);
    // A text that cannot be formatted is returned as it stands and reported, so a bad translation
    // does not stop the game.
    EXPECT_EQ(Texts().GetLocalizedTextFormatted("COUNT", {3}), "{0");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DE text of 'COUNT'")));

    // 0xFF cannot occur in UTF-8, and 0xC3 opens a character that never ends, so each becomes
    // U+FFFD. The literal is split because the b would otherwise count as a digit of the escape
    // before it.
    Service<LocalizationStorage>().localizations[0].SetText(Language::DE,
                                                            "a\xFF"
                                                            "b\xC3");
    // Lookups go through a dictionary built from the tables, so a changed element shows only after
    // this.
    Texts().RecalculateLocalizationDictionary();
    LoadCanvas("{name: Title, components: {Label: {text: LEVEL}, LocalizeLabel: ~}}");
    EXPECT_EQ(Get<Label>("Title").Text(), "A\uFFFDB\uFFFD");

    Write("broken", "LocalizationStorage: {localizations: [{Code: X, English: \xFF}]}");
    // In a content file the same kind of byte is refused on loading and not mended.
    EXPECT_THROW(GetRuntime().Assets().Load("broken"), ContentError);
}

TEST_F(FrameworkTest, TheGamesTextsAreListedCompleteAndWellFormed) {
    AssetLibrary& assets = GetRuntime().Assets();
    const auto all = assets.Load<LocalizationStorage>("text/all");
    // The extra one is text/all itself, which lies in the same folder as the tables it lists.
    EXPECT_EQ(all->tables.size() + 1, assets.List("text").size()) << "every table belongs in text/all";

    std::set<std::string> codes;
    for (const LocalizationElement& element : all->AllElements()) {
        EXPECT_TRUE(codes.insert(element.Code).second) << element.Code << " is there twice";
        // Relies on None coming after all real languages, so that its number ends the loop.
        for (int i = 0; i < static_cast<int>(Language::None); ++i) {
            const std::string_view text = element.Localize(Language{i});
            SCOPED_TRACE(fmt::format("{} in {}", element.Code, EnumName(Language{i})));
            EXPECT_NE(text, "");
            // Three arguments are passed, so a text may use {0} to {2}.
            EXPECT_NO_THROW(FormatNumbered(text, {1, 2, 3}));
            // A translation that lost a placeholder would still format, so its braces are counted
            // against the English text.
            EXPECT_EQ(std::ranges::count(text, '{'), std::ranges::count(element.English, '{'));
        }
    }
}

// Joins its folder and the serialized name into a path and ignores the type name. The folder must
// bring its own slash: "text/" and "all" give text/all.
struct InFolder final : ReferenceDeserializationStrategy {
    static void Describe(Description<InFolder>& type) { type.Field("folder", &InFolder::folder); }
    Ref<Record> GetReference(std::string_view, std::string_view serialized) const override {
        return Runtime::Current().Assets().TryLoad(folder + std::string(serialized));
    }

    std::string folder;
};

TEST_F(FrameworkTest, ImportRecordsChooseTheirFilesAndStrategies) {
    const CsvImporterSettings::Entry entry{.xlsFileName = "skins"};
    // The folder does not matter, but the file name must begin with the export prefix, so "old_"
    // before it rules the file out.
    EXPECT_TRUE(entry.IsMatch("exports/export_skins.csv"));
    EXPECT_FALSE(entry.IsMatch("old_export_skins.csv"));

    types.Add<InFolder>();
    Write("references", R"(
ReferenceDeserializer:
  defaultStrategy: {InFolder: {folder: config/}}
  typeStrategies: [{typeName: Texts, strategy: {InFolder: {folder: text/}}}])");
    const auto references = GetRuntime().Assets().Load<ReferenceDeserializer>("references");
    // "Texts" has a strategy of its own and is looked for in text/; any other type goes to the
    // default and so to config/.
    EXPECT_TRUE(references->GetReference("Texts", "all"));
    EXPECT_TRUE(references->GetReference("Other", "layers"));
}

class LoggerTest : public FrameworkTest {
protected:
    // Collects every line the log writes, so the tests can compare whole lines.
    void SetUp() override {
        GetRuntime().Log().written.Add([this](Severity, std::string_view line) { lines.emplace_back(line); });
    }

    std::vector<std::string> lines;
};

#ifdef DEBUG_LOG

TEST_F(LoggerTest, LinesHaveTheDefaultFormat) {
    // At 60 frames a second, 740 frames make 12.33 seconds, which gives both numbers at the start
    // of the lines below.
    RunFrames(740);
    // Without arguments the message is not treated as a format, so its braces stay.
    PvnLogger::Log("Storage", "saved {0}");
    // The message may be a callable, and the component passed along is named by its type and its
    // object's path.
    PvnLogger::Log([] { return 42; }, &GetRuntime().Scenes().CreateObject("Crate").Add<CanvasGroup>());
    PvnLogger::LogException(std::range_error("bad"));
    EXPECT_THAT(lines, ElementsAre("[740]012.33: [Storage]saved {0}", "[740]012.33: 42 (CanvasGroup on /Crate)",
                                   "[740]012.33: Exception caught:bad\nrange_error"));
    // Of the three lines only the exception counts as an error. Taking it here also empties the
    // list.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LoggerTest, SettingsMuteTagsAndAppendToAFile) {
    // A log format with a placeholder that the logger does not fill is refused when the scene
    // loads.
    EXPECT_THAT(LoadError("objects: [{components: {LoggerParameters: {logFormat: '{4}'}}}]"), HasSubstr("{4}"));
    // The filter lists the tags to mute, not those to let through.
    Load("objects: [{components: {LoggerParameters: {tagFilter: [Storage], logToFile: true, logFormat: '{1}{2}'}}}]");
    const std::filesystem::path folder = GetPlatform().DataFolder();
    PvnLogger::Log("Storage", "muted");
    PvnLogger::LogWarning("Pool", "empty");
    // Time passes after each batch so that it reaches the file, and the second must be added to
    // the first and not replace it.
    RunSeconds(1.1);
    PvnLogger::Log("refilled");
    RunSeconds(1);
    EXPECT_EQ(ReadFile(folder / "debug.log"), "Warn :[Pool]empty\nLog  :refilled\n");
    PvnLogger::FlushLogs("other.log");
    // Everything was written already, so there is nothing left to flush and no other file appears.
    EXPECT_FALSE(ReadFile(folder / "other.log"));
}

#else

// Without DEBUG_LOG a call must not even build its message. The callables count how often they
// run, which would show work done for a line that is never written.
TEST_F(LoggerTest, CallsVanishWithTheirArguments) {
    int evaluations = 0;
    PvnLogger::Log("Tag", [&] { return ++evaluations; });
    PvnLogger::LogError([&] { return ++evaluations; });
    EXPECT_EQ(evaluations, 0);
    EXPECT_THAT(lines, IsEmpty());
}

#endif

}  // namespace
}  // namespace Pevrane::Common
