#pragma once

// A reference dossier for the maximum-mortgage test from the dossier: built
// with the model's classes on the shipped product database, with in-memory
// rule tables, or with the program's own lender rules.

#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "tests/analysis/maximum/VerscheeptRegelsTestSupport.h"
#include "tests/calculation/maximum/NormToetsTestSupport.h"

#include <QStringList>

#include <memory>

// Item i of a model list, appending empty items up to it.
template <class L> auto &item(L &aLijst, int i)
{
    while (aLijst.getCount() <= i)
        aLijst.addNew();
    return aLijst.getObjects(i);
}

// Demonstration lender 86 with its annuity product "KLANN" and ten-year
// period of the shipped product database; its rule tables in memory: every
// kind of transaction and NHG accepted, 100 % of the forced-sale value, a
// flat housing-cost ratio of 25 %.
//
// The client, born 1 June 1985, single, earns 6,000 a month with 8 %
// holiday pay and buys an existing home (house type 1) of 300,000
// (forced-sale value 270,000) on 1 March 2026 with one loan part of 250,000
// over 30 years at 4.5 % for ten years.
class ReferentieDossierT : public NormToetsOmgevingT
{
public:
    static constexpr int kLener = 86;

    // On the shipped product database unless another is given.
    explicit ReferentieDossierT(ProductDb *aDb = nullptr) : NormToetsOmgevingT(aDb)
    {
        AOWCalculationObjectT::setMaandbedragInAOWJaarBron([](int, const HuidigeSituatieFieldT &) { return 0.0; });
        for (int id : {0, 900, kLener})
            accepteerAlles(regels(id));
        bouwDossier();
    }
    ~ReferentieDossierT() { AOWCalculationObjectT::setMaandbedragInAOWJaarBron({}); }

    // Rules that accept every kind of transaction and NHG, lend up to 100 %
    // of the forced-sale value, at a flat housing-cost ratio of 25 %.
    static void accepteerAlles(RegelTabelT &r)
    {
        r.tabel(255, {woonquoteRij(0, 1e9, 25)}).bedrag(18, 100).bedrag(15, 100);
        for (int ja : {9, 106, 107, 113, 114, 116, 150, 151, 152})
            r.ja(ja, true);
    }

    void bouwDossier()
    {
        HuidigeSituatieDataT &hs = H.getHuidigeSituatie();
        AnalyseAlgemeenDataT &a = hs.AlgemeneGegevens.getObject();
        a.BurgerlijkeStaat.setValue(2);
        a.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1985));
        a.ClientGegevens.Geslacht.setValue(0);
        AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
        ink.maakStandaardLoonInkomens();
        InkomenItemDataT &loon = ink.LoonInkomensClient.getItems(0);
        loon.Inkomen.setValue(6000.0);
        loon.InkomenTermijn.setValue(1);
        loon.Vakantiegeld.setValue(8.0);
        loon.UrenPerWeek.setValue(40);
        loon.DatumInDienst.setValue(MakeDate(1, 1, 2015));
        ink.SpecInkomenClient.InkomenLoon.setValue(true);
        OnderpandItemDataT &p = hs.OnderpandGegevens.getObject().Onderpand.getObject();
        p.VVW.setValue(300000.0);
        p.Eigendomspercentage.setValue(100.0);
        p.SoortWoning.setValue(decltype(p.SoortWoning.getValue())(1)); // a type every shipped lender takes

        berekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
        berekening.Ingangsdatum.setValue(MakeDate(1, 3, 2026));
        BestaandeBouwDataT &fo = berekening.AankoopBestaandeBouw.getObject();
        fo.Koopsom.setValue(300000.0);
        fo.VOVWaardeNaVerbouwing.setValue(300000.0);
        fo.EWWaardeNaVerbouwing.setValue(270000.0);
        fo.EigenGeld.setValue(60000.0);
        fo.NHG.setValue(false);
        berekening.MaximaalRenteVastPeriode.setValue(11); // "10 jaar"
        vulLeningdeel(0, 250000, 30);
    }

    // Loan part i as an annuity of the lender's product "KLANN", ten years
    // fixed at 4.5 %.
    LeningdeelDataT &vulLeningdeel(int i, double aBedragBox1, int aJaren)
    {
        LeningdeelDataT &deel = leningdeel(i);
        deel.Arrangement.setValue(QStringLiteral("KLANN"));
        deel.RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
        deel.BedragBox1.setValue(aBedragBox1);
        deel.Looptijd.setValue(aJaren);
        deel.Rente.setValue(4.5);
        deel.Soort.setValue(SoortHypotheekT(1));
        return deel;
    }

    LeningdeelDataT &leningdeel(int i)
    {
        return item(berekening.HypotheekConstructie.getHypConstructie().LeningDelen, i);
    }

    HuidigeSituatieFieldT H{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT berekening;
};

// The reference dossier on the shipped product database with the program's
// own lender rules, as start-up arranges them. Today is 30-12-2026; the
// loan starts on 01-04-2027 with its one part of 210,000 over 30 years.
class VerscheeptReferentieDossierT : public ReferentieDossierT
{
public:
    VerscheeptReferentieDossierT() : ReferentieDossierT(&verscheeptDb().db()), fRegelsVanProgramma(verscheeptDb().db())
    {
        berekening.Ingangsdatum.setValue(MakeDate(1, 4, 2027));
        vulLeningdeel(0, 210000, 30);
    }

    // The maximum of the dossier as it stands, at the reference lender
    // alone.
    std::unique_ptr<MaximaleHypotheekCalculationT> bereken()
    {
        std::unique_ptr<MaximaleHypotheekCalculationT> c =
            MaximaleHypotheekCalculationT::Create(H, berekening, {false, false, true}, &productDb);
        c->BerekenVoorMaatschappij(kLener, QString());
        return c;
    }

    // An explanation's lines as one text, to look for a line in.
    static QString tekst(const QStringList &someRegels) { return someRegels.join(QLatin1Char('\n')); }

private:
    ScopedClockOverrideT fKlok{MakeDate(30, 12, 2026)};
    ProgrammaRegelsT fRegelsVanProgramma;
};
