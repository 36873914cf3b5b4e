// The desktop implementations: share, links, leaderboard stand-in, phone bridge stand-in,

#include <nlohmann/json.hpp>
// device facts, quit, and the script commands that drive the stand-ins.
#include "engine/services/Services.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/app/App.h"
#include "engine/core/Automation.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Systems.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/ServiceQueue.h"

#ifndef ARCADE_VERSION
#define ARCADE_VERSION "0.0.0"
#endif
#ifndef ARCADE_SHARE_PLUGIN_CLASS
#define ARCADE_SHARE_PLUGIN_CLASS "com.pocketarcade.share.SharePlugin"
#endif

namespace engine {

namespace {
struct State {
    bool interactive = false;
    bool signedIn = false;
    // -1 means IsSignedIn has not answered yet; afterwards this holds the last answer as 0 or 1.
    int lastSignedInAnswer = -1;
    std::string languageOverride;
};
State& S() {
    static State s;
    return s;
}

// Only the text is lower-cased, so the prefix must be given in lower case or it can never match.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Splits script arguments at blanks; a double-quoted word may hold blanks.
std::vector<std::string> Words(const std::string& args) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < args.size()) {
        while (i < args.size() && std::isspace(static_cast<unsigned char>(args[i]))) ++i;
        if (i >= args.size()) break;
        std::string w;
        // Inside quotes a backslash takes the next character as it stands, so a word can hold a
        // quote. The word ends at the closing quote even when no blank follows it: "a"b gives the
        // two words a and b.
        if (args[i] == '"') {
            ++i;
            while (i < args.size() && args[i] != '"') {
                if (args[i] == '\\' && i + 1 < args.size()) ++i;
                w.push_back(args[i++]);
            }
            // Steps over the closing quote. When the text ends without one, i goes one past the
            // end, which the loop tests allow for.
            ++i;
        } else {
            while (i < args.size() && !std::isspace(static_cast<unsigned char>(args[i]))) w.push_back(args[i++]);
        }
        // Reached for an empty pair of quotes too, so a script can pass an empty word and still
        // get the word count right.
        out.push_back(w);
    }
    return out;
}

// Leaves out untouched for any other word. The callers pass an uninitialised bool and may read it
// only after a true return, hence the test inside their && chains.
bool OnOff(const std::string& w, bool& out) {
    if (w == "on") out = true;
    else if (w == "off") out = false;
    else return false;
    return true;
}

// Each form is matched on word count, first word and a value that parses. Whatever fails one of
// these tests falls through to the single error text at the end, so a new form must be added there
// as well.
bool AdCommand(const std::string& args, std::string& error) {
    auto w = Words(args);
    AdResult r;
    bool on;
    if (w.size() == 3 && w[0] == "ready" && OnOff(w[2], on)) {
        Ads::StandIn::SetReady(w[1], on);
        return true;
    }
    if (w.size() == 2 && w[0] == "result" && ParseAdResult(w[1], r)) {
        Ads::StandIn::SetResult(r);
        return true;
    }
    if (w.size() == 2 && w[0] == "delay") {
        char* end = nullptr;
        double s = std::strtod(w[1].c_str(), &end);
        // The whole word must be used up, so "2s" is refused. The range test also turns away
        // infinity, and NaN because it fails every comparison.
        if (end && *end == 0 && s >= 0 && s < 1e6) {
            Ads::StandIn::SetDelay(float(s));
            return true;
        }
    }
    if (w.size() == 3 && w[0] == "finish" && ParseAdResult(w[2], r)) {
        Ads::StandIn::Finish(w[1], r);
        return true;
    }
    error = "ad: expected ready PLACEMENT on|off, result finished|skipped|failed, delay SECONDS or "
            "finish PLACEMENT finished|skipped|failed";
    return false;
}

bool ServiceCommand(const std::string& args, std::string& error) {
    auto w = Words(args);
    bool on;
    if (w.size() == 2 && w[0] == "signed-in" && OnOff(w[1], on)) {
        Social::StandIn::SetSignedIn(on);
        return true;
    }
    error = "service: expected signed-in on|off";
    return false;
}
}  // namespace

// ---------------------------------------------------------------- share

namespace Share {
// Text and Image record the same five keys under one event name. Each leaves empty the one it has
// no value for: the path here, the title in Image.
void Text(const std::string& subject, const std::string& text, const std::string& chooserTitle) {
    RecordEvent("share", {{"subject", Printable(subject)},
                          {"text", Printable(text)},
                          {"title", Printable(chooserTitle)},
                          {"type", "text/plain"},
                          {"path", ""}});
}
void Image(const std::string& path, const std::string& text, const std::string& subject) {
    RecordEvent("share", {{"subject", Printable(subject)},
                          {"text", Printable(text)},
                          {"title", ""},
                          {"type", "image/png"},
                          {"path", Printable(path)}});
}
}  // namespace Share

// ---------------------------------------------------------------- links

namespace Url {

namespace {
// Code points that a link opener or a reader could misread: controls (C0 and C1), spaces
// of every kind, invisible and direction-changing marks.
bool Misleading(char32_t cp) {
    // The first two ranges take in the plain space (0x20), DEL (0x7F) and the no-break space
    // (0xA0) along with the control characters. The longer ranges hold the wide and zero-width
    // spaces, the line separators and the direction marks.
    return cp <= 0x20 || (cp >= 0x7F && cp <= 0xA0) || cp == 0xAD || cp == 0x061C || cp == 0x1680 || cp == 0x180E ||
           (cp >= 0x2000 && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202F) || (cp >= 0x205F && cp <= 0x206F) ||
           cp == 0x3000 || cp == 0xFEFF;
}

// Code points of text already known to be UTF-8.
std::u32string CodePoints(const std::string& s) {
    std::u32string out;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    for (size_t i = 0; i < s.size();) {
        unsigned c = p[i];
        // The lead byte alone gives the length, and anything that is not a one, two or three byte
        // lead counts as four. On malformed text the inner loop could read past the end, so
        // IsAllowed must check IsValidUtf8 first.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        // Each following byte adds six bits. E2 80 8E starts as 2, becomes 0x80, then 0x200E, a
        // direction mark that Misleading reports.
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (p[i + k] & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

// A mail link that asks the mail program to attach a file ("attach=", "attachment=", also
// percent-encoded).
bool AsksForAttachment(const std::string& url) {
    std::string q;
    for (size_t i = 0; i < url.size(); ++i) {
        char c = url[i];
        // A percent sign counts as an escape only with two hex digits after it; otherwise it is
        // kept as a plain character. "%41ttach" and "Attach" both end up in q as "attach".
        if (c == '%' && i + 2 < url.size() && std::isxdigit(static_cast<unsigned char>(url[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(url[i + 2]))) {
            c = char(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            // Together with the loop's own step this passes all three characters of the escape.
            i += 2;
        }
        q.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    }
    // The word counts only as the start of a parameter name, right after ? or &. In
    // "?subject=attach" an equals sign comes before it, so that link passes, and the search goes
    // on from the next character.
    for (size_t at = q.find("attach"); at != std::string::npos; at = q.find("attach", at + 1))
        if (at > 0 && (q[at - 1] == '?' || q[at - 1] == '&')) return true;
    return false;
}
}  // namespace

bool IsAllowed(const std::string& url) {
    // The UTF-8 test has to come before the CodePoints call below, which trusts its input. The
    // size limit is in bytes, not characters.
    if (url.empty() || url.size() > 8192 || !IsValidUtf8(url)) return false;
    for (char32_t cp : CodePoints(url))
        if (Misleading(cp)) return false;
    size_t rest;
    if (StartsWithNoCase(url, "http://")) rest = 7;
    else if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "mailto:")) return url.size() > 7 && !AsksForAttachment(url);
    else return false;
    // A host must follow the scheme.
    return url.size() > rest && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

// The result tells whether the link was accepted, not whether a browser started. A failed
// SDL_OpenURL, or a run that is not interactive, still returns true and shows only as "opened"
// false in the event.
bool Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("refused to open the link \"" + Printable(url) + "\"");
        RecordEvent("url", {{"url", Printable(url)}, {"opened", false}, {"refused", true}});
        return false;
    }
    bool opened = false;
    if (S().interactive) {
        // One argument to the platform's opener; no shell sees it.
        opened = SDL_OpenURL(url.c_str()) == 0;
        if (!opened) Log::Warning(std::string("could not open the link: ") + SDL_GetError());
    }
    // The address is recorded as it is, because IsAllowed has already found it to be valid UTF-8
    // without control characters. The refused one above has no such guarantee and goes through
    // Printable.
    RecordEvent("url", {{"url", url}, {"opened", opened}});
    return true;
}

std::string Escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: std::isalnum is undefined for negative values, and c >> 4 has to
    // stay within 0 to 15 to index hex. "a b&c" becomes "a+b%26c", as & is 0x26, giving digits 2
    // and 6.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') out.push_back(char(c));
        else if (c == ' ') out.push_back('+');
        else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

}  // namespace Url

// ---------------------------------------------------------------- leaderboard and achievements

namespace Social {

namespace {
// Shared end of the calls that take a callback. The answer is the sign-in state at the time of the
// call, copied into the posted function, so a later SetSignedIn does not change a reply already on
// its way. An empty callback posts nothing.
void Answer(const char* what, std::function<void(bool)> done, Tracked* owner) {
    if (!done) return;
    bool ok = S().signedIn;
    ServiceQueue::Post(what, [done = std::move(done), ok] { done(ok); }, 0, owner);
}
}  // namespace

// Records an event only when the answer differs from the last one, so a game may ask in every
// frame without flooding the report. The answers false, false, true leave two events.
bool IsSignedIn() {
    auto& s = S();
    if (s.lastSignedInAnswer != int(s.signedIn)) {
        s.lastSignedInAnswer = int(s.signedIn);
        RecordEvent("service", {{"call", "isSignedIn"}, {"id", ""}, {"value", s.signedIn}});
    }
    return s.signedIn;
}

// Does not sign anybody in: the event and the callback both report the state that SetSignedIn last
// set.
void Authenticate(std::function<void(bool)> done, Tracked* owner) {
    RecordEvent("service", {{"call", "authenticate"}, {"id", ""}, {"value", S().signedIn}});
    Answer("authenticate", std::move(done), owner);
}

// The percentage goes into the event and is not kept, so repeated or falling values are accepted
// alike. ReportScore treats its score in the same way.
void ReportProgress(const std::string& id, double percent, std::function<void(bool)> done, Tracked* owner) {
    RecordEvent("service",
                {{"call", "reportProgress"}, {"id", Printable(id)}, {"value", percent}, {"signedIn", S().signedIn}});
    Answer("reportProgress", std::move(done), owner);
}

void ReportScore(int64_t score, const std::string& id, std::function<void(bool)> done, Tracked* owner) {
    RecordEvent("service",
                {{"call", "reportScore"}, {"id", Printable(id)}, {"value", score}, {"signedIn", S().signedIn}});
    Answer("reportScore", std::move(done), owner);
}

void ShowLeaderboard() {
    RecordEvent("service", {{"call", "showLeaderboard"}, {"id", ""}, {"value", S().signedIn}});
}
void ShowAchievements() {
    RecordEvent("service", {{"call", "showAchievements"}, {"id", ""}, {"value", S().signedIn}});
}

namespace StandIn {
void SetSignedIn(bool on) { S().signedIn = on; }
void Reset() {
    S().signedIn = false;
    // Makes the next IsSignedIn record its answer even if it is false again, so each test run
    // starts with the same events.
    S().lastSignedInAnswer = -1;
}
}  // namespace StandIn

}  // namespace Social

// ---------------------------------------------------------------- phone bridge

namespace Bridge {

// The static string lives until the program ends, which keeps the returned reference valid.
const std::string& SharePluginClass() {
    static const std::string name = ARCADE_SHARE_PLUGIN_CLASS;
    return name;
}

void CallStatic(const std::string& className, const std::string& method, const std::vector<std::string>& args) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& s : args) a.push_back(Printable(s));
    RecordEvent("bridge", {{"class", Printable(className)}, {"method", Printable(method)}, {"args", a}});
}

// The argument list has a fixed order: action, type, one "key=value" entry per extra, then
// "stream=" only when a stream is set. An extra named stream would look the same as that last
// entry.
void StartActivity(const Intent& intent) {
    nlohmann::json a = nlohmann::json::array({Printable(intent.action), Printable(intent.type)});
    for (const auto& [k, v] : intent.extras) a.push_back(Printable(k + "=" + v));
    if (!intent.stream.empty()) a.push_back(Printable("stream=" + intent.stream));
    RecordEvent("bridge", {{"class", "android.app.Activity"}, {"method", "startActivity"}, {"args", a}});
}

}  // namespace Bridge

// ---------------------------------------------------------------- device facts and quit

namespace Platform {

std::string AppVersion() { return ARCADE_VERSION; }

// Takes the leading letters as the language and the letters or digits after one _ or - as the
// region; the rest is ignored. "pt_BR.UTF-8" gives pt and BR, and as the region matters only for
// Chinese, the result is "Portuguese".
std::string LanguageFromLocale(const std::string& locale) {
    std::string code, region;
    size_t i = 0;
    while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])))
        code.push_back(char(std::tolower(static_cast<unsigned char>(locale[i++]))));
    if (i < locale.size() && (locale[i] == '_' || locale[i] == '-')) {
        ++i;
        while (i < locale.size() && std::isalnum(static_cast<unsigned char>(locale[i])))
            region.push_back(char(std::toupper(static_cast<unsigned char>(locale[i++]))));
    }
    // The second part may be a country or a script, so "zh_TW" and "zh-Hant-TW" both give
    // "ChineseTraditional"; in the latter the region read is HANT. A bare "zh" or another region
    // gives plain "Chinese".
    if (code == "zh") {
        if (region == "TW" || region == "HK" || region == "MO" || region == "HANT") return "ChineseTraditional";
        if (region == "CN" || region == "SG" || region == "HANS") return "ChineseSimplified";
        return "Chinese";
    }
    // Some languages have two codes: iw and in are the older forms of he and id. The code has been
    // lower-cased, so entries must be in lower case to match.
    static const std::pair<const char*, const char*> names[] = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
        {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
        {"el", "Greek"},     {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},
        {"is", "Icelandic"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
        {"ko", "Korean"},    {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},
        {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
        {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"}, {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
        {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    };
    for (auto& [c, n] : names)
        if (code == c) return n;
    // Also the result for the locales "C" and "POSIX", whose letters match no entry.
    return "English";
}

// An override is returned as it stands, without a check against the table. Otherwise the variables
// are read in the order of POSIX precedence, and the first one that is not empty decides, even if
// its language is unknown and comes out as English.
std::string SystemLanguage() {
    if (!S().languageOverride.empty()) return S().languageOverride;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return LanguageFromLocale(v);
    }
    return "English";
}

void SetLanguageOverride(const std::string& name) { S().languageOverride = name; }

}  // namespace Platform

namespace Application {
void Quit() {
    Prefs::Save();
    App::Get().RequestQuit();  // records the "quit" event
}
}  // namespace Application

// ---------------------------------------------------------------- install

namespace Services {

void SetInteractive(bool on) { S().interactive = on; }

// May be called again to change the interactive setting. The system and the commands are added
// only the first time, as a second "services" entry would pump the queue twice in a frame.
void Install(bool interactive) {
    SetInteractive(interactive);
    static bool done = false;
    if (done) return;
    done = true;
    Systems::Add(Stage::Input, 50, "services", [] { ServiceQueue::Pump(); });
    Automation::AddCommand("ad", AdCommand);
    Automation::AddCommand("service", ServiceCommand);
}

// Leaves the interactive setting and the installed system and commands alone, so no new Install is
// needed afterwards.
void ResetStandIns() {
    Ads::StandIn::Reset();
    Social::StandIn::Reset();
    // Drops callbacks not yet delivered, which would otherwise arrive in the next run.
    ServiceQueue::Clear();
    S().languageOverride.clear();
}

}  // namespace Services
}  // namespace engine
