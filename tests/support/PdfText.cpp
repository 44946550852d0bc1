/*
 * Runs poppler's command-line tools as child processes and parses their standard output. pdfinfo's
 * "Key: value" lines give the page count and size, and pdftotext's layout output gives the text. A
 * failure to start, a timeout, a crash or a non-zero exit yields an empty string, which each
 * caller turns into its own empty result.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

namespace testsupport {

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString infoLine(const QString &file, const QString &key)
{
    const QStringList lines = run(QStringLiteral("pdfinfo"), {file}).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return QString();
}

} // namespace

int pdfPageCount(const QString &file)
{
    bool ok = false;
    const int pages = infoLine(file, QStringLiteral("Pages")).toInt(&ok);
    // An empty or non-numeric value from a failed run fails toInt, giving -1.
    return ok ? pages : -1;
}

QSizeF pdfPageSize(const QString &file)
{
    // "595.28 x 841.89 pts (A4)"
    static const QRegularExpression size(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch match = size.match(infoLine(file, QStringLiteral("Page size")));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QString pdfText(const QString &file, int page)
{
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // "-" sends the text to standard output, which run() reads.
    arguments << file << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
}

QStringList pdfLines(const QString &file, int page)
{
    QStringList lines;
    const QStringList raw = pdfText(file, page).split(QLatin1Char('\n'));
    for (const QString &line : raw) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            lines << simple;
    }
    return lines;
}

} // namespace testsupport
