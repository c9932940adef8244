#pragma once

#include <string>

#include <cairo.h>

// Reward pictures: the lucky wheel's eight prizes, the daily rewards, the shop's pea packs.
namespace assetgen::art {

/// What a reward picture shows.
enum class Prize { Peas, Hammer, Paint, Aiming, Bomb };

/// A prize picture of `size` square: the prize's icon and its count ("×5", "+50").
void prizePicture(cairo_t* cr, int size, Prize prize, const std::string& count);
/// The lucky wheel (560 × 560): eight segments around a hub, a rim with lamps.
void luckyWheel(cairo_t* cr);
/// The wheel's pointer (90 × 120), pointing down.
void wheelPointer(cairo_t* cr);
/// A pile of peas for shop pack 1 … 5 (110 × 90), growing with the pack.
void peaPile(cairo_t* cr, int pack);
/// A day card of the daily reward (w × h), open or collected (a green tick stamp).
void dayCard(cairo_t* cr, int w, int h, bool collected, bool bigDay);
/// A round green badge of radius r with a white tick, centred on (cx, cy).
void tickBadge(cairo_t* cr, double cx, double cy, double r);

}  // namespace assetgen::art
