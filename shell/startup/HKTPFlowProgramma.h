#pragma once

// The program's flow view of an application and its management
// information: the intermediary handlers show the flow view through
// ToonProgrammaFlow (their offer process), the browse window builds the
// overview through ProgrammaManagementInfo.

class BDEObjectTreeStorageT;
class HKTPManagementInfoT;
class HKTPTussenpersoonHandlerT;

// The flow view on the office record, the channel choice, the layout folder
// and the handler's watch list; "Bewerken" opens the wizard through the
// program's opener.
void ToonProgrammaFlow(HKTPTussenpersoonHandlerT &aHandler, BDEObjectTreeStorageT &aStorage);

// The overview on the program's mortgage dossiers and office record.
HKTPManagementInfoT &ProgrammaManagementInfo();
