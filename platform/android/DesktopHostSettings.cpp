#include "platform/android/DesktopHostSettings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/android/TextEncoding.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"

namespace fig {

namespace {

using Json = nlohmann::json;

constexpr double MaxRewardDelay = 3600;

// ---------------------------------------------------------------------------------------------------
// Values

std::optional<bool> BoolFromText(std::string_view text) {
    // The match is exact and case-sensitive: "True" or "yes" gives nullopt and leaves the setting
    // alone.
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// Both ends count: 0 and 3600 pass, -1 and 3600.5 do not. NaN and infinity are refused as well, so
// the delay handed to the message queue is an ordinary number.
bool IsDelay(double seconds) {
    return std::isfinite(seconds) && seconds >= 0 && seconds <= MaxRewardDelay;
}

std::optional<double> DelayFromText(std::string_view text) {
    const ParsedNumber<double> seconds = ParseNumber<double>(text);
    if (!seconds || !IsDelay(seconds.value)) return std::nullopt;
    return seconds.value;
}

std::optional<double> DelayFromJson(const Json& value) {
    // The type is tested first, because get<double>() throws on a string or an object.
    if (!value.is_number() || !IsDelay(value.get<double>())) return std::nullopt;
    return value.get<double>();
}

bool AssignText(std::string& target, std::string_view text, bool allowEmpty) {
    if (text.empty() && !allowEmpty) return false;
    target = std::string(text);
    return true;
}

bool AssignJsonText(std::string& target, const Json& value, bool allowEmpty) {
    return value.is_string() && AssignText(target, value.get_ref<const std::string&>(), allowEmpty);
}

// Passes on whether there was a value, so a failed conversion both keeps the old setting and tells
// the caller to complain.
template <class T> bool Assign(T& target, const std::optional<T>& value) {
    if (value) target = *value;
    return value.has_value();
}

// ---------------------------------------------------------------------------------------------------
// The settings: JSON key, environment variable, and how each form is applied. An applier returns
// false, changing nothing, for a value of the wrong type or range.

using Settings = DesktopHostSettings;

// One row per setting. The lambdas in the table capture nothing, which lets them convert to these
// plain function pointers; the expected text completes the "must be" message of both sources.
struct Setting {
    std::string_view key;
    const char* variable;
    bool (*fromJson)(Settings&, const Json&);
    bool (*fromText)(Settings&, std::string_view);
    std::string_view expected;
};

const Setting Table[] = {
    {"platformName", "FIGURINE_PLATFORM_NAME",
     [](Settings& s, const Json& v) { return AssignJsonText(s.platformName, v, true); },
     [](Settings& s, std::string_view t) { return AssignText(s.platformName, t, true); }, "text"},
    {"adTagAtStart", "FIGURINE_HOST_AD_TAG",
     [](Settings& s, const Json& v) {
         return Assign(s.adTagAtStart, v.is_boolean() ? std::optional(v.get<bool>()) : std::nullopt);
     },
     [](Settings& s, std::string_view t) { return Assign(s.adTagAtStart, BoolFromText(t)); },
     "true or false"},
    {"rewardDelaySeconds", "FIGURINE_HOST_REWARD_DELAY",
     [](Settings& s, const Json& v) { return Assign(s.rewardDelaySeconds, DelayFromJson(v)); },
     [](Settings& s, std::string_view t) { return Assign(s.rewardDelaySeconds, DelayFromText(t)); },
     "seconds from 0 to 3600"},
    {"rewardFailure", "FIGURINE_HOST_REWARD_FAILURE",
     [](Settings& s, const Json& v) { return AssignJsonText(s.rewardFailure, v, true); },
     [](Settings& s, std::string_view t) { return AssignText(s.rewardFailure, t, true); }, "text"},
    {"bridgeObject", "FIGURINE_HOST_BRIDGE_OBJECT",
     [](Settings& s, const Json& v) { return AssignJsonText(s.bridgeObject, v, false); },
     [](Settings& s, std::string_view t) { return AssignText(s.bridgeObject, t, false); }, "an object name"},
};

const Setting* FindSetting(std::string_view key) {
    for (const Setting& setting : Table)
        if (setting.key == key) return &setting;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Sources

// The file's text, or nullopt with `error` set.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& error) {
    std::error_code failure;
    // The error_code overload reports failure without throwing, and the size is checked before
    // anything is read into memory.
    const auto size = std::filesystem::file_size(file, failure);
    if (failure) {
        error = "cannot be read: " + failure.message();
        return std::nullopt;
    }
    if (size > Settings::MaxFileBytes) {
        error = Format("it has {0} bytes, more than the {1} allowed", size, Settings::MaxFileBytes);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in && !in.eof()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text;
}

void ApplyFile(Settings& settings, const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    std::string error;
    const std::optional<std::string> text = ReadFile(file, error);
    if (text && settings.ApplyFileText(*text, error)) return;
    Log::Error("Host settings {0} refused: {1}; none of its values is used", file.string(), error);
}

void ApplyEnvironment(Settings& settings, const Settings::Environment& environment) {
    for (const Setting& setting : Table) {
        const char* value = environment(setting.variable);
        // An empty variable cannot clear a text that the file has set: with a rewardFailure in the
        // file, an empty FIGURINE_HOST_REWARD_FAILURE leaves that failure in force.
        if (!value || !*value) continue;
        if (!setting.fromText(settings, value))
            Log::Warning("Host setting {0}=\"{1}\" ignored: it must be {2}", setting.variable, value,
                         setting.expected);
    }
}

} // namespace

bool DesktopHostSettings::ApplyFileText(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object either, so both cases end in the same error.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Values go into a copy that replaces the settings only after the last key passes. With
    // {"rewardDelaySeconds": 5, "adTagAtStart": 1} the second value is a number, not a boolean, so
    // the call fails and the delay stays as it was. Keys the file leaves out keep their current
    // value.
    Settings read = *this;
    for (const auto& [key, value] : root.items()) {
        const Setting* setting = FindSetting(key);
        if (!setting) {
            error = Format("unknown key {0}", QuotedForLog(key));
            return false;
        }
        if (!setting->fromJson(read, value)) {
            error = Format("\"{0}\" must be {1}", key, setting->expected);
            return false;
        }
    }
    *this = std::move(read);
    return true;
}

DesktopHostSettings DesktopHostSettings::Load(const std::filesystem::path& folder,
                                              const Environment& environment) {
    DesktopHostSettings settings;
    // An empty folder would make the path relative to the working directory, so the file is
    // skipped then.
    if (!folder.empty()) ApplyFile(settings, folder / FileName);
    ApplyEnvironment(settings, environment);
    return settings;
}

} // namespace fig
