#include "DriverCommands.h"

#include "DriverWindows.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

namespace {

const DWORD kDefaultWaitMs = 30000;
const DWORD kSendTimeoutMs = 10000;

struct CCommandInfo {
    const char* Name;
    const char* Options;   // the options it takes, each followed by a blank
    const char* Required;  // the options it needs
    const char* Usage;     // its options and what it does, for the usage text
};

const CCommandInfo kCommands[] = {
    {"list", "", "", "list                        each match: handle pid visible|hidden class \"title\" [id N]"},
    {"find", "", "", "find                        the handle of the first match"},
    {"wait", "-timeout ", "", "wait [-timeout MS]          the handle, once a match exists (default 30000)"},
    {"gone", "-timeout ", "", "gone [-timeout MS]          returns once no window matches (default 30000)"},
    {"text", "-control ", "", "text [-control ID]          the text of the window or of its control"},
    {"click", "-control ", "-control ", "click -control ID           presses a button of the window"},
    {"type", "-control -text ", "-control -text ", "type -control ID -text T    types T into a control, over what it held"},
    {"say", "-control -text ", "-control -text ",
     "say -control ID -text T     types the line into an input box (or its combo's edit)\n"
     "                              and presses Enter, as into a chat room"},
    {"command", "-id -lparam -send ", "-id ",
     "command -id N [-lparam N] [-send]\n"
     "                              WM_COMMAND, queued (or sent and answered)"},
    {"post", "-msg -wparam -lparam ", "-msg ", "post -msg N [-wparam N] [-lparam N]   queues a message"},
    {"send", "-msg -wparam -lparam ", "-msg ", "send -msg N [-wparam N] [-lparam N]   sends it and prints the result"},
    {"copydata", "-text -data ", "-text ", "copydata -text T [-data N]  WM_COPYDATA with the text (dwData default 0)"},
    {"menu", "-item -timeout ", "-item ",
     "menu -item N [-timeout MS] chooses item N (from 0, separators not counted) of the\n"
     "                              popup menu that opens (-class #32768 -pid P), as the keys do"},
    {"shot", "-file ", "-file ", "shot -file PATH.png         a picture of the window as the screen shows it"},
};

// Options that are flags rather than carrying a value.
const std::set<std::string> kFlags = {"-visible", "-send"};

bool Lists(const char* list, const std::string& option)
{
    return strstr(list, (option + " ").c_str()) != nullptr;
}

bool ParseNumber(const std::string& text, long long* value)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const bool negative = text[0] == '-';
    const unsigned long long magnitude = strtoull(text.c_str() + (negative ? 1 : 0), &end, 0);
    if (errno || *end || end == text.c_str() + (negative ? 1 : 0) || magnitude > 0x7FFFFFFFFFFFFFFFull)
        return false;
    *value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    return true;
}

class CCommandLine {
  public:
    bool Parse(const std::vector<std::string>& args, std::string* error);

    const CCommandInfo* Command = nullptr;
    CWindowQuery Query;
    std::map<std::string, std::string> Options;

    bool Has(const char* name) const { return Options.count(name) != 0; }
    long long Number(const char* name, long long defaultValue) const
    {
        long long value = defaultValue;
        auto it = Options.find(name);
        if (it != Options.end())
            ParseNumber(it->second, &value);
        return value;
    }
    std::string Text(const char* name) const
    {
        auto it = Options.find(name);
        return it == Options.end() ? std::string() : it->second;
    }
};

bool CCommandLine::Parse(const std::vector<std::string>& args, std::string* error)
{
    if (args.empty()) {
        *error = "no command";
        return false;
    }
    for (const CCommandInfo& info : kCommands)
        if (args[0] == info.Name)
            Command = &info;
    if (!Command) {
        *error = "unknown command " + args[0];
        return false;
    }
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        const bool window = option == "-hwnd" || option == "-class" || option == "-title" || option == "-pid"
            || option == "-parent";
        if (!window && option != "-visible" && !Lists(Command->Options, option)) {
            *error = args[0] + " does not take " + option;
            return false;
        }
        if (kFlags.count(option)) {
            Options[option] = "1";
            continue;
        }
        if (i + 1 >= args.size()) {
            *error = option + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        long long number = 0;
        const bool numeric = option != "-class" && option != "-title" && option != "-text" && option != "-file";
        if (numeric && !ParseNumber(value, &number)) {
            *error = option + " takes a number, not " + value;
            return false;
        }
        Options[option] = value;
    }
    for (const char* needed = Command->Required; *needed;) {
        const char* blank = strchr(needed, ' ');
        const std::string option(needed, blank - needed);
        if (!Has(option.c_str())) {
            *error = args[0] + " needs " + option;
            return false;
        }
        needed = blank + 1;
    }
    Query.ClassName = Text("-class");
    Query.Title = Text("-title");
    Query.ProcessId = static_cast<DWORD>(Number("-pid", 0));
    Query.VisibleOnly = Has("-visible");
    Query.Handle = reinterpret_cast<HWND>(static_cast<INT_PTR>(Number("-hwnd", 0)));
    Query.Parent = reinterpret_cast<HWND>(static_cast<INT_PTR>(Number("-parent", 0)));
    return true;
}

std::string HandleText(HWND window)
{
    char text[32];
    snprintf(text, sizeof(text), "0x%llX", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
    return text;
}

std::string Describe(HWND window)
{
    char title[512] = "";
    GetWindowTextA(window, title, sizeof(title));
    std::string line = HandleText(window) + " " + std::to_string(Drive_GetProcessId(window)) + " "
        + (IsWindowVisible(window) ? "visible" : "hidden") + " " + Drive_GetClassName(window) + " \"" + title + "\"";
    // Controls are named by their number in the other commands.
    if (GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD)
        line += " id " + std::to_string(GetDlgCtrlID(window));
    return line;
}

int Fail(std::string* error, const std::string& reason)
{
    *error = reason;
    return DRIVE_FAILED;
}

}  // namespace

std::string Drive_UsageText()
{
    std::string text =
        "usage: quill_driver <command> [window] [options]\n"
        "window: -hwnd H | -class NAME | -title TEXT | -pid N | -visible | -parent H\n"
        "        (the first top-level window that matches all of them; with -parent,\n"
        "        the first of that window's controls)\n"
        "commands:\n";
    for (const CCommandInfo& info : kCommands)
        text += std::string("  ") + info.Usage + "\n";
    text += "Numbers are decimal or 0x hexadecimal. Exit code 0 done, 1 no such window or\n"
            "the window did not take it, 2 a wrong command line.\n";
    return text;
}

int Drive_RunCommand(const std::vector<std::string>& args, std::string* output, std::string* error)
{
    output->clear();
    error->clear();
    CCommandLine line;
    if (!line.Parse(args, error))
        return DRIVE_USAGE;
    const std::string name = line.Command->Name;
    const DWORD timeout = static_cast<DWORD>(line.Number("-timeout", kDefaultWaitMs));

    if (name == "list") {
        for (HWND window : Drive_ListWindows(line.Query))
            *output += Describe(window) + "\n";
        return DRIVE_DONE;
    }
    if (name == "gone")
        return Drive_WaitGone(line.Query, timeout) ? DRIVE_DONE : Fail(error, "the window is still there");

    HWND window = name == "wait" || name == "menu" ? Drive_WaitWindow(line.Query, timeout) : Drive_FindWindow(line.Query);
    if (!window)
        return Fail(error, "no such window");
    if (name == "find" || name == "wait") {
        *output = HandleText(window) + "\n";
        return DRIVE_DONE;
    }
    if (name == "text") {
        std::string text;
        if (!Drive_GetText(window, static_cast<int>(line.Number("-control", -1)), &text))
            return Fail(error, "no such control, or it did not answer");
        *output = text + "\n";
        return DRIVE_DONE;
    }
    if (name == "click")
        return Drive_Click(window, static_cast<int>(line.Number("-control", 0)))
            ? DRIVE_DONE
            : Fail(error, "no such button, or it is hidden or disabled");
    if (name == "type")
        return Drive_Type(window, static_cast<int>(line.Number("-control", 0)), line.Text("-text"))
            ? DRIVE_DONE
            : Fail(error, "no such control, or it is hidden or disabled");
    if (name == "say")
        return Drive_Say(window, static_cast<int>(line.Number("-control", 0)), line.Text("-text"))
            ? DRIVE_DONE
            : Fail(error, "no such input box, or it is hidden or disabled");
    if (name == "menu")
        return Drive_ChooseMenuItem(window, static_cast<int>(line.Number("-item", -1)))
            ? DRIVE_DONE
            : Fail(error, "the window is no popup menu, or took no keys");
    if (name == "shot")
        return Drive_SaveShot(window, line.Text("-file").c_str()) ? DRIVE_DONE : Fail(error, "no picture written");
    if (name == "copydata") {
        LRESULT result = 0;
        if (!Drive_SendCopyData(window, static_cast<ULONG_PTR>(line.Number("-data", 0)), line.Text("-text"),
                                kSendTimeoutMs, &result))
            return Fail(error, "the window did not answer");
        *output = std::to_string(static_cast<long long>(result)) + "\n";
        return DRIVE_DONE;
    }

    UINT message = WM_COMMAND;
    WPARAM wParam = static_cast<WPARAM>(line.Number("-id", 0));
    if (name != "command") {
        message = static_cast<UINT>(line.Number("-msg", 0));
        wParam = static_cast<WPARAM>(line.Number("-wparam", 0));
    }
    const LPARAM lParam = static_cast<LPARAM>(line.Number("-lparam", 0));
    if (name == "post" || (name == "command" && !line.Has("-send")))
        return Drive_Post(window, message, wParam, lParam) ? DRIVE_DONE : Fail(error, "the message was not queued");
    LRESULT result = 0;
    if (!Drive_Send(window, message, wParam, lParam, kSendTimeoutMs, &result))
        return Fail(error, "the window did not answer");
    if (name == "send")
        *output = std::to_string(static_cast<long long>(result)) + "\n";
    return DRIVE_DONE;
}
