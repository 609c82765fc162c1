#pragma once

// Where no session set XDG_RUNTIME_DIR (a program started with sudo, over
// ssh, from cron), Qt falls back to a private folder of its own in the
// temporary folder and says so in an English warning on every start. This
// makes the same fallback first, quietly: the folder Qt would take, created
// private to the user, named in the variable. A folder that is there but
// not the user's own private one is left for Qt to report, as it is a real
// fault. Nothing happens where the variable is set, nor on Windows. Called
// before the application object.
void Settle_Runtime_Folder();
