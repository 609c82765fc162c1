#pragma once

#include <QIcon>

// The program's icon in all its built-in sizes. Each size is read when it
// is asked for and not kept: the desktop copies the icon when it is set, so
// holding every decoded size for the program's life would serve nothing.
QIcon Program_Icon();
