// The configuration lines: the core's own directives, <Directory> sections
// and the modules' directive tables; per-directory settings for a request.
#include "CoreInternal.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

struct CDirSection {
    std::string Path; // canonical, '/' separated
    void** Config;
};

struct CConfigState {
    pool* Pool = nullptr;
    std::vector<module*> Modules;
    std::string ServerRoot;
    std::string DocumentRoot;
    server_rec Server = {nullptr, 0};
    void** Default = nullptr;
    std::vector<CDirSection> Sections;
};

CConfigState g_Config;

size_t CoreIndex()
{
    return g_Config.Modules.size();
}

std::vector<std::string> SplitArgs(const char* line)
{
    std::vector<std::string> args;
    const char* p = line;
    while (*p) {
        while (*p == ' ' || *p == '\t')
            ++p;
        if (!*p)
            break;
        std::string arg;
        if (*p == '"') {
            ++p;
            while (*p && *p != '"')
                arg += *p++;
            if (*p)
                ++p;
        } else {
            while (*p && *p != ' ' && *p != '\t')
                arg += *p++;
        }
        args.push_back(arg);
    }
    return args;
}

// Everything after the directive name: single-argument directives take
// paths, and a user's folder may well hold spaces.
std::string RestOfLine(const char* line)
{
    std::string rest = line;
    size_t b = rest.find_first_not_of(" \t");
    b = rest.find_first_of(" \t", b == std::string::npos ? rest.size() : b);
    b = rest.find_first_not_of(" \t", b == std::string::npos ? rest.size() : b);
    if (b == std::string::npos)
        return std::string();
    size_t e = rest.find_last_not_of(" \t");
    rest = rest.substr(b, e - b + 1);
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
        rest = rest.substr(1, rest.size() - 2);
    return rest;
}

bool IsAbsolute(const std::string& path)
{
    return path.find(':') != std::string::npos || (!path.empty() && (path[0] == '/' || path[0] == '\\'));
}

std::string Canonical(const std::string& path)
{
    std::string full = IsAbsolute(path) || g_Config.ServerRoot.empty()
                           ? path
                           : g_Config.ServerRoot + "/" + path;
    char* c = ap_os_canonical_filename(g_Config.Pool, full.c_str());
    return c ? c : full;
}

void** NewConfigVector(const char* dir)
{
    size_t n = CoreIndex() + 1;
    void** v = static_cast<void**>(ap_pcalloc(g_Config.Pool, n * sizeof(void*)));
    for (size_t i = 0; i < g_Config.Modules.size(); ++i) {
        module* m = g_Config.Modules[i];
        if (m->create_dir_config)
            v[i] = m->create_dir_config(g_Config.Pool, dir ? ap_pstrdup(g_Config.Pool, dir) : nullptr);
    }
    v[CoreIndex()] = ap_pcalloc(g_Config.Pool, sizeof(CCoreDirConfig));
    return v;
}

const command_rec* FindCommand(const std::string& name, module** owner)
{
    for (module* m : g_Config.Modules) {
        for (const command_rec* c = m->cmds; c && c->name; ++c) {
            if (_stricmp(c->name, name.c_str()) == 0) {
                *owner = m;
                return c;
            }
        }
    }
    return nullptr;
}

// Error text, or empty when the directive was taken.
std::string RunModuleCommand(const std::vector<std::string>& args, const std::string& rest,
                             void** conf)
{
    module* owner = nullptr;
    const command_rec* cmd = FindCommand(args[0], &owner);
    if (!cmd)
        return "Invalid command '" + args[0] + "'";
    cmd_parms parms = {cmd->cmd_data, g_Config.Pool};
    void* mconfig = conf[owner->module_index];
    const char* err = nullptr;
    if (cmd->args_how == TAKE1) {
        if (rest.empty())
            return args[0] + " takes one argument, " + (cmd->errmsg ? cmd->errmsg : "");
        err = cmd->func(&parms, mconfig, rest.c_str(), nullptr);
    } else if (cmd->args_how == ITERATE2) {
        if (args.size() < 3)
            return args[0] + " requires at least two arguments, " + (cmd->errmsg ? cmd->errmsg : "");
        for (size_t i = 2; i < args.size() && !err; ++i)
            err = cmd->func(&parms, mconfig, args[1].c_str(), args[i].c_str());
    } else {
        return args[0] + ": unknown argument form";
    }
    return err ? std::string(err) : std::string();
}

std::string RunLine(const char* line, void*** section)
{
    std::vector<std::string> args = SplitArgs(line);
    if (args.empty() || args[0][0] == '#')
        return std::string();
    std::string rest = RestOfLine(line);
    const std::string& name = args[0];
    void** conf = *section ? *section : g_Config.Default;
    CCoreDirConfig* core = static_cast<CCoreDirConfig*>(conf[CoreIndex()]);
    if (_stricmp(name.c_str(), "DocumentRoot") == 0) {
        if (*section || rest.empty())
            return "DocumentRoot takes one argument, outside any section";
        g_Config.DocumentRoot = Canonical(rest);
    } else if (_strnicmp(name.c_str(), "<Directory", 10) == 0 && name.size() == 10) {
        if (*section)
            return "<Directory> sections cannot nest";
        std::string dir = rest;
        if (dir.empty() || dir.back() != '>')
            return "<Directory> needs a path and a closing '>'";
        dir.pop_back();
        if (dir.empty())
            return "<Directory> needs a path";
        std::string path = Canonical(dir);
        *section = NewConfigVector(path.c_str());
        g_Config.Sections.push_back({path, *section});
    } else if (_stricmp(name.c_str(), "</Directory>") == 0) {
        if (!*section)
            return "</Directory> without <Directory>";
        *section = nullptr;
    } else if (_stricmp(name.c_str(), "AuthType") == 0 || _stricmp(name.c_str(), "AuthName") == 0) {
        if (rest.empty())
            return name + " takes one argument";
        const char* v = ap_pstrdup(g_Config.Pool, rest.c_str());
        (_stricmp(name.c_str(), "AuthType") == 0 ? core->AuthType : core->AuthName) = v;
    } else if (_stricmp(name.c_str(), "require") == 0) {
        if (args.size() < 2)
            return "require needs an argument";
        core->Requires = 1;
    } else {
        return RunModuleCommand(args, rest, conf);
    }
    return std::string();
}

bool PathCovers(const std::string& dir, const std::string& file)
{
    if (file.size() < dir.size() || _strnicmp(file.c_str(), dir.c_str(), dir.size()) != 0)
        return false;
    return file.size() == dir.size() || file[dir.size()] == '/' || dir.back() == '/';
}

} // namespace

int Config_Read(const httpd_start_rec* start, module** modules, std::string* error)
{
    Config_Release();
    g_Config.Pool = Pool_Create();
    for (module** m = modules; m && *m; ++m) {
        if ((*m)->version != MODULE_MAGIC_NUMBER) {
            *error = std::string("module ") + ((*m)->name ? (*m)->name : "?") + " has another interface version";
            return 0;
        }
        (*m)->module_index = static_cast<int>(g_Config.Modules.size());
        g_Config.Modules.push_back(*m);
    }
    if (start->server_root && *start->server_root)
        g_Config.ServerRoot = ap_os_canonical_filename(g_Config.Pool, start->server_root);
    g_Config.Default = NewConfigVector(nullptr);

    void** section = nullptr;
    int lineNo = 0;
    for (const char* const* line = start->config_lines; line && *line && **line; ++line) {
        ++lineNo;
        std::string err = RunLine(*line, &section);
        if (!err.empty()) {
            *error = "line " + std::to_string(lineNo) + ": " + err;
            return 0;
        }
    }
    if (section) {
        *error = "<Directory> without </Directory>";
        return 0;
    }
    // Shorter paths first, so that deeper sections merge over them.
    std::stable_sort(g_Config.Sections.begin(), g_Config.Sections.end(),
                     [](const CDirSection& a, const CDirSection& b) { return a.Path.size() < b.Path.size(); });
    return 1;
}

void Config_Release()
{
    Pool_Destroy(g_Config.Pool);
    g_Config = CConfigState();
}

const std::vector<module*>& Config_Modules()
{
    return g_Config.Modules;
}

server_rec* Config_Server()
{
    return &g_Config.Server;
}

const char* Config_DocumentRoot()
{
    return g_Config.DocumentRoot.c_str();
}

void* Config_ForFile(pool* p, const char* filename)
{
    size_t n = CoreIndex() + 1;
    void** merged = static_cast<void**>(ap_palloc(p, n * sizeof(void*)));
    memcpy(merged, g_Config.Default, n * sizeof(void*));
    if (!filename)
        return merged;
    std::string file = filename;
    std::replace(file.begin(), file.end(), '\\', '/');
    for (const CDirSection& s : g_Config.Sections) {
        if (!PathCovers(s.Path, file))
            continue;
        for (size_t i = 0; i < g_Config.Modules.size(); ++i) {
            module* m = g_Config.Modules[i];
            merged[i] = m->merge_dir_config ? m->merge_dir_config(p, merged[i], s.Config[i]) : s.Config[i];
        }
        const CCoreDirConfig* base = static_cast<CCoreDirConfig*>(merged[n - 1]);
        const CCoreDirConfig* add = static_cast<CCoreDirConfig*>(s.Config[n - 1]);
        CCoreDirConfig* core = static_cast<CCoreDirConfig*>(ap_palloc(p, sizeof(CCoreDirConfig)));
        core->AuthType = add->AuthType ? add->AuthType : base->AuthType;
        core->AuthName = add->AuthName ? add->AuthName : base->AuthName;
        core->Requires = add->Requires || base->Requires;
        merged[n - 1] = core;
    }
    return merged;
}

const CCoreDirConfig* Config_Core(void* conf_vector)
{
    return static_cast<CCoreDirConfig*>(static_cast<void**>(conf_vector)[CoreIndex()]);
}

void* ap_get_module_config(void* conf_vector, module* m)
{
    if (!conf_vector || !m || m->module_index < 0 || static_cast<size_t>(m->module_index) >= CoreIndex())
        return nullptr;
    return static_cast<void**>(conf_vector)[m->module_index];
}

const char* ap_auth_name(request_rec* r)
{
    return r->per_dir_config ? Config_Core(r->per_dir_config)->AuthName : nullptr;
}

char* ap_os_canonical_filename(pool* p, const char* name)
{
    if (!name)
        return nullptr;
    DWORD need = GetFullPathNameA(name, 0, nullptr, nullptr);
    if (need == 0)
        return nullptr;
    std::string full(need, '\0');
    DWORD got = GetFullPathNameA(name, need, &full[0], nullptr);
    if (got == 0 || got >= need)
        return nullptr;
    full.resize(got);
    std::replace(full.begin(), full.end(), '\\', '/');
    while (full.size() > 3 && full.back() == '/')
        full.pop_back();
    return ap_pstrdup(p, full.c_str());
}

void ap_str_tolower(char* s)
{
    for (; s && *s; ++s)
        *s = static_cast<char>(tolower(static_cast<unsigned char>(*s)));
}
