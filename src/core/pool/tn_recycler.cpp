/*
 * Exposes State and the computed IsPrepared by name, through a table built once, on the first
 * call.
 */
#include "core/pool/tn_recycler.h"

const ClassTable& TNRecycler::Class() const {
  static const ClassTable table = Describe<TNRecycler>("TNRecycler", Component::Class())
                                      .Property("State", &TNRecycler::State)
                                      .Property("IsPrepared", &TNRecycler::IsPrepared);
  return table;
}
