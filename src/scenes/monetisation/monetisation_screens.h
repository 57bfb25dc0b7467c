#pragma once

#include "engine/prelude.h"

void BuildStorePopup(Object& root);
void BuildSpecialOfferPopup(Object& root);
void BuildWeekendSalePopup(Object& root);
void BuildFirstOfferPopup(Object& root);
void BuildAdsFreePopup(Object& root);

void BuildPurchaseSheet(Object& root);
void BuildHouseAd(Object& root);
void BuildHouseBanner(Object& root);

// The manager, its frame and one icon for each promoted game.
void RegisterCrossPromotion();
