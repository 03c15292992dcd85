// The recent login ids: five slots read from section RecentQPNs of the
// program ini, and the section written again after a login.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

const int kRecentIdSlots = 5;
const size_t kRecentIdSize = 1024;

struct RecentIds {
    char Slots[kRecentIdSlots][kRecentIdSize];
};

// Fills the slots with the section's values in file order; empty slots stay
// "". Returns the number filled.
int Login_ReadRecentIds(RecentIds* ids);

// The key numbers and ids the section holds after a login with the id:
// (0, id) first, then each of the first four slots that is not empty and
// differs from the id, under its slot number plus 1.
std::vector<std::pair<int, std::string>> Login_NextRecentIds(const char* loginId, const RecentIds* ids);

// Replaces the section with Login_NextRecentIds. 1 when written.
int Login_WriteRecentIds(const char* loginId, const RecentIds* ids);
