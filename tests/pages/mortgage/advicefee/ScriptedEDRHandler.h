#pragma once

// The credit provider as the advice-fee tests script it: every call is
// recorded ("CreateFactuur 3", "UpdateInvoice 77", ...); answers come from
// what the test set, and a set failure is raised by the next call.

#include "pages/mortgage/advicefee/EDRInfoHandler.h"

#include "core/base/Exceptions.h"
#include "ui/wizard/WizardPageController.h"

#include <QHash>

#include <QStringList>

#include <memory>

namespace edr_test {

struct ScriptT
{
    QStringList aanroepen;
    EDRFactuurAntwoordT factuur{true, {}, 501};
    EDRAanvraagAntwoordT aanvraag{true, {}, 77, QStringLiteral("https://betalen.edr.test/ideal?id=77")};
    QList<EDRTermijnT> termijnen;
    QString antwoordTekst = QStringLiteral("<antwoord/>");
    QString samenvatting = QStringLiteral("advies=1000;PostcodeNr1=1071;");
    QString contract;
    bool precheck = true;
    // Raised (as ETarvoError) by the next call, then forgotten.
    QString fout;

    void misschienFout()
    {
        if (fout.isEmpty())
            return;
        const QString tekst = fout;
        fout.clear();
        throw ETarvoError(tekst);
    }
};

class ScriptedEDRHandlerT : public EDRInfoHandlerT
{
public:
    explicit ScriptedEDRHandlerT(ScriptT &aScript) : s(aScript) {}

    EDRFactuurAntwoordT CreateFactuur(const EDRDossierT &, int aSoort) override
    {
        s.aanroepen << QStringLiteral("CreateFactuur %1").arg(aSoort);
        s.misschienFout();
        return s.factuur;
    }
    EDRFactuurAntwoordT UpdateFactuur(const EDRDossierT &, int aSoort, int aNummer) override
    {
        s.aanroepen << QStringLiteral("UpdateFactuur %1 %2").arg(aSoort).arg(aNummer);
        s.misschienFout();
        return s.factuur;
    }
    EDRAanvraagAntwoordT CreateInvoice(const EDRDossierT &) override
    {
        s.aanroepen << QStringLiteral("CreateInvoice");
        s.misschienFout();
        return s.aanvraag;
    }
    EDRAanvraagAntwoordT UpdateInvoice(const EDRDossierT &, int aReferentie) override
    {
        s.aanroepen << QStringLiteral("UpdateInvoice %1").arg(aReferentie);
        s.misschienFout();
        return s.aanvraag;
    }
    QList<EDRTermijnT> CreditCheck(bool aVragen, const EDRDossierT &, QString &anAntwoord) override
    {
        s.aanroepen << QStringLiteral("CreditCheck %1").arg(aVragen ? QStringLiteral("vragen") : anAntwoord);
        s.misschienFout();
        if (aVragen)
            anAntwoord = s.antwoordTekst;
        return s.termijnen;
    }
    QString GetCKContract(int aReferentie) override
    {
        s.aanroepen << QStringLiteral("GetCKContract %1").arg(aReferentie);
        return s.contract;
    }
    bool PreCheck(const EDRDossierT &) override
    {
        s.aanroepen << QStringLiteral("PreCheck");
        s.misschienFout();
        return s.precheck;
    }
    QString GetInvoerSamenvatting(const EDRDossierT &) override { return s.samenvatting; }
    void ToonUpload(int aReferentie) override { s.aanroepen << QStringLiteral("ToonUpload %1").arg(aReferentie); }

private:
    ScriptT &s;
};

// The services of a test: the scripted provider (none with aZonderHandler),
// an office with the provider switched on, addresses from a table, and a
// desktop that records what it was asked to open.
struct OmgevingT
{
    ScriptT script;
    bool zonderHandler = false;
    bool kantoorAanwezig = true;
    EDRKantoorT kantoor{true, false};
    QStringList geopend;
    QString uitvoerMap;
    QHash<QString, QString> adressen{
        {edr_instellingen::kBetaalHost, QStringLiteral("betalen.edr.test")},
        {edr_instellingen::kPortaal, QStringLiteral("https://portaal.edr.test/")},
        {edr_instellingen::kPortaalDemo, QStringLiteral("https://demo.edr.test/")},
        {edr_instellingen::kKennismaken, QStringLiteral("https://www.edr.test/kennismaken")},
    };

    EDRDienstenT diensten()
    {
        EDRDienstenT d;
        d.handler = [this]() -> std::unique_ptr<EDRInfoHandlerT> {
            if (zonderHandler)
                return {};
            return std::make_unique<ScriptedEDRHandlerT>(script);
        };
        d.kantoor = [this](EDRKantoorT &aKantoor) {
            aKantoor = kantoor;
            return kantoorAanwezig;
        };
        d.instelling = [this](const QString &aNaam) { return adressen.value(aNaam); };
        d.openAdres = [this](const QString &anAdres) {
            geopend << anAdres;
            return true;
        };
        d.openBestand = [this](const QString &aBestand) {
            geopend << aBestand;
            return true;
        };
        d.uitvoerMap = [this] { return uitvoerMap; };
        return d;
    }
};

} // namespace edr_test

namespace edr_test {

// The wizard as the pages see it: the warnings they show, in order.
class MeldingenHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

} // namespace edr_test
