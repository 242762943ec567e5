#include "hdn/exchange/incoming/HDNProcessChecker.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/UtilityTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The log is written by another program; a file this large is no day's log.
constexpr qint64 kGrootsteLog = 32 * 1024 * 1024;

const QString kProgramma = QStringLiteral("INCA.EXE");
const QString kStart = QStringLiteral("STARTING INCA");
const QString kEinde = QStringLiteral("LEAVE");

QString splitOff(QString &aTekst, const QString &aScheiding)
{
    QString kop;
    TUtilityTexts::SplitOff(aTekst, aScheiding, kop);
    return kop;
}

// The lines of the file as a text list reads them: a line break at the end
// makes no empty last line.
QStringList regels(const QByteArray &aInhoud)
{
    QString tekst = QString::fromLatin1(aInhoud);
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList result = tekst.split(QLatin1Char('\n'));
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

int getalOf(const QString &aTekst, int aAnders)
{
    bool ok = false;
    const int waarde = aTekst.toInt(&ok);
    return ok ? waarde : aAnders;
}

// The line's first three tokens: month name, day and time.
struct MomentTokensT
{
    QString maand;
    QString dag;
    QString tijd;
};

TDateTime momentVan(const MomentTokensT &aTokens)
{
    QString tijd = aTokens.tijd;
    const int uur = getalOf(splitOff(tijd, QStringLiteral(":")), 0);
    const int minuut = getalOf(splitOff(tijd, QStringLiteral(":")), 0);
    const int seconde = getalOf(splitOff(tijd, QStringLiteral(":")), 0);
    const QDate datum(CurrentYear(), GetMonthNumber(aTokens.maand), getalOf(aTokens.dag, 1));
    const QTime klok(uur, minuut, seconde);
    if (!datum.isValid() || !klok.isValid())
        return 0;
    return DateTimeFromParts(datum, klok);
}

} // namespace

int GetMonthNumber(const QString &aText)
{
    static const std::pair<const char *, int> kMaanden[] = {
        {"JAN", 1}, {"FEB", 2},  {"MAR", 3},  {"MAA", 3},  {"APR", 4},
        {"MAY", 5}, {"MEI", 5},  {"JUN", 6},  {"JUL", 7},  {"AUG", 8},
        {"SEP", 9}, {"OCT", 10}, {"OKT", 10}, {"NOV", 11}, {"DEC", 12},
    };
    const QString begin = aText.left(3).toUpper();
    for (const auto &[naam, nummer] : kMaanden)
        if (begin == QLatin1String(naam))
            return nummer;
    return 1;
}

TDateTime THDNChecker::Check(const QString &aFolder, const QString &aFileName)
{
    const QString naam =
        !aFileName.isEmpty()
            ? aFileName
            : QStringLiteral("LGFILE%1.TXT").arg(DayOfDate(Today()), 2, 10, QLatin1Char('0'));
    const QString pad = QDir(aFolder).filePath(naam);
    const QFileInfo info(pad);
    if (!info.isFile() || info.size() > kGrootsteLog)
        return 0;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return 0;

    QString lopend; // the time of the pending run's start; empty: none
    MomentTokensT laatste;
    for (QString regel : regels(bestand.readAll())) {
        regel.replace(QStringLiteral("  "), QStringLiteral(" "));
        MomentTokensT tokens;
        tokens.maand = splitOff(regel, QStringLiteral(" "));
        tokens.dag = splitOff(regel, QStringLiteral(" "));
        tokens.tijd = splitOff(regel, QStringLiteral(" "));
        laatste = tokens;
        splitOff(regel, QStringLiteral(" "));
        QString programma = splitOff(regel, QStringLiteral(" "));
        programma = splitOff(programma, QStringLiteral(":"));
        if (programma.compare(kProgramma, Qt::CaseInsensitive) != 0)
            continue;

        QString rest = regel;
        if (rest.startsWith(QLatin1Char(':')))
            rest.remove(0, 1);
        if (const qsizetype dubbelepunt = rest.indexOf(QLatin1Char(':')); dubbelepunt >= 0)
            rest.remove(0, dubbelepunt + 1);
        const QString hoofd = rest.toUpper();
        if (hoofd == kStart) {
            lopend = tokens.tijd;
            continue;
        }
        if (hoofd.contains(kEinde)) {
            bool getal = false;
            const int nummer = splitOff(rest, QStringLiteral(":")).trimmed().toInt(&getal);
            if (getal && nummer != -1 && rest.toUpper() == kEinde)
                lopend.clear();
        }
    }
    return lopend.isEmpty() ? 0 : momentVan(laatste);
}
