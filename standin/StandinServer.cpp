#include "StandinServer.h"

#include "ChatHost.h"
#include "ConfigTemplate.h"
#include "HttpCore.h"
#include "RandomBytes.h"
#include "SeedFile.h"
#include "ServedLog.h"
#include "Services.h"
#include "TextCodec.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

const long long kBodyCap = 512 * 1024;
const char kHandlerName[] = "standin";
const char kDefaultDummyKey[] = "Quill stand-in";

std::unique_ptr<CStandinState> g_State;
std::string g_ServedLogPath;

unsigned int ServerClock()
{
    return static_cast<unsigned int>(time(nullptr));
}

const char* MethodName(int method)
{
    switch (method) {
    case M_GET: return "GET";
    case M_POST: return "POST";
    case M_PUT: return "PUT";
    default: return "OTHER";
    }
}

// The query is not in r->uri; it is taken from the request line.
std::string QueryOf(const char* requestLine)
{
    const std::string line = requestLine != nullptr ? requestLine : "";
    const size_t start = line.find(' ');
    if (start == std::string::npos)
        return std::string();
    const size_t end = line.find(' ', start + 1);
    const std::string target = line.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    const size_t mark = target.find('?');
    return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

std::string ReadBody(request_rec* r)
{
    std::string body;
    if (ap_setup_client_block(r, REQUEST_CHUNKED_PASS) != OK || !ap_should_client_block(r))
        return body;
    char buffer[4096];
    long n;
    while ((n = ap_get_client_block(r, buffer, sizeof buffer)) > 0)
        body.append(buffer, static_cast<size_t>(n));
    return body;
}

int Translate(request_rec* r)
{
    const char* length = ap_table_get(r->headers_in, "Content-Length");
    if (length != nullptr && atoll(length) > kBodyCap)
        return HTTP_REQUEST_ENTITY_TOO_LARGE;
    r->filename = r->uri;
    r->handler = kHandlerName;
    return OK;
}

int Handle(request_rec* r)
{
    CServiceRequest request;
    request.Method = MethodName(r->method_number);
    request.Path = r->uri;
    request.Query = Text_ParseQuery(QueryOf(r->the_request));
    for (const char* const* name = kServiceHeaders; *name != nullptr; ++name)
        if (const char* value = ap_table_get(r->headers_in, *name))
            request.Headers[*name] = value;
    request.Body = ReadBody(r);
    request.RemoteIp = r->connection->remote_ip;

    CServiceReply reply;
    Standin_Serve(g_State.get(), &request, &reply);
    ServedLog_Append(g_ServedLogPath, ServedLog_Line(request.Method, request.Path, reply.Status, request.User));
    if (reply.Status != 200)
        return reply.Status;
    r->content_type = ap_pstrdup(r->pool, reply.ContentType.c_str());
    ap_send_http_header(r);
    ap_rwrite(reply.Body.data(), static_cast<int>(reply.Body.size()), r);
    return OK;
}

const handler_rec kHandlers[] = {
    {kHandlerName, Handle},
    {nullptr, nullptr},
};

module standin_module = {
    MODULE_MAGIC_NUMBER, 0, -1, "mod_standin", nullptr, nullptr,
    nullptr, nullptr, nullptr, kHandlers,
    Translate, nullptr, nullptr, nullptr,
};

int StartChat(int port, CStandinState* state, std::string* error)
{
    CChatHostSetup chat;
    chat.Port = port;
    for (const CSeedChannel& channel : state->ChatChannels)
        chat.Channels.push_back(CChatChannelSetup{channel.ServId, channel.CatId, channel.Name});
    // Chat commands join the record of served requests.
    const std::string log = g_ServedLogPath;
    chat.LogSink = [log](const std::string& line) { ServedLog_Append(log, line + "\n"); };
    if (!ChatHost_Open(chat, &state->ChatPort, error))
        return 0;
    // The server lives on its own thread: its rooms are read there.
    state->ChatPlaces = [] {
        std::vector<CChatPlace> places;
        ChatHost_Run([&places](CChatServer* server, CChatListener*) { places = server->Places(); });
        return places;
    };
    return 1;
}

}  // namespace

int Standin_Start(const CStandinSetup& setup, int* port, std::string* error)
{
    std::unique_ptr<CStandinState> state(new CStandinState);
    CSeedSettings settings;
    int badLine = 0;
    if (!Seed_Read(setup.SeedText, &state->Users, &settings, &badLine)) {
        *error = "seed file: line " + std::to_string(badLine) + " is not understood";
        return 0;
    }
    state->DummyKey = settings.DummyKey.empty() ? kDefaultDummyKey : settings.DummyKey;
    state->Keys.Setup(setup.Secret, Standin_RandomBytes);
    state->Clock = ServerClock;

    module* modules[] = {&standin_module, nullptr};
    const char* const noLines[] = {nullptr};
    httpd_start_rec start = {nullptr, setup.Port, noLines, "127.0.0.1"};
    if (!httpd_init(&start, modules)) {
        *error = "the web-server core could not start on port " + std::to_string(setup.Port);
        return 0;
    }
    state->Host = "127.0.0.1:" + std::to_string(start.port);
    state->BaseUrl = "http://" + state->Host;
    state->ConfigText = ConfigIni_Expand(setup.TemplateText, state->BaseUrl, state->Users.Domain());
    state->ConfigVersion = ConfigIni_VersionOf(state->ConfigText);
    state->ChatChannels = settings.ChatChannels;
    g_ServedLogPath = setup.ServedLogPath;
    if (setup.ChatPort >= 0 && !StartChat(setup.ChatPort, state.get(), error)) {
        httpd_close();
        return 0;
    }
    g_State = std::move(state);
    *port = start.port;
    return 1;
}

int Standin_Step()
{
    return g_State ? httpd() : 0;
}

int Standin_ChatPort()
{
    return g_State ? g_State->ChatPort : 0;
}

void Standin_Stop()
{
    if (!g_State)
        return;
    if (g_State->ChatPort != 0)
        ChatHost_Close();
    httpd_close();
    g_State.reset();
    g_ServedLogPath.clear();
}

void Standin_SetPeerProbe(int on)
{
    if (g_State)
        g_State->ProbePeers = on != 0;
}

int Standin_SetPrivateNetwork(const std::string& id, int network)
{
    CUser* user = g_State ? g_State->Users.Find(id) : nullptr;
    if (user == nullptr || network < 0)
        return 0;
    user->PrivateNetwork = network;
    return 1;
}
