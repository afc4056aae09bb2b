// Drawing kinds of the picture generator: each kind draws one manifest line with Cairo. A kind lives in its
// own file under media/pictures/kinds/ and registers itself with RV_PICTURE_KIND; no list to edit.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "media/pictures/manifest.h"

// Draws the picture onto cr, a pic.width x pic.height ARGB surface cleared to transparent. Pixels left
// transparent become the colour key of a keyed picture (and black in an unkeyed one).
using SPictureDraw = void (*)(cairo_t* cr, const SPictureSpec& pic);

struct SPictureKind {
  const char* name;
  SPictureDraw draw;
  const char* summary;  // one line: what it draws and its parameters
};

struct SPictureKindRegistrar {
  SPictureKindRegistrar(const char* name, SPictureDraw draw, const char* summary);
};

#define RV_PICTURE_KIND_CAT2(a, b) a##b
#define RV_PICTURE_KIND_CAT(a, b) RV_PICTURE_KIND_CAT2(a, b)
// RV_PICTURE_KIND("button", DrawButtonPicture, "label=... style=plain|roll|...")
#define RV_PICTURE_KIND(name, draw, summary) \
  static const SPictureKindRegistrar RV_PICTURE_KIND_CAT(gPictureKind, __LINE__)(name, draw, summary)

const SPictureKind* FindPictureKind(const std::string& name);
std::vector<SPictureKind> AllPictureKinds();
