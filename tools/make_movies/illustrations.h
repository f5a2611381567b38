// The animated pictures of the lesson movies.
#pragma once

#include "canvas.h"
#include "catalogue.h"

// Every picture fills the box (0, 0) - (kPictureWidth, kPictureHeight).
constexpr double kPictureWidth = 480;
constexpr double kPictureHeight = 280;

// Draws the picture at moment t of its loop, 0 <= t < 1. Each picture is a
// periodic function of t, so the last frame leads smoothly into the first.
void drawPicture(Canvas& c, Picture picture, double t);
