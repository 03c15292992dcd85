// The stock pane: a report list of quotes whose columns the server
// describes, and two trees of stock pages. Its personal form (the channels
// "Channel:MyStock" and "Channel:MyQuote") shows only the list, with the
// configured link buttons and a choice of the user's stock groups, and
// raises the price alarms the user set. UI thread only.
#pragma once

#include "ChannelPane.h"

class CStockPane : public CChannelPane {
public:
    CStockPane(HWND tabWindow, RDF_Resource channel, int tabIndex);
    ~CStockPane() override;

    int Open(RDF_Resource resource) override;
    int Refresh() override;
    int OnCommand(int id, LPARAM param) override;

    // 40408 the quote list, 40409 the second tree, 40410 the first tree;
    // 1 when the view's content was asked for, 0 for another id.
    int SwitchView(int view);
    // Fills the list from a quote document and raises its alarms; 0
    // without a header row.
    int FillList(RDF_Resource document);

    HWND GetListWindow() const { return m_List; }
    HWND GetFirstTree() const { return m_FirstTree; }
    HWND GetSecondTree() const { return m_SecondTree; }
    HWND GetGroupCombo() const { return m_SideControl; }
    // The view the current control shows.
    int GetView() const;

private:
    HWND CreateTree(int controlId);
    void MakeColumns(RDF_Resource header);
    void RaiseAlarms(const std::string& texts);

    HWND m_List;
    HWND m_FirstTree;
    HWND m_SecondTree;
    int m_ColumnsMade;
};

LRESULT CALLBACK Stock_ListWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The personal stock and quote panes, null while there is none.
CStockPane* Stock_GetStockPane(void);
CStockPane* Stock_GetQuotePane(void);

// Views and commands of the pane.
enum {
    kStockViewList = 40408,
    kStockViewSecondTree = 40409,
    kStockViewFirstTree = 40410,
    kStockPortfolioCommand = 40407,
    kStockRefreshCommand = 40308,
    kStockGroupComboId = 6151
};
