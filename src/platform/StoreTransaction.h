#pragma once
#include "platform/KeyValueStore.h"
#include "platform/Services.h"

namespace platform {

// Everything written to the store while one of these lives is stored as one transaction when
// the outermost one ends. Nested scopes join the one around them.
class StoreTransaction {
 public:
  StoreTransaction() : StoreTransaction(Services::Store()) {}
  explicit StoreTransaction(IKeyValueStore& store) : store_(store) { store_.BeginTransaction(); }
  ~StoreTransaction() { store_.CommitTransaction(); }
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

 private:
  IKeyValueStore& store_;
};

}  // namespace platform
