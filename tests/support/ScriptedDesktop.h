#pragma once

// Stands in for the desktop while a test runs: records every message box,
// file dialog, print dialog, opened address and help request the program
// makes, and gives the answers the test queued (Yes/OK by default for
// messages, a cancel by default for file and print dialogs). Installed while
// it lives.

#include "platform/ui/Desktop.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QPrinter;

namespace testsupport {

class ScriptedDesktop
{
public:
    ScriptedDesktop();
    ~ScriptedDesktop();
    ScriptedDesktop(const ScriptedDesktop &) = delete;
    ScriptedDesktop &operator=(const ScriptedDesktop &) = delete;

    // Answers for the next message boxes, in order; when none is queued a
    // Yes/No box answers with its default button and an OK box with OK.
    void answerNext(ui::Answer answer) { m_answers.enqueue(answer); }
    // The next file dialogs: a path (chosen) or nothing (cancelled).
    void chooseNext(const std::optional<QString> &path) { m_files.enqueue(path); }
    // The next print dialogs: a PDF file that the printer writes (the job
    // accepted, after setUp has set the printer's other choices, such as the
    // pages), or nothing (cancelled).
    void printNext(const std::optional<QString> &pdfFile, std::function<void(QPrinter &)> setUp = {})
    {
        m_prints.enqueue({pdfFile, std::move(setUp)});
    }
    // Runs while a message box is "open", e.g. to check the state then.
    void onMessage(std::function<void(const ui::Message &)> hook) { m_messageHook = std::move(hook); }
    // What opening an address or the help file answers.
    void setUrlResult(bool opened) { m_urlResult = opened; }
    void setHelpResult(bool shown) { m_helpResult = shown; }
    // From now on the file dialogs are the program's own, shown for real for
    // the test to drive; they are not recorded.
    void showRealFileDialogs();

    const QList<ui::Message> &messages() const { return m_messages; }
    QStringList messageTexts() const;
    const QList<ui::FileRequest> &fileRequests() const { return m_fileRequests; }
    // The page counts of the documents the print dialogs were shown for.
    const QList<int> &printRequests() const { return m_printRequests; }
    const QList<QUrl> &openedUrls() const { return m_urls; }
    const QStringList &helpFiles() const { return m_helpFiles; }
    void clear();

private:
    ui::DesktopHandlers m_handlers;
    QList<ui::Message> m_messages;
    QQueue<ui::Answer> m_answers;
    QList<ui::FileRequest> m_fileRequests;
    QQueue<std::optional<QString>> m_files;
    struct Print
    {
        std::optional<QString> pdfFile;
        std::function<void(QPrinter &)> setUp;
    };
    QList<int> m_printRequests;
    QQueue<Print> m_prints;
    QList<QUrl> m_urls;
    QStringList m_helpFiles;
    std::function<void(const ui::Message &)> m_messageHook;
    bool m_urlResult = true;
    bool m_helpResult = true;
};

} // namespace testsupport
