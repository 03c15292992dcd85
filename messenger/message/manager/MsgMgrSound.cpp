#include "MsgMgrSound.h"

#include "OptionStore.h"

#include <windows.h>
#include <mmsystem.h>

std::string MsgMgr_ArrivalSoundFile(bool mail)
{
    char file[MAX_PATH] = "";
    if (mail && Opt_GetSoundRecvMail() == 1)
        Opt_GetSoundFileRecvMail(file, sizeof file);
    else if (!mail && Opt_GetSoundRecvMSG() == 1)
        Opt_GetSoundFileRecvMSG(file, sizeof file);
    return file;
}

void MsgMgr_PlayArrivalSound(bool mail)
{
    const std::string file = MsgMgr_ArrivalSoundFile(mail);
    if (file.empty())
        return;
    PlaySoundA(nullptr, nullptr, 0);
    PlaySoundA(file.c_str(), nullptr, SND_ASYNC | SND_NODEFAULT | SND_FILENAME);
}
