#include "core/enum/Enumerations.h"
#include "core/model/ModelEnumerationFields.h"
#include "core/model/ModelObject.h"

#include <gtest/gtest.h>

namespace {

// The one-line form every enumeration's field class takes.
using TermijnFieldT = EnumerationFieldT<TermijnEnumerationT, "TermijnFieldT">;
using OpnameStortingFieldT = EnumerationFieldT<OpnameStortingEnumerationT, "OpnameStortingFieldT">;

class PolisDataT : public DataObjectT
{
    TARVO_DATA_CLASS(PolisDataT, DataObjectT)
public:
    TermijnFieldT &Termijn = addField<TermijnFieldT>("Termijn");
    OpnameStortingFieldT &OpnameStorting = addField<OpnameStortingFieldT>("OpnameStorting");
};

} // namespace

TEST(ModelEnumerationFields, NullFieldsGiveZero)
{
    PolisDataT polis;
    polis.Termijn.setNull();
    EXPECT_EQ(polis.Termijn.getValue(), 0);
    EXPECT_EQ(polis.Termijn.getDisplayName(), QString());
    EXPECT_EQ(polis.OpnameStorting.getValue(), 0);
}

TEST(ModelEnumerationFields, BoundToTheProgramWideInstance)
{
    PolisDataT polis;
    EXPECT_EQ(&polis.Termijn.getEnumeration(), &TermijnEnumerationT::getInstance());
    EXPECT_EQ(polis.Termijn.className(), QStringLiteral("TermijnFieldT"));
    const int value = TermijnEnumerationT::getInstance().valueForIndex(2);
    polis.Termijn.setValue(value);
    EXPECT_EQ(polis.Termijn.getDisplayName(), TermijnEnumerationT::getInstance().displayNameForIndex(2));
    EXPECT_EQ(polis.getFieldForPath(QStringLiteral("termijn")), &polis.Termijn);
}
