/*
 * Builds the text of the Contact Information box, putting the build's version into its %1
 * placeholder.
 */
#include "ui/help/contact.h"

#ifndef KEMVOT_VERSION
// Used when the build defines no version, so the text still gets filled.
#define KEMVOT_VERSION "0"
#endif

namespace kemvot {

QString ContactText() {
  return QStringLiteral(
             "Kem Vot %1, the field book for differential leveling\n"
             "KEM Software\n"
             "\n"
             "Questions, faults and wishes: support@kemsoftware.example\n"
             "Please give the version above and, when a run is concerned, attach its .VOT file.")
      .arg(QStringLiteral(KEMVOT_VERSION));
}

}  // namespace kemvot
