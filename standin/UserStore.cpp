#include "UserStore.h"

#include "TextCodec.h"

std::string CUserStore::Qualify(const std::string& id) const
{
    if (id.empty() || id.find('@') != std::string::npos)
        return id;
    return id + "@" + m_Domain;
}

CUser* CUserStore::Find(const std::string& id)
{
    auto it = m_Users.find(Text_Lower(Qualify(id)));
    return it == m_Users.end() ? nullptr : &it->second;
}

CUser* CUserStore::Add(const std::string& id, const std::string& password, const std::string& nickName)
{
    CUser user;
    user.Id = Qualify(id);
    user.Password = password;
    user.NickName = nickName;
    CUser& stored = m_Users[Text_Lower(user.Id)];
    stored = user;
    return &stored;
}

std::vector<const CUser*> CUserStore::WatchersOf(const std::string& id) const
{
    std::vector<const CUser*> watchers;
    const std::string key = Text_Lower(Qualify(id));
    for (const auto& entry : m_Users)
        if (entry.second.Watched.count(key) != 0)
            watchers.push_back(&entry.second);
    return watchers;
}

std::vector<const CUser*> CUserStore::All() const
{
    std::vector<const CUser*> users;
    for (const auto& entry : m_Users)
        users.push_back(&entry.second);
    return users;
}
