#include "products/bridge/RekenBibliotheek.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <dlfcn.h>

namespace {

// One opening of a library file. The system counts the openings of a file:
// closing one leaves the file loaded for the others (QLibrary's unload would
// unload it for every holder, so a second module of a family kept calling
// into an unloaded library).
class SysteemBibliotheekT : public GeopendeBibliotheekT
{
public:
    explicit SysteemBibliotheekT(void *aHandle) : fHandle(aHandle) {}
    ~SysteemBibliotheekT() override { dlclose(fHandle); }

    void *ingang(const char *aNaam) override { return dlsym(fHandle, aNaam); }

private:
    void *fHandle;
};

// Loads shared libraries under whatever name they carry ("aegon.dll"): only
// that exact file, with every symbol bound at once so that a broken library
// fails here and not in the middle of a calculation.
class SysteemOpenerT : public BibliotheekOpenerT
{
public:
    std::unique_ptr<GeopendeBibliotheekT> open(const QString &aPad, QString &aReden) override
    {
        // A path without a separator would be looked for in the system's
        // folders; the file is always given by its path.
        const QByteArray pad = QFile::encodeName(QFileInfo(aPad).absoluteFilePath());
        void *handle = dlopen(pad.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char *fout = dlerror();
            aReden = fout ? QString::fromLocal8Bit(fout) : QStringLiteral("kan niet worden geladen");
            return nullptr;
        }
        return std::make_unique<SysteemBibliotheekT>(handle);
    }
};

QMutex &openerLock()
{
    static QMutex theLock;
    return theLock;
}

BibliotheekOpenerT *&huidigeOpener()
{
    static BibliotheekOpenerT *theOpener = nullptr;
    return theOpener;
}

} // namespace

BibliotheekOpenerT &GetBibliotheekOpener()
{
    static SysteemOpenerT theSysteem;
    QMutexLocker locker(&openerLock());
    return huidigeOpener() ? *huidigeOpener() : theSysteem;
}

BibliotheekOpenerT *SetBibliotheekOpener(BibliotheekOpenerT *anOpener)
{
    QMutexLocker locker(&openerLock());
    BibliotheekOpenerT *vorige = huidigeOpener();
    huidigeOpener() = anOpener;
    return vorige;
}

ScopedBibliotheekOpenerT::ScopedBibliotheekOpenerT(BibliotheekOpenerT &anOpener)
    : fPrevious(SetBibliotheekOpener(&anOpener))
{
}

ScopedBibliotheekOpenerT::~ScopedBibliotheekOpenerT()
{
    SetBibliotheekOpener(fPrevious);
}

RekenBibliotheekT::RekenBibliotheekT() = default;

RekenBibliotheekT::~RekenBibliotheekT()
{
    ontlaad();
}

bool RekenBibliotheekT::laad(const QString &aPad, std::initializer_list<const char *> anIngangen)
{
    ontlaad();
    fGeprobeerd = true;
    fPad = aPad;
    fReden.clear();
    fOntbrekend.clear();
    if (aPad.isEmpty() || !QFileInfo(aPad).isFile()) {
        fReden = QStringLiteral("niet gevonden");
        return false;
    }
    QString reden;
    std::unique_ptr<GeopendeBibliotheekT> bibliotheek = GetBibliotheekOpener().open(aPad, reden);
    if (!bibliotheek) {
        fReden = reden.isEmpty() ? QStringLiteral("kan niet worden geladen") : reden;
        return false;
    }
    std::map<std::string, void *> ingangen;
    for (const char *naam : anIngangen) {
        void *adres = bibliotheek->ingang(naam);
        if (!adres) {
            fOntbrekend = QString::fromLatin1(naam);
            fReden = QStringLiteral("ingang %1 ontbreekt").arg(fOntbrekend);
            return false;
        }
        ingangen.emplace(naam, adres);
    }
    fBibliotheek = std::move(bibliotheek);
    fIngangen = std::move(ingangen);
    return true;
}

void RekenBibliotheekT::ontlaad()
{
    fIngangen.clear();
    fBibliotheek.reset();
}

namespace {

// Calculations run on the thread that asked for them, so a count per thread
// sees only its own calculation's calls.
thread_local unsigned long long tAanroepen = 0;

} // namespace

unsigned long long RekenBibliotheekT::aanroepenOpDezeDraad()
{
    return tAanroepen;
}

void *RekenBibliotheekT::ingang(const char *aNaam) const
{
    ++tAanroepen;
    const auto it = fIngangen.find(aNaam);
    return it == fIngangen.end() ? nullptr : it->second;
}
