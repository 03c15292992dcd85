// The local system messages that tell the user a buddy fetched (or failed to
// fetch) an offered file. They reach the message manager like a received
// message.
#pragma once

// By the sender's user number.
void HttpSvr_NotifyFileServed(const char* path, int senderNumber, int served);
// By the sender's id.
void HttpSvr_NotifyFileServedById(const char* path, const char* senderId, int served);
