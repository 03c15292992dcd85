// Opens a room hosted by this member with the sample skin, says a line with
// an emoticon through the input line and saves the window's picture as
// room.png in the folder given (else beside the program).
#include "SampleRoomOwner.h"

#include "ChatApi.h"
#include "WindowShot.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string out = Shot_OutputFolder(argc, argv) + "\\room.png";
    Shot_UseOwnDesktop("quillroom");
    CSampleRoomOwner owner;
    // The '&' must show as typed, not underline the next letter.
    HWND room = owner.OpenRoom("\xBE\xD9\xB8\xAE\xBD\xBA\xC0\xC7 \xB9\xE6 & Co");
    if (!room) {
        fprintf(stderr, "room_shot: the room did not open\n");
        return 1;
    }
    Shot_Pump(800);
    owner.Say(room, "\xBE\xC8\xB3\xE7\xC7\xCF\xBC\xBC\xBF\xE4 <smile> \xB9\xDD\xB0\xA1\xBF\xF6\xBF\xE4");
    owner.Say(room, "\xBF\xC0\xB4\xC3 \xB3\xAF\xBE\xBE\xB0\xA1 \xC1\xC1\xB3\xD7\xBF\xE4 <cry> \xB3\xF3\xB4\xE3\xC0\xCC\xBF\xA1\xBF\xE4 http://example.com/");
    Shot_Pump(1200);
    const bool saved = Shot_SaveWindow(room, out);
    Chat_DestroyAllRoom(1);
    Shot_Pump(300);
    return saved ? 0 : 1;
}
