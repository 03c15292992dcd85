// The sound of arriving messages: the mail sound for a batch with a mail
// notice, else the message sound, each when its option is on.
#pragma once

#include <string>

// The file that plays, "" for none.
std::string MsgMgr_ArrivalSoundFile(bool mail);
// Stops any sound playing and plays the file, without the system's
// default sound in its place.
void MsgMgr_PlayArrivalSound(bool mail);
