// Every window's X11 class: the desktop entry's id, whatever name the application goes by.
#pragma once

#include <string>

namespace tk::detail {

// From now on every window made on X11 carries `windowClass` as the class part of its
// WM_CLASS, set as soon as the window exists, before it is mapped; the instance part stays the
// one Qt gave (the program's name, or -name's). Elsewhere this does nothing. Called once, after
// the application is made.
void classWindowsAs(const std::string& windowClass);

} // namespace tk::detail
