// The shared resolvers in whole messages of the reference dossier: a life
// application of a joint mixed insurance of the insurer's own product (its
// two premium payers and the commission choice with the office's
// percentages), and a mortgage application with a lender's option whose
// savings insurance is of a company the lender refuses.

#include "hdn/definitions/HDNSchema.h"
#include "products/constants/ProductInfo.h"
#include "tests/hdn/exchange/HDNReferentieBerichten.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// The fixture's products with two more savings insurances (an AEGON and an
// ASR one), and the arrangement of lender aCode known also by an
// arrangement id that has mortgage options.
HDNProductGegevensT grProducten(const QString &anOptieArrangement = QString(), const QString &aCode = QString())
{
    HDNProductGegevensT p = GeschrevenBerichtT::producten();
    const auto basis = p.productModule;
    p.productModule = [basis](const QString &aProduct) -> std::optional<HDNProductModuleT> {
        struct ModuleT
        {
            const char *product;
            const char *naam;
            const char *code;
            const char *hdnNaam;
        };
        static const ModuleT kModules[] = {
            {"AEGVBW", "Demonstratie AEGON Spaarverzekering", "AE", "AE AEGON Levensverzekering"},
            {"DEMOASRSP", "Demonstratie ASR Spaarverzekering", "AU", "AU ASR Verzekeringen"},
        };
        for (const ModuleT &m : kModules)
            if (aProduct == QLatin1String(m.product)) {
                HDNProductModuleT module;
                module.verzekeringsNaam = QString::fromLatin1(m.naam);
                module.maatschappijCode = QString::fromLatin1(m.code);
                module.hdnMaatschappijNaam = QString::fromLatin1(m.hdnNaam);
                return module;
            }
        return basis(aProduct);
    };
    // The AEGON product as a complete row of the product database has the
    // insurer's receiver code of life applications.
    const auto info = p.verzekeringInfo;
    p.verzekeringInfo = [info](const QString &aProduct) {
        std::unique_ptr<VerzekeringInfoBBT> i = info(aProduct);
        if (i && aProduct == QLatin1String("AEGVBW"))
            i->HDNOntvangercode = QStringLiteral("AE Demonstratie AEGON");
        return i;
    };
    if (!anOptieArrangement.isEmpty()) {
        const auto arrangement = p.arrangement;
        const QString eigen = HDNProductDbT::arrangement(aCode);
        p.arrangement = [arrangement, anOptieArrangement, eigen](const QString &anId) {
            return arrangement(anId == anOptieArrangement ? eigen : anId);
        };
    }
    return p;
}

// The texts of the elements at a path of element names ("Lening/HypotheekOpties/
// CodeHypotheekOptiesMij": the path's last names of an element and its
// ancestors), in document order and joined by "|"; with anAttribuut its value
// instead of the text.
std::string grTeksten(const QDomDocument &aBericht, const QString &aPad, const QString &anAttribuut = QString())
{
    const QStringList namen = aPad.split(QLatin1Char('/'));
    QStringList teksten;
    const QDomNodeList lijst = aBericht.elementsByTagName(namen.last());
    for (int i = 0; i < lijst.size(); ++i) {
        const QDomElement e = lijst.at(i).toElement();
        QDomNode n = e;
        bool past = true;
        for (qsizetype k = namen.size() - 1; k >= 0 && past; --k, n = n.parentNode())
            past = !n.isNull() && n.nodeName() == namen.at(k);
        if (past)
            teksten << (anAttribuut.isEmpty() ? e.text() : e.attribute(anAttribuut));
    }
    return teksten.join(QLatin1Char('|')).toStdString();
}

TEST(HDNGedeeldeResolversBericht, LifeApplicationOfAJointPolicyNamesBothPayersAndTheOfficesCommission)
{
    GeschrevenBerichtT b{QStringLiteral("XX"), grProducten()};
    alsLevenGemengd(b);
    // The insurer's own product, insured by both; the office's commission
    // row for it reads 1,00 and 0,10.
    b.spaarPolis().Product.setValue(QStringLiteral("AEGVBW"));
    ASSERT_EQ(b.spaarPolis().Verzekerden.getValue(), 2);
    const QByteArray bericht = b.schrijf();
    ASSERT_FALSE(bericht.isEmpty()) << b.meldingen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ControleerHDNBericht(bericht, b.definitieBestand()).join(QLatin1Char('\n')).toStdString(), "");
    QDomDocument d;
    ASSERT_TRUE(d.setContent(bericht));

    EXPECT_EQ(grTeksten(d, QStringLiteral("PremieBetaler/RefPartijNAWData"), QStringLiteral("IDREF")), "ref2|ref3");
    EXPECT_EQ(grTeksten(d, QStringLiteral("FinancieleDekking/ProvisieKeuze/PercentageAfsluit")), "1.000");
    EXPECT_EQ(grTeksten(d, QStringLiteral("FinancieleDekking/ProvisieKeuze/PercentageDoorloop")), "0.100");
}

TEST(HDNGedeeldeResolversBericht, MortgageApplicationSendsTheOptionAndHidesARefusedCompany)
{
    // Lender AU, through an arrangement with options; its savings insurance
    // is of "AU ASR Verzekeringen", a text the lender does not take.
    GeschrevenBerichtT b{QStringLiteral("AU"), grProducten(QStringLiteral("FOASRB"), QStringLiteral("AU"))};
    b.berekening().ArrangementId.setValue(QStringLiteral("FOASRB"));
    b.berekening().FortisBoetevrij.setValue(true);
    b.spaarPolis().Product.setValue(QStringLiteral("DEMOASRSP"));
    const QByteArray bericht = b.schrijf();
    ASSERT_FALSE(bericht.isEmpty()) << b.meldingen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ControleerHDNBericht(bericht, b.definitieBestand()).join(QLatin1Char('\n')).toStdString(), "");
    QDomDocument d;
    ASSERT_TRUE(d.setContent(bericht));

    EXPECT_EQ(grTeksten(d, QStringLiteral("Lening/HypotheekOpties/CodeHypotheekOptiesMij")),
              "AU002 ASR Basisrente korting bij boete bij vrijwillige verkoop");
    // The first loan part's savings insurance; the second part's cover is
    // of a company the lender takes.
    EXPECT_EQ(grTeksten(d, QStringLiteral("Leningdeel/FinancieleDekking/Maatschappij")),
              "XX maatschappij onbekend|XX Algemeen");
}

} // namespace
