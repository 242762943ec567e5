// The applicant page HDN.1: the partner's column, the income duration from
// the employment's dates, the lenders' rules on joint liability, residence
// permit, customer segment and staff number, and the validation that gives
// the calculation its HDN validation (or takes it away for an outdated
// product).

#include "pages/hdn/HDNAanvragerPage.h"

#include "tests/pages/hdn/HDNPaginaTestSupport.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

using namespace hdn_pagina_test;

class HDNAanvragerPagina : public HDNPaginaTestT
{
protected:
    HDNAanvragerPagina() : pagina(diensten())
    {
        pagina.SetHost(&host);
        kies(QStringLiteral("KL"), QStringLiteral("KL"));
        client().HOHoofdAansprakelijk.setValue(true);
    }

    InkomenItemDataT &loon() { return inkomen().LoonInkomensClient.getItems(0); }
    void open()
    {
        pagina.Enter(&dossier);
        pagina.Activate();
    }
    bool valideer()
    {
        host.meldingen.clear();
        return pagina.Validate();
    }
    HDNAanvragerViewPlaneT &p() { return pagina.Plane(); }

    HDNAanvragerPageControllerT pagina;
};

TEST_F(HDNAanvragerPagina, WithoutPartnerThePartnerColumnIsOffAndLeaveStoresTheClientOnly)
{
    client().HOGeboortePlaats.setValue(QStringLiteral("Zwolle"));
    partner().HOGeboortePlaats.setValue(QStringLiteral("Deventer"));
    open();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("HDN.1"));
    ASSERT_EQ(p().Partner.rijen.size(), 20u);
    for (const HDNAanvragerPersoonT::RijT &r : p().Partner.rijen)
        EXPECT_FALSE(r.adapter->GetEnabled()) << r.veld.toStdString();
    // Her column alone: the partner's heading and controls are hidden, in
    // both groups.
    for (const char *groep : {"grpbxAanvrager", "grpbxWerksituatie"}) {
        const QList<QWidget *> kolom = p().Form().Controls().partnerColumn(QString::fromLatin1(groep));
        ASSERT_FALSE(kolom.isEmpty()) << groep;
        for (QWidget *w : kolom)
            EXPECT_TRUE(w->isHidden()) << groep << " " << w->objectName().toStdString();
    }
    for (const char *naam : {"chkbxPartnerHoofdAanspr", "cmbxPartnerHDNLXSoortPartij", "edtPartnerHDNLXBedrijfsnaam",
                             "cmbxPartnerBranche"})
        EXPECT_TRUE(p().Form().Controls().find(QString::fromLatin1(naam))->isHidden()) << naam;
    EXPECT_FALSE(p().Form().Controls().find(QStringLiteral("chkbxClientHoofdAanspr"))->isHidden());
    EXPECT_FALSE(p().Client.Kinderaantal->GetEnabled()) << "the number of children is shown only";
    EXPECT_EQ(p().Client.Geboorteplaats->GetText(), QStringLiteral("Zwolle"));
    p().Client.Geboorteplaats->SetText(QStringLiteral("Kampen"));
    p().Partner.Geboorteplaats->SetText(QStringLiteral("Hengelo"));
    pagina.Leave();
    EXPECT_EQ(client().HOGeboortePlaats.getValue(), QStringLiteral("Kampen"));
    EXPECT_EQ(partner().HOGeboortePlaats.getValue(), QStringLiteral("Deventer"));
}

// The columns share the rows' labels: a required field's message says
// whose field it is.
TEST_F(HDNAanvragerPagina, EveryRowIsNamedWithItsPerson)
{
    open();
    for (const HDNAanvragerPersoonT::RijT &r : p().Client.rijen)
        EXPECT_EQ(pagina.VeldVan(*r.adapter), QStringLiteral("de cliënt")) << r.veld.toStdString();
    for (const HDNAanvragerPersoonT::RijT &r : p().Partner.rijen)
        EXPECT_EQ(pagina.VeldVan(*r.adapter), QStringLiteral("de partner")) << r.veld.toStdString();
    // The partner's controls stand in the rows the client's labels name.
    ASSERT_EQ(p().Partner.rijen.size(), p().Client.rijen.size());
    for (size_t i = 0; i < p().Partner.rijen.size(); ++i)
        EXPECT_EQ(pagina.VeldLabel(*p().Partner.rijen[i].adapter), pagina.VeldLabel(*p().Client.rijen[i].adapter))
            << p().Partner.rijen[i].veld.toStdString();
    EXPECT_EQ(pagina.VeldLabel(*p().Partner.HDNLXSoortPartij), QStringLiteral("Soort partij:"));
    EXPECT_EQ(pagina.VeldLabel(*p().Partner.Geboorteplaats), QStringLiteral("Geboorteplaats:"));
}

TEST_F(HDNAanvragerPagina, TheIncomeDurationFollowsTheEmployment)
{
    inkomen().SpecInkomenClient.InkomenLoon.setValue(true);
    // 16 December 2026: last month gives -1, any day of this month 0.
    const struct
    {
        int soort;
        double contractEinde;
        int duur;
        bool ingeschakeld;
    } gevallen[] = {
        {0, 0, 999, false},
        {1, MakeDate(20, 11, 2026), -1, true},
        {1, MakeDate(31, 12, 2026), 0, true},
        {1, MakeDate(1, 12, 2026), 0, true},
        {1, MakeDate(1, 3, 2027), 3, true},
    };
    for (const auto &g : gevallen) {
        loon().SoortDienstverband.setValue(g.soort);
        if (g.contractEinde > 0)
            loon().ContractEindDatum.setValue(g.contractEinde);
        else
            loon().ContractEindDatum.setNull();
        open();
        EXPECT_EQ(p().Client.Inkomenduur->GetValue(), g.duur) << g.soort << " " << g.contractEinde;
        EXPECT_EQ(p().Client.Inkomenduur->GetEnabled(), g.ingeschakeld);
        EXPECT_TRUE(p().Client.Inkomenduur->IsRequired());
        // The page says what 999 means; the value stays the message's.
        auto *duur = p().Form().findChild<QLineEdit *>(QStringLiteral("edtClientInkomenduur"));
        ASSERT_NE(duur, nullptr);
        EXPECT_EQ(duur->text(), g.duur == 999 ? QStringLiteral("Onbepaald") : QString::number(g.duur));
        // The whole word shows: a field narrower than it cut the first
        // letter off ("nbepaald").
        const QMargins marge = duur->textMargins();
        EXPECT_LE(duur->fontMetrics().horizontalAdvance(QStringLiteral("Onbepaald")) + marge.left() + marge.right() +
                      8,
                  duur->width())
            << duur->width();
    }
    // Last month's end refuses the page.
    loon().ContractEindDatum.setValue(MakeDate(20, 11, 2026));
    open();
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.meldingen.last(),
              QStringLiteral("LET OP! Inkomenduur bij cliënt is kleiner dan nul, pas einddatum contract/uitkering op "
                             "tabblad inkomen (inkomen uit dienstverband) aan."));
}

TEST_F(HDNAanvragerPagina, DL5KeepsJointLiabilityAndAsksThePermit)
{
    kies(QStringLiteral("DL5"), QStringLiteral("DL"));
    open();
    p().Client.HoofdAanspr->SetValue(false);
    pagina.Changed(p().Client.HoofdAanspr);
    EXPECT_TRUE(p().Client.HoofdAanspr->GetValue());
    p().Client.SoortVerblijfsVergunning->SetValue(2);
    pagina.Changed(p().Client.SoortVerblijfsVergunning);
    EXPECT_TRUE(p().Client.VerblijfsVergunningNummer->IsRequired());
    EXPECT_TRUE(p().Client.VerblijfsVergunningDt->IsRequired());
    p().Client.SoortVerblijfsVergunning->SetValue(1);
    pagina.Changed(p().Client.SoortVerblijfsVergunning);
    EXPECT_TRUE(p().Client.VerblijfsVergunningNummer->IsRequired());
    EXPECT_FALSE(p().Client.VerblijfsVergunningDt->IsRequired());
}

TEST_F(HDNAanvragerPagina, SNSBOffersOnlyItsStaffSegment)
{
    kies(QStringLiteral("SNSB"), QStringLiteral("SN"));
    open();
    const ValueSetT waarden = p().Client.Klantsegment->GetAllowedValues();
    EXPECT_EQ(waarden.count(), 1);
    EXPECT_TRUE(waarden.contains(7));
    EXPECT_FALSE(p().Client.Personeelsnummer->IsRequired());
    p().Client.Klantsegment->SetValue(7);
    pagina.Changed(p().Client.Klantsegment);
    EXPECT_EQ(p().Client.Klantsegment->GetValueName(), QStringLiteral("SN001 Personeel SNS Reaal"));
    EXPECT_TRUE(p().Client.Personeelsnummer->IsRequired());
}

TEST_F(HDNAanvragerPagina, JointLiabilityIsRequiredAtNationaleNederlandenOnly)
{
    client().HOHoofdAansprakelijk.setValue(false);
    kies(QStringLiteral("NNB"), QStringLiteral("NN"));
    open();
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral(
                                  "U heeft bij de cliënt niet de hoofdelijk aansprakelijk aangezet.\rDit is bij "
                                  "Nationale Nederlanden verplicht")});
    EXPECT_EQ(opgeslagen, 0);

    kies(QStringLiteral("KL"), QStringLiteral("KL"));
    open();
    EXPECT_TRUE(valideer());
    EXPECT_EQ(host.meldingen,
              QStringList{QStringLiteral("LET OP! U heeft bij de cliënt niet de hoofdelijk aansprakelijk aangezet.")});
    EXPECT_TRUE(berekening().HDNgevalideerd.getValue());
    EXPECT_EQ(opgeslagen, 1);
    EXPECT_TRUE(opgeslagenGevalideerd);
}

TEST_F(HDNAanvragerPagina, AnOutdatedProductSwitchesTheValidationOff)
{
    arrangementen[QStringLiteral("KL")].verouderd = true;
    berekening().SoortScenario.setValue(0);
    berekening().HDNgevalideerd.setValue(true);
    open();
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Dit is een verouderd product. HDN validatie wordt uitgezet "
                                                         "zodat deze niet meer kan worden verzonden.")});
    EXPECT_FALSE(berekening().HDNgevalideerd.getValue());
    EXPECT_EQ(opgeslagen, 1);
    EXPECT_FALSE(opgeslagenGevalideerd);
}

TEST_F(HDNAanvragerPagina, ADivorceDateInTheFutureIsRefused)
{
    client().HOHuwelijkOntbondenscheiding.setValue(true);
    open();
    EXPECT_TRUE(p().Client.DatumHuwelijkOntbonden->GetEnabled());
    p().Client.DatumHuwelijkOntbonden->SetValue(MakeDate(17, 12, 2026));
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("Datum ontbinding huwelijk (cliënt) kan niet in de toekomst liggen."));
    p().Client.DatumHuwelijkOntbonden->Clear();
    EXPECT_TRUE(valideer()) << host.meldingen.join(QLatin1Char('|')).toStdString();
}

TEST_F(HDNAanvragerPagina, WithoutArrangementTheActivationStopsAndValidationRefuses)
{
    berekening().ArrangementId.setValue(QStringLiteral("ONBEKEND"));
    open();
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Arrangementcode ONBEKEND onbekend")});
    EXPECT_FALSE(valideer());
    EXPECT_FALSE(berekening().HDNgevalideerd.getValue());

    arrangementen[QStringLiteral("LOS")] = {88, QString(), 150, false, false, QString()};
    berekening().ArrangementId.setValue(QStringLiteral("LOS"));
    host.meldingen.clear();
    open();
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Maatschappijcode  88 onbekend")});
}

TEST_F(HDNAanvragerPagina, AlimonyTicksTheEarlierDivorce)
{
    metPartner();
    partner().HOHoofdAansprakelijk.setValue(true);
    inkomen().SpecInkomenPartner.BijtellingAlimentatie.setValue(true);
    open();
    for (const char *groep : {"grpbxAanvrager", "grpbxWerksituatie"})
        for (QWidget *w : p().Form().Controls().partnerColumn(QString::fromLatin1(groep)))
            EXPECT_FALSE(w->isHidden()) << "a couple: " << w->objectName().toStdString();
    EXPECT_TRUE(p().Partner.Huwelijkontb->GetValue());
    EXPECT_TRUE(p().Partner.DatumHuwelijkOntbonden->GetEnabled());
    p().Partner.Huwelijkontb->SetValue(false);
    pagina.Changed(p().Partner.Huwelijkontb);
    EXPECT_FALSE(p().Partner.DatumHuwelijkOntbonden->GetEnabled());
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("Indien de partner alimentatie van ex-partner ontvangt moet de "
                                                    "indikatie partner huwelijkontbonden aan staan."));
}

// Each of a couple's boxes carries its row's words, and a click on the
// words ticks and unticks it as a click on the square does; the page stores
// what was clicked, and messages name the box by the same words.
TEST_F(HDNAanvragerPagina, AClickOnABoxsWordsTicksItForEachPerson)
{
    metPartner();
    client().HOHoofdAansprakelijk.setValue(false);
    partner().HOHoofdAansprakelijk.setValue(false);
    open();
    QWidget &form = p().Form();
    form.resize(1100, 900);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    struct RijT
    {
        const char *naam;
        const char *woorden;
        BooleanControlAdapterT *HDNAanvragerPersoonT::*adapter;
    };
    const RijT rijen[] = {
        {"HoofdAanspr", "Hoofdelijk aansprakelijk", &HDNAanvragerPersoonT::HoofdAanspr},
        {"Huwelijkontb", "Eerder huwelijk ontbonden", &HDNAanvragerPersoonT::Huwelijkontb},
        {"ambtenaar", "Ambtenaar", &HDNAanvragerPersoonT::Ambtenaar},
    };
    for (const RijT &r : rijen)
        for (const bool isClient : {true, false}) {
            const QString naam = (isClient ? QStringLiteral("chkbxClient") : QStringLiteral("chkbxPartner")) +
                                 QLatin1String(r.naam);
            SCOPED_TRACE(naam.toStdString());
            auto *box = qobject_cast<QCheckBox *>(p().Form().Controls().find(naam));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisible());
            EXPECT_EQ(box->text(), QLatin1String(r.woorden)) << "the words the adviser reads beside the square";
            const QString persoon = isClient ? QStringLiteral("Cliënt - ") : QStringLiteral("Partner - ");
            EXPECT_EQ(p().Form().Controls().caption(naam), persoon + QLatin1String(r.woorden));
            // The middle of the words, well clear of the square.
            QStyleOptionButton optie;
            optie.initFrom(box);
            optie.text = box->text();
            const QRect tekstvak = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &optie, box);
            const int breedte = box->fontMetrics().horizontalAdvance(box->text());
            ASSERT_GT(breedte, 0) << "no words to click on";
            const QPoint woorden(tekstvak.x() + breedte / 2, tekstvak.center().y());
            BooleanControlAdapterT *adapter = (isClient ? p().Client : p().Partner).*r.adapter;
            const bool was = adapter->GetValue();
            QTest::mouseClick(box, Qt::LeftButton, {}, woorden);
            EXPECT_NE(adapter->GetValue(), was) << "a click on the words ticks the box";
            QTest::mouseClick(box, Qt::LeftButton, {}, woorden);
            EXPECT_EQ(adapter->GetValue(), was) << "and a second unticks it";
        }
    QTest::mouseClick(qobject_cast<QCheckBox *>(p().Form().Controls().find(QStringLiteral("chkbxPartnerHoofdAanspr"))),
                      Qt::LeftButton, {}, QPoint(60, 8));
    pagina.Leave();
    EXPECT_FALSE(client().HOHoofdAansprakelijk.getValue());
    EXPECT_TRUE(partner().HOHoofdAansprakelijk.getValue()) << "the partner's click is hers alone";
}

} // namespace
