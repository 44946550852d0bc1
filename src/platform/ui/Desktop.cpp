/*
 * Routes each desktop interaction through a function-local table of handlers. Every public entry
 * point calls the installed handler when one is set, and otherwise falls back to a private
 * function that shows the Qt dialog or hands the request to QDesktopServices. setDesktopHandlers
 * replaces the whole table at once, so a field left empty returns that interaction to the
 * fallback. makeFileDialog serves both the fallback chooser and callers that show a dialog
 * themselves, and turns the request's bar-separated filter into Qt's form.
 */
#include "Desktop.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

namespace ui {

namespace {

DesktopHandlers &handlers()
{
    // A function-local static is built on first use, so handlers can be installed before or after
    // any other static is constructed.
    static DesktopHandlers installed;
    return installed;
}

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
    }
    // None, and any value outside the enum, gives no icon.
    return QMessageBox::NoIcon;
}

// The window a message belongs to, which it stays over: the one given, or
// else the window the user works in, a modal one first.
QWidget *owner(const Message &message)
{
    if (message.parent)
        return message.parent;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

Answer showQtMessage(const Message &message)
{
    // The box starts with no buttons; each branch below adds its own.
    QMessageBox box(qtIcon(message.icon), message.title.isEmpty() ? programTitle() : message.title, message.text,
                    QMessageBox::NoButton, owner(message));
    if (message.buttons == Buttons::YesNo) {
        QPushButton *yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        QPushButton *no = box.addButton(QStringLiteral("&Nee"), QMessageBox::NoRole);
        // The default is No only when defaultAnswer is No; any other value makes Yes the default.
        box.setDefaultButton(message.defaultAnswer == Answer::No ? no : yes);
        box.setEscapeButton(no);
        box.exec();
        // Escape and the close button both count as No, so anything but a click on Yes answers No.
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
    }
    box.addButton(QMessageBox::Ok);
    box.exec();
    // An OK box always answers Ok, however it was closed.
    return Answer::Ok;
}

// Replaces the file list's own context menu by one with "Openen" on a file.
void offerOpenInEditor(QFileDialog &dialog)
{
    // The custom menu needs Qt's own widget dialog, whose views can be found; a native dialog has
    // none.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    auto *openen = new QAction(QStringLiteral("Openen"), &dialog);
    openen->setObjectName(QStringLiteral("actOpenen"));
    QObject::connect(openen, &QAction::triggered, &dialog, [openen] {
        const QString path = openen->data().toString();
        if (!path.isEmpty())
            openUrl(QUrl::fromLocalFile(path));
    });
    // Only the dialog's views named listView and treeView are rewired; any other item view keeps
    // its menu.
    const auto views = dialog.findChildren<QAbstractItemView *>();
    for (QAbstractItemView *view : views) {
        if (view->objectName() != QLatin1String("listView") && view->objectName() != QLatin1String("treeView"))
            continue;
        // Removing the existing connections stops the dialog's own menu from opening alongside
        // this one.
        QObject::disconnect(view, &QWidget::customContextMenuRequested, nullptr, nullptr);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(view, &QWidget::customContextMenuRequested, openen, [view, openen](const QPoint &pos) {
            const QString path = view->indexAt(pos).data(QFileSystemModel::FilePathRole).toString();
            // A click on a folder or on empty space opens no menu.
            if (path.isEmpty() || !QFileInfo(path).isFile())
                return;
            // The clicked path travels in the action's data to the triggered handler, which
            // ignores an empty path.
            openen->setData(path);
            QMenu menu(view);
            menu.addAction(openen);
            menu.exec(view->viewport()->mapToGlobal(pos));
        });
    }
}

std::optional<QString> showQtFileDialog(const FileRequest &request)
{
    const std::unique_ptr<QFileDialog> dialog = makeFileDialog(request);
    // Cancelling or accepting with no selection both give nothing; otherwise the first selected
    // file is returned.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().constFirst();
}

bool showQtPrintDialog(QPrinter &printer, int pageCount, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    // The page range is at least 1..1, so a page count of zero or below still gives a usable
    // dialog.
    dialog.setMinMax(1, std::max(pageCount, 1));
    return dialog.exec() == QDialog::Accepted;
}

bool showQtHelp(const QString &helpFile)
{
    // A missing help file returns false without asking the desktop.
    if (!QFileInfo(helpFile).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile));
}

} // namespace

QString programTitle()
{
    return QStringLiteral("Brosvelde");
}

Answer showMessage(const Message &message)
{
    if (handlers().message)
        return handlers().message(message);
    return showQtMessage(message);
}

void MsgBox(const QString &text, Icon icon, const QString &title, QWidget *parent)
{
    showMessage(Message{text, icon, Buttons::Ok, Answer::Ok, title, parent});
}

Answer askYesNo(const QString &text, Icon icon, const QString &title, Answer defaultAnswer, QWidget *parent)
{
    return showMessage(Message{text, icon, Buttons::YesNo, defaultAnswer, title, parent});
}

std::optional<QString> chooseFile(const FileRequest &request)
{
    if (handlers().file)
        return handlers().file(request);
    return showQtFileDialog(request);
}

bool choosePrinter(QPrinter &printer, int pageCount, QWidget *parent)
{
    if (handlers().printer)
        return handlers().printer(printer, pageCount);
    return showQtPrintDialog(printer, pageCount, parent);
}

std::unique_ptr<QFileDialog> makeFileDialog(const FileRequest &request)
{
    auto dialog = std::make_unique<QFileDialog>(request.parent, request.title);
    if (request.offerOpenInEditor)
        offerOpenInEditor(*dialog);
    // The descriptions show as the program gives them: they carry their own
    // patterns, which Qt would otherwise repeat behind them.
    dialog->setOption(QFileDialog::HideNameFilterDetails, true);
    // Empty parts are skipped, so an empty filter sets an empty filter list.
    dialog->setNameFilters(qtNameFilters(request.filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    const QFileInfo start(request.start);
    // An existing folder is opened as it is. Anything else counts as a file: "C:/data/report.txt"
    // opens C:/data with report.txt filled in, even if that file does not exist.
    if (!request.start.isEmpty() && start.isDir()) {
        dialog->setDirectory(request.start);
    } else if (!request.start.isEmpty()) {
        dialog->setDirectory(start.absolutePath());
        dialog->selectFile(start.fileName());
    }
    if (request.kind == FileRequest::Save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        // Qt's option is the inverse of confirmOverwrite.
        dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    dialog->setOption(QFileDialog::ReadOnly, false);
    return dialog;
}

bool openUrl(const QUrl &url)
{
    if (handlers().url)
        return handlers().url(url);
    return QDesktopServices::openUrl(url);
}

bool showHelp(const QString &helpFile)
{
    if (handlers().help)
        return handlers().help(helpFile);
    return showQtHelp(helpFile);
}

QString qtNameFilters(const QString &filter)
{
    // The parts are read in description/pattern pairs. "Text|*.txt;*.log|All|*.*|" splits into
    // five parts, giving pairs at 0 and 2 while the trailing empty part is ignored, and becomes
    // "Text (*.txt *.log);;All (*)".
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // A pair with both halves empty, as from "||", adds no filter.
        if (parts[i].isEmpty() && parts[i + 1].isEmpty())
            continue;
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &pattern : patterns)
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        // A final description with no patterns after it fails the loop test and is dropped.
        filters << parts[i] + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

void setDesktopHandlers(DesktopHandlers installed)
{
    handlers() = std::move(installed);
}

} // namespace ui
