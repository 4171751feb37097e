#pragma once
// Every game these tests start asks a closed port on this machine for the
// date, never the public server the settings name. A test with a server of
// its own names it later on the command line: the last --setting wins.
namespace console_test {

inline constexpr const char* kLocalDateServer = "date_server_url=http://127.0.0.1:9/";

}  // namespace console_test
