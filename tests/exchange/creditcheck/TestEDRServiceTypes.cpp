// The messages of EDR Works' service and of the maker's usage counter, and
// the document kinds with the attachment type each is sent as.

#include "exchange/creditcheck/EDRServiceTypes.h"
#include "products/calculationservice/SoapInterfaces.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QString ns()
{
    return soap::soapInterface("EdrWorksSoap").namespaceUri();
}

// The operation element of a request envelope.
QDomElement operatie(const QByteArray &aBericht)
{
    auto e = soap::leesEnvelop(aBericht);
    if (!e)
        return {};
    return e->resultaat;
}

QStringList kinderen(const QDomElement &anElement)
{
    QStringList namen;
    for (QDomElement e = anElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        namen << e.localName();
    return namen;
}

TEST(EdrWorksSoap, TheRequestDocumentTravelsAsXmlContent)
{
    EdrWorksVerzoekT v;
    v.operatie = EdrWorksOperatieT::UpdateInvoice;
    v.username = QStringLiteral("kantoor");
    v.password = QStringLiteral("geheim & <veilig>");
    v.nummer = 4711;
    v.requestData = QStringLiteral("<Aanvraag><Referentie>A&amp;B</Referentie></Aanvraag>");
    const QByteArray bericht = EdrWorksBericht(v);
    EXPECT_TRUE(bericht.contains(soap::kEnvelop12Ns));
    const QDomElement op = operatie(bericht);
    ASSERT_FALSE(op.isNull());
    EXPECT_EQ(op.localName(), QStringLiteral("UpdateInvoice"));
    EXPECT_EQ(op.namespaceURI(), ns());
    EXPECT_EQ(kinderen(op), (QStringList{"Username", "Password", "OrderNo", "RequestData"}));
    EXPECT_EQ(soap::kindNaam(op, QStringLiteral("Password")).text(), QStringLiteral("geheim & <veilig>"));
    EXPECT_EQ(soap::kindNaam(op, QStringLiteral("OrderNo")).text(), QStringLiteral("4711"));
    const QDomElement aanvraag = soap::kindNaam(op, QStringLiteral("RequestData")).firstChildElement();
    EXPECT_EQ(aanvraag.localName(), QStringLiteral("Aanvraag"));
    EXPECT_EQ(aanvraag.firstChildElement().text(), QStringLiteral("A&B"));
    EXPECT_EQ(EdrWorksActie(EdrWorksOperatieT::UpdateInvoice), (ns() + QStringLiteral("UpdateInvoice")).toUtf8());

    // Texts and the document go only when set; a bad document is refused.
    EdrWorksVerzoekT leeg;
    leeg.operatie = EdrWorksOperatieT::PreCheck;
    EXPECT_TRUE(kinderen(operatie(EdrWorksBericht(leeg))).isEmpty());
    leeg.requestData = QStringLiteral("<Aanvraag>");
    EXPECT_THROW(EdrWorksBericht(leeg), std::invalid_argument);
}

TEST(EdrWorksSoap, TheFieldsOfEachOperation)
{
    struct GevalT
    {
        EdrWorksOperatieT operatie;
        QStringList velden;
    } gevallen[] = {
        {EdrWorksOperatieT::CreditCheck, {"Username", "Password", "RequestData"}},
        {EdrWorksOperatieT::DemoCreditCheck, {"Username", "Password", "RequestData"}},
        {EdrWorksOperatieT::CreateInvoice, {"Username", "Password", "RequestData"}},
        {EdrWorksOperatieT::AddAttachment, {"Username", "Password", "OrderNo", "attachmentType", "Filename", "Content"}},
        {EdrWorksOperatieT::FirstTermPayed, {"Username", "Password", "WorkflowID"}},
        {EdrWorksOperatieT::GetCKContract, {"Username", "Password", "WorkflowID"}},
    };
    for (const GevalT &g : gevallen) {
        EdrWorksVerzoekT v;
        v.operatie = g.operatie;
        v.username = QStringLiteral("u");
        v.password = QStringLiteral("p");
        v.nummer = 12;
        v.requestData = QStringLiteral("<Aanvraag/>");
        v.attachmentType = AttachmentTypeVoor(2);
        v.filename = QStringLiteral("loonstrook.pdf");
        v.content = QByteArray("%PDF-1.4\n\x00\xff", 11);
        const QDomElement op = operatie(EdrWorksBericht(v));
        EXPECT_EQ(op.localName(), EdrWorksOperatieNaam(g.operatie));
        EXPECT_EQ(kinderen(op), g.velden) << op.localName().toStdString();
        if (g.operatie == EdrWorksOperatieT::AddAttachment) {
            EXPECT_EQ(soap::kindNaam(op, QStringLiteral("attachmentType")).text(), QStringLiteral("ProofOfIncome"));
            EXPECT_EQ(soap::bytesVan(soap::kindNaam(op, QStringLiteral("Content"))), v.content);
        }
    }
}

TEST(EdrWorksSoap, ReadingTheResponses)
{
    using soap::WaardeT;
    const auto antwoord = [](EdrWorksOperatieT anOp, std::vector<WaardeT> aVelden) {
        WaardeT r = WaardeT::letterlijk(EdrWorksAntwoordNaam(anOp), QString(), ns());
        r.kinderen = std::move(aVelden);
        auto e = soap::leesEnvelop(soap::envelop({r}, false, soap::SoapVersieT::V12));
        return LeesEdrWorksAntwoord(anOp, e ? e->resultaat : QDomElement());
    };
    const EdrWorksAntwoordT cc = antwoord(
        EdrWorksOperatieT::CreditCheck,
        {WaardeT::fragment(QStringLiteral("CreditCheckResult"),
                           QStringLiteral("<Antwoord><Termijnen><T><Aantal>12</Aantal></T></Termijnen></Antwoord>"),
                           ns())});
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(cc.resultaat));
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("Antwoord"));
    EXPECT_EQ(doc.documentElement().firstChildElement().firstChildElement().firstChildElement().text(),
              QStringLiteral("12"));

    const EdrWorksAntwoordT contract =
        antwoord(EdrWorksOperatieT::GetCKContract,
                 {WaardeT::letterlijk(QStringLiteral("GetCKContractResult"), QStringLiteral("JVBERi0="), ns()),
                  WaardeT::letterlijk(QStringLiteral("sName"), QStringLiteral("contract.pdf"), ns())});
    EXPECT_EQ(contract.bestand, QByteArray("%PDF-"));
    EXPECT_EQ(contract.sName, QStringLiteral("contract.pdf"));

    EXPECT_TRUE(antwoord(EdrWorksOperatieT::FirstTermPayed,
                         {WaardeT::letterlijk(QStringLiteral("FirstTermPayedResult"), QStringLiteral("true"), ns())})
                    .betaald);
    // The response of another operation is not taken for this one's.
    EXPECT_TRUE(antwoord(EdrWorksOperatieT::PreCheck,
                         {WaardeT::fragment(QStringLiteral("CreditCheckResult"), QStringLiteral("<Antwoord/>"), ns())})
                    .resultaat.isEmpty());
}

TEST(EDRwebteller, TheReportsWithTheirParameters)
{
    EDRwebtellerTellingT t;
    t.operatie = EDRwebtellerOperatieT::AddEDRinvoice;
    t.tarvolic = QStringLiteral("K-1234");
    t.edrUsername = QStringLiteral("kantoor");
    t.bedrag = 1235;
    t.maanden = 1;
    t.edrWorksId = QStringLiteral("501");
    t.vlag = true;
    const QDomElement op = operatie(EDRwebtellerBericht(t));
    EXPECT_EQ(op.localName(), QStringLiteral("AddEDRinvoice"));
    EXPECT_EQ(op.namespaceURI(), QStringLiteral("urn:EDRwebtellerIntf-IEDRwebteller"));
    EXPECT_EQ(kinderen(op), (QStringList{"Tarvolic", "EDRusername", "bedrag", "maanden", "EDRworksID", "Update"}));
    EXPECT_EQ(soap::kindNaam(op, QStringLiteral("bedrag")).text(), QStringLiteral("1235"));
    EXPECT_EQ(soap::kindNaam(op, QStringLiteral("Update")).text(), QStringLiteral("true"));
    EXPECT_EQ(EDRwebtellerActie(EDRwebtellerOperatieT::AddEDRinvoice),
              QByteArray("urn:EDRwebtellerIntf-IEDRwebteller#AddEDRinvoice"));

    t.operatie = EDRwebtellerOperatieT::AddEDRcreditcheck;
    t.vlag = false;
    EXPECT_EQ(kinderen(operatie(EDRwebtellerBericht(t))), (QStringList{"Tarvolic", "EDRusername", "bedrag", "Demo"}));
    t.operatie = EDRwebtellerOperatieT::AddEDRprecheck;
    EXPECT_TRUE(kinderen(operatie(EDRwebtellerBericht(t))).isEmpty());
}

TEST(EDRdocumentsoort, TheAttachmentTypeOfEachKind)
{
    const EDRdocumentsoortEnumerationT &e = EDRdocumentsoortEnumerationT::getInstance();
    struct GevalT
    {
        int soort;
        const char *naam;
        const char *bijlage;
    } gevallen[] = {
        {0, "Onbekend", "CopyID"},
        {1, "Kopie legitimatie", "CopyID"},
        {2, "Bewijs bron van inkomen", "ProofOfIncome"},
        {3, "Opdracht dienstverlening", "OrderConfirmation"},
        {4, "Risicoprofiel", "CustomerProfile"},
        {5, "Algemene voorwaarden", "TermsConditions"},
    };
    for (const GevalT &g : gevallen) {
        EXPECT_EQ(e.displayNameForValue(g.soort), QString::fromUtf8(g.naam));
        EXPECT_EQ(AttachmentTypeNaam(AttachmentTypeVoor(g.soort)), QString::fromLatin1(g.bijlage)) << g.soort;
        EXPECT_EQ(AttachmentTypeVanNaam(QString::fromLatin1(g.bijlage)), AttachmentTypeVoor(g.soort));
    }
    EXPECT_EQ(AttachmentTypeVoor(99), AttachmentTypeT::CopyID);
    EXPECT_FALSE(AttachmentTypeVanNaam(QStringLiteral("Passport")).has_value());
}

} // namespace
