/*
 * Builds desktop handlers whose lambdas log each request in member lists and answer from the
 * queues the test filled. The constructor installs them and the destructor removes them. Every
 * handler captures this.
 */
#include "ScriptedDesktop.h"

#include <QPrinter>

namespace testsupport {

ScriptedDesktop::ScriptedDesktop()
{
    ui::DesktopHandlers &handlers = m_handlers;
    handlers.message = [this](const ui::Message &message) {
        m_messages.append(message);
        if (m_messageHook)
            m_messageHook(message);
        if (!m_answers.isEmpty())
            return m_answers.dequeue();
        // With nothing queued, a Yes/No box takes its default answer and every other kind returns
        // Ok.
        return message.buttons == ui::Buttons::YesNo ? message.defaultAnswer : ui::Answer::Ok;
    };
    handlers.file = [this](const ui::FileRequest &request) -> std::optional<QString> {
        m_fileRequests.append(request);
        if (!m_files.isEmpty())
            return m_files.dequeue();
        return std::nullopt;
    };
    handlers.printer = [this](QPrinter &printer, int pageCount) {
        m_printRequests.append(pageCount);
        // An empty queue or a queued nullopt reports the dialog as cancelled; the page count is
        // recorded either way.
        if (m_prints.isEmpty())
            return false;
        const Print print = m_prints.dequeue();
        if (!print.pdfFile)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*print.pdfFile);
        // setUp runs after the PDF output is set, so it can change the pages or other options on
        // top of it.
        if (print.setUp)
            print.setUp(printer);
        return true;
    };
    handlers.url = [this](const QUrl &url) {
        m_urls.append(url);
        return m_urlResult;
    };
    handlers.help = [this](const QString &file) {
        m_helpFiles.append(file);
        return m_helpResult;
    };
    ui::setDesktopHandlers(handlers);
}

void ScriptedDesktop::showRealFileDialogs()
{
    // Only the file handler is emptied; reinstalling the stored copy keeps the other handlers in
    // place.
    m_handlers.file = {};
    ui::setDesktopHandlers(m_handlers);
}

ScriptedDesktop::~ScriptedDesktop()
{
    // Installing an empty set removes the lambdas that point at this object.
    ui::setDesktopHandlers({});
}

QStringList ScriptedDesktop::messageTexts() const
{
    QStringList texts;
    for (const ui::Message &message : m_messages)
        texts << message.text;
    return texts;
}

void ScriptedDesktop::clear()
{
    // The message hook and the URL and help results are kept.
    m_messages.clear();
    m_answers.clear();
    m_fileRequests.clear();
    m_files.clear();
    m_printRequests.clear();
    m_prints.clear();
    m_urls.clear();
    m_helpFiles.clear();
}

} // namespace testsupport
