#include "products/bridge/RekenBibliotheek.h"

#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

namespace {

class SysteemBibliotheekT : public GeopendeBibliotheekT
{
public:
    explicit SysteemBibliotheekT(std::unique_ptr<QLibrary> aLibrary) : fLibrary(std::move(aLibrary)) {}
    ~SysteemBibliotheekT() override { fLibrary->unload(); }

    void *ingang(const char *aNaam) override
    {
        return reinterpret_cast<void *>(fLibrary->resolve(aNaam));
    }

private:
    std::unique_ptr<QLibrary> fLibrary;
};

// Loads shared libraries under whatever name they carry ("aegon.dll"): only
// that exact file, with every symbol bound at once so that a broken library
// fails here and not in the middle of a calculation.
class SysteemOpenerT : public BibliotheekOpenerT
{
public:
    std::unique_ptr<GeopendeBibliotheekT> open(const QString &aPad, QString &aReden) override
    {
        auto library = std::make_unique<QLibrary>(aPad);
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library->load()) {
            aReden = library->errorString();
            return nullptr;
        }
        return std::make_unique<SysteemBibliotheekT>(std::move(library));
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

void *RekenBibliotheekT::ingang(const char *aNaam) const
{
    const auto it = fIngangen.find(aNaam);
    return it == fIngangen.end() ? nullptr : it->second;
}
