// Commands on the variables, the logbook and the run itself.
#pragma once

#include "script/call.h"

namespace korvane::command {

void setString(Call& call);
void setTab(Call& call);
void addcomment(Call& call);
void delay(Call& call);
void pause(Call& call);

}  // namespace korvane::command
