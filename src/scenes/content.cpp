/*
 * Runs the registration of each regular folder; the editor's is left out and needs its own call.
 */
#include "scenes/content.h"

void RegisterContent() {
  RegisterStartupContent();
  RegisterWidgetContent();
  RegisterPlatformContent();
  RegisterBoardContent();
  RegisterPlayContent();
  RegisterMetaContent();
  RegisterMonetisationContent();
  RegisterSocialContent();
  RegisterAutomationContent();
}
