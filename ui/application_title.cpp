#include "application_title.h"

QString ApplicationTitle(const QString& executablePath) {
    const QString fileName = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    // Everything from the first dot goes, not just the last extension.
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}
