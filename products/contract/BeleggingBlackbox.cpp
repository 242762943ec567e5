#include "products/contract/BeleggingBlackbox.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/productdb/ProductDb.h"

#include <cmath>

using productdb::TControllerDB;

BeleggingBlackboxT::BeleggingBlackboxT(ProductDb &aDb)
    : fDb(aDb)
{
}

BeleggingBlackboxT::~BeleggingBlackboxT() = default;

bool BeleggingBlackboxT::leesProduct(const QString &aCode)
{
    try {
        TControllerDB reader(QStringLiteral("_VerzekeringDB"), true, fDb);
        auto rs = reader.OpenQuery(QStringLiteral("SELECT * FROM Beleggingrekening WHERE code = ?"), {aCode.trimmed()});
        if (rs->Eof()) {
            foutmelding = QStringLiteral("Beleggingsrekening %1 niet gevonden.").arg(aCode.trimmed());
            return false;
        }
        const auto getal = [&](const char *aKolom, double aStandaard = 0) {
            const QString kolom = QString::fromLatin1(aKolom);
            return rs->hasField(kolom) && !rs->value(kolom).isNull() ? rs->doubleValue(kolom) : aStandaard;
        };
        const auto vlag = [&](const char *aKolom, bool aStandaard = false) {
            return getal(aKolom, aStandaard ? 1 : 0) != 0;
        };
        Code = rs->textValue(QStringLiteral("code"));
        Naam = rs->textValue(QStringLiteral("Naam"));
        MaatschappijID = rs->intValue(QStringLiteral("MaatschappijID"));
        AankoopKostenPerc = StandaardAankoopKostenPerc = getal("AankoopKostenPerc");
        VerkoopKostenPerc = StandaardVerkoopKostenPerc = getal("VerkoopKostenPerc");
        BeheerKostenPerc = StandaardBeheerKostenPerc = getal("BeheerKostenPerc");
        MinimaleEersteStorting = getal("MinimaleEersteStorting");
        MaximaalDoel = getal("MaximaalDoel");
        MinimaalDoel = getal("MinimaalDoel");
        MinimalePremieMaand = getal("MinimalePremieMaand");
        MinimalePremieKwartaal = getal("MinimalePremieKwartaal");
        MinimalePremieHalfjaar = getal("MinimalePremieHalfjaar");
        MinimalePremieJaar = getal("MinimalePremieJaar");
        MinimaleOnttrekking = getal("MinimaleOnttrekking");
        MinimaleAankoopkosten = getal("MinimaleAankoopkosten");
        MinimaleVerkoopkosten = getal("MinimaleVerkoopkosten");
        MaximaleAankoopkosten = getal("MaximaleAankoopkosten");
        MinimaleAflossingPerc = getal("MinimaleAflossingPerc");
        MinimaleDuurjaar = int(getal("MinimaleDuurjaar"));
        MaximaleDuurjaar = int(getal("MaximaleDuurjaar"));
        PeriodiekeStortingAchteraf = vlag("PeriodiekeStortingAchteraf");
        EersteStortingVerplicht = vlag("EersteStortingVerplicht");
        PremieMogelijk = vlag("PremieMogelijk", true);
        OnttrekkingMogelijk = vlag("OnttrekkingMogelijk", true);
        IsAlgemeen = vlag("IsAlgemeen");
        IsBEW = vlag("IsBEW");
        isStandaardRekening = vlag("isStandaardRekening");
        heeftfondsen = vlag("heeftfondsen");
        RekenMetEffectiefJaarrendement = vlag("RekenMetEffectiefJaarrendement");
        VerkoopkostenOpOnttrekking = vlag("VerkoopkostenOpOnttrekking");
        DoelkapitaalIsLeningdeel = vlag("DoelkapitaalIsLeningdeel");
        MinimaalProfiel = int(getal("MinimaalProfiel"));
        MaximaalProfiel = int(getal("MaximaalProfiel", 8));
        Beleggingsprofiel = rs->hasField(QStringLiteral("Beleggingsprofiel"))
                                ? rs->textValue(QStringLiteral("Beleggingsprofiel"))
                                : QString();
        rs.reset();
        TMaatschappijDB lezer(fDb);
        maatschappij = lezer.GetMaatschappij(MaatschappijID);
        FondsController.laad(fDb, Code);
        FondsControllerStart = FondsController;
        return true;
    } catch (const ProductDbError &error) {
        foutmelding = error.message();
        return false;
    }
}

int BeleggingBlackboxT::BepaalBeleggingsKarakter(const QStringList &, QStringList &anAntwoordenUit)
{
    ProfielFonds.clear();
    anAntwoordenUit.clear();
    return 0;
}

int BeleggingBlackboxT::Bereken()
{
    foutmelding.clear();
    JaarResultaten.clear();
    EindkapitaalKeuze = 0;
    if (LooptijdMaanden <= 0) {
        foutmelding = QStringLiteral("De looptijd van de beleggingsrekening is niet ingevuld.");
        return 1;
    }
    const double maandRendement = MonthlyRate(ZelfgekozenRendement / 100.0);
    const double maandBeheer = BeheerKostenPerc / 100.0 / 12.0;
    const double netAankoop = 1.0 - AankoopKostenPerc / 100.0;
    const double perJaar = ConvertTermAmount(InlegTermijn, true, 1.0);
    const int maandenPerTermijn = perJaar > 0 ? int(std::lround(12.0 / perJaar)) : 0;

    double waarde = EersteInleg * netAankoop;
    for (int maand = 0; maand < LooptijdMaanden; ++maand) {
        const TDateTime datum = DatumAanvang > 0 ? AddMonths(maand, DatumAanvang) : 0;
        const bool termijn = maandenPerTermijn > 0 && maand % maandenPerTermijn == 0;
        if (termijn && !PeriodiekeStortingAchteraf)
            waarde += InlegPerTermijn * netAankoop;
        for (const TStortEnOnttrek &m : Stortingen) {
            if (datum <= 0 || datum < m.Begindatum || (m.Einddatum > 0 && datum > m.Einddatum))
                continue;
            const double perJaarM = ConvertTermAmount(m.Termijn, true, 1.0);
            const int stap = perJaarM > 0 ? int(std::lround(12.0 / perJaarM)) : 0;
            const int sinds = MonthsBetween(datum, m.Begindatum);
            if ((stap == 0 && sinds == 0) || (stap > 0 && sinds % stap == 0))
                waarde += m.Bedrag > 0 ? m.Bedrag * netAankoop : m.Bedrag;
        }
        waarde *= 1.0 + maandRendement;
        waarde -= waarde * maandBeheer;
        if (termijn && PeriodiekeStortingAchteraf)
            waarde += InlegPerTermijn * netAankoop;
        if (waarde < 0)
            waarde = 0;
        if ((maand + 1) % 12 == 0)
            JaarResultaten.push_back({(maand + 1) / 12, waarde});
    }
    EindkapitaalKeuze = waarde;
    return 0;
}
