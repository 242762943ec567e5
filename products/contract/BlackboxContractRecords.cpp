#include "products/contract/BlackboxContractRecords.h"

#include "core/base/Exceptions.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"

using productdb::TControllerDB;

// ---- BlackboxUitgangsPositieT ---------------------------------------------------

BlackboxUitgangsPositieT BlackboxUitgangsPositieT::alleen(std::initializer_list<int> aPosities)
{
    BlackboxUitgangsPositieT p;
    p.wis();
    for (int positie : aPosities)
        p.zet(positie);
    return p;
}

bool BlackboxUitgangsPositieT::mogelijk(int aPositie) const
{
    return aPositie >= 0 && aPositie < kAantal && fPosities.test(std::size_t(aPositie));
}

void BlackboxUitgangsPositieT::zet(int aPositie, bool aMogelijk)
{
    if (aPositie >= 0 && aPositie < kAantal)
        fPosities.set(std::size_t(aPositie), aMogelijk);
}

const std::array<int, 25> &BlackboxUitgangsPositieT::vlagPosities()
{
    static const std::array<int, 25> theVolgorde = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 10,
                                                    13, 14, -1, 23, -1, -1, -1, -1, -1, 21, 24, 25};
    return theVolgorde;
}

// ---- BlackBoxFondsT -------------------------------------------------------------

double BlackBoxFondsT::GetHistorischRendement() const
{
    return historischRendementOverride.value_or(HistorischRendement);
}

double BlackBoxFondsT::GetBeheerskosten() const
{
    if (beheerskostenOverride)
        return *beheerskostenOverride;
    return fNHG ? BeheerKostenPercmetNHG : BeheerKostenPerc;
}

void BlackBoxFondsT::SetNHG(bool aNHG)
{
    fNHG = aNHG;
    fGetoondRendement = GetHistorischRendement() - GetBeheerskosten();
}

// ---- BlackBoxFondsControllerT ------------------------------------------------------

namespace {

template <class RS>
BlackBoxFondsT fondsUitRij(RS &rs)
{
    const auto tekst = [&](const char *aKolom) {
        const QString kolom = QString::fromLatin1(aKolom);
        return rs->hasField(kolom) ? rs->textValue(kolom) : QString();
    };
    const auto getal = [&](const char *aKolom, double aStandaard = 0) {
        const QString kolom = QString::fromLatin1(aKolom);
        return rs->hasField(kolom) && !rs->value(kolom).isNull() ? rs->doubleValue(kolom) : aStandaard;
    };
    BlackBoxFondsT f;
    f.GUID = tekst("GUID");
    f.Naam = tekst("Naam");
    f.Code = tekst("Code");
    f.hdnFondscode = tekst("hdnFondscode");
    f.BBCode = tekst("BBCode");
    f.Type = tekst("Type");
    f.IsSpaarFonds = getal("IsSpaarFonds") != 0;
    f.ValutaRisico = getal("ValutaRisico") != 0;
    f.Bestaat5jaar = getal("Bestaat5jaar") != 0;
    f.Bestaat20jaar = getal("Bestaat20jaar") != 0;
    f.AanvangHistorie = int(getal("AanvangHistorie"));
    f.Profiel = int(getal("Profiel"));
    f.MinVerdeling = int(getal("MinVerdeling"));
    f.MaxVerdeling = int(getal("MaxVerdeling", 100));
    f.HistorischRendement = getal("HistorischRendement");
    f.Beheervergoeding = getal("Beheervergoeding");
    f.BeheerKostenPerc = getal("BeheerKostenPerc");
    f.BeheerKostenPercmetNHG = getal("BeheerKostenPercmetNHG");
    f.AankoopKostenPerc = getal("AankoopKostenPerc");
    f.FondsKostenMaatschappij = getal("FondsKostenMaatschappij");
    f.FondsKostenBeheerder = getal("FondsKostenBeheerder");
    f.FondsKostenGarantie = getal("FondsKostenGarantie");
    f.BonusRendementwaarde = getal("BonusRendementwaarde") != 0;
    f.LoyaliteitsRendement = getal("LoyaliteitsRendement") != 0;
    f.SetNHG(false);
    return f;
}

} // namespace

void BlackBoxFondsControllerT::laad(ProductDb &aDb, const QString &aProductCode)
{
    fFondsen.clear();
    TControllerDB reader(QStringLiteral("_VerzekeringDB"), true, aDb);
    auto rs = reader.OpenQuery(QStringLiteral("SELECT * FROM Fondsen WHERE ProductCode = ? ORDER BY rowid"),
                               {aProductCode.trimmed()});
    for (; !rs->Eof(); rs->Next())
        fFondsen.push_back(fondsUitRij(rs));
}

std::optional<BlackBoxFondsT> BlackBoxFondsControllerT::leesFonds(ProductDb &aDb, const QString &aGUID)
{
    TControllerDB reader(QStringLiteral("_VerzekeringDB"), true, aDb);
    auto rs = reader.OpenQuery(QStringLiteral("SELECT * FROM Fondsen WHERE GUID = ?"), {aGUID.trimmed()});
    if (rs->Eof())
        return std::nullopt;
    return fondsUitRij(rs);
}

BlackBoxFondsT &BlackBoxFondsControllerT::item(int anIndex)
{
    if (anIndex < 0 || anIndex >= Count())
        throw EListError(anIndex);
    return fFondsen[std::size_t(anIndex)];
}

const BlackBoxFondsT &BlackBoxFondsControllerT::item(int anIndex) const
{
    if (anIndex < 0 || anIndex >= Count())
        throw EListError(anIndex);
    return fFondsen[std::size_t(anIndex)];
}

int BlackBoxFondsControllerT::aantalMetDeelname() const
{
    int aantal = 0;
    for (const BlackBoxFondsT &f : fFondsen)
        if (f.Deelname > 0)
            ++aantal;
    return aantal;
}

namespace {

template <class F>
BlackBoxFondsT *zoekFonds(std::vector<BlackBoxFondsT> &aFondsen, const QString &aWaarde, F aVeld)
{
    const QString gezocht = aWaarde.trimmed();
    for (BlackBoxFondsT &f : aFondsen)
        if (aVeld(f).compare(gezocht, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

} // namespace

BlackBoxFondsT *BlackBoxFondsControllerT::ZoekOpNaam(const QString &aNaam)
{
    return zoekFonds(fFondsen, aNaam, [](const BlackBoxFondsT &f) { return f.Naam; });
}

BlackBoxFondsT *BlackBoxFondsControllerT::GetFondsByGUID(const QString &aGUID)
{
    return zoekFonds(fFondsen, aGUID, [](const BlackBoxFondsT &f) { return f.GUID; });
}

BlackBoxFondsT *BlackBoxFondsControllerT::GetFondsByCode(const QString &aCode)
{
    return zoekFonds(fFondsen, aCode, [](const BlackBoxFondsT &f) { return f.Code; });
}

