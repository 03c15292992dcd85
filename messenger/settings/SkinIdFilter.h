// Which resources a skin document may define. A skin comes from outside (a
// downloaded package), so it must not plant menus, commands or upgrade lists
// in the shared store. Pure computation.
#pragma once

// 1 when a skin document read under baseUrl may hold assertions about the
// resource id: the skin's own ids ("SKIN:", "BITMAP:", "ICON:"), ids under
// the document's base URL, and the made-up ids (digits only) that the reader
// gives unnamed nodes, which nothing else can name.
int Skin_IsOwnResourceId(const char* id, const char* baseUrl);
