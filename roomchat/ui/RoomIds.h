// Control ids of the room window (they double as command ids) and the
// window's private messages; the codes it sends its owner are ChatApi.h's.
#pragma once

enum RoomControl {
    kRoomPageSelector = 52000,
    kRoomLeftBar = 52001,
    kRoomBoardTool0 = 52002,
    kRoomBoardTool4 = 52006,
    kRoomPageNew = 52007,
    kRoomPageSave = 52008,
    kRoomPageCommand = 52009,
    kRoomCanvas = 52010,
    kRoomInvite = 52011,
    kRoomStatus = 52012,
    kRoomMembers = 52013,
    kRoomRightBar = 52014,
    kRoomBoardToggle = 52015,
    kRoomFollowMode = 52016,
    kRoomEmoticons = 52017,
    kRoomMacros = 52019,
    kRoomClear = 52020,
    kRoomSave = 52021,
    kRoomTimeStamps = 52022,
    kRoomBold = 52023,
    kRoomItalic = 52024,
    kRoomFontSize = 52025,
    kRoomFontColor = 52026,
    kRoomDisplayColor = 52027,
    kRoomFontFace = 52028,
    kRoomOptions = 52029,
    kRoomFindUsers = 52030,
    kRoomSpam = 52031,
    kRoomHelp = 52032,
    kRoomNick = 52033,
    kRoomSettings = 52034,
    kRoomWaitingRoom = 52035,
    kRoomCloseButton = 52036,
    kRoomDisplay = 52038,
    kRoomInput = 52039,
    kRoomWhisper = 52040,
    kRoomChart = 52041,
    kRoomStockSearch = 52042,
    kRoomMemberCount = 52045,
    kRoomTitle1 = 52046,
    kRoomTitle2 = 52047,
    kRoomWebPane = 52048,
    kRoomPageTitle = 52049,
    kRoomSimpleMode = 52050,
    kRoomCaptionClose = 51017,
    kRoomCaptionMinimize = 51018,
};

enum RoomMessage {
    kRoomMsgAppendMacro = 1124,
    kRoomMsgSendText = 4026,
    kRoomMsgAppendEmoticon = 4030,
    kRoomMsgPlaceTool = 4035,
    kRoomMsgToolClosed = 4036,  // wParam 0 the emoticon picker, 1 the macro list
    kRoomMsgOpenStockList = 4033,  // lParam the text to look stocks up for
};

// The answer of a stock search or of the stock list (lParam a
// Stock_SearchStruct), and the timer that puts its address into the input line.
enum RoomStockIds {
    kRoomCmdStockChosen = 1128,
    kRoomStockTimer = 100,
};
