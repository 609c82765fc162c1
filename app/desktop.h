#pragma once

class QApplication;

// Ties the running program to its desktop entry (the application id the
// menu file, icon and metainfo carry) and gives Qt's own dialog texts in
// Polish when Qt's translations are installed.
void Join_Desktop(QApplication& application);
