// The gateway text of the component: host, ':', port, ':', port. Pure
// computation.
#ifndef XECURE_GATEWAY_H
#define XECURE_GATEWAY_H

#include <string>

bool Xecure_IsGatewayText(const std::wstring& gateway);

#endif
