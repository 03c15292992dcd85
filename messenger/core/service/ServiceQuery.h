// The credentials query that the account services take: the session's
// login id and its password, in the form the edition's server reads.
#pragma once

#include <string>

enum ServiceQueryForm {
    SVCQUERY_OWN,      // "?dummy=7979&id=%s&pw=%s"
    SVCQUERY_PW,       // "?id=%s&pw=%s"
    SVCQUERY_VTYPE,    // "?vType=1&arg1=1&arg2=%s&arg3=%s"
    SVCQUERY_PASSWORD  // "?id=%s&password=%s"
};

// The form named by [Option] AuthURLType of config.ini (default 2): 1 the
// "pw" form, 3 the "vType" form, any other value the "password" form.
ServiceQueryForm SvcUrl_AuthQueryForm(void);

// The query with the login id and the password as the session keeps them
// (form-encoded); a missing value counts as empty.
std::string SvcUrl_CredentialsQuery(ServiceQueryForm form);

// The REZUVER form: "id=%s&password=%s" sealed by XecureWeb, as "?q=%s".
// 0 when sealing fails: the caller then has no URL at all.
int SvcUrl_SealedCredentialsQuery(std::string* query);
