// A buddy's message body taken into the store and handed to the message
// manager.
#pragma once

#include <stddef.h>

// The body's child elements, wrapped as a result list, read in the peer
// mode of the RDF reader under "http://<client address>/Message" and sent
// to the message manager. Only when every element's "Fromid" names the
// sender (a user id; empty means nobody could be vouched for) is anything
// stored. Returns the reply kind: 5 taken, 8 a sender that is not the
// asker, 0 a body the reader refuses or no manager to take it.
int HttpSvr_TakeMessage(const char* clientAddress, const char* body, size_t length, const char* senderId);
