// Which definition file a message takes: by kind, the lender's, insurer's
// or valuer's HDN version and code, with the fallbacks to the standard files.

#include "hdn/definitions/HDNObject.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/constants/ProductInfo.h"
#include "products/records/BlackboxRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A small product layer: arrangement "ARR" lends through lender 2 (version
// and code per case); product "RIS" of an insurer with code and version per
// case, "ZONDERINFO" a module without its record, anything else unknown.
struct ProductenT
{
    int versie = 0;
    QString code;
    QString verzekeraarCode;
    QString lxNummer;
    int lxVersie = -1;

    HDNProductGegevensT gegevens() const
    {
        HDNProductGegevensT g;
        g.arrangement = [this](const QString &anId) -> std::shared_ptr<ArrangementBlackboxT> {
            if (anId != QLatin1String("ARR"))
                return nullptr;
            auto arrangement = std::make_shared<ArrangementBlackboxT>();
            arrangement->MaatschappijGUID = 1;
            arrangement->LeningMaatschappijID = 2;
            return arrangement;
        };
        g.maatschappij = [this](int anId) -> std::shared_ptr<BlackboxMaatschappijT> {
            auto m = std::make_shared<BlackboxMaatschappijT>();
            m->GUID = anId;
            m->HDNversie = anId == 2 ? versie : 0;
            m->HDNcode = anId == 1 ? code : QStringLiteral("LENDER");
            return m;
        };
        g.verzekeraarHDNCode = [this](const QString &aProduct) -> std::optional<QString> {
            if (aProduct == QLatin1String("RIS") || aProduct == QLatin1String("ZONDERINFO"))
                return verzekeraarCode;
            return std::nullopt;
        };
        g.verzekeringInfo = [this](const QString &aProduct) -> std::unique_ptr<VerzekeringInfoBBT> {
            if (aProduct != QLatin1String("RIS"))
                return nullptr;
            auto info = std::make_unique<VerzekeringInfoBBT>();
            info->HDNLXNummer = lxNummer;
            info->HDNLXVersie = lxVersie;
            return info;
        };
        return g;
    }
};

void legBestand(const QString &aMap, const QString &aNaam)
{
    QFile file(QDir(aMap).filePath(aNaam));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<HDNBusinessRules bericht=\"AX\"/>");
}

QString bestandsnaam(const QString &aPad)
{
    return QFileInfo(aPad).fileName();
}

struct AXGevalT
{
    const char *omschrijving;
    const char *arrangement;
    int versie;
    const char *code;
    const char *aanwezig; // a lender's own file laid in the folder, or ""
    const char *verwacht;
    int verwachteVersie;
};

const AXGevalT kAXGevallen[] = {
    {"versie 40 zonder eigen bestand", "ARR", 40, "XY", "", "HDN70-AX-BR.xml", 40},
    {"eigen bestand van SN", "ARR", 46, "SN", "HDN46SN-AX-BR.xml", "HDN46SN-AX-BR.xml", 46},
    {"eigen bestand in kleine letters", "ARR", 46, "SN", "hdn46sn-ax-br.xml", "hdn46sn-ax-br.xml", 46},
    {"geen eigen bestand van SN", "ARR", 46, "SN", "", "HDN46-AX-BR.xml", 46},
    {"versie zonder standaardbestand", "ARR", 120, "XY", "", "HDN150-AX-BR.xml", 120},
    {"geen arrangement", "", 46, "SN", "", "HDN150-AX-BR.xml", 150},
    {"onbekend arrangement", "ONBEKEND", 46, "SN", "", "HDN150-AX-BR.xml", 150},
    {"code met pad buiten de map", "ARR", 46, "/../x", "", "HDN46-AX-BR.xml", 46},
    {"code met punt", "ARR", 62, "S.N", "", "HDN62-AX-BR.xml", 62},
};

class AXKeuze : public ::testing::TestWithParam<AXGevalT> {};

TEST_P(AXKeuze, KiestHetBestand)
{
    const AXGevalT &geval = GetParam();
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    if (*geval.aanwezig)
        legBestand(map.path(), QString::fromLatin1(geval.aanwezig));
    ProductenT producten;
    producten.versie = geval.versie;
    producten.code = QString::fromLatin1(geval.code);
    HDNObjectT object(QString(), {}, producten.gegevens(), map.path());
    HypotheekBerekeningItemDataT berekening;
    berekening.ArrangementId.setValue(QString::fromLatin1(geval.arrangement));

    const QString pad = object.GetAXDefinitionFile(berekening);

    EXPECT_EQ(bestandsnaam(pad), QString::fromLatin1(geval.verwacht)) << geval.omschrijving;
    EXPECT_TRUE(QFileInfo::exists(pad)) << pad.toStdString();
    EXPECT_EQ(QFileInfo(pad).absolutePath(), QFileInfo(map.path()).absoluteFilePath());
    EXPECT_EQ(object.HuidigeHDNVersie(), geval.verwachteVersie);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, AXKeuze, ::testing::ValuesIn(kAXGevallen));

struct LXGevalT
{
    const char *omschrijving;
    const char *product;
    const char *verzekeraarCode;
    const char *lxNummer;
    int lxVersie;
    const char *aanwezig;
    const char *verwacht;
};

const LXGevalT kLXGevallen[] = {
    {"verzekeraarscode 0 neemt het LX-nummer", "RIS", "0", "123", 90, "HDN90123-LX-BR.xml", "HDN90123-LX-BR.xml"},
    {"eigen code van de verzekeraar", "RIS", "NN", "123", 80, "HDN80NN-LX-BR.xml", "HDN80NN-LX-BR.xml"},
    {"geen eigen bestand", "RIS", "NN", "", 110, "", "HDN110-LX-BR.xml"},
    {"geen versie: 150", "RIS", "NN", "", -1, "", "HDN150-LX-BR.xml"},
    {"versie zonder standaardbestand", "RIS", "NN", "", 85, "", "HDN150-LX-BR.xml"},
    {"onbekend product", "ONBEKEND", "NN", "", 80, "", "HDN-LX-BR.xml"},
    {"module zonder record in Verzekering", "ZONDERINFO", "NN", "", 80, "", "HDN150-LX-BR.xml"},
};

class LXKeuze : public ::testing::TestWithParam<LXGevalT> {};

TEST_P(LXKeuze, KiestHetBestand)
{
    const LXGevalT &geval = GetParam();
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    if (*geval.aanwezig)
        legBestand(map.path(), QString::fromLatin1(geval.aanwezig));
    ProductenT producten;
    producten.verzekeraarCode = QString::fromLatin1(geval.verzekeraarCode);
    producten.lxNummer = QString::fromLatin1(geval.lxNummer);
    producten.lxVersie = geval.lxVersie;
    HDNObjectT object(QString(), {}, producten.gegevens(), map.path());
    HypotheekBerekeningItemDataT berekening;
    RisicoVerzekeringDataT risico;
    risico.Product.setValue(QString::fromLatin1(geval.product));

    EXPECT_EQ(bestandsnaam(object.GetLXDefinitionFile(berekening, nullptr, true, &risico)),
              QString::fromLatin1(geval.verwacht))
        << geval.omschrijving;
    const int versie = QString::fromLatin1(geval.product) == QLatin1String("RIS") && geval.lxVersie != -1
                           ? geval.lxVersie
                           : 150;
    EXPECT_EQ(object.HuidigeHDNVersie(), versie) << geval.omschrijving;
}

INSTANTIATE_TEST_SUITE_P(Gevallen, LXKeuze, ::testing::ValuesIn(kLXGevallen));

TEST(LXKeuze, MengvormNeemtHetProductVanDeGemengdeVerzekering)
{
    QTemporaryDir map;
    legBestand(map.path(), QStringLiteral("HDN90NN-LX-BR.xml"));
    ProductenT producten;
    producten.verzekeraarCode = QStringLiteral("NN");
    producten.lxVersie = 90;
    HDNObjectT object(QString(), {}, producten.gegevens(), map.path());
    HypotheekBerekeningItemDataT berekening;
    GemengdeVerzekeringDataT gemengd;
    gemengd.Product.setValue(QStringLiteral("RIS"));
    RisicoVerzekeringDataT risico;
    risico.Product.setValue(QStringLiteral("ONBEKEND"));

    EXPECT_EQ(bestandsnaam(object.GetLXDefinitionFile(berekening, &gemengd, false, &risico)), QStringLiteral("HDN90NN-LX-BR.xml"));
    EXPECT_EQ(object.HuidigeHDNVersie(), 90);
}

TEST(TXKeuze, TaxateurnummerZonderVoorloopnullenEerst)
{
    QTemporaryDir map;
    HDNObjectT object(QString(), {}, ProductenT().gegevens(), map.path());
    EXPECT_EQ(bestandsnaam(*object.GetTXDefinitionFile(QStringLiteral("007"), 80)), QStringLiteral("HDN80-TX-BR.xml"));
    legBestand(map.path(), QStringLiteral("HDN807-TX-BR.xml"));
    EXPECT_EQ(bestandsnaam(*object.GetTXDefinitionFile(QStringLiteral("007"), 80)), QStringLiteral("HDN807-TX-BR.xml"));
    EXPECT_EQ(bestandsnaam(*object.GetTXDefinitionFile(QStringLiteral("12"), 70)), QStringLiteral("HDN70-TX-BR.xml"));
    EXPECT_EQ(bestandsnaam(*object.GetTXDefinitionFile(QStringLiteral("12"), 95)), QStringLiteral("HDN80-TX-BR.xml"));
}

TEST(TXKeuze, TaxateurnummerDatGeenGetalIsStoptMetEenMelding)
{
    QTemporaryDir map;
    QStringList meldingen;
    HDNObjectT object(QString(), [&](const QString &t) { meldingen << t; }, ProductenT().gegevens(), map.path());
    for (const char *nummer : {"7a", "", "-7", "../7", "12345678901234"}) {
        meldingen.clear();
        EXPECT_FALSE(object.GetTXDefinitionFile(QString::fromLatin1(nummer), 80).has_value()) << nummer;
        ASSERT_EQ(meldingen.size(), 1) << nummer;
        EXPECT_EQ(meldingen[0], QStringLiteral("Het taxateurnummer \"%1\" is geen geheel getal; de taxatieaanvraag kan "
                                               "niet worden gemaakt.")
                                    .arg(QString::fromLatin1(nummer)));
    }
}

TEST(HDNVersie, VanDeGeldgeverOf1)
{
    QTemporaryDir map;
    ProductenT producten;
    producten.versie = 91;
    HDNObjectT object(QString(), {}, producten.gegevens(), map.path());
    HypotheekBerekeningItemDataT berekening;
    EXPECT_EQ(object.GetHDNVersie(berekening), 1);
    berekening.ArrangementId.setValue(QStringLiteral("ONBEKEND"));
    EXPECT_EQ(object.GetHDNVersie(berekening), 1);
    berekening.ArrangementId.setValue(QStringLiteral("ARR"));
    EXPECT_EQ(object.GetHDNVersie(berekening), 91);
}

} // namespace
