#include "exchange/datawarehouse/DWHAanvraag.h"

TDWHAanvraag::TDWHAanvraag()
    : TDWH(DWHSectieSoortT::Aanvraag, QUuid::createUuid()), client(DWHSectieSoortT::Persoon, guid()),
      partner(DWHSectieSoortT::Persoon, guid()), huidigeWoning(DWHSectieSoortT::HuidigeWoning, guid()),
      huidigeHypotheek(DWHSectieSoortT::HuidigeHypotheek, guid()),
      toekomstigeWoning(DWHSectieSoortT::ToekomstigeWoning, guid()),
      financiering(DWHSectieSoortT::Financiering, guid()), hypotheek(DWHSectieSoortT::Hypotheek, guid()),
      risicoverzLos(DWHSectieSoortT::Risicoverz, guid()), overbrugging(DWHSectieSoortT::Overbrugging, guid())
{
    for (auto &l : leningen)
        l = std::make_unique<DWHLeningT>(guid());
    for (auto &a : woonAOV)
        a = std::make_unique<TDWH>(DWHSectieSoortT::WoonAOV, guid());
}

template <class F> void TDWHAanvraag::perSectie(F aDoe) const
{
    aDoe(*this, QStringLiteral("aanvraag"));
    aDoe(client, QStringLiteral("Client"));
    if (heeftPartner)
        aDoe(partner, QStringLiteral("Partner"));
    if (heeftHuidigeWoning) {
        aDoe(huidigeWoning, QStringLiteral("HuidigeWoning"));
        aDoe(huidigeHypotheek, QStringLiteral("HuidigeHypotheek"));
    }
    if (isAankoop)
        aDoe(toekomstigeWoning, QStringLiteral("ToekomstigeWoning"));
    aDoe(financiering, QStringLiteral("Financiering"));
    aDoe(hypotheek, QStringLiteral("Hypotheek"));
    for (int i = 0; i < aantalLeningen && i < 4; ++i) {
        const DWHLeningT &l = *leningen[size_t(i)];
        aDoe(l.lening, QStringLiteral("Lening"));
        if (l.heeftLevensverz)
            aDoe(l.levensverz, QStringLiteral("Levenverz"));
        if (l.heeftRisicoverz)
            aDoe(l.risicoverz, QStringLiteral("Risicoverz"));
        if (l.heeftBelegging)
            aDoe(l.belegging, QStringLiteral("Belegging"));
    }
    // Counted, but a section without a product is not written.
    for (int i = 0; i < aantalWoonAOV && i < 4; ++i)
        if (woonAOV[size_t(i)]->waarde(QStringLiteral("Product")).toInt() > 0)
            aDoe(*woonAOV[size_t(i)], QStringLiteral("WoonAOV"));
    if (heeftRisicoverzLos)
        aDoe(risicoverzLos, QStringLiteral("RisicoverzLos"));
    if (heeftOverbrugging)
        aDoe(overbrugging, QStringLiteral("Overbrugging"));
}

QString TDWHAanvraag::GetXML() const
{
    QString x = QStringLiteral("<FDWH>");
    perSectie([&](const TDWH &s, const QString &anElement) { x += s.GetSectionXML(anElement); });
    return x + QStringLiteral("</FDWH>");
}

QStringList TDWHAanvraag::GetInsertSQLs() const
{
    QStringList l;
    perSectie([&](const TDWH &s, const QString &) { l << s.GetInsertSQL(); });
    return l;
}
