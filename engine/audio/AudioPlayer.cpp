/*
 * Routes callers to the installed player, falling back to one shared silent player so get always
 * has a target.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/backends/null/NullAudioPlayer.h"

namespace engine {
namespace {
AudioPlayer* installed = nullptr;
}  // namespace

AudioPlayer& AudioPlayer::get() {
    static NullAudioPlayer silent;
    return installed ? *installed : silent;
}

void AudioPlayer::install(AudioPlayer* player) {
    installed = player;
}

}  // namespace engine
