#pragma once

#include <QString>

class WindowRegistry;

// The program: settings, working folder, database, the windows of every folder, the login.
int runTarvix(int argc, char* argv[]);

// Opens (or makes) the database at start. On failure says so, naming the file, and returns
// false with the file left as it was and the connection closed.
bool openDatabaseAtStart(const QString& path);

// The windows of app/: the welcome panel, the help topics, the rights editor, the about box.
void registerAppWindows(WindowRegistry& registry);

// The windows of every folder, as the program registers them at start.
void registerAllWindows(WindowRegistry& registry);
