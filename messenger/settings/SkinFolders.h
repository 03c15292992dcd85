// The skin folder and the default-skin (branding) folder. Each is resolved
// once per program folder and kept, an empty result included.
#pragma once

// "" when no skin is set: then no skin file is read at all.
const char* Skin_GetSkinDir(void);
const char* Skin_GetBrandDir(void);
