#include "BoardWire.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {

void Add(CPPCPParser* message, const char* key, const std::string& value)
{
    message->AddValue(key, value.c_str(), static_cast<int>(value.size()));
}

void Add(CPPCPParser* message, const char* key, int value)
{
    message->AddValue(key, value);
}

// A decimal number, optionally negative, ended by the given character.
bool ReadNumber(const char** at, char end, int* value)
{
    const char* start = *at;
    if (*start != '-' && (*start < '0' || *start > '9'))
        return false;
    errno = 0;
    char* stop = nullptr;
    const long number = strtol(start, &stop, 10);
    if (errno || stop == start || *stop != end || number < -WB_MAX_COORD || number > WB_MAX_COORD)
        return false;
    *value = static_cast<int>(number);
    *at = stop + 1;
    return true;
}

int Round(long long numerator, long long denominator)
{
    if (denominator == 0)
        return 0;
    const long long half = denominator / 2;
    return static_cast<int>(numerator >= 0 ? (numerator + half) / denominator : (numerator - half) / denominator);
}

std::unique_ptr<CPPCPParser> Work(const ServerRoomValues& room, const char* work)
{
    std::unique_ptr<CPPCPParser> message = SRM_RoomMessage("wbmsg", room);
    if (message)
        Add(message.get(), "wbwork", work);
    return message;
}

// The kind's keys, then the points and the continuation flag.
void AddBody(CPPCPParser* message, const WbObject& object, const WbChunk& chunk, int verticalDpi)
{
    switch (object.Kind) {
    case WB_TEXT: {
        const int style = (object.Font.Weight == 700 ? 1 : 0) | (object.Font.Italic ? 2 : 0) |
                          (object.Font.Underline ? 4 : 0) | (object.Font.StrikeOut ? 8 : 0);
        Add(message, "wbtext", object.Text);
        Add(message, "wbfname", object.Font.Face);
        Add(message, "wbfsize", WBW_FontPoints(object.Font.Height, verticalDpi));
        Add(message, "wbstyle", style);
        Add(message, "wbcolor", static_cast<int>(object.Color));
        break;
    }
    case WB_ELLIPSE:
    case WB_RECT:
    case WB_POLYGON:
        Add(message, "wbthick", object.Thick);
        Add(message, "wbstyle", object.Style);
        Add(message, "wbcolor", static_cast<int>(object.Color));
        Add(message, "wbfillcolor", static_cast<int>(object.Fill));
        break;
    default:
        Add(message, "wbthick", object.Thick);
        Add(message, "wbcolor", static_cast<int>(object.Color));
        break;
    }
    const size_t first = chunk.First < object.Points.size() ? chunk.First : object.Points.size();
    const size_t count = std::min(chunk.Count, object.Points.size() - first);
    Add(message, "wbpoints", WBW_FormatPoints(object.Points.data() + first, count));
    Add(message, "wbcontinue", chunk.More ? 1 : 0);
}

}  // namespace

std::string WBW_FormatPoints(const WbPoint* points, size_t count)
{
    std::string text = std::to_string(count) + "#";
    for (size_t i = 0; i < count; ++i)
        text += std::to_string(points[i].X) + "," + std::to_string(points[i].Y) + ";";
    return text;
}

bool WBW_ParsePoints(const std::string& text, std::vector<WbPoint>* points)
{
    points->clear();
    const char* at = text.c_str();
    int count = 0;
    if (!ReadNumber(&at, '#', &count) || count < 0 || count > WB_MAX_POINTS)
        return false;
    points->reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        WbPoint point;
        if (!ReadNumber(&at, ',', &point.X) || !ReadNumber(&at, ';', &point.Y)) {
            points->clear();
            return false;
        }
        points->push_back(point);
    }
    if (*at != '\0') {
        points->clear();
        return false;
    }
    return true;
}

std::vector<WbChunk> WBW_StrokeChunks(size_t count)
{
    std::vector<WbChunk> chunks;
    for (size_t first = 0; first < count; first += WB_CHUNK) {
        WbChunk chunk;
        chunk.First = first;
        chunk.Count = std::min<size_t>(WB_CHUNK, count - first);
        chunk.More = first + chunk.Count < count;
        chunks.push_back(chunk);
    }
    return chunks;
}

bool WBW_DrawingChunk(size_t count, bool released, WbChunk* chunk)
{
    if (count == 0)
        return false;
    const bool full = count % WB_CHUNK == 0;
    // A full chunk went while drawing; the release has nothing left to send.
    if (released == full)
        return false;
    chunk->First = ((count - 1) / WB_CHUNK) * WB_CHUNK;
    chunk->Count = count - chunk->First;
    chunk->More = !released;
    return true;
}

int WBW_FontPoints(int height, int verticalDpi)
{
    return -Round(static_cast<long long>(height) * 72, verticalDpi);
}

int WBW_FontHeight(int points, int verticalDpi)
{
    return -Round(static_cast<long long>(points) * verticalDpi, 72);
}

std::unique_ptr<CPPCPParser> WBW_CreatePage(const ServerRoomValues& room, const std::string& title)
{
    std::unique_ptr<CPPCPParser> message = Work(room, "createpage");
    if (message)
        Add(message.get(), "wbtitle", title.empty() ? std::string(" ") : title);
    return message;
}

std::unique_ptr<CPPCPParser> WBW_SetPage(const ServerRoomValues& room, int page0, const std::string& title,
                                         const std::string& idTo)
{
    std::unique_ptr<CPPCPParser> message = Work(room, "setpage");
    if (message) {
        Add(message.get(), "wbpage", page0);
        Add(message.get(), "wbtitle", title.empty() ? std::string(" ") : title);
        Add(message.get(), "idto", idTo);
    }
    return message;
}

std::unique_ptr<CPPCPParser> WBW_CreateObject(const ServerRoomValues& room, int page1, const WbObject& object,
                                              const WbChunk& chunk, int verticalDpi)
{
    std::unique_ptr<CPPCPParser> message = Work(room, "createobj");
    if (message) {
        Add(message.get(), "wbobjid", object.Id);
        Add(message.get(), "wbpage", page1);
        Add(message.get(), "wbobj", object.Kind);
        AddBody(message.get(), object, chunk, verticalDpi);
    }
    return message;
}

std::unique_ptr<CPPCPParser> WBW_TransObject(const ServerRoomValues& room, int page0, const WbObject& object,
                                             const WbChunk& chunk, const std::string& idTo, int verticalDpi)
{
    std::unique_ptr<CPPCPParser> message = Work(room, "transobj");
    if (message) {
        Add(message.get(), "wbobjid", object.Id);
        Add(message.get(), "wbpage", page0);
        Add(message.get(), "wbobj", object.Kind);
        Add(message.get(), "creatorid", object.Creator);
        Add(message.get(), "idto", idTo);
        AddBody(message.get(), object, chunk, verticalDpi);
    }
    return message;
}

std::unique_ptr<CPPCPParser> WBW_EditObject(const ServerRoomValues& room, int page1, const WbObject& object,
                                            int dx, int dy)
{
    std::unique_ptr<CPPCPParser> message = Work(room, "editobj");
    if (message) {
        Add(message.get(), "wbobjid", object.Id);
        Add(message.get(), "wbpage", page1);
        Add(message.get(), "wbobj", object.Kind);
        Add(message.get(), "wbmovex", dx);
        Add(message.get(), "wbmovey", dy);
        Add(message.get(), "creatorid", object.Creator);
    }
    return message;
}

std::unique_ptr<CPPCPParser> WBW_DeleteObject(const ServerRoomValues& room, int page1, const WbObject& object)
{
    std::unique_ptr<CPPCPParser> message = Work(room, "deleteobj");
    if (message) {
        Add(message.get(), "wbpage", page1);
        Add(message.get(), "wbobjid", object.Id);
        Add(message.get(), "creatorid", object.Creator);
    }
    return message;
}

std::unique_ptr<CPPCPParser> WBW_ImageDown(const ServerRoomValues& room, int page1, const std::string& url,
                                          const std::string& idTo)
{
    std::unique_ptr<CPPCPParser> message = Work(room, "wbimgdown");
    if (message) {
        Add(message.get(), "wbpage", page1);
        Add(message.get(), "url", url);
        if (!idTo.empty())
            Add(message.get(), "idto", idTo);
    }
    return message;
}

std::vector<std::unique_ptr<CPPCPParser>> WBW_Transfer(const CBoardDocument& board, const ServerRoomValues& room,
                                                       const std::string& idTo, int verticalDpi)
{
    std::vector<std::unique_ptr<CPPCPParser>> messages;
    for (int i = 0; i < board.PageCount(); ++i) {
        const WbPage* page = board.Page(i);
        messages.push_back(WBW_SetPage(room, i, page->Title, idTo));
        if (page->BackState == 1 || page->BackState == 2)
            messages.push_back(WBW_ImageDown(room, i + 1, page->BackUrl, idTo));
        for (const WbObject& object : page->Objects) {
            std::vector<WbChunk> chunks = WBW_StrokeChunks(object.Points.size());
            if (object.Kind != WB_PEN)
                chunks = {WbChunk{0, object.Points.size(), false}};
            for (const WbChunk& chunk : chunks)
                messages.push_back(WBW_TransObject(room, i, object, chunk, idTo, verticalDpi));
        }
    }
    for (const std::unique_ptr<CPPCPParser>& message : messages) {
        if (!message)
            return {};
    }
    return messages;
}
