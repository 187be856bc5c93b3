/*
 * Reads a line as one procedure, behind which nothing but the empty token, the sign of the end, is
 * accepted.
 */
#include "frontend/reader/procedures.hpp"

#include "support/failure.hpp"

namespace unspool {

Procedure readProcedureLine(Text line) {
  Reading<Procedure> procedure = readsProc(line);
  if (!procedure || takeToken(procedure->rest) != "") fail(noParse);
  return procedure->value;
}

}  // namespace unspool
