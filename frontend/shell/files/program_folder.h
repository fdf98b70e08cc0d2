// The front-end's program folder: where the solvers, the settings file and the help files live.
#pragma once

#include <QString>

namespace torvi {

// The folder of the running program file, without a trailing slash. A folder set with
// setProgramFolder (tests) takes its place.
QString programFolder();
// Replaces the program folder; an empty text returns to the running program's own folder.
void setProgramFolder(const QString& folder);

// A file of the program folder: programFolder() + "/" + name.
QString programFolderFile(const QString& name);

}  // namespace torvi
