#pragma once

#include <string>

#include <cairo.h>

#include "tools/assetgen/Draw.h"

// Buttons, icons, labels and popup panels: the game's interface pieces, with every text
// drawn in (the game draws no text at run time).
namespace assetgen::art {

/// The icons drawn on round buttons.
enum class Icon {
    Close,
    Pause,
    Map,
    Home,
    Share,
    Sound,
    SoundOff,
    Music,
    MusicOff,
    Retry,
    Play,
    Next,
    Star,
    Trophy,
    MoreGames,
    Shop,
    Spin,
    Gift,
    Plus,
};

/// The label style of buttons: white letters with a dark outline in the button's shade.
TextStyle buttonText(double size, Rgb button);
/// The style of popup titles: warm gold letters with an ink outline.
TextStyle titleText(double size);
/// The style of small captions: white letters with an ink outline.
TextStyle captionText(double size);

/// A w × h pill button in `colour` with `text` on it (the text may be empty).
void textButton(cairo_t* cr, int w, int h, const std::string& text, Rgb colour);
/// A round button of `size` in `colour` with an icon; `caption` (may be empty) is set on a
/// small ribbon under it.
void iconButton(cairo_t* cr, int size, Icon icon, Rgb colour, const std::string& caption = "");
/// The icon alone, white with an ink outline, centred on (cx, cy), `size` across.
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size);
/// A label picture: `text` centred in w × h in the style.
void textLabel(cairo_t* cr, int w, int h, const std::string& text, const TextStyle& style);

/// A popup panel filling w × h: a sunny frame with a cream inside.
void popupPanel(cairo_t* cr, int w, int h);
/// A title ribbon filling w × h with its text.
void titleRibbon(cairo_t* cr, int w, int h, const std::string& text);
/// A small dark translucent plate filling w × h (for HUD panels).
void hudPlate(cairo_t* cr, int w, int h);

/// The peas currency icon (a pea pod), centred on (cx, cy), `size` across.
void peaIcon(cairo_t* cr, double cx, double cy, double size);
/// The claw icon of the lives counter, centred on (cx, cy), `size` across.
void clawIcon(cairo_t* cr, double cx, double cy, double size);
/// A big gold star (or its empty grey slot) centred on (cx, cy).
void bigStar(cairo_t* cr, double cx, double cy, double radius, bool gold);

}  // namespace assetgen::art
