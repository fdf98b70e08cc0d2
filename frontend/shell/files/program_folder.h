// The front-end's program folder: where the solvers, the settings file and the help files live.
#pragma once

#include <QString>

namespace torvi {

// The folder of the running program file, without a trailing slash. A folder set with
// SetProgramFolder (tests) takes its place.
QString ProgramFolder();
// Replaces the program folder; an empty text returns to the running program's own folder.
void SetProgramFolder(const QString& folder);

// A file of the program folder: ProgramFolder() + "/" + name.
QString ProgramFolderFile(const QString& name);

}  // namespace torvi
