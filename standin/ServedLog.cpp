#include "ServedLog.h"

#include <cstdio>

namespace {

// A decoded path may hold any byte; none of them may start a line of its own.
std::string Printable(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return out;
}

}  // namespace

std::string ServedLog_Line(const std::string& method, const std::string& path, int status, const std::string& user)
{
    return method + " " + Printable(path) + " " + std::to_string(status) + " " + (user.empty() ? "-" : user) + "\n";
}

void ServedLog_Append(const std::string& path, const std::string& line)
{
    if (path.empty())
        return;
    // Opened per line so that a reader sees each request as soon as it is
    // served, even while the stand-in keeps running.
    FILE* file = fopen(path.c_str(), "ab");
    if (file == nullptr)
        return;
    fwrite(line.data(), 1, line.size(), file);
    fclose(file);
}
