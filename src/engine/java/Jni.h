#pragma once

#include "engine/java/Java.h"

#include <jni.h>

#include <optional>

/// The way to a real virtual machine.
namespace engine::java::jni {

constexpr jint kVersion = JNI_VERSION_1_6;

/// From now on all Java calls go to this machine.
void setMachine(JavaVM* machine);
bool hasMachine();

/// Nothing when the method cannot be resolved. Leaves no local reference and no exception behind.
std::optional<Value> invoke(const Method& method, Arguments arguments);

/// In standard UTF-8; null gives the empty text.
std::string toText(JNIEnv* env, jstring string);

} // namespace engine::java::jni
