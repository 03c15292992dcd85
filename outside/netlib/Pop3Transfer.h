// The POP3 mailbox check: one Winsock connection driven by WSAAsyncSelect
// messages on the service window.
#pragma once

#include "Transfer.h"
#include "UrlParts.h"

#include <memory>

std::unique_ptr<CNetTransfer> POP3_NewTransfer(const CUrlParts& parts, uint32_t maxBody);
