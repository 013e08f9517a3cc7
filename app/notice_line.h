#pragma once
// The notice line of the status bar. It is kept masked in the program (a key byte,
// then every character less the key, modulo 256) so that it does not stand in the
// executable as plain text.
#include <string>
#include <string_view>

namespace app {

// Adds the key back to every character and turns the first "c" into "©" (cp1253).
std::string UnmaskNotice(std::string_view masked);

// The program's notice line, cp1253.
std::string NoticeLine();

}  // namespace app
