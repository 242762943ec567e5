#include "pages/products/termlife/RisicoPortalen.h"

#include "core/platform/EnvironmentInstellingen.h"

#include <QRegularExpression>

namespace {

// The defaults are placeholders of the demonstration installation; an
// office sets the real host names in its settings.
constexpr RisicoPortaalInstellingT kPortalen[] = {
    {RisicoPortaalT::AllianzExtranet, "PortaalAllianzExtranet", "extranet.allianz.example", ""},
    {RisicoPortaalT::AsrCockpit, "PortaalASRCockpit", "cockpit.asr.example", ""},
    {RisicoPortaalT::ErasmusDigitaal, "PortaalErasmus", "portaal.erasmusleven.example", "Login.aspx"},
    {RisicoPortaalT::OGConnect, "PortaalOGConnect", "ogconnect.onderlinge.example",
     "DynamicForm.aspx?fid=ps_ogos&product=ZVRIS"},
};

// A plain host name, with a port at most: anything else in the setting is
// not used as an address.
bool isHost(const QString &aTekst)
{
    static const QRegularExpression kHost(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]{1,5})?$"));
    return kHost.match(aTekst).hasMatch();
}

} // namespace

const RisicoPortaalInstellingT &RisicoPortaalInstelling(RisicoPortaalT aPortaal)
{
    for (const RisicoPortaalInstellingT &p : kPortalen)
        if (p.portaal == aPortaal)
            return p;
    return kPortalen[0];
}

QString RisicoPortaalHost(RisicoPortaalT aPortaal)
{
    const RisicoPortaalInstellingT &p = RisicoPortaalInstelling(aPortaal);
    const QString host =
        EnvironmentInstellingenObjectT::getInstance().readString(QString::fromLatin1(p.instelling), true).trimmed();
    return isHost(host) ? host : QString::fromLatin1(p.standaardHost);
}

QString RisicoPortaalAdres(RisicoPortaalT aPortaal, const QString &aHost)
{
    return QStringLiteral("https://") + aHost + QLatin1Char('/')
        + QString::fromLatin1(RisicoPortaalInstelling(aPortaal).pad);
}
