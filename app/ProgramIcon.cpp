// The program's icon, drawn from its SVG only at the sizes the desktop asks for, so start-up
// renders nothing and the window needs no icon plugin at run time.
#include "ProgramIcon.h"

#include "SvgIcon.h"

QIcon ProgramIcon() {
    return SvgIcon(QStringLiteral(":/icons/io.prokhodchik.prokhodchik.svg"));
}
