#include "LijstBestand.h"

#include "CategorieOrder.h"

#include "platform/dao/DaoError.h"
#include "platform/files/FileErrors.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/ProgramFolder.h"

#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QWidget>

#include <algorithm>
#include <array>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace edit {

namespace {

using shell::Categorie;

// The characters of Windows-1252 at 0x80 to 0x9F. The five places the code
// page leaves open keep their byte's value as a control character, as
// Windows itself reads them.
// clang-format off
constexpr std::array<char16_t, 32> windows1252High{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};
// clang-format on

QString fromWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text.append(code >= 0x80 && code <= 0x9F ? QChar(windows1252High[code - 0x80]) : QChar(char16_t(code)));
    }
    return text;
}

// UTF-8 when every byte sequence is valid UTF-8, else the Windows code page
// that list files written on Western European Windows systems carry.
QString decodeListFile(QByteArrayView bytes)
{
    static constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    if (bytes.startsWith(byteOrderMark))
        bytes = bytes.sliced(byteOrderMark.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

// CR LF, a lone CR and a lone LF each end a line; the end-of-line after the
// last line, if any, gives no further line.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype begin = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            ++i;
            continue;
        }
        lines.append(text.mid(begin, i - begin));
        i += (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ? 2 : 1;
        begin = i;
    }
    if (begin < text.size())
        lines.append(text.mid(begin));
    return lines;
}

dao::DaoError fileNotFound(const QString &path)
{
    return dao::DaoError(ListFileError::FileNotFound,
                         QStringLiteral("Bestand niet gevonden : %1").arg(QDir::toNativeSeparators(path)));
}

// The file for reading, when it is a regular file. It is opened without
// waiting for a writer (a named pipe would otherwise hold the window until
// one comes), then checked on the handle itself, so that nothing can be put
// in its place in between.
void openRegularFile(const QString &path, QFile &file)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            throw fileNotFound(path);
        throw files::systemFileError(path, error);
    }
    struct stat status
    {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        throw files::fileAccessError(path, QStringLiteral("geen gewoon bestand"));
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        throw files::fileAccessError(path, file.errorString());
    }
}

void sortAlphabetically(QStringList &entries)
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}

// The lists every category fills the same way.
constexpr LijstVulling taal{QLatin1StringView("cboTaal"), QLatin1StringView("Taal.txt"), true};
constexpr LijstVulling doelgroep{QLatin1StringView("cboDoelgroep"), QLatin1StringView("Doelgroep.txt"), true};
constexpr LijstVulling rek{QLatin1StringView("cboRek"), QLatin1StringView("Aantal.txt"), false};
constexpr LijstVulling status{QLatin1StringView("cboStatus"), QLatin1StringView("Status.txt"), true};
constexpr LijstVulling waardering{QLatin1StringView("cboWaardering"), QLatin1StringView("Waardering.txt"), false};
constexpr LijstVulling jaar{QLatin1StringView("cboJaar"), QLatin1StringView("Jaar.txt"), true};
constexpr LijstVulling bijlage{QLatin1StringView("cboBijlage"), QLatin1StringView("Bijlage.txt"), true};
constexpr LijstVulling kast{QLatin1StringView("cboCase"), QLatin1StringView("Case.txt"), true};

// The files that differ per category: genre, number of parts, kind, and the
// file the list editing opens on.
struct CategorieLijsten
{
    Categorie categorie;
    QLatin1StringView genre;
    QLatin1StringView aantal;
    QLatin1StringView aard;
    bool bijlage = false; // Video's hidden cboBijlage gets no list either
    bool kast = false;
    QLatin1StringView aanpassen;
};

using L = QLatin1StringView;

// clang-format off
constexpr std::array<CategorieLijsten, shell::categorieCount> categorieLijsten{{
    {.categorie = Categorie::Boeken, .genre = L("GenreBoek.txt"), .aantal = L("Aantal2.txt"),
     .aard = L("AardBoek.txt"), .aanpassen = L("GenreBoek.txt")},
    {.categorie = Categorie::CD, .genre = L("GenreCD.txt"), .aantal = L("Aantal.txt"), .aard = L("AardCDVD.txt"),
     .bijlage = true, .kast = true, .aanpassen = L("GenreSpel.txt")},
    {.categorie = Categorie::Vinyl, .genre = L("GenreCD.txt"), .aantal = L("Aantal.txt"), .aard = L("AardVinyl.txt"),
     .bijlage = true, .kast = true, .aanpassen = L("GenreSpel.txt")},
    {.categorie = Categorie::DVD, .genre = L("GenreDVD.txt"), .aantal = L("Aantal.txt"), .aard = L("AardCDVD.txt"),
     .bijlage = true, .kast = true, .aanpassen = L("GenreSpel.txt")},
    {.categorie = Categorie::Video, .genre = L("GenreDVD.txt"), .aantal = L("Aantal.txt"), .aard = L("AardVideo.txt"),
     .kast = true, .aanpassen = L("GenreSpel.txt")},
    {.categorie = Categorie::Software, .genre = L("GenreSoftware.txt"), .aantal = L("Aantal.txt"),
     .aard = L("AardCDVD.txt"), .bijlage = true, .kast = true, .aanpassen = L("GenreSpel.txt")},
    {.categorie = Categorie::Spellen, .genre = L("GenreSpel.txt"), .aantal = L("Aantal.txt"), .aard = L("AardSpel.txt"),
     .bijlage = true, .kast = true, .aanpassen = L("GenreSpel.txt")},
    {.categorie = Categorie::Strips, .genre = L("GenreStrip.txt"), .aantal = L("Aantal3.txt"),
     .aard = L("AardStrip.txt"), .aanpassen = L("GenreStrip.txt")},
}};
// clang-format on
static_assert(rowsInCategorieOrder(categorieLijsten), "every category's lists stand at its own index");

const CategorieLijsten &lijstenVoor(Categorie categorie)
{
    return categorieLijsten[static_cast<std::size_t>(categorie)];
}

// The message of the list editing, line by line.
// clang-format off
constexpr std::array<QLatin1StringView, 14> aanpassenRegels{
    QLatin1StringView("Als je op 'Ja' klikt wordt een scherm met een lijst geopend."),
    QLatin1StringView(""),
    QLatin1StringView("Klik daarin met de rechter muisknop op het gewenste bestand."),
    QLatin1StringView("Kies daarna voor 'Openen' in het rechter muisknop-menu."),
    QLatin1StringView("Gebruik dus NIET de knop 'Openen' van de lijst."),
    QLatin1StringView(""),
    QLatin1StringView("Het tekstbestand met de lijst wordt geopend."),
    QLatin1StringView(""),
    QLatin1StringView("Pas het bestand aan zoals je wenst (toevoegen of verwijderen)."),
    QLatin1StringView("Niet vergeten : OPSLAAN van de wijzigingen ! ! !"),
    QLatin1StringView(""),
    QLatin1StringView("Als het tekstbestand gesloten is, keer je terug naar het invulscherm."),
    QLatin1StringView("en klik je op de knop 'VERNIEUWEN' onderaan het scherm."),
    QLatin1StringView("De lijst in het scherm wordt dan aangepast met jouw gegevens."),
};
// clang-format on

QString aanpassenBericht()
{
    QStringList lines;
    for (const QLatin1StringView line : aanpassenRegels)
        lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QStringList readListFile(const QString &path)
{
    QFile file;
    openRegularFile(path, file);
    // In pieces, so that no more than the limit and one piece is read.
    QByteArray bytes;
    for (;;) {
        const QByteArray piece = file.read(64 * 1024);
        if (piece.isEmpty())
            break;
        bytes += piece;
        if (bytes.size() > MaxListFileSize)
            throw files::fileAccessError(path, QStringLiteral("groter dan %1 MB").arg(MaxListFileSize / (1024 * 1024)));
    }
    if (file.error() != QFileDevice::NoError)
        throw files::fileAccessError(path, file.errorString());
    file.close();
    return splitLines(decodeListFile(bytes));
}

void LadenLijstBestand(const QString &path, QComboBox *list, bool sorted)
{
    list->clear();
    list->clearEditText();
    QStringList entries = readListFile(path);
    if (sorted)
        sortAlphabetically(entries);
    list->addItems(entries);
    // Adding to an empty drop-down chooses its first entry; the fill leaves
    // none chosen and the edit text empty.
    list->setCurrentIndex(-1);
    list->clearEditText();
}

QList<LijstVulling> lijstenVan(Categorie categorie)
{
    const CategorieLijsten &eigen = lijstenVoor(categorie);
    QList<LijstVulling> lijsten{
        {QLatin1StringView("cboGenre"), eigen.genre, true},
        taal,
        doelgroep,
        {QLatin1StringView("cboAantal"), eigen.aantal, false},
        rek,
        status,
        waardering,
        {QLatin1StringView("cboAard"), eigen.aard, true},
        jaar,
    };
    if (eigen.bijlage)
        lijsten.append(bijlage);
    if (eigen.kast)
        lijsten.append(kast);
    return lijsten;
}

void LadenLijsten(QWidget *window, Categorie categorie)
{
    for (const LijstVulling &vulling : lijstenVan(categorie)) {
        auto *list = window->findChild<QComboBox *>(vulling.comboBox);
        if (!list)
            throw dao::DaoError(
                dao::ErrorNumber::ItemNotFound,
                QStringLiteral("Keuzelijst %1 niet gevonden in %2.").arg(vulling.comboBox, window->objectName()));
        LadenLijstBestand(ProgramFolder::dataFile(vulling.file), list, vulling.sorted);
    }
}

void AanpassenLijsten(QWidget *window, Categorie categorie)
{
    ui::Message message;
    message.text = aanpassenBericht();
    message.icon = ui::Icon::Information;
    message.buttons = ui::Buttons::YesNo;
    message.defaultAnswer = ui::Answer::Yes;
    message.title = QStringLiteral("EVEN  OPLETTEN !");
    message.parent = window;
    if (ui::showMessage(message) != ui::Answer::Yes)
        return;

    ui::FileRequest request;
    request.kind = ui::FileRequest::Open;
    request.title = QStringLiteral("Tekstbestand openen ...");
    request.filter = QStringLiteral("Tekstbestanden (*.txt)|*.txt");
    request.start = ProgramFolder::dataFile(lijstenVoor(categorie).aanpassen);
    request.parent = window;
    request.offerOpenInEditor = true;
    // Whatever the dialog returns is left alone: the user edits the file in
    // the editor its context menu opens, and refreshes the lists afterwards.
    ui::chooseFile(request);
}

} // namespace edit
