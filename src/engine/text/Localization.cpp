/*
 * Keeps one language in force and looks its terms up. The table is read at the first lookup,
 * English first and the language over it, and serves until SetLanguage drops it. SetLanguage also
 * raises the revision, by which the holder of a translated text can tell that it is out of date,
 * and then tells the listeners. The device's locale is kept apart and does not switch the language
 * by itself.
 */
#include "engine/text/Localization.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/data/Data.h"

using Localization::Language;

namespace {

// English must stay first, as `front()` is both the starting language and the fallback. Elsewhere
// a language is a pointer into this array, compared by address.
constexpr std::array<Language, 16> kLanguages{{
    {Localization::kEnglish, "English", "en", "English"},
    {"Korean", "한국어", "ko", "Korean"},
    {"Chinese (Traditional)", "中文繁體", "zh-tw", "ChineseTraditional"},
    {"Chinese (Simplified)", "中文简体", "zh-cn", "ChineseSimplified"},
    {"Japanese", "日本語", "ja", "Japanese"},
    {"German (Germany)", "Deutsch", "de", "German"},
    {"Spanish", "Español", "es", "Spanish"},
    {"French", "Français", "fr", "French"},
    {"Russian", "Pусский", "ru", "Russian"},
    {"Indonesian", "Indonesian", "id", "Indonesian"},
    {"Arabic", "العربية", "ar", "Arabic"},
    {"Malay", "Malay", "ms", "Malay"},
    {"Thai", "Thai", "th", "Thai"},
    {"Portuguese", "Português", "pt", "Portuguese"},
    {"Turkish", "Türkçe", "tr", "Turkish"},
    {"Italian", "Italiano", "it", "Italian"},
}};

using TermTable = std::map<std::string, std::string, std::less<>>;

// A term read later replaces an earlier one of the same name, so the order of the calls decides
// which language wins.
void ReadTerms(const Language& language, TermTable& terms) {
    for (const std::string& path : Resources::List("Languages/" + std::string(language.folder), ".json")) {
        const Document document = Document::Load(path + ".json");
        for (const auto& [term, text] : document.Root().Members()) terms[std::string(term)] = text.AsString();
    }
}

struct LocalizationState {
    const Language* language = &kLanguages.front();
    const Language* deviceLanguage = language;
    std::string name{language->name};
    int revision = 1;
    Signal<> changed;
    std::optional<TermTable> terms;
    // Unknown terms already warned about. A change of language does not empty it, so each is
    // reported once.
    std::set<std::string> reported;

    // The reference holds until SetLanguage resets the table.
    const TermTable& Table() {
        if (terms) return *terms;
        TermTable table;
        ReadTerms(kLanguages.front(), table);
        if (language != &kLanguages.front()) ReadTerms(*language, table);
        return terms.emplace(std::move(table));
    }
};
Global<LocalizationState> state;

// "pt_BR.UTF-8" gives "pt". Chinese is told apart by region: "zh_HK" gives "zh-tw" and "zh_CN"
// gives "zh-cn". Except for Chinese, the result is a view into `locale`.
std::string_view CodeOf(std::string_view locale) {
    if (!locale.starts_with("zh")) return locale.substr(0, locale.find_first_of("_.@"));
    const bool isTraditional =
        locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO");
    return isTraditional ? "zh-tw" : "zh-cn";
}

}  // namespace

std::span<const Language> Localization::Languages() {
    return kLanguages;
}

std::string Localization::DeviceLanguage() {
    return std::string(state->deviceLanguage->name);
}

void Localization::SetDeviceLocale(std::string_view locale) {
    const auto found = std::ranges::find(kLanguages, CodeOf(locale), &Language::code);
    state->deviceLanguage = found == kLanguages.end() ? &kLanguages.front() : &*found;
}

const std::string& Localization::CurrentLanguage() {
    return state->name;
}

std::string_view Localization::CurrentCode() {
    return state->language->code;
}

bool Localization::SetLanguage(std::string_view name) {
    const auto found = std::ranges::find(kLanguages, name, &Language::name);
    if (found == kLanguages.end()) return false;
    if (std::exchange(state->language, &*found) == &*found) return true;
    state->name = name;
    // The table and the revision change before Invoke, so a listener that translates at once gets
    // the new terms.
    state->terms.reset();
    ++state->revision;
    state->changed.Invoke();
    return true;
}

Signal<>& Localization::LanguageChanged() {
    return state->changed;
}

int Localization::Revision() {
    return state->revision;
}

// True as well for a term that only English has.
bool Localization::HasTerm(std::string_view term) {
    return state->Table().contains(term);
}

std::vector<std::string> Localization::Terms() {
    std::vector<std::string> terms;
    for (const auto& [term, text] : state->Table()) terms.push_back(term);
    return terms;
}

std::string Localization::Format(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        size_t index = arguments.size();
        // "{0} of {1}" with 3 and 10 gives "3 of 10". Without digits after the brace, or with a
        // number too large to hold, `index` stays at the count of arguments, so the test below
        // fails and the brace is copied as it stands.
        const char* close = *at == '{' ? std::from_chars(at + 1, end, index).ptr : end;
        if (close != end && *close == '}' && index < arguments.size()) {
            text += arguments[index];
            // The loop's own step then passes the closing brace. The inserted argument is not
            // searched for placeholders.
            at = close;
        } else {
            text += *at;
        }
    }
    return text;
}

std::string Localization::TranslateWith(std::string_view term, std::span<const std::string> arguments) {
    const TermTable& table = state->Table();
    if (const auto found = table.find(term); found != table.end()) return Format(found->second, arguments);
    if (state->reported.emplace(term).second) Log::Warning(fmt::format("There is no term \"{}\"", term));
    // The name goes through Format too, so placeholders in an unknown term are still filled.
    return Format(term, arguments);
}
