#pragma once

// Helpers of the Falcon tests: a program folder with the "IP" tree and a
// program of the test's own under the name "LvnCalc.exe", an office source,
// and a module with a capital-insurance set-up.

#include "insurers/falcon/FalconBase.h"
#include "insurers/falcon/FalconData.h"
#include "products/bridge/KantoorBron.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QFile>

inline const char *const kFalconIPSettings =
    "<?xml version=\"1.0\"?>\n<IPSettings><Engine><Setting><Name>tablepath</Name><Value>x</Value></Setting>"
    "</Engine></IPSettings>\n";

// A program folder with "LvnCalc.ini", the engine settings and a shell
// script as "LvnCalc.exe" that copies the record it gets to "record.txt",
// puts the given premium in field 258, writes a value overview of the given
// months and runs the extra commands (with $1 the record, $D its folder).
class FalconProgrammaT
{
public:
    explicit FalconProgrammaT(const QString &aPremie = QStringLiteral("1200.00"), int aMaanden = 25,
                              const QByteArray &anExtra = {})
    {
        schrijf(QStringLiteral("LvnCalc.ini"), "[CalculationEngine]\r\nversion=Test 7.1\r\n");
        schrijf(QStringLiteral("IP/Bin/IPSettings.xml"), kFalconIPSettings);
        schrijf(QStringLiteral("IP/ITP/offerte_new.itp"), "sjabloon");
        QByteArray overzicht = "titel\r\nMaand,Inleg,TotaalHR,TotaalSTD,TotaalPR,TotaalEVR\r\n";
        for (int m = 1; m <= aMaanden; ++m)
            overzicht += QByteArray::number(m) + ",0," + QByteArray::number(m * 10) + "," + QByteArray::number(m * 8)
                         + "," + QByteArray::number(m * 6) + "," + QByteArray::number(m * 9) + "\r\n";
        schrijf(QStringLiteral("overzicht.dat"), overzicht);
        const QString script = fMap.leegBestand(QStringLiteral("LvnCalc.exe"));
        QFile f(script);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nP=\"$(dirname \"$0\")\"\nD=\"$(dirname \"$1\")\"\ncp \"$1\" \"$P/record.txt\"\n"
                "printf '%s' \"$1\" > \"$P/pad.txt\"\n"
                "sed -i '258s/.*/" + aPremie.toLatin1() + "\\r/' \"$1\"\n"
                "cp \"$P/overzicht.dat\" \"$D/WaardeOverzicht.dat\"\n" + anExtra + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void schrijf(const QString &aNaam, const QByteArray &anInhoud) const
    {
        QFile f(fMap.leegBestand(aNaam));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anInhoud);
    }
    QByteArray lees(const QString &aNaam) const
    {
        QFile f(fMap.map() + aNaam);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The record the program got, field by field (index 0 = field 1).
    QStringList record() const
    {
        QString t = QString::fromLatin1(lees(QStringLiteral("record.txt")));
        return t.split(QStringLiteral("\r\n"));
    }
    QString veld(int n) const { return record().value(n - 1); }
    QString recordPad() const { return QString::fromLocal8Bit(lees(QStringLiteral("pad.txt"))); }
    const bridgetest::ProgrammaMapT &map() const { return fMap; }

private:
    bridgetest::ProgrammaMapT fMap;
};

// The texts the modules show, as the message window would get them.
class FalconMeldingenT
{
public:
    FalconMeldingenT()
    {
        VerzekeringBlackboxT::setMeldingVenster(
            [this](const QString &aTekst, const QString &, VerzekeringBlackboxT::MeldingSoortT) { teksten << aTekst; });
    }
    ~FalconMeldingenT() { VerzekeringBlackboxT::setMeldingVenster({}); }
    FalconMeldingenT(const FalconMeldingenT &) = delete;
    FalconMeldingenT &operator=(const FalconMeldingenT &) = delete;
    QStringList teksten;
};

// An office of the test's own: its record and commission entries.
class FalconKantoorT : public KantoorBronT
{
public:
    std::optional<KantoorGegevensT> kantoor() override { return gegevens; }
    std::optional<ProvisieGegevensT> provisie(const QString &aCode) override
    {
        for (const ProvisieGegevensT &p : provisies)
            if (p.productCode.compare(aCode, Qt::CaseInsensitive) == 0)
                return p;
        return std::nullopt;
    }
    ProvisieGegevensT provisieAanmaken(const QString &aCode) override
    {
        if (auto p = provisie(aCode))
            return *p;
        aangemaakt << aCode;
        ProvisieGegevensT p;
        p.productCode = aCode;
        provisies.push_back(p);
        return p;
    }

    std::optional<KantoorGegevensT> gegevens;
    std::vector<ProvisieGegevensT> provisies;
    QStringList aangemaakt;
};

// Installs an office source for the lifetime of the guard.
class FalconKantoorInstallatieT
{
public:
    FalconKantoorInstallatieT() : bron(std::make_shared<FalconKantoorT>()) { SetKantoorBron(bron); }
    ~FalconKantoorInstallatieT() { SetKantoorBron(nullptr); }
    FalconKantoorInstallatieT(const FalconKantoorInstallatieT &) = delete;
    FalconKantoorInstallatieT &operator=(const FalconKantoorInstallatieT &) = delete;
    std::shared_ptr<FalconKantoorT> bron;
};

inline FalconbaseBBT &falcon(VerzekeringBlackboxT &aModule)
{
    return dynamic_cast<FalconbaseBBT &>(aModule);
}

// A capital insurance of 100,000 over 20 years from 1 January 2026, monthly,
// for a man of 40 with a level cover of 50,000.
inline std::unique_ptr<VerzekeringBlackboxT> falconModule(const char *aCode)
{
    auto m = maakModule(aCode);
    if (!m)
        return m;
    zetClient(*m, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 50000);
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerKapitaal, 100000.0);
    m->set(&InvoerT::invoerRendement, 4.5);
    return m;
}

// The record VulInvoer makes of a module as it stands.
inline TFalconData falconRecord(VerzekeringBlackboxT &aModule)
{
    TFalconData d(QStringLiteral("falcon.dat"));
    falcon(aModule).VulInvoer(d);
    return d;
}

