/*
 * Plays the store for purchases: it lists products, offers them on a sheet and records accepted
 * ones in a ledger. A purchase goes from InitiatePurchase through the sheet to Settle, then to
 * Deliver, and ends when ConfirmPendingPurchase marks it. Entries not yet confirmed are delivered
 * again whenever Connect succeeds. Apart from a delivery after the approval delay, results of a
 * purchase are raised through Later, not inside the call that caused them.
 */
#include "services/purchases/local_purchasing.h"

#include "engine/runtime/application.h"
#include "services/device/device.h"
#include "services/http/url_escape.h"
#include "services/plugin/native_plugin.h"
#include "services/services.h"

using State = PurchaseLedger::State;
using Choice = PurchaseSheet::Choice;

constexpr std::string_view kAppPage = "market://details?id=";

void LocalPurchasing::Later(Action action) {
  engine::Application::Post([self = Ref(this), action = std::move(action)] {
    // The actions capture a bare `this`, so they may run only while the object still exists.
    if (self) action();
  });
}

void LocalPurchasing::Initialize(std::vector<ProductDefinition> definitions) {
  Later([this, definitions = std::move(definitions)] { Connect(definitions); });
}

void LocalPurchasing::Connect(const std::vector<ProductDefinition>& definitions) {
  if (!isAvailable || !Services::Get<Device>().IsOnline())
    return OnInitializeFailed.Raise("PurchasingUnavailable");
  // Connecting again builds the list anew, so no product appears twice.
  products.clear();
  for (const ProductDefinition& definition : definitions) {
    const bool hasPrice = text::ParseDouble(definition.dollarPrice).has_value();
    products.push_back({definition, hasPrice, "USD", "$" + definition.dollarPrice});
  }
  // This is raised before old purchases are queued, so the game knows the products when those
  // arrive.
  OnInitialized.Raise();
  for (const PurchaseLedger::Entry& entry : ledger.Entries()) {
    // Each action holds its own copy of the entry. One that still awaited approval counts as
    // approved on this connection, without a further delay.
    if (entry.state != State::CONFIRMED) Later([this, entry] { Deliver(entry); });
  }
}

bool LocalPurchasing::IsOwned(const Product& product) const {
  // An entry in any state counts, even one awaiting approval, so a lasting product cannot be
  // bought a second time meanwhile. Other types can be bought repeatedly.
  return product.definition.type == ProductType::NON_CONSUMABLE &&
         std::ranges::count(ledger.Entries(), product.definition.id, &PurchaseLedger::Entry::productId) > 0;
}

void LocalPurchasing::InitiatePurchase(const std::string& productId) {
  const Product* product = ProductWithId(productId);
  if (!product) return Later([this] { OnPurchaseFailed.Raise(nullptr, "ProductUnavailable"); });

  // Even a refusal comes from the sheet, so the game is paused and resumed for every purchase.
  PurchaseSheet* sheet = Face::Open<PurchaseSheet>(PurchaseSheet::kTemplate);
  if (!sheet) return Fail(*product, "PurchasingUnavailable");
  // The product is copied, because Connect may clear the list while the sheet is open.
  sheet->Offer(*product, [self = Ref(this), product = *product](Choice choice) {
    if (self) self->Settle(product, choice);
  });
}

void LocalPurchasing::Settle(const Product& product, Choice choice) {
  if (choice == Choice::CANCEL) return Fail(product, "UserCancelled");
  if (choice == Choice::DECLINE) return Fail(product, "PaymentDeclined");
  // The connection may have changed while the sheet was open, so it is tested before anything
  // enters the ledger.
  if (!isAvailable || !Services::Get<Device>().IsOnline()) return Fail(product, "PurchasingUnavailable");
  if (IsOwned(product)) return Fail(product, "DuplicateTransaction");

  const bool isDeferred = choice == Choice::ASK_FOR_APPROVAL;
  const auto entry =
      ledger.Add(product.definition.id, isDeferred ? State::AWAITING_APPROVAL : State::CHARGED);
  if (!entry) return Fail(product, "Unknown");
  const Action deliver = [this, entry] { Deliver(*entry); };
  if (!isDeferred) return Later(deliver);
  // The deferral is queued at once, while delivery waits for the approval delay. The entry is
  // already in the ledger, so if the game ends first, a later Connect can deliver it.
  Later([this, product] { OnPurchaseDeferred.Raise(&product); });
  tween::Delay(*this, kApprovalSeconds, deliver);
}

void LocalPurchasing::Fail(const Product& product, const std::string& reason) {
  // The handler gets a pointer to this action's own copy, which is valid only during the call.
  Later([this, product, reason] { OnPurchaseFailed.Raise(&product, reason); });
}

void LocalPurchasing::Deliver(const PurchaseLedger::Entry& entry) {
  // An awaited purchase must first become CHARGED in the ledger; if that fails, it is not
  // announced. One already charged goes straight on.
  if (entry.state == State::AWAITING_APPROVAL && !ledger.SetState(entry.transactionId, State::CHARGED))
    return;
  const CompletedPurchase purchase{entry.productId, entry.transactionId};
  OnPurchaseCompleted.Raise(&purchase);
}

void LocalPurchasing::ConfirmPendingPurchase(const std::string& transactionId) {
  // A purchase left unconfirmed stays in the ledger as it is, so the next Connect delivers it
  // again.
  if (!losesConfirmations) ledger.SetState(transactionId, State::CONFIRMED);
}

void LocalPurchasing::OpenStorePage(const std::string& address) {
  lastPage = address;
  // Of a store's pages, this one has only those of the apps.
  const bool isAppPage = address.starts_with(kAppPage);
  Services::Get<NativePlugin>().OpenStore(isAppPage ? UnescapeUrl(address.substr(kAppPage.size())) : "");
}
