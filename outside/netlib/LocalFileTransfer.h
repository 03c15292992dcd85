// Reading a local file for a URL the program built itself.
#pragma once

#include "Transfer.h"

#include <cstdint>
#include <memory>
#include <string>

std::unique_ptr<CNetTransfer> FILE_NewTransfer(uintptr_t id, const std::string& path, uint32_t maxBody);
