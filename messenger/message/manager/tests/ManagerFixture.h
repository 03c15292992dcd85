// The message manager of a logged-in user with empty stores in a program
// folder of its own: records delivered as peers and servers send them,
// and the rows, cells and store files read back.
#pragma once

#include "MsgWindowsFixture.h"

#include <string>
#include <vector>

class ManagerTest : public MsgWindowsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // (Re)creates the manager for a new user and loads its empty stores.
    void OpenManager();
    // A reply document with these <child> elements handed to the manager.
    void Deliver(WPARAM command, const std::string& children);
    // One received record element of a kind (by its text id); its URL is
    // the user's, the id its last part.
    std::string Element(const std::string& id, unsigned typeId, const std::string& text,
                        const std::string& from = "kim@quill.test", const std::string& extra = "") const;
    static std::string TypeWord(unsigned typeId);

    HWND List(int listId) const;
    int Rows(int listId) const;
    std::string Cell(int listId, int row, int column) const;
    // The id a row's record ends in (after the last '/').
    std::string RowId(int listId, int row) const;
    int Selected(int listId) const;
    // Selects one row as a click does.
    void Select(int listId, int row) const;
    std::string ReceivedStoreText() const;
    static std::vector<RDF_Resource> Children(RDF_Resource container);
    static RDF_Resource FindRecord(RDF_Resource container, const std::string& id);

    HWND m_Manager = nullptr;
    std::string m_User;
    std::string m_Prefix;
    int m_Batch = 0;
};
