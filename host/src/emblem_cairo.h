// The game's emblem, drawn with cairo: a compass rose on a sea-blue disc inside a
// parchment ring. The window's icon and the desktop's icon files.
#pragma once

#include <cairo.h>

// Paints the emblem into the square from (0, 0) to (size, size) of any surface.
void paintEmblem(cairo_t* cr, double size);
// A new square ARGB surface of the given size; the caller destroys it.
cairo_surface_t* drawEmblem(int size);
