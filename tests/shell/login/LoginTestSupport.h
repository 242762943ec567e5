#pragma once

// Offices in memory for the login tests, and a quick way to give a user a
// password hash (the program's own hashes are slow on purpose).

#include "model/ModelKantoor.h"
#include "shell/login/Login.h"

#include <QMap>
#include <QString>

#include <map>
#include <memory>
#include <stdexcept>

namespace logintest {

inline QString snelleHash(const QString &aWachtwoord)
{
    return WachtwoordHash::maak(aWachtwoord, 1000);
}

inline GebruikerDataT &voegGebruikerToe(KantoorDataT &aKantoor, const QString &aNaam, const QString &aWachtwoord,
                                        bool aBeheerder = false, const QString &aAchternaam = {})
{
    GebruikerDataT &gebruiker = aKantoor.Gebruikers.addNew();
    gebruiker.Inlognaam.setValue(aNaam);
    gebruiker.Achternaam.setValue(aAchternaam);
    gebruiker.Beheerderrechten.setValue(aBeheerder);
    if (!aWachtwoord.isEmpty())
        gebruiker.Wachtwoord.setValue(snelleHash(aWachtwoord));
    return gebruiker;
}

// Offices by number; "MASTER" opens the first one added.
class FakeKantorenT : public LoginKantorenT
{
public:
    FakeKantorenT() { fPrevious = SetLoginKantoren(this); }
    ~FakeKantorenT() override { SetLoginKantoren(fPrevious); }

    KantoorDataT &voegToe(const QString &anId)
    {
        auto kantoor = std::make_unique<KantoorDataT>();
        kantoor->kantoorId.setValue(anId);
        KantoorDataT &ref = *kantoor;
        fOrder << anId;
        fKantoren[anId] = std::move(kantoor);
        return ref;
    }

    bool bestaat(const QString &aKantoorId) override
    {
        ++bestaatCalls;
        return fKantoren.count(aKantoorId) > 0;
    }
    KantoorDataT *open(const QString &aKantoorId) override
    {
        if (fout)
            throw std::runtime_error("database weg");
        opened << aKantoorId;
        const QString id = aKantoorId == QLatin1String("MASTER") && !fOrder.isEmpty() ? fOrder.first() : aKantoorId;
        auto it = fKantoren.find(id);
        return it == fKantoren.end() ? nullptr : it->second.get();
    }
    void save() override { ++saves; }

    int saves = 0;
    int bestaatCalls = 0;
    bool fout = false;
    QStringList opened;

private:
    LoginKantorenT *fPrevious;
    std::map<QString, std::unique_ptr<KantoorDataT>> fKantoren;
    QStringList fOrder;
};

} // namespace logintest
