#include "ChatHost.h"

#include <windows.h>

#include <memory>
#include <thread>

namespace {

const char HostClass[] = "QuillChatHost";
const UINT TaskMessage = WM_APP;
const UINT_PTR ClockTimer = 1;

typedef std::function<void()> Task;

HWND g_Window = nullptr;
std::unique_ptr<CChatListener> g_Listener;
std::unique_ptr<CChatServer> g_Server;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TaskMessage) {
        (*reinterpret_cast<Task*>(lParam))();
        return 0;
    }
    if (message == WM_TIMER && wParam == ClockTimer) {
        if (g_Server)
            g_Listener->Run([] {
                g_Server->OnTick(static_cast<long long>(GetTickCount64()));
                g_Listener->Tick();
            });
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void HostThread(HANDLE ready)
{
    WSADATA data;
    WSAStartup(MAKEWORD(1, 1), &data);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WSCCreateEventWindow(instance, nullptr);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = HostProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = HostClass;
    RegisterClassA(&windowClass);
    g_Window = CreateWindowExA(0, HostClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    SetEvent(ready);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Runs task on the host's thread and waits for it.
void OnHost(Task task)
{
    static bool started = false;
    if (!started) {
        started = true;
        HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        std::thread(HostThread, ready).detach();
        WaitForSingleObject(ready, INFINITE);
        CloseHandle(ready);
    }
    SendMessageA(g_Window, TaskMessage, 0, reinterpret_cast<LPARAM>(&task));
}

void CloseOnHost()
{
    KillTimer(g_Window, ClockTimer);
    g_Server.reset();
    g_Listener.reset();
}

}  // namespace

int ChatHost_Open(const CChatHostSetup& setup, int* port, std::string* error)
{
    int opened = 0;
    OnHost([&] {
        CloseOnHost();
        std::unique_ptr<CChatListener> listener(new CChatListener(setup.Limits));
        opened = listener->Listen(setup.Port);
        if (opened == 0)
            return;
        CChatSettings settings = setup.Settings;
        settings.Port = opened;
        g_Server.reset(new CChatServer(settings, setup.Channels, listener.get()));
        listener->SetServer(g_Server.get());
        listener->SetLogSink(setup.LogSink);
        g_Listener = std::move(listener);
        if (setup.TickMs > 0)
            SetTimer(g_Window, ClockTimer, setup.TickMs, nullptr);
    });
    if (opened == 0) {
        *error = "the chat server could not listen on port " + std::to_string(setup.Port);
        return 0;
    }
    *port = opened;
    return 1;
}

void ChatHost_Close()
{
    OnHost(CloseOnHost);
}

void ChatHost_Run(const std::function<void(CChatServer*, CChatListener*)>& work)
{
    OnHost([&] {
        if (g_Server)
            g_Listener->Run([&] { work(g_Server.get(), g_Listener.get()); });
    });
}
