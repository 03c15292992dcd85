// The temporary upload: a logged-in user's file is kept and the reply names
// the address it is kept under.
#include "Services.h"

#include "TextCodec.h"

namespace {

const size_t kMaxNameLength = 255;

// A plain file name: no folder part, nothing that means a folder, no
// control characters.
bool IsPlainName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}

}  // namespace

void Svc_Upload(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    auto name = request.Query.find("name");
    if (name == request.Query.end() || !IsPlainName(name->second)) {
        reply->Status = 400;
        return;
    }
    CUploadedFile file;
    file.Owner = request.User;
    file.Name = name->second;
    file.Bytes = request.Body;
    state->Uploads.push_back(file);
    reply->ContentType = "text/plain";
    reply->Body = state->BaseUrl + "/Uploaded/" + std::to_string(state->Uploads.size()) + "/" +
                  Text_FormEncode(file.Name);
}
