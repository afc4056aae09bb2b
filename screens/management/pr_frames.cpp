// The frames of the public relations screen's act animations, each shown at the same place.
#include "screens/management/pr_frames.h"

#include "engine/sprite.h"

// Lists the bitmap names of the two act animations in playing order, for the public relations
// screen to pin and play. A name's index is its frame number k, which the screen's tables turn
// into an end time. Here names and times agree: "esp1" ends at 1/24, "esp99" at 99/24 and the
// closing "esp100" at 100/24. With fewer names than the count the remaining entries would be null
// pointers.
const char* const kEspionageFrames[kEspionageFrameCount] = {
    RV_BITMAP("esp1"), RV_BITMAP("esp3"), RV_BITMAP("esp5"), RV_BITMAP("esp7"), RV_BITMAP("esp9"),
    RV_BITMAP("esp11"), RV_BITMAP("esp13"), RV_BITMAP("esp15"), RV_BITMAP("esp17"), RV_BITMAP("esp19"),
    RV_BITMAP("esp21"), RV_BITMAP("esp23"), RV_BITMAP("esp25"), RV_BITMAP("esp27"), RV_BITMAP("esp29"),
    RV_BITMAP("esp31"), RV_BITMAP("esp33"), RV_BITMAP("esp35"), RV_BITMAP("esp37"), RV_BITMAP("esp39"),
    RV_BITMAP("esp41"), RV_BITMAP("esp43"), RV_BITMAP("esp45"), RV_BITMAP("esp47"), RV_BITMAP("esp49"),
    RV_BITMAP("esp51"), RV_BITMAP("esp53"), RV_BITMAP("esp55"), RV_BITMAP("esp57"), RV_BITMAP("esp59"),
    RV_BITMAP("esp61"), RV_BITMAP("esp63"), RV_BITMAP("esp65"), RV_BITMAP("esp67"), RV_BITMAP("esp69"),
    RV_BITMAP("esp71"), RV_BITMAP("esp73"), RV_BITMAP("esp75"), RV_BITMAP("esp77"), RV_BITMAP("esp79"),
    RV_BITMAP("esp81"), RV_BITMAP("esp83"), RV_BITMAP("esp85"), RV_BITMAP("esp87"), RV_BITMAP("esp89"),
    RV_BITMAP("esp91"), RV_BITMAP("esp93"), RV_BITMAP("esp95"), RV_BITMAP("esp97"), RV_BITMAP("esp99"),
    RV_BITMAP("esp100"),
};

// Timing follows the index, not the number in the name: "sabotage02" is index 3 and ends at (2 * 3
// + 1) / 24 = 7/24. A frame added or removed needs kSabotageFrameCount changed with it, and the
// time table then follows.
const char* const kSabotageFrames[kSabotageFrameCount] = {
    RV_BITMAP("sabotage001"), RV_BITMAP("sabotage003"), RV_BITMAP("sabotage005"), RV_BITMAP("sabotage02"),
    RV_BITMAP("sabotage04"), RV_BITMAP("sabotage06"), RV_BITMAP("sabotage08"), RV_BITMAP("sabotage10"),
    RV_BITMAP("sabotage12"), RV_BITMAP("sabotage14"), RV_BITMAP("sabotage16"), RV_BITMAP("sabotage18"),
    RV_BITMAP("sabotage20"), RV_BITMAP("sabotage22"), RV_BITMAP("sabotage24"), RV_BITMAP("sabotage26"),
    RV_BITMAP("sabotage28"), RV_BITMAP("sabotage30"), RV_BITMAP("sabotage32"), RV_BITMAP("sabotage34"),
    RV_BITMAP("sabotage36"), RV_BITMAP("sabotage38"), RV_BITMAP("sabotage40"), RV_BITMAP("sabotage42"),
    RV_BITMAP("sabotage44"), RV_BITMAP("sabotage46"), RV_BITMAP("sabotage48"), RV_BITMAP("sabotage50"),
    RV_BITMAP("sabotage52"),
};
