// The user options of the program ini: section OPTION (also written
// "Option"; profile section names are case-blind) and the per-user
// sections (UserSettings.h). Every read goes to the file; nothing is
// cached.
#pragma once

#include <cstddef>

// Section OPTION, integer options.
int Opt_GetBootStartUp(void);  // first brought in line with the Run value
void Opt_SetBootStartUp(int value);
int Opt_GetTopWindow(void);
void Opt_SetTopWindow(int value);
int Opt_GetPopupMsgMan(void);
void Opt_SetPopupMsgMan(int value);
int Opt_GetDefaultMsgViewer(void);  // default 2 in the own edition, else 1
void Opt_SetDefaultMsgViewer(int value);
int Opt_GetSecureP2PMode(void);
int Opt_GetEnableNewsTicker(void);  // 1 for any non-zero value
void Opt_SetEnableNewsTicker(int value);
int Opt_GetNewsMode(void);
void Opt_SetNewsMode(int value);
int Opt_GetCheckUpgrade(void);
void Opt_SetCheckUpgrade(int value);
int Opt_GetSoundRecvMSG(void);
void Opt_SetSoundRecvMSG(int value);
int Opt_GetSoundRecvMail(void);
void Opt_SetSoundRecvMail(int value);
int Opt_GetWebSelBrowser(void);
void Opt_SetWebSelBrowser(int value);
int Opt_GetConnectMethod(void);
void Opt_SetConnectMethod(int value);
int Opt_GetBuddyDisplayStyle(void);
int Opt_GetIdeleTimeToBeAbsent(void);
void Opt_SetIdeleTimeToBeAbsent(int value);
int Opt_GetBeAbsentIfIdle(void);  // also needs resource.inf's BeAbsentIfIdle
void Opt_SetBeAbsentIfIdle(int value);
int Opt_GetUseGivenLoginServer(void);
void Opt_SetUseGivenLoginServer(int value);
// 0 while no proxy host is stored: a proxy without an address is no proxy,
// and switching it on then stores 0. Store the host first.
int Opt_GetUseProxyServer(void);
void Opt_SetUseProxyServer(int value);

// Section OPTION, text options: getters copy into (buffer, size) and return
// the length copied.
size_t Opt_GetSoundFileRecvMSG(char* buffer, size_t size);  // default message.wav in the program folder
void Opt_SetSoundFileRecvMSG(const char* text);
size_t Opt_GetSoundFileRecvMail(char* buffer, size_t size);  // default mail.wav in the program folder
void Opt_SetSoundFileRecvMail(const char* text);
size_t Opt_GetWebBrowserFile(char* buffer, size_t size);
void Opt_SetWebBrowserFile(const char* text);
size_t Opt_GetISPPhoneNo(char* buffer, size_t size);
void Opt_SetISPPhoneNo(const char* text);
size_t Opt_Get0141XPhoneNo(char* buffer, size_t size);
void Opt_Set0141XPhoneNo(const char* text);
size_t Opt_Get0141XModem(char* buffer, size_t size);
void Opt_Set0141XModem(const char* text);
size_t Opt_Get0141X9(char* buffer, size_t size);  // at most 8 characters
void Opt_Set0141X9(const char* text);
// An empty stored host counts as not set: the default (text 2274) is read.
size_t Opt_GetLoginHost(char* buffer, size_t size);  // at most 1023 characters
void Opt_SetLoginHost(const char* text);
size_t Opt_GetLoginPort(char* buffer, size_t size);  // at most 10, default text 2276
void Opt_SetLoginPort(const char* text);
size_t Opt_GetProxyHost(char* buffer, size_t size);  // at most 1023
void Opt_SetProxyHost(const char* text);           // an empty host also switches the proxy off
size_t Opt_GetProxyPort(char* buffer, size_t size);  // at most 10
void Opt_SetProxyPort(const char* text);

// The Run value under HKCU: the quoted path of the program file.
int Opt_SetAutoStart(void);
int Opt_IsAutoStart(void);
int Opt_ClearAutoStart(void);

// Pushes the login-server and proxy options into the session (also its
// proxy-in-use flag) and the HTTP client library; returns 1.
int Opt_ApplyNetworkOptions(void);
// With TopWindow set, puts the main window topmost again without moving,
// sizing or activating it.
void Opt_ApplyTopWindow(void);
