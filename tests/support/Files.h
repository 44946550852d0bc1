#pragma once

// Files written and read back by the tests.

#include <QByteArray>
#include <QString>

namespace testsupport {

// Writes the bytes as the whole file, making its folder when it is missing;
// false when that fails.
bool writeFile(const QString &path, const QByteArray &bytes);

// The bytes of a file; "<unreadable>" for one that cannot be read, so that
// a missing file never passes for an empty one.
QByteArray fileBytes(const QString &path);

} // namespace testsupport
