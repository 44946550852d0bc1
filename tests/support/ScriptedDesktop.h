#pragma once

// Stands in for the desktop while a test runs: records every message box,
// file dialog, opened address and help request the program makes, and gives
// the answers the test queued (Yes/OK by default for messages, a cancel by
// default for file dialogs). Installed while it lives.

#include "platform/ui/Desktop.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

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
    // Runs while a message box is "open", e.g. to check the state then.
    void onMessage(std::function<void(const ui::Message &)> hook) { m_messageHook = std::move(hook); }
    // What opening an address or the help file answers.
    void setUrlResult(bool opened) { m_urlResult = opened; }
    void setHelpResult(bool shown) { m_helpResult = shown; }

    const QList<ui::Message> &messages() const { return m_messages; }
    QStringList messageTexts() const;
    const QList<ui::FileRequest> &fileRequests() const { return m_fileRequests; }
    const QList<QUrl> &openedUrls() const { return m_urls; }
    const QStringList &helpFiles() const { return m_helpFiles; }
    void clear();

private:
    QList<ui::Message> m_messages;
    QQueue<ui::Answer> m_answers;
    QList<ui::FileRequest> m_fileRequests;
    QQueue<std::optional<QString>> m_files;
    QList<QUrl> m_urls;
    QStringList m_helpFiles;
    std::function<void(const ui::Message &)> m_messageHook;
    bool m_urlResult = true;
    bool m_helpResult = true;
};

} // namespace testsupport
