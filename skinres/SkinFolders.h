// The default skin folder (its skin.ico gives the application icons).
#ifndef SKINRES_SKINFOLDERS_H
#define SKINRES_SKINFOLDERS_H

const char* GetDefSkinDir(void);

#endif
