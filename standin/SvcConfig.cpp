// The configuration check and the config.ini it names.
#include "Services.h"

void Svc_CheckConfig(CStandinState* state, const CServiceRequest&, CServiceReply* reply)
{
    CResultItem result;
    result.Href = state->BaseUrl + "/CheckConfig#Config";
    result.Add("SystemTime", std::to_string(state->Clock()));
    if (!state->DummyKey.empty())
        result.Add("DummyKey", state->DummyKey);
    result.Add("ConfigVersion", state->ConfigVersion).Add("ConfigURL", state->BaseUrl + "/config.ini");
    reply->SetList({result});
}

void Svc_ConfigIni(CStandinState* state, const CServiceRequest&, CServiceReply* reply)
{
    reply->ContentType = "text/plain";
    reply->Body = state->ConfigText;
}
