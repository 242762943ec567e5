#include "pages/assets/BestaandVermogenAantallen.h"

#include "model/ModelVermogen.h"
#include "ui/wizard/Navigator.h"

HSBestaandVermogenGegevensPageControllerT::HSBestaandVermogenGegevensPageControllerT()
    : AantallenPageControllerT(Pagina())
{
}

const AantallenPaginaT &HSBestaandVermogenGegevensPageControllerT::Pagina()
{
    using V = AnalyseBestaandeVoorzieningenDataT;
    static const AantallenPaginaT pagina{
        QStringLiteral("BV.0"),
        QStringLiteral("frmHSBestaandVermogen"),
        QStringLiteral(" Opgave van vermogen "),
        QStringLiteral("Bestaand vermogen"),
        QStringLiteral("Hier kunt u de gegevens van uw bestaand vermogen opgeven."),
        {
            {QStringLiteral("Spaartegoeden / contante middelen:"), QStringLiteral("cmbNrSpaartegoeden"),
             [](V &v) -> DataIntegerFieldT & { return v.AantalBestaandeSpaartegoeden; }},
            {QStringLiteral("Aandelen/obligaties/durfkap/overig:"), QStringLiteral("cmbNrAandelentegoeden"),
             [](V &v) -> DataIntegerFieldT & { return v.AantalBestaandeAandelentegoeden; }},
            {QStringLiteral("Onroerend goed:"), QStringLiteral("cmbNrOnroerendgoed"),
             [](V &v) -> DataIntegerFieldT & { return v.AantalBestaandeOnroerendgoed; }},
        },
        {QStringLiteral("cmbNrSpaartegoeden"), QStringLiteral("cmbNrAandelentegoeden"),
         QStringLiteral("cmbNrOnroerendgoed")},
    };
    return pagina;
}

void HSBestaandVermogenGegevensPageControllerT::Load(AnalyseBestaandeVoorzieningenFieldT &aField)
{
    LoadData(aField);
    if (NavigatorT *navigator = GetNavigator())
        navigator->MarkCurrent(&aField);
}

void HSBestaandVermogenGegevensPageControllerT::Store()
{
    StoreData();
}
