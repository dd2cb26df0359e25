// What a Java virtual machine finds in the shared library. Each function does its work at once, so the Java side
// must call it on the game thread.

#include "engine/audio/Audio.h"
#include "engine/java/Jni.h"
#include "publisher_kit/platform/MoPubAndroidWrapper.h"
#include "publisher_kit/platform/PlatformImplementation.h"
#include "toolkit/core/BRVExtPlatformAndroid.h"

using brv::BRVExtPlatformAndroid;
using engine::java::jni::toText;

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    engine::java::jni::setMachine(machine);
    return engine::java::jni::kVersion;
}

/// Comes before the game starts. Our sound needs nothing from the activity's context.
JNIEXPORT void JNICALL Java_com_vantorra_tarno_GameActivity_initCricket(JNIEnv*, jclass, jobject /*context*/) {
    engine::audio::start();
}

JNIEXPORT void JNICALL Java_com_vantorra_tarno_GameActivity_on_1ad_1event_1interstitial(JNIEnv*, jclass, jint code) {
    BRVExtPlatformAndroid::on_ad_event_interstitial(code);
}

JNIEXPORT void JNICALL Java_com_vantorra_tarno_GameActivity_on_1ad_1event_1video(JNIEnv*, jclass, jint code) {
    BRVExtPlatformAndroid::on_ad_event_video(code);
}

JNIEXPORT void JNICALL Java_com_vantorra_tarno_GameActivity_on_1share_1event(JNIEnv*, jclass, jint code) {
    BRVExtPlatformAndroid::on_share_event(code);
}

JNIEXPORT void JNICALL Java_com_orvix_PlatformImplementation_execScheduled(JNIEnv* env, jclass, jstring name) {
    OrvixInternal::PlatformImplementation::execScheduled(toText(env, name));
}

JNIEXPORT void JNICALL Java_com_orvix_MoPubPlugin_emitEvent(JNIEnv* env, jclass, jstring name, jstring first,
                                                            jstring second, jstring third) {
    OrvixInternal::MoPubAndroidWrapper::emitEvent(toText(env, name), toText(env, first), toText(env, second),
                                                  toText(env, third));
}

} // extern "C"
