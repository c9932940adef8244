/*
 * Converts texts between the game's UTF-8 and Java strings by way of a UTF-16 buffer, with lengths
 * passed explicitly so that a NUL does not end a text.
 */
#include "JniStrings.h"

#include "Utf16.h"
#include "engine/core/Log.h"

namespace jni_strings {

jstring toJava(JNIEnv* env, std::string_view utf8) {
    const std::u16string units = utf16::fromUtf8(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    jstring text =
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (!text) {
        env->ExceptionClear();
        engine::log("PawpopJni: no memory for a Java string of %zu characters", units.size());
    }
    return text;
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    // The region is copied into our own buffer, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf16::toUtf8(units);
}

}  // namespace jni_strings
