// Resources of the after-login steps and the logout dialog.
#ifndef LOGIN_STEPS_IDS_H
#define LOGIN_STEPS_IDS_H

// The logout dialog: shown at the end of a Windows session, hidden otherwise.
#define IDD_LOGOUT_SESSION_END   10358
#define IDD_LOGOUT               10398
#define IDC_LOGOUT_PROGRESS      1222
#define IDC_LOGOUT_ICON          6082

#define IDS_LOGOUT_PROGRESS      149
#define IDS_BUDDYLIST_FAILED     166
#define IDS_LOGIN_FETCHING       180
#define IDS_LOGOUT_TITLE         186

#endif
