/*
 * Makes the monetisation screens known by name, so that they can be built on demand. Popups go in
 * under plain strings, the others under the kTemplate of the very class that their builder adds to
 * the root.
 */
#include "scenes/content.h"
#include "scenes/monetisation/monetisation_screens.h"
#include "scenes/screens.h"
#include "services/advertising/ad_face.h"
#include "services/advertising/banner_view.h"
#include "services/purchases/purchase_sheet.h"

void RegisterMonetisationContent() {
  Screens::AddPopup("StorePopup", BuildStorePopup);
  Screens::AddPopup("SpecialOfferPopup", BuildSpecialOfferPopup);
  Screens::AddPopup("WeekendSalePopup", BuildWeekendSalePopup);
  Screens::AddPopup("FirstOfferPopup", BuildFirstOfferPopup);
  Screens::AddPopup("AdsFreePopup", BuildAdsFreePopup);

  engine::Templates::Register(PurchaseSheet::kTemplate, BuildPurchaseSheet);
  engine::Templates::Register(AdFace::kTemplate, BuildHouseAd);
  engine::Templates::Register(BannerView::kTemplate, BuildHouseBanner);
  RegisterCrossPromotion();
}
