// The form and view of "AO.1".

#include "pages/products/incomeprotection/AOVFormRijen.h"
#include "pages/products/incomeprotection/AOVGoudsePage.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A control name of a person: the partner's put "Partner" after the prefix
// ("cmbxBeroep", "cmbxPartnerBeroep").
QString goudseNaam(const char *aVoorvoegsel, const char *aRest, bool aPartner)
{
    return QString::fromLatin1(aVoorvoegsel) + (aPartner ? QStringLiteral("Partner") : QString()) +
           QString::fromLatin1(aRest);
}

PageGroupSpecT goudseGroep(bool aPartner)
{
    using KindT = PageControlKindT;
    PageGroupSpecT groep;
    groep.name = aPartner ? QStringLiteral("grpPartner") : QStringLiteral("grpClient");
    groep.caption = aPartner ? QStringLiteral("Partner") : QStringLiteral("Cliënt");
    groep.rows = {
        {QStringLiteral("Beroep"), {KindT::List, goudseNaam("cmbx", "Beroep", aPartner), 320}},
        {QString(), AOVVinkje(goudseNaam("chkbx", "HoutBewerking", aPartner), QStringLiteral("Mach. houtbewerking"))},
        {QString(), AOVVinkje(goudseNaam("chkbx", "PassendeArbeid", aPartner), QStringLiteral("Passende arbeid"))},
        {QString(), AOVVinkje(goudseNaam("chkbx", "Motorrijden", aPartner), QStringLiteral("Motorrijden verzekeren")),
         {}, QStringLiteral("(gratis verzekerd bij leeftijd>22)")},
        {QStringLiteral("Uitkering vanaf"), {KindT::List, goudseNaam("cmbx", "UitkeringVanaf", aPartner), 120}},
        {QStringLiteral("Verzekerd bedrag:"), AmountFromZero(goudseNaam("edt", "VerzekerdBedrag", aPartner)), {},
         QStringLiteral("per maand")},
        {QStringLiteral("Eindleeftijd"), {KindT::List, goudseNaam("cmbx", "EindLeeftijd", aPartner), 70}, {},
         QStringLiteral("jaar")},
        {QStringLiteral("Contractduur"), {KindT::List, goudseNaam("cmbx", "ContractDuur", aPartner), 70}, {},
         QStringLiteral("jaren")},
        {QStringLiteral("Premietermijn"), {KindT::List, goudseNaam("cmbx", "PremieTermijn", aPartner), 120}},
        {QStringLiteral("Koopsom"), {KindT::Value, goudseNaam("lbl", "BerekendeKoopsom", aPartner), 160}},
    };
    return groep;
}

const PageFormSpecT &aovGoudseFormulier()
{
    static const PageFormSpecT spec{goudseGroep(false), goudseGroep(true)};
    return spec;
}

} // namespace

TfrmAOVGoudse::TfrmAOVGoudse(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, aovGoudseFormulier()))
{
    setObjectName(QStringLiteral("frmAOVGoudse"));
    AOVFormKnop(*this, QStringLiteral("btnBereken"), QStringLiteral("Bereken"));
}

AOVGoudseViewPlaneT::AOVGoudseViewPlaneT() : ViewPlaneT(new TfrmAOVGoudse, true, QStringLiteral("AO.1"))
{
    fForm = static_cast<TfrmAOVGoudse *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    for (const bool isPartner : {false, true}) {
        AOVGoudsePersoonT &p = isPartner ? partner : client;
        const auto naam = [isPartner](const char *aVoorvoegsel, const char *aRest) {
            return goudseNaam(aVoorvoegsel, aRest, isPartner);
        };
        const auto tekst = [this, &c](const QString &aNaam) {
            return AddString(c.get<QWidget>(aNaam), c.label(aNaam));
        };
        const auto vinkje = [this, &c](const QString &aNaam) {
            return AddBoolean(c.get<QWidget>(aNaam), c.label(aNaam));
        };
        const auto keuze = [this, &c]<class A>(const QString &aNaam, A *&anAdapter) {
            anAdapter = AddControl(
                EnumerationControlAdapterDecoratorT::make<A>(c.get<QWidget>(aNaam), c.label(aNaam), nullptr));
            anAdapter->Name = aNaam;
        };
        p.cmbxBeroep = tekst(naam("cmbx", "Beroep"));
        p.chkbxHoutBewerking = vinkje(naam("chkbx", "HoutBewerking"));
        p.chkbxPassendeArbeid = vinkje(naam("chkbx", "PassendeArbeid"));
        p.chkbxMotorrijden = vinkje(naam("chkbx", "Motorrijden"));
        keuze(naam("cmbx", "UitkeringVanaf"), p.cmbxUitkeringVanaf);
        p.edtVerzekerdBedrag = AddFloat(c.get<QWidget>(naam("edt", "VerzekerdBedrag")),
                                        c.label(naam("edt", "VerzekerdBedrag")));
        p.cmbxEindLeeftijd = tekst(naam("cmbx", "EindLeeftijd"));
        p.cmbxContractDuur = tekst(naam("cmbx", "ContractDuur"));
        keuze(naam("cmbx", "PremieTermijn"), p.cmbxPremieTermijn);
        p.lblBerekendeKoopsom = AddCaption(c.get<QWidget>(naam("lbl", "BerekendeKoopsom")));
        p.lbllblBerekendeKoopsom = AddCaption(c.label(naam("lbl", "BerekendeKoopsom")));
    }
    grpClient = AddContainer(c.group(QStringLiteral("grpClient")));
    grpPartner = AddContainer(c.group(QStringLiteral("grpPartner")));
    btnBereken = AddAction(fForm->findChild<QPushButton *>(QStringLiteral("btnBereken")));
}
