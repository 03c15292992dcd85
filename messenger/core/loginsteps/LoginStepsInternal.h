// The steps of the login step machine and the parts of it that live in
// files of their own.
#ifndef LOGIN_STEPS_INTERNAL_H
#define LOGIN_STEPS_INTERNAL_H

#include "rdf.h"

enum {
    kStepBuddyList = 40051,
    kStepStockGroups = 40505,
    kStepChannels = 40123,
    kStepChannelReply = 40143,
    kStepStatusList = 40174,
    kStepServerMessages = 40124,
    kStepServerMessageReply = 40125,
    kStepFinish = 40145,
    kStepOwnProfile = 40366,
    kStepOwnProfileReply = 40348,
    kStepWebMailReply = 40472
};

// WM_PRESENCECOMMAND steps posted from here.
enum {
    kPresenceAskBuddies = 40178,
    kPresenceUploadOwn = 40381,
    kPresenceTellWatchers = 40558
};

// The main window's control that shows the own id or nickname.
const int kShowIdControl = 40427;
// WM_COMMAND that brings the reply of a buddy-list upload.
const unsigned kCmdBuddyListUploaded = 3025;
// Logout mode at the end of a Windows session.
const int kLogoutModeSessionEnd = 5;

// Step 40145.
void Login_FinishSteps(void);
// Step 40348: the own profile reply (null: nothing).
void Login_MergeOwnProfile(RDF_Resource reply);
// Step 40472: the mail-check reply (null: nothing).
void Login_KeepWebMailBox(RDF_Resource reply);

#endif
