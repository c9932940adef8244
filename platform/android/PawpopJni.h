#pragma once

#include <jni.h>

class AndroidHost;

/// The JNI front end's own pieces, for the test program's helper library, which runs them
/// in the same process.
namespace pawpop_jni {

/// The host the native methods drive (one per process).
AndroidHost& host();
/// What the native method `message(String)` does: the reply is queued for the next frame.
void messageFromJava(JNIEnv* env, jstring json);

}  // namespace pawpop_jni
