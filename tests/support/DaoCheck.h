#pragma once

// Checking the numbered errors of the data-access layer in Qt tests.

#include "platform/dao/DaoError.h"

#include <QString>
#include <QTest>

#include <source_location>
#include <utility>

namespace testsupport {

// The number of the data-access error that running the code raises, 0 when
// it raises none (no error of the layer has number 0).
template<typename Code>
int daoErrorOf(Code &&code)
{
    try {
        std::forward<Code>(code)();
    } catch (const dao::DaoError &error) {
        return error.Number();
    }
    return 0;
}

// Runs the body of a test. A data-access error that escapes it fails this
// test with the error's number and description, where an exception escaping
// a test function would end the whole test program.
template<typename Body>
void guarded(Body &&body, std::source_location where = std::source_location::current())
{
    try {
        std::forward<Body>(body)();
    } catch (const dao::DaoError &error) {
        const QString message =
            QStringLiteral("Unexpected data-access error %1: %2").arg(error.Number()).arg(error.Description());
        QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
    }
}

} // namespace testsupport
