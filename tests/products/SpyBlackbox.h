#pragma once

#include "products/contract/VerzekeringBlackbox.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// A product module that records which calculation ran and with which inputs;
// each calculation answers the configured result.
class SpyBlackboxT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo()
    {
        VerzekeringModuleInfoT i;
        i.code = QStringLiteral("SPYMOD");
        i.naam = QStringLiteral("Spionmodule");
        i.maatschappijNaam = QStringLiteral("Testverzekeraar");
        i.maatschappijId = 320;
        i.vorm = 2;
        return i;
    }
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT i = klasseInfo();
        i.vorm = vorm;
        if (!code.isEmpty())
            i.code = code;
        return i;
    }

    int vorm = 2;
    QString code;
    int antwoord = 0;
    QStringList aanroepen;
    std::vector<InvoerT> gezien;
    // Run inside berekenPremie (after recording), to produce results.
    std::function<void(SpyBlackboxT &)> bijPremie;

    int berekenKapitaal() override { return noteer("berekenKapitaal"); }
    int berekenPremie() override
    {
        const int r = noteer("berekenPremie");
        if (bijPremie)
            bijPremie(*this);
        return r;
    }
    int berekenPremieEenmalig() override { return noteer("berekenPremieEenmalig"); }
    int berekenPremieWissel() override { return noteer("berekenPremieWissel"); }
    int berekenPremieenpremieEenmalig() override { return noteer("berekenPremieenpremieEenmalig"); }
    int berekenPremieenpremieWissel() override { return noteer("berekenPremieenpremieWissel"); }
    int berekenLijfrenteKoopsom() override { return noteer("berekenLijfrenteKoopsom"); }
    int berekenLijfrenteEindkapitaal() override { return noteer("berekenLijfrenteEindkapitaal"); }
    int berekenLijfrenteUitkering() override { return noteer("berekenLijfrenteUitkering"); }

private:
    int noteer(const char *aNaam)
    {
        aanroepen << QString::fromLatin1(aNaam);
        gezien.push_back(invoer());
        return antwoord;
    }
};
