/*
 * Calls static Java methods through JNI and converts values both ways. `invoke` resolves the class
 * and method, turns each argument into a `jvalue`, chooses the JNI call by the result type and
 * copies the result into a C++ value. Nested `LocalFrame`s release the references made on the way.
 * Most JNI functions must not be called while an exception is pending, which explains where the
 * checks stand.
 */
#include "engine/java/Jni.h"

#include "engine/core/Log.h"

namespace engine::java::jni {

namespace {

// `currentEnv` uses this without a check, so `invoke` may only be called once `hasMachine` is
// true.
JavaVM* gMachine = nullptr;

/// Frees every local reference that was made during its life.
class LocalFrame {
public:
    // After a failed push `_pushed` stays false, so that `close` does not pop a frame that belongs
    // to the caller. `close` also resets it, which lets the destructor run after an early close
    // without popping twice.
    explicit LocalFrame(JNIEnv* env) : _env(env), _pushed(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { close(nullptr); }

    /// Ends the frame early, and passes one reference on to the frame round it.
    jobject close(jobject survivor) { return std::exchange(_pushed, false) ? _env->PopLocalFrame(survivor) : survivor; }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* _env;
    bool _pushed;
};

/// Whether there was one.
bool clearException(JNIEnv* env) {
    const bool thrown = env->ExceptionCheck();
    env->ExceptionClear();
    return thrown;
}

/// Texts cross as bytes: JNI's own conversions use a variant of UTF-8 that garbles whatever lies beyond U+FFFF.
jobject toJavaString(JNIEnv* env, const std::string& text) {
    LocalFrame frame(env);
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    // Without memory for the array there is nothing to fill, so the exception is cleared and the
    // text becomes null.
    if (clearException(env))
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));

    jclass type = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    jobject string = env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8"));
    // On success the string moves to the caller's frame, while the byte array and the other
    // references go.
    return clearException(env) ? nullptr : frame.close(string);
}

jobject toJavaMap(JNIEnv* env, const TextMap& pairs) {
    LocalFrame frame(env);
    jclass type = env->FindClass("java/util/HashMap");
    jobject map = env->NewObject(type, env->GetMethodID(type, "<init>", "(I)V"), static_cast<jint>(pairs.size()));
    if (clearException(env))
        return nullptr;

    jmethodID put = env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    for (const auto& [name, value] : pairs) {
        // Each pair leaves up to three references: the name, the value and whatever `put` returns.
        // Without a frame of its own for each pair, a large map would outgrow the 16 places
        // reserved above.
        const LocalFrame pairFrame(env);
        env->CallObjectMethod(map, put, toJavaString(env, name), toJavaString(env, value));
        // A pair that fails is given up, and the remaining ones still go in.
        clearException(env);
    }
    return frame.close(map);
}

// Fills the member of the `jvalue` union that matches the C++ type. Objects are local references,
// which live in the frame that `invoke` opened.
struct ToJava {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }
    jvalue operator()(const TextMap& pairs) const { return {.l = toJavaMap(env, pairs)}; }
};

/// The last letter of a signature tells the type of the result.
Value callStatic(JNIEnv* env, jclass type, jmethodID id, char resultCode, const jvalue* arguments) {
    switch (resultCode) {
    case 'V': env->CallStaticVoidMethodA(type, id, arguments); return {};
    case 'Z': return env->CallStaticBooleanMethodA(type, id, arguments) != JNI_FALSE;
    case 'I': return env->CallStaticIntMethodA(type, id, arguments);
    case 'F': return env->CallStaticFloatMethodA(type, id, arguments);
    // Object types end in a semicolon, as in "()Ljava/lang/String;", and their result is read as a
    // string.
    default:
        jobject string = env->CallStaticObjectMethodA(type, id, arguments);
        // `toText` makes JNI calls of its own, so it must not run with an exception pending. The
        // exception stays for `invoke` to clear and log.
        return env->ExceptionCheck() ? Value() : toText(env, static_cast<jstring>(string));
    }
}

/// Null on a thread that the machine does not know.
JNIEnv* currentEnv() {
    void* env = nullptr;
    gMachine->GetEnv(&env, kVersion);
    return static_cast<JNIEnv*>(env);
}

} // namespace

void setMachine(JavaVM* machine) {
    gMachine = machine;
}

bool hasMachine() {
    return gMachine != nullptr;
}

std::optional<Value> invoke(const Method& method, Arguments arguments) {
    JNIEnv* env = currentEnv();
    if (!env)
        return std::nullopt;

    // Holds the class, the converted arguments and a returned object until the result has been
    // copied into C++.
    const LocalFrame frame(env);
    jclass type = env->FindClass(method.className.c_str());
    // A failed `FindClass` already leaves an exception pending, so the method lookup is skipped.
    // The one check below then covers both failures.
    jmethodID id = type ? env->GetStaticMethodID(type, method.name.c_str(), method.signature.c_str()) : nullptr;
    if (clearException(env))
        return std::nullopt;

    std::vector<jvalue> converted;
    for (const Value& argument : arguments)
        converted.push_back(std::visit(ToJava{env}, argument));

    Value result = callStatic(env, type, id, method.signature.back(), converted.data());
    // `callStatic` may have returned a meaningless value if the method threw, so the value counts
    // only when no exception was pending.
    if (!clearException(env))
        return result;
    log("Java: an exception ended " + method.className + "." + method.name);
    // An empty `Value` and not `std::nullopt`, which the caller would take for a method that
    // cannot be found.
    return Value();
}

std::string toText(JNIEnv* env, jstring string) {
    if (!string)
        return {};
    const LocalFrame frame(env);
    // Has Java encode the string as UTF-8 bytes, the reverse of `toJavaString`, so characters
    // beyond U+FFFF survive.
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, env->NewStringUTF("UTF-8")));
    if (clearException(env))
        return {};

    const jsize length = env->GetArrayLength(bytes);
    std::string text(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

} // namespace engine::java::jni
