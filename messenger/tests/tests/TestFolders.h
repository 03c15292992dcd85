// Folders the tests make under the temp folder and remove again.
#pragma once

#include <string>

// "<temp folder><name>", without a trailing backslash.
std::string Test_TempFolder(const std::string& name);
// Removes the folder with everything in it; files still in use stay.
void Test_RemoveTree(const std::string& folder);
