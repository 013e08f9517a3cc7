#pragma once
// What differs between the systems the program runs on, apart from the files
// themselves (files.h): the running process, the user's data folder, the command
// line and the console, the local time. One implementation per system
// (platform_posix.cpp, platform_windows.cpp), chosen by the build. Every path and
// text here is UTF-8 inside the program; the Windows side turns it into UTF-16
// only at the system's calls.
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace common::platform {

// The running process's id, and whether a process of that id still runs (a process
// of another user counts as running: its files are not ours to judge).
long CurrentProcessId();
bool ProcessRunning(long pid);

// The folder under which the user's programs keep their data: $XDG_DATA_HOME (when
// absolute) or ~/.local/share on Linux, the roaming application data folder
// (%APPDATA%) on Windows; the temporary folder when the system names none.
std::filesystem::path UserDataBase();
// The running program's file; empty when the system does not say.
std::filesystem::path RunningExecutable();
// Whether the process may create files in the folder.
bool FolderWritable(const std::filesystem::path& folder);

// The program's arguments (argv[0] left out) as UTF-8: on Windows taken from the
// wide command line, so that a Greek file name arrives whole whatever the code page.
std::vector<std::string> CommandLineArguments(int argc, char** argv);
// Standard output and error take bytes as they are (no line ends added) and a
// console shows them as UTF-8.
void PrepareStandardStreams();
// For a window program's few words on the command line (--help, --version, a wrong
// option): on Windows, where a window program starts with no standard output,
// they go to the console of the program that started it, if any, unless they are
// redirected already. Then as PrepareStandardStreams.
void UseStartingConsole();
// The Qt platform (QT_QPA_PLATFORM) a program asks for when the user named none;
// empty for Qt's own choice. On Linux a program that only draws (the tool's pages
// and PDF) draws offscreen, since a display may be missing (a server, ssh). On
// Windows the window system is always there, and text goes through DirectWrite,
// which draws every font the system has (the printer still gets the fonts as GDI
// fonts); Qt's offscreen platform there would know no system font.
std::string PreferredQtPlatform(bool drawsOnly);

// Reads a decimal number as the C locale writes it ("-12.5e3", the whole text),
// rounded to the nearest long double; false when it is none or out of range.
// std::from_chars does this on Linux, but MinGW's goes through double.
bool ReadLongDouble(std::string_view text, long double& value);

// The local time of the moment.
std::tm LocalTime(std::time_t moment);

// The system's own text for an error code of its calls (errno, GetLastError()), UTF-8.
std::string SystemErrorText(int code);

}  // namespace common::platform
