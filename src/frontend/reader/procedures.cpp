#include "frontend/reader/procedures.hpp"

#include "support/failure.hpp"

namespace unspool {

Procedure readProcedureLine(Text line) {
  const Reading<Procedure> procedure = readsProc(line);
  const Reading<std::string_view> end = procedure ? nextToken(procedure->rest) : std::nullopt;
  if (!end || !end->value.empty()) fail(noParse);
  return procedure->value;
}

}  // namespace unspool
