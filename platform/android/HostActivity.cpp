/*
 * Puts a guard around a host's virtual calls: the name and the host's availability are checked
 * first, and whatever the host throws is caught, logged and turned into false or nullopt. Current
 * picks the host that SetCurrent installed, or else the platform's own. The installed pointer is
 * neither owned nor locked.
 */
#include "platform/android/HostActivity.h"

#include <exception>

#include "platform/android/TextEncoding.h"
#include "platform/core/Log.h"

namespace fig {

namespace {

HostActivity* s_current = nullptr;

// "$a" and "_1" pass; "1a", "a.b" and an empty name fail. Comparing ranges by hand keeps the
// answer independent of the locale.
bool IsJavaIdentifier(std::string_view name) {
    if (name.empty() || (name.front() >= '0' && name.front() <= '9')) return false;
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '$') return false;
    }
    return true;
}

// Whether the host can be asked about `name` at all; logs why not. `what` is "call" or "field".
bool CheckReachable(const HostActivity& host, std::string_view what, std::string_view name) {
    // The name is tested first; past this point it is plain ASCII, so the later messages print it
    // without quoting.
    if (!IsJavaIdentifier(name)) {
        Log::Error("Host activity {0} {1} refused: not a Java identifier", what, QuotedForLog(name));
        return false;
    }
    if (!host.IsAvailable()) {
        Log::Error("Host activity {0} {1} failed: no host activity is available", what, name);
        return false;
    }
    return true;
}

// Logs the exception being handled as the failure of the call or field.
void LogFailure(std::string_view what, std::string_view name) {
    try {
        // Rethrows the exception in flight, so this function may only be called from inside a
        // catch block; elsewhere a bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        Log::Error("Host activity {0} {1} failed: {2}", what, name, e.what());
    } catch (...) {
        Log::Error("Host activity {0} {1} failed: unknown error", what, name);
    }
}

} // namespace

bool HostActivity::CallMethod(std::string_view method, const std::vector<std::string>& args) {
    if (!CheckReachable(*this, "call", method)) return false;
    try {
        Invoke(method, args);
        return true;
    } catch (...) {
        LogFailure("call", method);
        return false;
    }
}

std::optional<std::string> HostActivity::GetStaticString(std::string_view field) {
    if (!CheckReachable(*this, "field", field)) return std::nullopt;
    try {
        return ReadStaticString(field);
    } catch (...) {
        LogFailure("field", field);
        return std::nullopt;
    }
}

HostActivity& HostActivity::Current() {
    // The platform's host is asked for only while no other is installed.
    return s_current ? *s_current : detail::PlatformHostActivity();
}

void HostActivity::SetCurrent(HostActivity* host) {
    s_current = host;
}

} // namespace fig
