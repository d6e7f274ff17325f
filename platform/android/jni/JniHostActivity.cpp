/*
 * Calls void methods and reads static string fields on the Android activity through JNI, and
 * passes messages from Java to the queue. Both outgoing operations take the same path: get the
 * environment, open a local frame, fetch the activity and its class, look the member up by name
 * and signature, then use it. Java exceptions are checked after each lookup and use, because few
 * JNI functions may be called while one is pending. Outgoing failures leave as C++ exceptions,
 * while the incoming call answers false.
 */
#include "platform/android/jni/JniHostActivity.h"

#include <SDL.h>
#include <jni.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/android/HostMessages.h"
#include "platform/android/TextEncoding.h"

namespace fig {

namespace {

constexpr size_t MaxJavaParameters = 255;

// Every local reference made while it lives is released when it ends.
class LocalFrame {
public:
    // A failed push leaves an OutOfMemoryError pending, which is cleared before throwing. The
    // destructor does not run for an object whose constructor threw, so no frame is popped that
    // was never pushed.
    LocalFrame(JNIEnv* env, size_t capacity) : m_env(env) {
        if (env->PushLocalFrame(jint(capacity)) != 0) {
            env->ExceptionClear();
            throw std::runtime_error("no room for JNI local references");
        }
    }
    // Passing null carries no reference out of the frame, so results must be copied into C++
    // values before it ends.
    ~LocalFrame() { m_env->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* m_env;
};

// A JNI environment belongs to one thread, so it is asked for on each call and not kept.
JNIEnv* Environment() {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (!env) throw std::runtime_error("no JNI environment for this thread");
    return env;
}

// Turns a pending Java exception (written to the device log, then cleared) into a C++ one.
void ThrowIfJavaThrew(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    env->ExceptionClear();
    throw std::runtime_error(what + " raised a Java exception");
}

// The result is a local reference. Both callers open a LocalFrame first, which releases it.
jobject Activity(JNIEnv* env) {
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    ThrowIfJavaThrew(env, "SDL_AndroidGetActivity");
    if (!activity) throw std::runtime_error("SDL has no activity");
    return activity;
}

jstring NewJavaString(JNIEnv* env, std::string_view text) {
    // NewStringUTF expects Java's modified UTF-8, which differs for U+0000 and for code points
    // above U+FFFF. Going through UTF-16 keeps both intact.
    const std::u16string utf16 = Utf16FromUtf8(text);
    jstring string = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), jsize(utf16.size()));
    ThrowIfJavaThrew(env, "NewString");
    return string;
}

// A null string reads as empty.
std::string FromJavaString(JNIEnv* env, jstring string) {
    if (!string) return {};
    std::u16string utf16(size_t(env->GetStringLength(string)), u'\0');
    env->GetStringRegion(string, 0, jsize(utf16.size()), reinterpret_cast<jchar*>(utf16.data()));
    ThrowIfJavaThrew(env, "GetStringRegion");
    return Utf8FromUtf16(utf16);
}

// Two parameters give "(Ljava/lang/String;Ljava/lang/String;)V".
std::string VoidMethodSignature(size_t stringParameters) {
    std::string signature = "(";
    for (size_t i = 0; i < stringParameters; ++i)
        signature += "Ljava/lang/String;";
    return signature + ")V";
}

} // namespace

bool JniHostActivity::IsAvailable() const {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (!env) return false;
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    // Here a failure is an answer and not an error, so an exception left by the lookup is dropped
    // without being reported.
    env->ExceptionClear();
    if (!activity) return false;
    // No LocalFrame is open here, so the reference is released by hand; otherwise repeated queries
    // could pile up references until control returns to Java.
    env->DeleteLocalRef(activity);
    return true;
}

// Method and field names are Java identifiers (checked by HostActivity), so they are valid JNI
// names as they stand.
void JniHostActivity::Invoke(std::string_view method, const std::vector<std::string>& args) {
    if (args.size() > MaxJavaParameters) throw std::invalid_argument("too many arguments for a Java method");
    JNIEnv* env = Environment();
    // Room for one string per argument, the activity, its class and two to spare.
    LocalFrame frame(env, args.size() + 4);
    jobject activity = Activity(env);
    jclass type = env->GetObjectClass(activity);
    const std::string name(method);
    jmethodID id = env->GetMethodID(type, name.c_str(), VoidMethodSignature(args.size()).c_str());
    // This must come before the call: a failed lookup gives a null id, which must not be passed
    // on.
    ThrowIfJavaThrew(env, "looking up " + name);
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i)
        values[i].l = NewJavaString(env, args[i]);
    env->CallVoidMethodA(activity, id, values.data());
    ThrowIfJavaThrew(env, name);
}

std::string JniHostActivity::ReadStaticString(std::string_view field) {
    JNIEnv* env = Environment();
    LocalFrame frame(env, 4);
    jobject activity = Activity(env);
    jclass type = env->GetObjectClass(activity);
    const std::string name(field);
    jfieldID id = env->GetStaticFieldID(type, name.c_str(), "Ljava/lang/String;");
    ThrowIfJavaThrew(env, "looking up " + name);
    auto value = static_cast<jstring>(env->GetStaticObjectField(type, id));
    ThrowIfJavaThrew(env, name);
    // Tested here because FromJavaString would turn null into an empty string, and the caller
    // could not tell the two apart.
    if (!value) throw std::runtime_error("the field is null");
    return FromJavaString(env, value);
}

HostActivity& detail::PlatformHostActivity() {
    static JniHostActivity host;
    return host;
}

} // namespace fig

// Called by the activity from any thread. Nothing is logged here (the log belongs to the main
// thread); the message is checked when it is delivered.
extern "C" JNIEXPORT jboolean JNICALL Java_org_figurine_app_FigurineActivity_sendMessage(JNIEnv* env, jclass,
                                                                                         jstring object,
                                                                                         jstring operation,
                                                                                         jstring argument) {
    try {
        // Null strings are queued as empty ones, so a null object or operation name is refused at
        // delivery and not here.
        return fig::HostMessages::Post({fig::FromJavaString(env, object), fig::FromJavaString(env, operation),
                                        fig::FromJavaString(env, argument)})
                   ? JNI_TRUE
                   : JNI_FALSE;
    } catch (...) { // no C++ exception may cross into Java
        // Java gets the same false for a failed conversion as for a full queue.
        return JNI_FALSE;
    }
}
