#pragma once

// A package calculation as an adviser leaves it for sending: Berg van Dalen
// at his own address with a partner, home, contents and liability by monthly
// premium for three years from 1 April 2026, an office with the intermediary
// "TP-7" (number 4711), and the writer's folders in the test's own.

#include "core/base/Dates.h"
#include "model/ModelDossierSchade.h"
#include "model/ModelKantoor.h"
#include "modules/nonlife/exchange/SchadeUnigarantGenAscii.h"

#include <QDate>
#include <QTemporaryDir>

namespace unigarant_test {

inline double dag(int aJaar, int aMaand, int aDag) { return DateFromQDate(QDate(aJaar, aMaand, aDag)); }

inline void vulPremie(SchadeDataT &s)
{
    AnalyseAlgemeenDataT &a = s.Algemeen.getAnalyseAlgemeen();
    a.BurgerlijkeStaat.setValue(0);
    PersoonsGegevensFieldT &c = a.ClientGegevens;
    c.Voornaam.setValue(QStringLiteral("Pieter"));
    c.Achternaam.setValue(QStringLiteral(" Berg  van   Dalen "));
    c.Straat.setValue(QStringLiteral("Dorpsstraat"));
    c.Huisnummer.setValue(QStringLiteral("7"));
    c.Huisnummertoevoeging.setValue(QStringLiteral("a"));
    c.Postcode.setValue(QStringLiteral("1234 AB"));
    c.Plaats.setValue(QStringLiteral("Utrecht"));
    c.GeboorteDatum.setValue(dag(1980, 5, 17));
    c.Geslacht.setValue(0);
    SchadeAllBasisDataT &b = s.SchadeAllBasis.getSchadeAllBasis();
    b.OnderpandPostcode.setValue(QStringLiteral("1234 AB"));
    b.Straat.setValue(QStringLiteral("Dorpsstraat"));
    b.Huisnummer.setValue(QStringLiteral("7"));
    b.Huisnummertoe.setValue(QStringLiteral("a"));
    b.Plaats.setValue(QStringLiteral("Utrecht"));
    b.GiroBankNr.setValue(QStringLiteral("NL91ABNA0417164300"));
    s.HypotheekId.setValue(QStringLiteral("SCH-1"));
    s.HKTPTPNR.setValue(QStringLiteral("tp-7"));
    s.VerzTypeBetaling.setValue(0);
    // The other insurer's duration differs: the file takes the package's.
    s.VerzDuur.setValue(0);
    s.UniVerzDuur.setValue(1);
    s.UniVerzTermijn.setValue(0);
    s.UniAutoIncasso.setValue(true);
    const double start = dag(2026, 4, 1);
    for (DataDateFieldT *datum : {&s.UniVerzDatum, &s.UniVerzDatumWhs, &s.UniVerzDatumInb, &s.UniVerzDatumAvp,
                                  &s.UniVerzDatumRecht, &s.UniVerzDatumOng})
        datum->setValue(start);
    s.WhsVerzUnigarant.setValue(true);
    s.InbVerzUnigarant.setValue(true);
    s.AvpVerzUnigarant.setValue(true);
    s.RechtVerzUnigarant.setValue(false);
    s.OngVerzUnigarant.setValue(false);
    SchadeUnigarantDataT &u = s.Unigarant.getUnigarant();
    u.HuisEigenaar.setValue(true);
    u.Herbouwwaarde.setValue(3);
    u.VloerBeton.setValue(true);
    u.HuurdersBelang.setValue(false);
    u.Bouwaard.setValue(0);
    u.WoningSoort.setValue(0);
    u.Inboedelwaarde.setValue(2);
    u.ExtraInbA.setValue(5);
    u.ExtraInbB.setValue(0);
    u.ExtraInbC.setValue(0);
    u.ExtraInbD.setValue(12);
}

// The office with the calculation's intermediary.
inline void vulKantoor(KantoorDataT &aKantoor)
{
    HKTPTussenpersoonDataT &tp = aKantoor.HKTPTPS.addNew();
    tp.HKTPNummer.setValue(QStringLiteral("TP-7"));
    tp.TPNummer.setValue(QStringLiteral("4711"));
    tp.bedrijfsnaam.setValue(QStringLiteral("Adviesburo Dalen"));
}

inline UnigarantBestandDienstenT diensten(const QTemporaryDir &aMap, KantoorDataT &aKantoor)
{
    UnigarantBestandDienstenT d;
    d.uitvoerMap = [&aMap] { return aMap.path(); };
    d.kantoor = [&aKantoor] { return &aKantoor; };
    return d;
}

} // namespace unigarant_test
