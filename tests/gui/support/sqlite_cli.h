#pragma once
// The sqlite3 command-line tool, for seeding and checking the databases the
// dialogs read from outside the program.

#include <QString>
#include <QStringList>
#include <QtTest/QtTest>

#include "gui/support/run_tool.h"

// What sqlite3 prints for the statements (one row per line, "|" between
// columns); fails the running test when the tool fails.
inline QString sqliteCli(const QString& db, const QString& sql)
{
    const ToolRun run = runTool(QStringLiteral("sqlite3"), {db, sql}, 30000);
    if (!run.exited || run.exitCode != 0) {
        QTest::qFail(qPrintable(QStringLiteral("sqlite3 failed: ") + QString::fromUtf8(run.err)), __FILE__, __LINE__);
        return QString();
    }
    return QString::fromUtf8(run.out);
}

// A text as an SQL literal.
inline QString sqlText(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}
