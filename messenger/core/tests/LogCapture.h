// Collects what modules write to the log sink during one test.
#pragma once

#include "LogSink.h"

#include <string>

class CLogCapture {
public:
    CLogCapture()
    {
        Text().clear();
        LogSink_Set(Append);
    }
    ~CLogCapture() { LogSink_Set(nullptr); }
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;

    const std::string& GetText() const { return Text(); }
    void Clear() { Text().clear(); }

private:
    static std::string& Text()
    {
        static std::string text;
        return text;
    }
    static void Append(const char* text) { Text() += text; }
};
