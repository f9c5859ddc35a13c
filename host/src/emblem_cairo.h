// The game's emblem, drawn with cairo: a compass rose on a sea-blue disc inside a
// parchment ring. Used as the window icon.
#pragma once

#include <cairo.h>

// A new square ARGB surface of the given size; the caller destroys it.
cairo_surface_t* drawEmblem(int size);
