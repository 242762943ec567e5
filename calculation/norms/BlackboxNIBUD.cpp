#include "calculation/norms/BlackboxNIBUD.h"

#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"

#include <QtGlobal>

#include <algorithm>

const std::array<QString, BlackboxNIBUDT::kAantalPosten> &BlackboxNIBUDT::Posten()
{
    static const std::array<QString, kAantalPosten> posten{
        QStringLiteral("Gas"),
        QStringLiteral("Electriciteit"),
        QStringLiteral("Water"),
        QStringLiteral("OZBbelasting"),
        QStringLiteral("AfvalstoffenReiniging"),
        QStringLiteral("Waterschapheffing"),
        QStringLiteral("Rioolrecht"),
        QStringLiteral("Omslaggebouwd"),
        QStringLiteral("TelefoonKabelInternet"),
        QStringLiteral("Ziektekostenverzekering"),
        QStringLiteral("Inboedelverzekering"),
        QStringLiteral("Opstalverzekering"),
        QStringLiteral("Aansprakelijkheidsverzekering"),
        QStringLiteral("Uitvaartverzekering"),
        QStringLiteral("Tijdschriften"),
        QStringLiteral("Wegenbelasting"),
        QStringLiteral("AutoVerzekering"),
        QStringLiteral("AutoOnderhoud"),
        QStringLiteral("AutoAfbetalingAfschrijving"),
        QStringLiteral("AutoBrandstof"),
        QStringLiteral("KledingSchoenen"),
        QStringLiteral("Inventaris"),
        QStringLiteral("OnderhoudHuisTuin"),
        QStringLiteral("NietvergoedeZiektekosten"),
        QStringLiteral("Recreatie"),
        QStringLiteral("VoedingVersnapering"),
        QStringLiteral("WasSchoonmaakartikelen"),
        QStringLiteral("Persoonlijkeverzorging"),
        QStringLiteral("Overighuishoudgeld"),
    };
    return posten;
}

BlackboxNIBUDT::BlackboxNIBUDT(ProductDb *aDb) : fDb(aDb) {}

void BlackboxNIBUDT::Leeg()
{
    fGevraagd = BegrotingT();
    fLaatste = BegrotingT();
    fGevraagdJaarGevonden = false;
}

QString BlackboxNIBUDT::Sleutel(int anOptie, bool aTweeVolwassenen, int anAantalKinderen)
{
    if (anOptie != 1)
        return QString::number(anOptie);
    return (aTweeVolwassenen ? QStringLiteral("2adults") : QStringLiteral("1adults")) +
           QStringLiteral("_") + QString::number(std::clamp(anAantalKinderen, 0, kMaxKinderen)) +
           QStringLiteral("kids");
}

void BlackboxNIBUDT::Laad(int anOptie, bool aTweeVolwassenen, int anAantalKinderen, int aJaar)
{
    Leeg();
    fOptie = anOptie;
    try {
        lees(Sleutel(anOptie, aTweeVolwassenen, anAantalKinderen), aJaar);
    } catch (const ProductDbError &e) {
        // The norms are a suggestion the adviser can do without: an
        // unreadable table leaves them at 0.
        qWarning("Huishoudnormen niet gelezen: %s", qUtf8Printable(e.message()));
        Leeg();
    }
}

void BlackboxNIBUDT::lees(const QString &aSleutel, int aJaar)
{
    productdb::TControllerDB lezer(QStringLiteral("RazIvazidevizodUZ"), true,
                                   fDb ? *fDb : ProductDb::instance());
    // The key is bound, never put into the statement's text.
    auto rs = lezer.OpenQuery(
        QStringLiteral("SELECT * FROM NIBUD WHERE (Optie = ?) ORDER BY Jaar DESC"), {aSleutel});
    auto leesRij = [&rs](BegrotingT &aBegroting) {
        aBegroting.optie = rs->textValue(QStringLiteral("Optie"));
        aBegroting.jaar = rs->intValue(QStringLiteral("Jaar"));
        for (int i = 0; i < kAantalPosten; ++i)
            aBegroting.bedragen[size_t(i)] = rs->doubleValue(Posten()[size_t(i)]);
    };
    if (rs->Eof())
        return;
    leesRij(fLaatste);
    fGevraagd = fLaatste;
    if (aJaar <= 0 || aJaar == fLaatste.jaar)
        return;
    for (; !rs->Eof(); rs->Next()) {
        const int jaar = rs->intValue(QStringLiteral("Jaar"));
        if (jaar < aJaar)
            break;
        if (jaar == aJaar) {
            leesRij(fGevraagd);
            fGevraagdJaarGevonden = true;
            break;
        }
    }
}

double BlackboxNIBUDT::Maandbedrag(const QString &aPost) const
{
    const auto &posten = Posten();
    const auto it = std::find(posten.begin(), posten.end(), aPost);
    return it == posten.end() ? 0.0 : fGevraagd.bedragen[size_t(it - posten.begin())];
}
