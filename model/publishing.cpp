// The publishing commit and the newsstand's close of the week, as operations the screens call.
#include "model/publishing.h"

void CommitPublish(SGame& game) {}
SWeekCloseResult CloseWeek(SGame& game) { return {}; }
