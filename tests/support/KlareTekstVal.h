#pragma once

// A fault point for the tests of client data in temporary files: a thread
// that watches folders and kills the process with SIGKILL, as a crash or a
// kill -9 would, the moment a file in them (or in a folder made in them)
// holds the marker text. Armed in the child of a death test ("fast" style:
// the child shares the parent's folders), it stops the work right after it
// wrote client text in the clear and before it could encrypt or remove it;
// the parent then looks what the folders still hold (BestandenMetTekst).
// Beside that it notes every file made in the folders (aangemaakt): a crash
// may come at any moment, so work that puts no file there at all is the one
// that can leave nothing behind.
//
// A child that never writes the marker runs to its end undisturbed. Made
// with aDood false, the trap only notes the files it found the text in
// (metTekst), for work that cannot run in a forked child (a database
// connection, a stand-in service).

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace tarvo::test {

// The files below the folders whose content holds aTekst.
inline QStringList BestandenMetTekst(const QStringList &someMappen, const QByteArray &aTekst)
{
    QStringList gevonden;
    for (const QString &map : someMappen) {
        QDirIterator it(map, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pad = it.next();
            QFile f(pad);
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(aTekst))
                gevonden << pad;
        }
    }
    return gevonden;
}

// Points the process's temporary folder (TMPDIR) and the user's private
// runtime folder (XDG_RUNTIME_DIR) into aRoot for as long as this lives;
// mappen() are the folders a temporary file of the program can go to.
class TijdelijkeMappenT
{
public:
    explicit TijdelijkeMappenT(const QString &aRoot)
        : fTmp(QDir(aRoot).filePath(QStringLiteral("tmp"))),
          fRun(QDir(aRoot).filePath(QStringLiteral("run"))),
          fOudTmp(qgetenv("TMPDIR")),
          fOudRun(qgetenv("XDG_RUNTIME_DIR"))
    {
        QDir().mkpath(fTmp);
        QDir().mkpath(QDir(fRun).filePath(QStringLiteral("tarvo")));
        qputenv("TMPDIR", QFile::encodeName(fTmp));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(fRun));
    }
    ~TijdelijkeMappenT()
    {
        zetTerug("TMPDIR", fOudTmp);
        zetTerug("XDG_RUNTIME_DIR", fOudRun);
    }
    TijdelijkeMappenT(const TijdelijkeMappenT &) = delete;
    TijdelijkeMappenT &operator=(const TijdelijkeMappenT &) = delete;

    QStringList mappen() const { return {fTmp, QDir(fRun).filePath(QStringLiteral("tarvo"))}; }

private:
    static void zetTerug(const char *aNaam, const QByteArray &aWaarde)
    {
        if (aWaarde.isNull())
            qunsetenv(aNaam);
        else
            qputenv(aNaam, aWaarde);
    }

    QString fTmp;
    QString fRun;
    QByteArray fOudTmp;
    QByteArray fOudRun;
};

class KlareTekstValT
{
public:
    KlareTekstValT(const QStringList &someMappen, QByteArray aTekst, bool aDood = true)
        : fTekst(std::move(aTekst)), fDood(aDood)
    {
        fInotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fInotify < 0 || pipe(fStop) != 0)
            ::_exit(3); // no trap, no test: the child says so by its code
        fEerste = someMappen.value(0);
        for (const QString &map : someMappen)
            kijk(map);
        fDraad = std::thread([this] { wacht(); });
    }
    ~KlareTekstValT()
    {
        const char stop = 1;
        (void)!write(fStop[1], &stop, 1);
        fDraad.join();
        ::close(fInotify);
        ::close(fStop[0]);
        ::close(fStop[1]);
    }
    // The files made in the folders so far, by name; what the work did
    // before this call is all in (a mark file made after it is awaited).
    QStringList aangemaakt()
    {
        const QString merk = QDir(fEerste).filePath(QStringLiteral(".val-merk"));
        {
            QFile f(merk);
            if (!f.open(QIODevice::WriteOnly))
                ::_exit(3);
        }
        std::unique_lock<std::mutex> slot(fSlot);
        const bool gezien = fMerkGezien.wait_for(slot, std::chrono::seconds(10), [this] { return fMerk; });
        fMerk = false;
        slot.unlock();
        QFile::remove(merk);
        if (!gezien)
            ::_exit(3);
        slot.lock();
        return fAangemaakt;
    }

    // The files the text was found in (only when the trap does not kill).
    QStringList metTekst()
    {
        aangemaakt();
        const std::lock_guard<std::mutex> slot(fSlot);
        return fMetTekst;
    }

    KlareTekstValT(const KlareTekstValT &) = delete;
    KlareTekstValT &operator=(const KlareTekstValT &) = delete;

private:
    void kijk(const QString &aMap)
    {
        const std::string pad = QFile::encodeName(aMap).toStdString();
        const int wd = inotify_add_watch(fInotify, pad.c_str(), IN_CLOSE_WRITE | IN_MODIFY | IN_MOVED_TO | IN_CREATE);
        if (wd >= 0)
            fMappen[wd] = pad;
    }

    void bekijk(const std::string &aPad)
    {
        QFile f(QFile::decodeName(QByteArray::fromStdString(aPad)));
        if (!f.open(QIODevice::ReadOnly) || !f.readAll().contains(fTekst))
            return;
        if (fDood)
            ::kill(::getpid(), SIGKILL);
        const std::lock_guard<std::mutex> slot(fSlot);
        if (!fMetTekst.contains(f.fileName()))
            fMetTekst << f.fileName();
    }

    void wacht()
    {
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            pollfd fds[2] = {{fInotify, POLLIN, 0}, {fStop[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0)
                continue;
            if (fds[1].revents & POLLIN)
                return;
            const ssize_t n = read(fInotify, buffer, sizeof buffer);
            for (ssize_t i = 0; i < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buffer + i);
                i += ssize_t(sizeof(inotify_event) + e->len);
                const auto map = fMappen.find(e->wd);
                if (map == fMappen.end() || e->len == 0)
                    continue;
                const std::string pad = map->second + '/' + e->name;
                if ((e->mask & IN_CREATE) && (e->mask & IN_ISDIR)) {
                    kijk(QFile::decodeName(QByteArray::fromStdString(pad)));
                    continue;
                }
                if (e->mask & IN_ISDIR)
                    continue;
                if (std::string(e->name) == ".val-merk") {
                    const std::lock_guard<std::mutex> slot(fSlot);
                    fMerk = true;
                    fMerkGezien.notify_all();
                    continue;
                }
                if (e->mask & (IN_CREATE | IN_MOVED_TO)) {
                    const std::lock_guard<std::mutex> slot(fSlot);
                    fAangemaakt << QFile::decodeName(QByteArray::fromStdString(pad));
                }
                bekijk(pad);
            }
        }
    }

    QByteArray fTekst;
    bool fDood = true;
    QStringList fMetTekst;
    int fInotify = -1;
    int fStop[2] = {-1, -1};
    std::map<int, std::string> fMappen;
    QString fEerste;
    std::mutex fSlot;
    std::condition_variable fMerkGezien;
    bool fMerk = false;
    QStringList fAangemaakt;
    std::thread fDraad;
};

} // namespace tarvo::test
