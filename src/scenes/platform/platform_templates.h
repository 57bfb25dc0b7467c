/*
 * Declares builders for platform templates; each fills the root it is given.
 */
#pragma once

#include "engine/prelude.h"

void BuildModuleContext(Object& root);
void BuildNativeAlert(Object& root);

void BuildConsentEU(Object& root);
void BuildConsentKR(Object& root);
void BuildConsentWorld(Object& root);
void BuildConsentTargetingAds(Object& root);
