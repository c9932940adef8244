#pragma once

namespace engine {
class Node;
}

/// The sound and music switches of the title and the pause popup. Each switch is an "on" and
/// an "off" picture at one place, the "off" one greyed; one of them shows. Flipping a switch
/// stores it ("SoundOn", "MusicOn") and pauses the tune or plays the current scene's.
class SoundSwitches {
public:
    /// Takes the pictures (any may be missing), greys the "off" ones and shows the switches
    /// as stored (a switch never written shows on).
    void init(engine::Node* soundOnPicture, engine::Node* soundOffPicture, engine::Node* musicOnPicture,
              engine::Node* musicOffPicture);
    /// Flips the sound switch, its picture and "SoundOn".
    void flipSound();
    /// Flips the music switch, its picture and "MusicOn", pausing the tune or playing it.
    void flipMusic();

    bool isSoundOn() const { return soundOn; }
    bool isMusicOn() const { return musicOn; }

private:
    static void show(engine::Node* onPicture, engine::Node* offPicture, bool on);

    engine::Node* soundOnPicture = nullptr;  // nodes of the owner's layout; the scene graph owns them
    engine::Node* soundOffPicture = nullptr;
    engine::Node* musicOnPicture = nullptr;
    engine::Node* musicOffPicture = nullptr;
    bool soundOn = true;
    bool musicOn = true;
};
