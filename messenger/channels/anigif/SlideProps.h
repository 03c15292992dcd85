// What a slide of a banner list says about itself: colours, how long it
// stays, its cached picture and its menu text.
#pragma once

#include <windows.h>

#include "rdf.h"

#include <string>

const COLORREF kSlideDefaultNewsBack = 0xB56D05;

// The slide's property, else the list's, read as "(r,g,b)".
COLORREF Banner_GetColorProperty(RDF_Resource slide, RDF_Resource list, const char* name, COLORREF fallback);
// In ms: "Duration" seconds held to 30000; 10 s for a weather slide
// without one; 0 for no timer.
int Banner_GetSlideDuration(RDF_Resource slide);
// The cache file of the slide's "imgname"; false when the name is not a
// plain file name (a name from the server never leaves the cache folder).
bool Banner_GetCachePath(RDF_Resource slide, std::string* path);
// The ini's entry for the name holds the slide's "CreatedDate" and the
// file is there and not empty.
bool Banner_IsCached(RDF_Resource slide);
void Banner_RecordCacheEntry(RDF_Resource slide);
// The text of the slide in menus and as window text; the fallback when it
// has none.
std::string Banner_SlideText(RDF_Resource slide, const char* fallback);
// Where the k-th of n merged slides goes in a show of c slides.
int Banner_MergePosition(int k, int n, int c);
// A property that is there and not empty.
bool Banner_HasText(RDF_Resource slide, const char* name);
