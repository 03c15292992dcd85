// Saves a store file again and again, alternating between 300 and 400
// records, until it is ended. Argument: the store file's path.
#include "MsgStoreFile.h"
#include "rdflib.h"

#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    RDFLib_Initialize();
    CMsgStoreFile file;
    file.Path = argv[1];
    file.BaseId = "QP:SaverStore";
    RDF_Resource container = MsgStore_Container(file.BaseId);
    for (unsigned round = 0;; ++round) {
        RDF_RemoveChildren(container);
        const int count = round % 2 ? 400 : 300;
        for (int i = 0; i < count; ++i) {
            const std::string id = "http://records.test/s" + std::to_string(i);
            RDF_Resource record = RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
            RDF_SetProperty(record, "Content", "7JWI64WV7ZWY7IS47JqULiDsnbQg7KSE7J2AIOq4uOqyjCDsgqzsmqntlanri4jri6Qu");
            RDF_AddChild(container, record);
        }
        if (!MsgStore_SaveFile(file, nullptr))
            return 1;
    }
}
