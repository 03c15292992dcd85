// The protocol words of the own status, as the presence server and peers
// read them. One table for every place that sends them. Pure computation.
#pragma once

// Own status index 0 offline to 5 waiting into "Offline", "Online",
// "Busy", "Sad", "Absent", "Waiting"; null outside.
const char* Presence_StatusName(int ownStatus);
