// Code that calls out to a receiver or an owner window learns through a watch
// whether its object was destroyed during the call.
#pragma once

#include <memory>

class CLiveFlag {
public:
    CLiveFlag() : m_Alive(std::make_shared<bool>(true)) {}
    ~CLiveFlag() { *m_Alive = false; }
    CLiveFlag(const CLiveFlag&) = delete;
    CLiveFlag& operator=(const CLiveFlag&) = delete;

    std::shared_ptr<const bool> Watch() const { return m_Alive; }

private:
    std::shared_ptr<bool> m_Alive;
};
