// Requests to the online score table server. No screen calls these yet.
#pragma once
#include <string>

// The score server's host name: a setting, defaulting to the build's value.
extern std::string ScoreServerHost;
// The online account, kept in the score file's account line.
extern std::string RegName;
extern std::string RegPass;

// Replaces the 17 characters unsafe in the account texts by "_", in RegName then RegPass.
void SanitiseLogin();
// Picks the body out of a response: the stretches after every odd pair of line feeds.
std::string ExtractBody(const std::string& response);

// The input goes into the query as given: the caller passes it URL-encoded. An input
// holding a blank or a control character sends nothing and gives "".
std::string ServerSend(const std::string& input);   // scores page
std::string ServerSend2(const std::string& input);  // log-in page
// A score table of this week; a name that is not one plain path segment (a "/", a blank
// or a control character in it) fetches nothing.
std::string ServerGet(const std::string& table);
