#pragma once

// An office administration in memory for the dialog's tests: offices in a
// fake store that counts its saves, services that record what the dialog
// asked of them, and the form run by a handler instead of a person.

#include "core/platform/SecretStore.h"
#include "model/ModelKantoor.h"
#include "shell/office/KantoorController.h"
#include "shell/office/KantoorInstellingenForm.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>

namespace kantoortest {

inline QString snelleHash(const QString &aWachtwoord)
{
    return WachtwoordHash::maak(aWachtwoord, 1000);
}

// Offices by id; "" is the logged-in one, the first added is the settings
// office.
class FakeOpslagT : public KantoorOpslagT
{
public:
    KantoorDataT &voegToe(const QString &anId)
    {
        auto kantoor = std::make_unique<KantoorDataT>();
        kantoor->kantoorId.setValue(anId);
        KantoorDataT &ref = *kantoor;
        fVolgorde.push_back(anId);
        fKantoren[anId] = std::move(kantoor);
        if (ingelogd.isEmpty())
            ingelogd = anId;
        return ref;
    }
    KantoorDataT *kantoor(const QString &anId) override
    {
        auto it = fKantoren.find(anId.isEmpty() ? ingelogd : anId);
        return it == fKantoren.end() ? nullptr : it->second.get();
    }
    KantoorDataT *eersteKantoor() override { return fVolgorde.empty() ? nullptr : kantoor(fVolgorde.front()); }
    void bewaar(KantoorDataT &aKantoor) override { bewaard << aKantoor.kantoorId.getValue(); }
    void nieuwKantoor(const QString &anId, const QString &aNaam, const QString &aWachtwoord) override
    {
        KantoorDataT &nieuw = voegToe(anId);
        nieuw.bedrijfsnaam.setValue(aNaam);
        GebruikerDataT &admin = nieuw.Gebruikers.addNew();
        admin.Inlognaam.setValue(QStringLiteral("Admin"));
        admin.Beheerderrechten.setValue(true);
        admin.setWachtwoord(aWachtwoord);
    }

    QString ingelogd;
    QStringList bewaard;

private:
    std::map<QString, std::unique_ptr<KantoorDataT>> fKantoren;
    std::vector<QString> fVolgorde;
};

inline GebruikerDataT &voegGebruikerToe(KantoorDataT &aKantoor, const QString &aNaam, bool aBeheerder,
                                        const QString &aAchternaam = {})
{
    GebruikerDataT &g = aKantoor.Gebruikers.addNew();
    g.Inlognaam.setValue(aNaam);
    g.Achternaam.setValue(aAchternaam);
    g.Beheerderrechten.setValue(aBeheerder);
    return g;
}

// An office the test user "Jan" administers, with the agency number the
// OK checks ask for.
inline KantoorDataT &standaardKantoor(FakeOpslagT &anOpslag, const QString &anId = QStringLiteral("12"))
{
    KantoorDataT &k = anOpslag.voegToe(anId);
    voegGebruikerToe(k, QStringLiteral("Jan"), true, QStringLiteral("Jansen"));
    k.WelkeFDagentschapnummer.setValue(QStringLiteral("A-1"));
    k.bedrijfsnaam.setValue(QStringLiteral("Hypotheekhuis"));
    return k;
}

// The services, recording what was asked of them.
struct DienstenSpionT
{
    QStringList passwordChecks;    // "login|new|repeat"
    bool wachtwoordGoed = true;    // the policy's answer
    QString gebruiker = QStringLiteral("Jan");
    bool eigenRechten = false;     // rights in the user's own office
    QStringList mapVragen;         // "title|start"
    QString gekozenMap;            // answer of the folder dialog
    QString gekozenPlaatje;
    QList<QPair<int, int>> poll;
    QStringList postcodes;
    QStringList huisnummers;       // "postcode|number|words"
    bool huisnummerGoed = true;
    QStringList websites;
    QString logoMap;
    QString uitvoerMap = QStringLiteral("/data/rapport/uitvoer/");
    QStringList edrDemoGebruikers; // demo-account user names kept

    KantoorBeheerDienstenT diensten(KantoorOpslagT &anOpslag)
    {
        KantoorBeheerDienstenT d;
        d.opslag = &anOpslag;
        d.gebruikersnaam = [this] { return gebruiker; };
        d.heeftBeheerderrechten = [this](const QString &) { return eigenRechten; };
        d.checkNewPassword = [this](const QString &aNaam, const QString &aNieuw, const QString &aHerhaal,
                                    const KantoorDataT &) {
            passwordChecks << aNaam + QLatin1Char('|') + aNieuw + QLatin1Char('|') + aHerhaal;
            return wachtwoordGoed;
        };
        d.geldverstrekkers = [] {
            return QList<QPair<int, QString>>{{0, QStringLiteral("Nul")},         {12, QStringLiteral("SNS Bank")},
                                              {6, QStringLiteral("Zes")},         {355, QStringLiteral("Drie")},
                                              {900, QStringLiteral("Negen")},     {14, QStringLiteral("Dela")},
                                              {15, QStringLiteral("Amstelhuis")}};
        };
        d.zoekPostcodeAdres = [this](const QString &aPostcode, QString &aStraat, QString &aPlaats) {
            postcodes << aPostcode;
            if (aStraat.isEmpty() && aPlaats.isEmpty()) {
                aStraat = QStringLiteral("Dorpsstraat");
                aPlaats = QStringLiteral("Ergens");
                return QString();
            }
            return QStringLiteral("Bij de postcode hoort Dorpsstraat, Ergens.");
        };
        d.controleerHuisnummer = [this](const QString &aPostcode, const QString &aNummer, const QString &aWoorden) {
            huisnummers << aPostcode + QLatin1Char('|') + aNummer + QLatin1Char('|') + aWoorden;
            return huisnummerGoed;
        };
        d.kiesMap = [this](QWidget *, const QString &aTitel, const QString &aStart) {
            mapVragen << aTitel + QLatin1Char('|') + aStart;
            return gekozenMap;
        };
        d.kiesPlaatje = [this](QWidget *) { return gekozenPlaatje; };
        d.openWebsite = [this](const QString &anAdres) { websites << anAdres; };
        d.tussenpersoonId = QStringLiteral("TP-77");
        d.edrDemoGebruiker = QStringLiteral("DEMO-GEBRUIKER");
        d.zetEdrDemoGebruiker = [this](const QString &aGebruiker) { edrDemoGebruikers << aGebruiker; };
        d.logoMap = logoMap;
        d.rapportUitvoerMap = [this] { return uitvoerMap; };
        d.zetPollInterval = [this](int aMinuten, int aSeconden) { poll.append({aMinuten, aSeconden}); };
        return d;
    }
};

// Service passwords go to a secret store of the test's own.
class GeheimenT
{
public:
    GeheimenT() : fStore(fDir.path())
    {
        KantoorGeheimFieldT::setSecretStore(&fStore);
    }
    ~GeheimenT() { KantoorGeheimFieldT::setSecretStore(nullptr); }

private:
    QTemporaryDir fDir;
    SecretStoreT fStore;
};

// Runs the settings dialog with a handler that fills it in and presses its
// buttons; answers the form's result.
inline bool draai(KantoorControllerT &aController, KantoorDataT &aKantoor,
                  const std::function<void(KantoorControllerT &, TfrmKantoorInstellingen &)> &aHandler)
{
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        if (&aForm == &aController.form())
            aHandler(aController, aController.form());
        return aForm.result();
    });
    return aController.run(aKantoor);
}

} // namespace kantoortest
