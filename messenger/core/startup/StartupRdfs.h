// The fixed RDF documents the program loads before anything shows.
#pragma once

void Main_LoadStartupRdfs(void);
