// A plain Winsock client for the tests: sends one request to the stand-in
// and steps the stand-in on the same thread until the reply is whole.
#pragma once

#include <string>
#include <vector>

struct CHttpReply {
    int Status = 0;
    std::string Head;
    std::string Body;
};

// 1 with the reply; 0 when the exchange failed or took longer than 10 s.
int HttpTest_Send(int port, const std::string& method, const std::string& target,
                  const std::vector<std::string>& headerLines, const std::string& body, CHttpReply* reply);
