#include "StandinOptions.h"

#include <cstdlib>
#include <cstring>

int Standin_ParseOptions(int argc, const char* const* argv, CStandinOptions* options, std::string* error)
{
    for (int i = 1; i < argc; ++i) {
        const char* name = argv[i];
        if (i + 1 >= argc) {
            *error = std::string("no value after ") + name;
            return 0;
        }
        const char* value = argv[++i];
        if (strcmp(name, "-port") == 0 || strcmp(name, "-chatport") == 0) {
            const bool chat = strcmp(name, "-chatport") == 0;
            char* end = nullptr;
            const long port = strtol(value, &end, 10);
            if (*value == '\0' || *end != '\0' || port < (chat ? -1 : 0) || port > 65535) {
                *error = std::string("not a port: ") + value;
                return 0;
            }
            (chat ? options->ChatPort : options->Port) = static_cast<int>(port);
        } else if (strcmp(name, "-seed") == 0) {
            options->SeedPath = value;
        } else if (strcmp(name, "-log") == 0) {
            options->ServedLogPath = value;
        } else if (strcmp(name, "-template") == 0) {
            options->TemplatePath = value;
        } else {
            *error = std::string("unknown option ") + name;
            return 0;
        }
    }
    return 1;
}
