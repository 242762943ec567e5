#include "pages/products/mixed/GemVerzRisico.h"

#include "core/catalogue/InsuranceEnums.h"
#include "core/catalogue/PersonEnums.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using RisicoBeroepsklasseAdapterT = EnumerationControlAdapterOfT<BBBeroepsKlasseEnumerationT>;
using RisicoRookGedragAdapterT = EnumerationControlAdapterOfT<RookGedragEnumerationT>;

PageRowSpecT nv2Rij(const QString &aCaption, PageControlSpecT aControl, const QString &anEenheid = {},
                    const QString &anInfo = {})
{
    return {aCaption, aControl, {}, anEenheid, anInfo};
}

PageControlSpecT nv2Bedrag(const QString &aNaam, int aDecimalen)
{
    PageControlSpecT c{PageControlKindT::Amount, aNaam};
    c.decimals = aDecimalen;
    return c;
}

PageControlSpecT nv2Vink(const QString &aNaam)
{
    return {PageControlKindT::Check, aNaam};
}

// The cover of one person; the client's names end in "Client", the
// partner's in "Partner" (the falls-to amount has the person in front).
PageGroupSpecT nv2DekkingGroep(bool aPartner)
{
    using K = PageControlKindT;
    const QString wie = aPartner ? QStringLiteral("Partner") : QStringLiteral("Client");
    PageGroupSpecT g;
    g.name = aPartner ? QStringLiteral("grpDekkingP") : QStringLiteral("grpDekkingC");
    g.caption = aPartner ? QStringLiteral("Partner") : QStringLiteral("Cliënt");
    g.rows = {
        nv2Rij(QStringLiteral("Dekkingsmethode:"), {K::List, QStringLiteral("cmbxDekkingsmethode") + wie}),
        nv2Rij(QStringLiteral("Bedrag:"), nv2Bedrag(QStringLiteral("edtBedrag") + wie, 2)),
        nv2Rij(QStringLiteral("Bedrag daalt naar:"), nv2Bedrag(QStringLiteral("edt") + wie + QStringLiteral("DaaltNaar"), 0)),
        nv2Rij(QStringLiteral("Percentage:"), {K::Percentage, QStringLiteral("edtPercentage") + wie}, QStringLiteral("%")),
        nv2Rij(QStringLiteral("Premievrij bij AO:"), nv2Vink(QStringLiteral("chckbxPremievrijstellingAO") + wie)),
        nv2Rij(QStringLiteral("Beroepsklasse:"), {K::List, QStringLiteral("cmbxBeroepsklasse") + wie}),
        nv2Rij(QStringLiteral("jaar Substitutie:"), nv2Vink(QStringLiteral("chckbxJaarSubstitutie") + wie)),
        nv2Rij(QStringLiteral("Polis loopt door na overlijden ") + wie + QLatin1Char(':'),
               nv2Vink(QStringLiteral("chckbxPolisLooptdoorNaOverlijden") + wie)),
        nv2Rij(QStringLiteral("Geef van bovenstaande risicodekking, het deel op dat betrekking heeft op het spaardeel:"),
               nv2Bedrag(QStringLiteral("edtSpaarRisicoBedrag") + wie, 0), {},
               QStringLiteral("btnSpaarToekomstHelp") + wie),
    };
    return g;
}

PageGroupSpecT nv2DifferentiatieGroep(bool aPartner)
{
    using K = PageControlKindT;
    const QString wie = aPartner ? QStringLiteral("Partner") : QStringLiteral("Client");
    PageGroupSpecT g;
    g.name = QStringLiteral("gb") + wie + QStringLiteral("BMI");
    g.caption = QStringLiteral("Risicodifferentiatie ") + wie;
    g.rows = {
        nv2Rij(QStringLiteral("Lengte"), {.kind = K::Number, .name = QStringLiteral("edtLengte") + wie, .digits = 3},
               QStringLiteral("cm")),
        nv2Rij(QStringLiteral("Gewicht"), {.kind = K::Number, .name = QStringLiteral("edtGewicht") + wie, .digits = 3},
               QStringLiteral("kg")),
        nv2Rij(QStringLiteral("Rookgedrag"), {K::List, QStringLiteral("cmbxRookGedrag") + wie}),
        nv2Rij(QStringLiteral("gestopt met roken op"), {K::Date, QStringLiteral("clndrRookStop") + wie}),
        nv2Rij(QStringLiteral("aantal per dag"), {.kind = K::Number, .name = QStringLiteral("edtRookAantal") + wie, .digits = 2}),
    };
    return g;
}

// Puts two stacked groups side by side inside aBuiten at the place of the
// first.
void nv2Naast(QBoxLayout &aStapel, QWidget &aBuiten, QGroupBox *aLinks, QGroupBox *aRechts)
{
    const int plaats = aStapel.indexOf(aLinks);
    aStapel.removeWidget(aLinks);
    aStapel.removeWidget(aRechts);
    auto *naast = new QHBoxLayout(&aBuiten);
    aLinks->setParent(&aBuiten);
    aRechts->setParent(&aBuiten);
    naast->addWidget(aLinks, 1);
    naast->addWidget(aRechts, 1);
    aStapel.insertWidget(plaats, &aBuiten);
}

} // namespace

// --- form ---------------------------------------------------------------------------

const PageFormSpecT &TfrmGemVerzRisico::Spec()
{
    static const PageFormSpecT spec{nv2DekkingGroep(false), nv2DekkingGroep(true), nv2DifferentiatieGroep(false),
                                    nv2DifferentiatieGroep(true)};
    return spec;
}

TfrmGemVerzRisico::TfrmGemVerzRisico(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmGemVerzRisico"));
    setWindowTitle(QStringLiteral("Risicodekking"));
    btnSpaarToekomstHelpClient = fControls.get<QPushButton>(QStringLiteral("btnSpaarToekomstHelpClient"));
    btnSpaarToekomstHelpPartner = fControls.get<QPushButton>(QStringLiteral("btnSpaarToekomstHelpPartner"));
    const TImageListT &klein = dmGlyphsEnIconen().GetSmallButtonImages();
    for (QPushButton *help : {btnSpaarToekomstHelpClient, btnSpaarToekomstHelpPartner})
        if (help)
            help->setIcon(klein.icon(0));
    for (const char *naam : {"edtSpaarRisicoBedragClient", "edtSpaarRisicoBedragPartner"})
        if (QLabel *label = fControls.label(QLatin1String(naam)))
            label->setWordWrap(true);
    auto *stapel = qobject_cast<QBoxLayout *>(referentiePanel()->layout());
    if (!stapel)
        return;
    // The covers of client and partner side by side in the group
    // "Risicodekking", their differentiation groups side by side below.
    auto *risico = new QGroupBox(QStringLiteral("Risicodekking"), referentiePanel());
    risico->setObjectName(QStringLiteral("grpRisicodekking"));
    nv2Naast(*stapel, *risico, fControls.group(QStringLiteral("grpDekkingC")), fControls.group(QStringLiteral("grpDekkingP")));
    auto *differentiatie = new QWidget(referentiePanel());
    differentiatie->setObjectName(QStringLiteral("pnlDifferentiatie"));
    nv2Naast(*stapel, *differentiatie, fControls.group(QStringLiteral("gbClientBMI")),
             fControls.group(QStringLiteral("gbPartnerBMI")));
    differentiatie->layout()->setContentsMargins(0, 0, 0, 0);
}

// --- view ---------------------------------------------------------------------------

GemVerzRisicoViewT::GemVerzRisicoViewT() : ViewPlaneT(new TfrmGemVerzRisico, true, QStringLiteral("NV.2"))
{
    fForm = static_cast<TfrmGemVerzRisico *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const auto bedrag = [&](const QString &aNaam, bool aDecimalen) {
        FloatControlAdapterT *a = AddFloat(c.find(aNaam), c.label(aNaam));
        a->SetShowDecimals(aDecimalen);
        return a;
    };
    const auto geheel = [&](const QString &aNaam) { return AddInteger(c.find(aNaam), c.label(aNaam)); };
    const auto vinkje = [&](const QString &aNaam) { return AddBoolean(c.find(aNaam), c.label(aNaam)); };
    const auto keuze = [&]<class A>(const QString &aNaam) {
        return AddControl(EnumerationControlAdapterDecoratorT::make<A>(c.find(aNaam), c.label(aNaam), nullptr));
    };
    grpRisicodekking = AddContainer(fForm->findChild<QGroupBox *>(QStringLiteral("grpRisicodekking")));
    for (DekkingT *d : {&Client, &Partner}) {
        const bool partner = d == &Partner;
        const QString wie = partner ? QStringLiteral("Partner") : QStringLiteral("Client");
        const auto naam = [&wie](const char *aStam) { return QLatin1String(aStam) + wie; };
        d->grpDekking = AddContainer(c.group(partner ? QStringLiteral("grpDekkingP") : QStringLiteral("grpDekkingC")));
        d->cmbxDekkingsmethode = AddString(c.find(naam("cmbxDekkingsmethode")), c.label(naam("cmbxDekkingsmethode")));
        d->edtBedrag = bedrag(naam("edtBedrag"), true);
        d->edtDaaltNaar = bedrag(QStringLiteral("edt") + wie + QStringLiteral("DaaltNaar"), false);
        d->edtPercentage = bedrag(naam("edtPercentage"), true);
        d->chckbxPremievrijstellingAO = vinkje(naam("chckbxPremievrijstellingAO"));
        d->cmbxBeroepsklasse = keuze.operator()<RisicoBeroepsklasseAdapterT>(naam("cmbxBeroepsklasse"));
        d->chckbxJaarSubstitutie = vinkje(naam("chckbxJaarSubstitutie"));
        d->chckbxPolisLooptdoorNaOverlijden = vinkje(naam("chckbxPolisLooptdoorNaOverlijden"));
        d->edtSpaarRisicoBedrag = bedrag(naam("edtSpaarRisicoBedrag"), false);
        d->btnSpaarToekomstHelp =
            AddAction(partner ? fForm->btnSpaarToekomstHelpPartner : fForm->btnSpaarToekomstHelpClient);
        d->gbBMI = AddContainer(c.group(QStringLiteral("gb") + wie + QStringLiteral("BMI")));
        d->edtLengte = geheel(naam("edtLengte"));
        d->edtGewicht = geheel(naam("edtGewicht"));
        d->cmbxRookGedrag = keuze.operator()<RisicoRookGedragAdapterT>(naam("cmbxRookGedrag"));
        d->clndrRookStop = AddDate(c.find(naam("clndrRookStop")), c.label(naam("clndrRookStop")));
        d->edtRookAantal = geheel(naam("edtRookAantal"));
    }
}

void GemVerzRisicoViewT::differentiatieEnabled(DekkingT &aDekking, bool aFlag)
{
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{aDekking.gbBMI, aDekking.edtLengte,
                                                                        aDekking.edtGewicht, aDekking.cmbxRookGedrag,
                                                                        aDekking.clndrRookStop, aDekking.edtRookAantal})
        a->SetEnabled(aFlag);
}

void GemVerzRisicoViewT::differentiatieVisible(DekkingT &aDekking, bool aFlag)
{
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{aDekking.gbBMI, aDekking.edtLengte,
                                                                        aDekking.edtGewicht, aDekking.cmbxRookGedrag,
                                                                        aDekking.clndrRookStop, aDekking.edtRookAantal})
        a->SetVisible(aFlag);
}

void GemVerzRisicoViewT::setSpaarRisicoVisible(bool aClient, bool aPartner)
{
    for (auto [d, toon] : {std::pair{&Client, aClient}, std::pair{&Partner, aPartner}}) {
        d->edtSpaarRisicoBedrag->SetVisible(toon);
        d->btnSpaarToekomstHelp->SetVisible(toon);
        d->edtSpaarRisicoBedrag->SetRequired(toon);
    }
}
