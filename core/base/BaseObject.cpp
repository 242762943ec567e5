#include "core/base/BaseObject.h"

TObject::~TObject() = default;

bool tarvo_detail::releaseDeferred(QObject *anObject)
{
    if (!anObject->isWidgetType())
        return false;
    anObject->deleteLater();
    return true;
}
