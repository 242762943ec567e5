#pragma once

#include "products/contract/VerzekeringBlackbox.h"

#include <QString>

// The bases of the Allianz products.
//
// AllianzVersionBaseBBT asks the universal calculation service once per
// module which version of Allianz's calculation engine is in use.
//
// AllianzBaseBBT prices term lives with Allianz's own program
// "Allianz/AllianzWrapperQDW.exe" in the program folder: it checks the
// inputs, writes an rkAPI request ("berekenRisico"), runs the program on it
// and hands the answer to the concrete product, which reads the premium
// (VerwerkUitvoer) and then checks it against the premium limits
// (ControleerPremie). A product adds its own attributes to the request's
// risico_nieuw_leven element (RisicoAttributen).
//
// The request and answer files hold birth dates and amounts, so they live in
// the calculation's private work folder and are removed after the run; the
// program runs there with a time limit.
class AllianzVersionBaseBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    void Create() override;

    // Asks the service for the engine version; RekenkernVersie stays as it
    // was when the answer reports a failure or errors, or cannot be read (the
    // latter is shown in the message window).
    void BepaalVersion();

    static QString familieNaam() { return QStringLiteral("Allianz"); }

    QString RekenkernVersie;
};

class AllianzBaseBBT : public AllianzVersionBaseBBT
{
public:
    using AllianzVersionBaseBBT::AllianzVersionBaseBBT;

    // The three cover methods, in the contract's order.
    static const QStringList &dekkingNamen();

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    // Of the starting positions only 7 and 22 remain.
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;

    // The version, the request, the run and the product's reading of the
    // answer; 0 done, 1 refused with foutmelding.
    int berekenPremie() override;

    // The input checks; true when foutmelding stays empty. The last failing
    // check's text remains.
    bool ValideerInvoer();
    // The premium limits of the term on uitvoerPremie; true when met.
    bool ControleerPremie();
    // Writes the request into InvoerXML.
    virtual void BouwInvoerXML();
    // The program's file name.
    virtual QString WrapperNaam() const;
    // Runs the program on InvoerXML; true when it ran (UitvoerXML holds its
    // answer, empty when it left none).
    bool RoepWrapperAan();

    // "Er is geen verzekerde opgegeven.": neither client nor partner insured.
    static QString geenVerzekerdeTekst();

    QString InvoerXML;
    QString UitvoerXML;
    // How long the program may run before it is stopped with a Dutch
    // message (the bridge's standard two minutes).
    int TijdslimietMs = 120000;

protected:
    // The product's attributes of risico_nieuw_leven, ending the start tag
    // (a text that ends in ">" and a line break).
    virtual QString RisicoAttributen() const = 0;
    // Reads UitvoerXML into the outputs: 0 done, 1 with foutmelding.
    virtual int VerwerkUitvoer() = 0;
    // A product's own checks; true by default.
    virtual bool ControleerInvoer();

private:
    void controleerPersoon(bool aPartner, const QString &aWie);
};
