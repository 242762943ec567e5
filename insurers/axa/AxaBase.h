#pragma once

#include "products/bridge/RekenProgramma.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QByteArray>
#include <QString>

class BlackboxRegistryT;
class QXmlStreamWriter;

// The products of AXA Verzekeringen. The module computes nothing itself: it
// writes the request as an XML file, runs the insurer's program "axacc.exe"
// (with its product file "productsVHF.xml") in the program folder on it and
// reads premiums, capitals and the yearly value course from the XML file the
// program writes. The base writes what all AXA products share; a product adds
// its product part and its financing and death-cover parts.
//
// Both files hold birth dates and amounts: they live in the calculation's
// private work folder (the program's working folder), the old answer is
// removed before the run, and the run has a time limit. A missing or
// unreadable answer fails the calculation with a Dutch message. Where only
// the partner is insured, the partner is the first insured person.
class AXAbaseBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    int berekenKapitaal() override;
    int berekenPremie() override;
    int berekenPremieenpremieEenmalig() override;
    int berekenPremieenpremieWissel() override;

    // Request, run, answer. 0 done; 1 failed with foutmelding.
    int RekenAXA();
    // The request document.
    QByteArray SchrijfInvoerXML();
    // Reads the answer document into the outputs; false with foutmelding set
    // when it is no XML document.
    bool LeesUitvoerXML(const QByteArray &anAntwoord);

    // Amounts as the program reads them: two decimals, a point.
    static QString AxaBedrag(double aBedrag);
    static QString AxaDatum(TDateTime aDatum);

    static QString ProgrammaNaam() { return QStringLiteral("axacc.exe"); }
    static QString ProductBestand() { return QStringLiteral("productsVHF.xml"); }
    static QString InvoerNaam() { return QStringLiteral("axavhp_in.xml"); }
    static QString UitvoerNaam() { return QStringLiteral("axavhp_uit.xml"); }
    static QString familieNaam() { return QStringLiteral("AXA"); }

    int TijdslimietMs = RekenProgrammaT::kStandaardTijdslimietMs;

protected:
    // The product's part inside "verzekering".
    virtual void VoegProductDeelToe(QXmlStreamWriter &aXml) = 0;
    // The financing part (inside "financiering") and the death-cover part
    // (inside "overlijdensrisico").
    virtual void VoegFinancieringToe(QXmlStreamWriter &aXml) = 0;
    virtual void VoegOverlijdensrisicoToe(QXmlStreamWriter &aXml) = 0;

    // Who is the first and the second insured person of the request.
    bool eersteIsPartner() const;
    bool tweeVerzekerden() const;
};

// "AXA Verzekerd HypotheekPlan": a unit-linked mortgage insurance with a
// mortgage-rate deposit.
class AXAvhpBBT : public AXAbaseBBT
{
public:
    using AXAbaseBBT::AXAbaseBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void InitUitgangsPositie() override;

protected:
    void VoegProductDeelToe(QXmlStreamWriter &aXml) override;
    void VoegFinancieringToe(QXmlStreamWriter &aXml) override;
    void VoegOverlijdensrisicoToe(QXmlStreamWriter &aXml) override;
};

void registreerAxaFamilie(BlackboxRegistryT &aRegistry);
