#include "persistence/QueryCache.h"

#include "core/base/Clock.h"
#include "core/base/DatabaseError.h"
#include "core/base/Exceptions.h"
#include "core/base/Texts.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/PrivateFiles.h"
#include "persistence/SQLAdaptingInfo.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cxxabi.h>
#include <typeinfo>

namespace {

// ---- tokens of a statement ------------------------------------------------------

struct Token
{
    enum Kind { LParen, RParen, Ident, Number, String, Op, Word, Comma, Other };
    Kind kind;
    QString text;
};

const QStringList &reservedWords()
{
    static const QStringList words = {
        QStringLiteral("AND"),    QStringLiteral("OR"),     QStringLiteral("NOT"),    QStringLiteral("IN"),
        QStringLiteral("IS"),     QStringLiteral("NULL"),   QStringLiteral("LIKE"),   QStringLiteral("BETWEEN"),
        QStringLiteral("EXISTS"), QStringLiteral("TRUE"),   QStringLiteral("FALSE"),  QStringLiteral("ESCAPE"),
        QStringLiteral("ANY"),    QStringLiteral("ALL"),    QStringLiteral("SOME"),   QStringLiteral("CASE"),
        QStringLiteral("WHEN"),   QStringLiteral("THEN"),   QStringLiteral("ELSE"),   QStringLiteral("END"),
        QStringLiteral("SELECT"), QStringLiteral("FROM"),   QStringLiteral("WHERE"),  QStringLiteral("AS"),
        QStringLiteral("ILIKE"),  QStringLiteral("SIMILAR"), QStringLiteral("DISTINCT"), QStringLiteral("TOP"),
    };
    return words;
}

bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Reads one part of a name at i: [x], "x" or a bare word. Returns false when
// there is none.
bool readNamePart(const QString &s, int &i)
{
    const int n = s.size();
    if (i >= n)
        return false;
    if (s[i] == QLatin1Char('[')) {
        const int close = s.indexOf(QLatin1Char(']'), i + 1);
        if (close < 0)
            return false;
        i = close + 1;
        return true;
    }
    if (s[i] == QLatin1Char('"')) {
        int j = i + 1;
        while (j < n) {
            if (s[j] == QLatin1Char('"')) {
                if (j + 1 < n && s[j + 1] == QLatin1Char('"')) {
                    j += 2;
                    continue;
                }
                break;
            }
            ++j;
        }
        if (j >= n)
            return false;
        i = j + 1;
        return true;
    }
    if (!isIdentStart(s[i]))
        return false;
    while (i < n && isIdentChar(s[i]))
        ++i;
    return true;
}

// Splits a text into tokens; false when something cannot be read.
bool tokenize(const QString &s, std::vector<Token> &aTokens)
{
    const int n = s.size();
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const int start = i;
        if (c == QLatin1Char('(')) {
            aTokens.push_back({Token::LParen, QStringLiteral("(")});
            ++i;
        } else if (c == QLatin1Char(')')) {
            aTokens.push_back({Token::RParen, QStringLiteral(")")});
            ++i;
        } else if (c == QLatin1Char(',')) {
            aTokens.push_back({Token::Comma, QStringLiteral(",")});
            ++i;
        } else if (c == QLatin1Char('\'') || ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < n
                                                && s[i + 1] == QLatin1Char('\''))) {
            bool backslashEscapes = c != QLatin1Char('\'');
            i += backslashEscapes ? 2 : 1;
            bool closed = false;
            while (i < n) {
                if (backslashEscapes && s[i] == QLatin1Char('\\')) {
                    i += 2;
                    continue;
                }
                if (s[i] == QLatin1Char('\'')) {
                    if (i + 1 < n && s[i + 1] == QLatin1Char('\'')) {
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                ++i;
            }
            if (!closed)
                return false;
            aTokens.push_back({Token::String, s.mid(start, i - start)});
        } else if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i + 1 < n && s[i + 1].isDigit()
                                   && (aTokens.empty() || aTokens.back().kind == Token::Op
                                       || aTokens.back().kind == Token::LParen || aTokens.back().kind == Token::Word
                                       || aTokens.back().kind == Token::Comma))) {
            ++i;
            while (i < n && (s[i].isDigit() || s[i] == QLatin1Char('.')))
                ++i;
            if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E')))
                return false; // exponents are not written by this system
            if (i < n && isIdentChar(s[i]))
                return false;
            aTokens.push_back({Token::Number, s.mid(start, i - start)});
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('=') || c == QLatin1Char('!')) {
            ++i;
            if (i < n && (s[i] == QLatin1Char('=') || (c == QLatin1Char('<') && s[i] == QLatin1Char('>'))))
                ++i;
            aTokens.push_back({Token::Op, s.mid(start, i - start)});
        } else if (c == QLatin1Char('[') || c == QLatin1Char('"') || isIdentStart(c)) {
            if (!readNamePart(s, i))
                return false;
            while (i < n && s[i] == QLatin1Char('.')) {
                ++i;
                if (i < n && s[i] == QLatin1Char('*')) {
                    ++i;
                    break;
                }
                if (!readNamePart(s, i))
                    return false;
            }
            const QString text = s.mid(start, i - start);
            const QString upper = UpperCaseAscii(text);
            aTokens.push_back({reservedWords().contains(upper) ? Token::Word : Token::Ident, text});
        } else {
            aTokens.push_back({Token::Other, QString(c)});
            ++i;
        }
    }
    return true;
}

// The last part of a possibly qualified name, without its quotes or brackets.
QString unquotedPart(QString aPart)
{
    if ((aPart.startsWith(QLatin1Char('[')) && aPart.endsWith(QLatin1Char(']')))
        || (aPart.size() >= 2 && aPart.startsWith(QLatin1Char('"')) && aPart.endsWith(QLatin1Char('"'))))
        aPart = aPart.mid(1, aPart.size() - 2);
    return aPart;
}

QStringList nameParts(const QString &aName)
{
    QStringList parts;
    int i = 0;
    int start = 0;
    const int n = aName.size();
    while (i < n) {
        if (!readNamePart(aName, i))
            break;
        parts << unquotedPart(aName.mid(start, i - start));
        if (i < n && aName[i] == QLatin1Char('.'))
            ++i;
        start = i;
    }
    return parts;
}

QString lastNamePart(const QString &aName)
{
    const QStringList parts = nameParts(aName);
    return parts.isEmpty() ? aName : parts.constLast();
}

QString qualifierOf(const QString &aName)
{
    const QStringList parts = nameParts(aName);
    return parts.size() >= 2 ? parts.at(parts.size() - 2) : QString();
}

// ---- parts of a statement ------------------------------------------------------------

struct Parts
{
    QString selectPart;
    QString fromPart;
    QString wherePart;
    QString orderPart;
    bool plain = false; // exactly one of each clause at most, nothing else
};

// Splits at SELECT, FROM, WHERE and ORDER BY found as whole words outside
// quotes; anything more complex (sub-selects, GROUP BY, UNION, JOIN) leaves
// plain false.
// anUpper: the statement with ASCII letters in upper case.
Parts splitParts(const QString &aStatement, const QString &anUpper)
{
    Parts parts;
    const QStringView upper(anUpper);
    const int n = aStatement.size();
    struct Mark { int clause; int start; int bodyStart; };
    std::vector<Mark> marks;
    static const QStringList unsupported = {QStringLiteral("GROUP"), QStringLiteral("HAVING"),
                                            QStringLiteral("UNION"), QStringLiteral("JOIN"),
                                            QStringLiteral("LIMIT"), QStringLiteral("OFFSET"),
                                            QStringLiteral("INTERSECT"), QStringLiteral("EXCEPT"),
                                            QStringLiteral("DISTINCT"), QStringLiteral("TOP"),
                                            QStringLiteral("INTO"), QStringLiteral("FOR")};
    bool complex = false;
    int i = 0;
    while (i < n) {
        const QChar c = aStatement[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            int j = i + 1;
            while (j < n && aStatement[j] != close)
                ++j;
            i = j + 1;
            continue;
        }
        if (isIdentStart(c) && (i == 0 || !isIdentChar(aStatement[i - 1]))) {
            int j = i;
            while (j < n && isIdentChar(aStatement[j]))
                ++j;
            const QStringView word = upper.mid(i, j - i);
            if (word == QLatin1String("SELECT"))
                marks.push_back({0, i, j});
            else if (word == QLatin1String("FROM"))
                marks.push_back({1, i, j});
            else if (word == QLatin1String("WHERE"))
                marks.push_back({2, i, j});
            else if (word == QLatin1String("ORDER")) {
                int k = j;
                while (k < n && aStatement[k].isSpace())
                    ++k;
                if (upper.mid(k, 2) == QLatin1String("BY") && (k + 2 >= n || !isIdentChar(aStatement[k + 2]))) {
                    marks.push_back({3, i, k + 2});
                    j = k + 2;
                } else {
                    complex = true;
                }
            } else if (unsupported.contains(word)) {
                complex = true;
            }
            i = j;
            continue;
        }
        ++i;
    }
    QString *targets[] = {&parts.selectPart, &parts.fromPart, &parts.wherePart, &parts.orderPart};
    int seen[4] = {0, 0, 0, 0};
    int lastClause = -1;
    for (size_t m = 0; m < marks.size(); ++m) {
        const int end = m + 1 < marks.size() ? marks[m + 1].start : n;
        *targets[marks[m].clause] = aStatement.mid(marks[m].bodyStart, end - marks[m].bodyStart).trimmed();
        ++seen[marks[m].clause];
        if (marks[m].clause <= lastClause)
            complex = true;
        lastClause = marks[m].clause;
    }
    int firstText = 0;
    while (firstText < n && aStatement[firstText].isSpace())
        ++firstText;
    parts.plain = !complex && !marks.empty() && marks.front().clause == 0 && marks.front().start == firstText
               && seen[0] == 1 && seen[1] == 1 && seen[2] <= 1 && seen[3] <= 1;
    return parts;
}

// A result column of the select list: its name and, for a plain column, the
// name as written (empty for an expression or an aliased column).
struct SelectColumn
{
    QString name;
    QString source;
};

bool selectColumns(const QString &aSelectPart, std::vector<SelectColumn> &aColumns)
{
    std::vector<Token> tokens;
    if (!tokenize(aSelectPart, tokens))
        return false;
    std::vector<Token> item;
    auto finish = [&aColumns](const std::vector<Token> &anItem) {
        if (anItem.size() == 1 && anItem[0].kind == Token::Ident && !anItem[0].text.endsWith(QLatin1Char('*'))) {
            aColumns.push_back({lastNamePart(anItem[0].text), anItem[0].text});
            return true;
        }
        if (anItem.size() == 3 && anItem[0].kind == Token::Ident && anItem[1].kind == Token::Word
            && UpperCaseAscii(anItem[1].text) == QLatin1String("AS") && anItem[2].kind == Token::Ident) {
            aColumns.push_back({lastNamePart(anItem[2].text), QString()});
            return true;
        }
        return false;
    };
    for (const Token &token : tokens) {
        if (token.kind == Token::Comma) {
            if (!finish(item))
                return false;
            item.clear();
        } else {
            item.push_back(token);
        }
    }
    return finish(item);
}

struct Comparison
{
    Token left;
    QString op;
    Token right;
    QString text() const { return QLatin1Char('(') + left.text + QLatin1Char(' ') + op + QLatin1Char(' ') + right.text + QLatin1Char(')'); }
};

// A condition made only of comparisons joined by AND (parentheses aside).
bool splitConjunction(const QString &aWhere, std::vector<Comparison> &aComparisons)
{
    std::vector<Token> tokens;
    if (!tokenize(aWhere, tokens))
        return false;
    std::vector<Token> flat;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        if (t.kind == Token::Ident && i + 1 < tokens.size() && tokens[i + 1].kind == Token::LParen)
            return false; // a function call
        if (t.kind == Token::LParen || t.kind == Token::RParen)
            continue;
        flat.push_back(t);
    }
    auto isOperand = [](const Token &t) {
        if (t.kind == Token::Ident || t.kind == Token::Number || t.kind == Token::String)
            return true;
        const QString upper = UpperCaseAscii(t.text);
        return t.kind == Token::Word && (upper == QLatin1String("TRUE") || upper == QLatin1String("FALSE"));
    };
    size_t i = 0;
    while (i < flat.size()) {
        if (i + 3 > flat.size())
            return false;
        const Token &left = flat[i];
        const Token &op = flat[i + 1];
        const Token &right = flat[i + 2];
        const bool isLike = op.kind == Token::Word && UpperCaseAscii(op.text) == QLatin1String("LIKE");
        if (!isOperand(left) || !isOperand(right) || !(op.kind == Token::Op || isLike) || op.text == QLatin1String("!"))
            return false;
        aComparisons.push_back({left, isLike ? QStringLiteral("LIKE") : op.text, right});
        i += 3;
        if (i == flat.size())
            break;
        if (flat[i].kind != Token::Word || UpperCaseAscii(flat[i].text) != QLatin1String("AND"))
            return false;
        ++i;
        if (i == flat.size())
            return false;
    }
    return !aComparisons.empty();
}

QString exceptionClassName(const std::exception &anError)
{
    const char *mangled = typeid(anError).name();
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    return name;
}

QString exceptionMessage(const std::exception &anError)
{
    if (const auto *own = dynamic_cast<const ETarvoError *>(&anError))
        return own->message();
    return QString::fromUtf8(anError.what());
}

// The table names a FROM part reads.
QStringList tablesOf(const QString &aFromPart)
{
    QStringList tables;
    std::vector<Token> tokens;
    tokenize(aFromPart, tokens);
    for (const Token &t : tokens)
        if (t.kind == Token::Ident)
            tables << UpperCaseAscii(lastNamePart(t.text));
    return tables;
}

// ---- the log ---------------------------------------------------------------------------

struct LogState
{
    QMutex lock;
    QString fileName;
    std::function<QDateTime()> clock;
    QDateTime previous;
};

LogState &logState()
{
    static LogState state;
    return state;
}

QDateTime systemNow() { return sqltext::dayCountToDateTime(Now()); }

struct ReportFolderState
{
    QMutex lock;
    bool reports = true;
    // Empty: the user's log folder. The program folder is not writable here
    // and the current folder is wherever the program happened to be started.
    QString folder;
};

ReportFolderState &reportFolderState()
{
    static ReportFolderState state;
    return state;
}

} // namespace

// ---- statistics --------------------------------------------------------------------------

void TCacheStatistics::add(std::vector<TCacheStatItem> &aList, const QString &aKey, qint64 aMilliseconds)
{
    for (auto &item : aList)
        if (SameTextI(item.key, aKey)) {
            ++item.count;
            item.milliseconds += aMilliseconds;
            return;
        }
    aList.push_back({aKey, 1, aMilliseconds});
}

int TCacheStatistics::total(const std::vector<TCacheStatItem> &aList)
{
    int sum = 0;
    for (const auto &item : aList)
        sum += item.count;
    return sum;
}

int TCacheStatistics::distinctKeys() const
{
    QStringList keys;
    for (const auto *list : {&fHits, &fMisses, &fPurges})
        for (const auto &item : *list)
            if (!keys.contains(UpperCaseAscii(item.key)))
                keys << UpperCaseAscii(item.key);
    return static_cast<int>(keys.size());
}

QString TCacheStatistics::reportFileName(const QDateTime &aMoment) const
{
    return QStringLiteral("TarvoDBCacheStats_") + fDatabaseName + QLatin1Char('_')
         + aMoment.toString(QStringLiteral("HHmmsszzz")) + QStringLiteral(".txt");
}

QString TCacheStatistics::reportText(const QDateTime &aMoment) const
{
    auto seconds = [](qint64 ms) { return QString::number(static_cast<double>(ms) / 1000.0, 'f', 2) + QStringLiteral("sec"); };
    auto sumMs = [](const std::vector<TCacheStatItem> &list) {
        qint64 sum = 0;
        for (const auto &item : list)
            sum += item.milliseconds;
        return sum;
    };
    auto keyLines = [&seconds](const std::vector<TCacheStatItem> &list) {
        QStringList lines;
        for (const auto &item : list)
            lines << QStringLiteral("    ") + item.key.left(30).trimmed().leftJustified(30, QLatin1Char(' '))
                         + QStringLiteral("    ") + QString::number(item.count).rightJustified(10, QLatin1Char(' '))
                         + QStringLiteral("    ") + seconds(item.milliseconds).rightJustified(10, QLatin1Char(' '));
        return lines;
    };
    QStringList lines;
    const QString first = aMoment.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
    lines << first << QString(first.size(), QLatin1Char('-'));
    lines << QStringLiteral("Counters (h/m/p): %1").arg(distinctKeys());
    lines << QStringLiteral("Cache hits      : %1 (C:%2)").arg(total(fHits)).arg(fHits.size());
    lines << QStringLiteral("Cache misses    : %1 (C:%2)").arg(total(fMisses)).arg(fMisses.size());
    lines << QStringLiteral("Cache purges    : %1 (C:%2)").arg(total(fPurges)).arg(fPurges.size());
    lines << QStringLiteral("Max cached items: %1").arg(fMaxItems) << QString();
    lines << QStringLiteral("Timespans:") << QStringLiteral("----------");
    lines << QStringLiteral("Reading from cache   : ") + seconds(sumMs(fHits));
    lines << QStringLiteral("Reading from database: ") + seconds(sumMs(fMisses));
    lines << QStringLiteral("Purging cache        : ") + seconds(sumMs(fPurges)) << QString();
    lines << QStringLiteral("Counts and Timespan per item:") << QStringLiteral("-----------------------------");
    lines << QStringLiteral("  Hits:") << keyLines(fHits) << QString();
    lines << QStringLiteral("  Misses:") << keyLines(fMisses) << QString();
    lines << QStringLiteral("  Purges:") << keyLines(fPurges) << QString() << QString();
    return lines.join(QStringLiteral("\r\n"));
}

void TCacheStatistics::writeReport(const QString &aFolder, const QDateTime &aMoment) const
{
    if (aFolder.isEmpty())
        return;
    const QString name = QDir(aFolder).filePath(reportFileName(aMoment));
    PrivateFiles::createPrivateFile(name);
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reportText(aMoment).toUtf8());
    file.close();
    removeOldReports(aFolder);
}

void TCacheStatistics::removeOldReports(const QString &aFolder)
{
    // Newest first; equal times by name, which holds the time of day.
    QFileInfoList sorted =
        QDir(aFolder).entryInfoList({QStringLiteral("TarvoDBCacheStats_*.txt")}, QDir::Files, QDir::NoSort);
    std::stable_sort(sorted.begin(), sorted.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        return ta != tb ? ta > tb : a.fileName() > b.fileName();
    });
    for (qsizetype i = kKeptReports; i < sorted.size(); ++i)
        QFile::remove(sorted.at(i).absoluteFilePath());
}

// ---- log -----------------------------------------------------------------------------------

QString TCacheLog::formatLine(const QDateTime &aMoment, qint64 aSincePrevious, const QString &aText)
{
    QString elapsed = QStringLiteral("0");
    if (aSincePrevious >= 0) {
        const qint64 h = aSincePrevious / 3600000;
        const qint64 m = (aSincePrevious / 60000) % 60;
        const qint64 s = (aSincePrevious / 1000) % 60;
        const qint64 ms = aSincePrevious % 1000;
        elapsed = QStringLiteral("%1:%2:%3.%4")
                      .arg(h)
                      .arg(m, 2, 10, QLatin1Char('0'))
                      .arg(s, 2, 10, QLatin1Char('0'))
                      .arg(ms, 3, 10, QLatin1Char('0'));
    }
    return aMoment.toString(QStringLiteral("dd-MM HH:mm:ss.zzz")) + QStringLiteral(" [")
         + elapsed.rightJustified(12, QLatin1Char(' ')) + QStringLiteral("]   ") + aText;
}

void TCacheLog::setFileName(const QString &aFileName)
{
    QMutexLocker locker(&logState().lock);
    logState().fileName = aFileName;
    logState().previous = QDateTime();
}

QString TCacheLog::fileName()
{
    QMutexLocker locker(&logState().lock);
    if (!logState().fileName.isEmpty())
        return logState().fileName;
    const QFileInfo program(PlatformPathsT::programFile());
    const QString name = program.completeBaseName() + QStringLiteral("_cachelog.txt");
    // An installed program's folder is not the user's to write in.
    if (PlatformPathsT::isInstalled())
        return PlatformPathsT::logFolder() + name;
    return program.absolutePath() + QLatin1Char('/') + name;
}

void TCacheLog::setClock(std::function<QDateTime()> aClock)
{
    QMutexLocker locker(&logState().lock);
    logState().clock = std::move(aClock);
}

void TCacheLog::log(const QString &aText)
{
    const QString file = fileName();
    QMutexLocker locker(&logState().lock);
    LogState &state = logState();
    const QDateTime moment = state.clock ? state.clock() : systemNow();
    const qint64 since = state.previous.isValid() ? state.previous.msecsTo(moment) : -1;
    state.previous = moment;
    const QString line = formatLine(moment, since, aText) + QStringLiteral("\r\n");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QByteArray bytes;
    bytes.reserve(line.size() * 2);
    for (const QChar c : line) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    out.write(bytes);
}

void TCacheLog::logFmt(const QString &aFormat, const QStringList &anArguments)
{
    QString text = aFormat;
    for (const QString &argument : anArguments) {
        const int at = text.indexOf(QStringLiteral("%s"));
        if (at < 0)
            break;
        text.replace(at, 2, argument);
    }
    log(text);
}

void TCacheLog::logStart() { log(QString(160, QLatin1Char('='))); }

// ---- cache -----------------------------------------------------------------------------------

TQueryCache::TQueryCache(QString aDatabaseName, ExecuteFn anExecute, ClockFn aClock)
    : fDatabaseName(std::move(aDatabaseName)), fExecute(std::move(anExecute)), fClock(std::move(aClock)),
      fStatistics(fDatabaseName), fReportFolder(defaultReportFolder())
{
}

void TQueryCache::setDefaultReportFolder(const QString &aFolder)
{
    QMutexLocker locker(&reportFolderState().lock);
    reportFolderState().folder = aFolder;
}

void TQueryCache::setStatisticsReports(bool aWrite)
{
    QMutexLocker locker(&reportFolderState().lock);
    reportFolderState().reports = aWrite;
}

bool TQueryCache::statisticsReports()
{
    QMutexLocker locker(&reportFolderState().lock);
    return reportFolderState().reports;
}

QString TQueryCache::defaultReportFolder()
{
    QMutexLocker locker(&reportFolderState().lock);
    if (!reportFolderState().reports)
        return QString();
    if (reportFolderState().folder.isEmpty())
        return PlatformPathsT::logFolder();
    return reportFolderState().folder;
}

TQueryCache::~TQueryCache()
{
    fEntries.clear();
    fStatistics.writeReport(fReportFolder, now());
}

QDateTime TQueryCache::now() const { return fClock ? fClock() : systemNow(); }

qint64 TQueryCache::nowMilliseconds() const
{
    // Taken twice per statement: the system's own milliseconds unless a test
    // set a clock, since ages are only ever differences.
    if (!fClock && !ClockIsOverridden())
        return QDateTime::currentMSecsSinceEpoch();
    return now().toMSecsSinceEpoch();
}

TQueryCache::Plan TQueryCache::plan(const QString &aStatement)
{
    Plan result;
    result.sentStatement = aStatement;
    result.key = aStatement;
    const QString upper = UpperCaseAscii(aStatement);
    // The key counter must always be read from the database; counts change
    // with every write.
    if (upper.contains(QLatin1String("PKTABLE")) || upper.indexOf(QLatin1String("COUNT(")) >= 5)
        return result;
    result.cacheable = true;
    const Parts parts = splitParts(aStatement, upper);
    result.fromPart = parts.fromPart.isEmpty() ? aStatement.trimmed().left(60) : parts.fromPart;
    if (!parts.plain || parts.wherePart.isEmpty())
        return result;

    std::vector<Comparison> comparisons;
    std::vector<SelectColumn> columns;
    if (!splitConjunction(parts.wherePart, comparisons) || !selectColumns(parts.selectPart, columns))
        return result;
    const bool singleTable = !parts.fromPart.contains(QLatin1Char(','));

    // A numeric constant compared with a plainly selected column can be
    // applied to the rows in memory; everything else is sent.
    auto filterable = [&](const Comparison &c) {
        static const QStringList ops = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
                                        QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">=")};
        if (c.left.kind != Token::Ident || c.right.kind != Token::Number || !ops.contains(c.op))
            return false;
        const QString column = lastNamePart(c.left.text);
        if (SameTextI(column, QStringLiteral("ObjectRef")))
            return false;
        const QString qualifier = qualifierOf(c.left.text);
        int plainMatches = 0;
        int nameMatches = 0;
        for (const SelectColumn &sc : columns) {
            if (!SameTextI(sc.name, column))
                continue;
            ++nameMatches;
            if (sc.source.isEmpty())
                continue;
            const QString sourceQualifier = qualifierOf(sc.source);
            if (qualifier.isEmpty() || sourceQualifier.isEmpty()) {
                if (singleTable)
                    ++plainMatches;
            } else if (SameTextI(qualifier, sourceQualifier)) {
                ++plainMatches;
            }
        }
        return nameMatches == 1 && plainMatches == 1;
    };

    std::vector<const Comparison *> sent;
    std::vector<const Comparison *> filters;
    for (const Comparison &c : comparisons)
        (filterable(c) ? filters : sent).push_back(&c);
    // A statement restricted to one office is cached as a whole, per office.
    for (const Comparison *c : filters) {
        const QString column = UpperCaseAscii(lastNamePart(c->left.text));
        if (!qualifierOf(c->left.text).isEmpty()
            && (column == QLatin1String("TPKANTOORID") || column == QLatin1String("KANTOORID"))) {
            sent.insert(sent.end(), filters.begin(), filters.end());
            filters.clear();
            break;
        }
    }
    if (filters.empty())
        return result;

    QStringList sentTexts;
    for (const Comparison *c : sent)
        sentTexts << c->text();
    QString wider = QStringLiteral("SELECT ") + parts.selectPart + QStringLiteral(" FROM ") + parts.fromPart;
    if (!sentTexts.isEmpty())
        wider += QStringLiteral(" WHERE ") + sentTexts.join(QStringLiteral(" AND "));
    if (!parts.orderPart.isEmpty())
        wider += QStringLiteral(" ORDER BY ") + parts.orderPart;
    result.sentStatement = wider;
    result.key = wider;
    for (const Comparison *c : filters)
        result.filters.push_back({lastNamePart(c->left.text), c->op, c->right.text.toDouble()});
    return result;
}

std::unique_ptr<BDEResultSetT> TQueryCache::answer(const SQLRowSetPtr &aRows, const Plan &aPlan) const
{
    if (aPlan.filters.empty())
        return std::make_unique<BDEResultSetT>(aRows);
    std::vector<int> columnOf;
    for (const auto &filter : aPlan.filters)
        columnOf.push_back(aRows->columnIndex(filter.column));
    std::vector<int> selection;
    for (size_t r = 0; r < aRows->rows.size(); ++r) {
        bool keep = true;
        for (size_t f = 0; f < aPlan.filters.size() && keep; ++f) {
            const int column = columnOf[f];
            const QVariant value = column >= 0 && column < aRows->rows[r].size() ? aRows->rows[r].at(column) : QVariant();
            bool ok = false;
            const double x = value.isNull() ? 0.0 : value.toDouble(&ok);
            if (!ok) {
                keep = false; // Null (or no number) never satisfies a comparison
                break;
            }
            const double y = aPlan.filters[f].value;
            const QString &op = aPlan.filters[f].op;
            if (op == QLatin1String("="))
                keep = x == y;
            else if (op == QLatin1String("<>"))
                keep = x != y;
            else if (op == QLatin1String("<"))
                keep = x < y;
            else if (op == QLatin1String(">"))
                keep = x > y;
            else if (op == QLatin1String("<="))
                keep = x <= y;
            else
                keep = x >= y;
        }
        if (keep)
            selection.push_back(static_cast<int>(r));
    }
    return std::make_unique<BDEResultSetT>(aRows, std::move(selection));
}

std::unique_ptr<BDEResultSetT> TQueryCache::open(const QString &aStatement) { return open(aStatement, {}); }

std::unique_ptr<BDEResultSetT> TQueryCache::open(const QString &aStatement, const QVariantList &aValues)
{
    if (!aValues.isEmpty() && !fBoundExecute)
        throw ETarvoDBError(QStringLiteral("Geen uitvoering met gebonden waarden voor: ") + aStatement);
    const qint64 moment = fEntries.empty() ? 0 : nowMilliseconds();
    purge(moment);
    QElapsedTimer timer;
    timer.start();
    Plan thePlan;
    if (aValues.isEmpty()) {
        thePlan = plan(aStatement);
    } else if (const auto kept = fKeptPlans.constFind(aStatement); kept != fKeptPlans.constEnd()) {
        thePlan = *kept;
    } else {
        thePlan = plan(aStatement);
        if (fKeptPlans.size() >= kKeptPlans)
            fKeptPlans.clear();
        fKeptPlans.insert(aStatement, thePlan);
    }
    // The values are part of what is asked: they key the entry beside the text.
    if (!aValues.isEmpty()) {
        thePlan.key.reserve(thePlan.key.size() + 8 * aValues.size());
        for (const QVariant &value : aValues)
            thePlan.key += QChar(0x1f) + value.toString();
    }
    const auto execute = [&](const QString &aSent) {
        return aValues.isEmpty() ? fExecute(aSent) : fBoundExecute(aSent, aValues);
    };

    auto logFailure = [&](const std::exception &anError, bool aMiss) {
        TCacheLog::log(QStringLiteral("Error querying the database! [%1] %2")
                           .arg(exceptionClassName(anError), exceptionMessage(anError)));
        TCacheLog::log(aStatement + QStringLiteral("\r\n\r\n"));
        if (aMiss)
            fStatistics.writeReport(fReportFolder, now());
    };

    if (!thePlan.cacheable) {
        try {
            return std::make_unique<BDEResultSetT>(execute(aStatement));
        } catch (const std::exception &error) {
            logFailure(error, false);
            throw;
        }
    }

    for (Entry &entry : fEntries) {
        if (entry.key == thePlan.key) {
            ++entry.hits;
            entry.lastUsed = moment;
            auto result = answer(entry.rows, thePlan);
            fStatistics.addHit(thePlan.fromPart, timer.elapsed());
            return result;
        }
    }

    SQLRowSetPtr rows;
    try {
        rows = execute(thePlan.sentStatement);
    } catch (const std::exception &error) {
        logFailure(error, true);
        throw;
    }
    const qint64 answered = nowMilliseconds();
    fEntries.push_back(
        {answered, answered, 0, kLifeTimeSeconds, thePlan.fromPart, tablesOf(thePlan.fromPart), thePlan.key, rows});
    fStatistics.noteEntryCount(entryCount());
    auto result = answer(rows, thePlan);
    fStatistics.addMiss(thePlan.fromPart, timer.elapsed());
    return result;
}

void TQueryCache::dropEntry(size_t anIndex)
{
    QElapsedTimer timer;
    timer.start();
    const QString from = fEntries[anIndex].fromPart;
    fEntries.erase(fEntries.begin() + static_cast<std::ptrdiff_t>(anIndex));
    fStatistics.addPurge(from, timer.elapsed());
}

namespace {

// Whole seconds from one moment to another, truncated towards zero.
qint64 secondsBetween(qint64 aFrom, qint64 aTo) { return (aTo - aFrom) / 1000; }

} // namespace

void TQueryCache::purge(qint64 aMoment)
{
    if (fEntries.empty())
        return;
    for (size_t i = fEntries.size(); i-- > 0;)
        if (secondsBetween(fEntries[i].lastUsed, aMoment) >= fEntries[i].lifeTime)
            dropEntry(i);
    if (fEntries.size() > static_cast<size_t>(kMaxEntries))
        for (size_t i = fEntries.size(); i-- > 0;)
            if (secondsBetween(fEntries[i].created, aMoment) >= fEntries[i].lifeTime)
                dropEntry(i);
    if (fEntries.size() > static_cast<size_t>(kMaxEntries)) {
        size_t oldest = fEntries.size() - 1;
        for (size_t i = fEntries.size(); i-- > 0;)
            if (fEntries[i].lastUsed < fEntries[oldest].lastUsed)
                oldest = i;
        dropEntry(oldest);
    }
}

void TQueryCache::invalidateTable(const QString &aTable)
{
    const QString table = UpperCaseAscii(lastNamePart(aTable));
    for (size_t i = fEntries.size(); i-- > 0;)
        if (fEntries[i].tables.contains(table))
            dropEntry(i);
}

void TQueryCache::clear()
{
    for (size_t i = fEntries.size(); i-- > 0;)
        dropEntry(i);
}

void TQueryCache::noteWrite(const QString &aStatement)
{
    if (fEntries.empty())
        return;
    std::vector<Token> tokens;
    if (!tokenize(aStatement, tokens) || tokens.size() < 2) {
        clear();
        return;
    }
    const QString first = UpperCaseAscii(tokens[0].text);
    const QString second = UpperCaseAscii(tokens[1].text);
    if (first == QLatin1String("UPDATE") && tokens[1].kind == Token::Ident)
        invalidateTable(tokens[1].text);
    else if ((first == QLatin1String("INSERT") && second == QLatin1String("INTO") && tokens.size() > 2
              && tokens[2].kind == Token::Ident)
             || (first == QLatin1String("DELETE") && second == QLatin1String("FROM") && tokens.size() > 2
                 && tokens[2].kind == Token::Ident))
        invalidateTable(tokens[2].text);
    else
        clear();
}
