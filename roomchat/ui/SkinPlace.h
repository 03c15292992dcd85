// Where a skin item of a room or waiting-room window lands: the area an
// item applies to and its rectangle inside it. Pure computation.
#pragma once

struct SkinBox {
    int Left, Top, Right, Bottom;
};

// The area of an item with this apply value in a room window whose client
// box is given; splitLeft is the whiteboard width (0 when hidden), splitRight
// the right edge of the chat area (0 in a one-to-one room). False when the
// item is skipped. Control 52001 (the left size bar) reaches 6 px into the
// chat area.
bool SkinPlace_Area(const SkinBox& client, int apply, int controlId, int splitLeft, int splitRight,
                    SkinBox* area);

// The rectangle of an item with four position types and values inside an
// area. lineItem: the fourth type counts as relative when it is -3 (lines)
// instead of -4. False (and the box -1, -1, 0, 0) for an empty area.
bool SkinPlace_Rect(const SkinBox& area, const int types[4], const int positions[4], bool lineItem,
                    SkinBox* out);

// True when a services text selects the item: it holds the service id, or
// "SM" in simple mode.
bool SkinPlace_Applies(const char* services, const char* serviceId, bool simpleMode);
