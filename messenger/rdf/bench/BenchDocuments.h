// The documents the RDF benchmarks read, in the shapes the program keeps
// them: a received-message store and a saved buddy list.
#pragma once

#include <stdio.h>

#include <string>

// Flat records of a dozen attributes with a base64 content, Korean
// nicknames and the escapes a writer produces; about 320 bytes a record.
inline std::string RDF_BenchMessageStore(int records)
{
    std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\" >\n";
    char line[1024];
    for (int i = 0; i < records; ++i) {
        snprintf(line, sizeof(line),
                 "    <child href=\"%08d%d\" Fromid=\"user%d@quill.test\" Toid=\"me@quill.test\" "
                 "From=\"user%d\" To=\"me\" NickName=\"\xB1\xE8\xC3\xB6\xBC\xF6 &amp; %d\" "
                 "Time=\"2026-12-%02d %02d:%02d\" MsgType=\"MESSAGE\" MStatus=\"0\" IsPrivateIP=\"0\" "
                 "BuddyType=\"0\" Content=\"7ISk7JWI64WV7ZWY7IS47JqULiDrgrTsnbwg7ZqM7J2Y7JeQIOywuOyEne"
                 "2VtCDso7zshLjsmpQ=\" "
                 "Attach=\"\" />\n",
                 i, 1700000000 + i, i % 700, i % 700, i, 1 + i % 28, i % 24, i % 60);
        text += line;
    }
    return text + "\n</Topic>\n</RDF:RDF>\n";
}

// Groups holding buddies, as the buddy list is written. The buddies' ids
// lie outside the base URL: a domain of its own gives a reading new ones.
inline std::string RDF_BenchBuddyList(int buddies, int groups, const char* domain = "quill.test")
{
    std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\" >\n    <child>\n    <Topic id=\"QP:PBuddyList\" name=\"Buddies\">\n";
    char line[512];
    for (int g = 0; g < groups; ++g) {
        snprintf(line, sizeof(line), "        <child>\n        <Topic id=\"group%d\" name=\"\xB1\xD7\xB7\xEC %d\" type=\"PBuddy\">\n", g, g);
        text += line;
        for (int b = g; b < buddies; b += groups) {
            snprintf(line, sizeof(line),
                     "            <child href=\"pmtp:///buddy%d@%s\" name=\"buddy%d@%s\" "
                     "NickName=\"\xC4\xA3\xB1\xB8 %d\" type=\"PBuddy\" UserDefined=\"Char=1&amp;State=%d\" />\n",
                     b, domain, b, domain, b, b % 6);
            text += line;
        }
        text += "        </Topic>\n        </child>\n";
    }
    return text + "    </Topic>\n    </child>\n\n</Topic>\n</RDF:RDF>\n";
}
