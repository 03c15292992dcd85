// Domains and hosts fixed by the build, as the service operators set them.
#pragma once

// Users of this domain have eight-digit ids and no domain of their own.
#define SERVICE_NUMERIC_ID_DOMAIN "qnet.example"
// Its message server, reached directly rather than through config.ini.
#define SERVICE_NUMERIC_ID_SERVER "http://msg.qnet.example:8080"
// The portal and its mail domain: in the own edition both name the same
// users and both are the service's own hosts.
#define SERVICE_OWN_PORTAL_DOMAIN "quill.example"
#define SERVICE_OWN_MAIL_DOMAIN "quillmail.example"
// The partner whose profile pages take the id without its domain.
#define SERVICE_SPECIAL_PARTNER_DOMAIN "kelo.example"
#define SERVICE_PARTNER_HOME_PAGE "http://www.kelo.example/"
