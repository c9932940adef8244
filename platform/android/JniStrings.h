#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// Texts across JNI, through UTF-16: JNI's "UTF" calls speak modified UTF-8, which writes a
/// NUL as two bytes and a character outside the Basic Multilingual Plane as two three-byte
/// halves, so the game's plain UTF-8 never goes through them.
namespace jni_strings {

/// A new local Java string of a UTF-8 text; nullptr (logged, the JVM's error cleared) when
/// the JVM has no memory for it. The caller deletes the reference.
jstring toJava(JNIEnv* env, std::string_view utf8);
/// The UTF-8 text of a Java string; empty for null.
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace jni_strings
