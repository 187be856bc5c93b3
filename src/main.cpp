/*
 * Sets up the process, passes the arguments behind the program name to the driver, and turns a
 * `Failure` or exhausted memory into a report and exit status 1.
 */
#include <new>
#include <string_view>
#include <vector>

#include "frontend/driver.hpp"
#include "support/failure.hpp"
#include "support/limits.hpp"
#include "support/locale.hpp"

int main(int argc, char** argv) {
  using namespace unspool;
  // Moves `argv` to the first real argument. With `argc` 0 it stays put, and the list below is
  // empty.
  const std::string_view program = argc > 0 ? *argv++ : "unspool";
  try {
    setProcessLimits();
    adoptUserLocale();
    handleArgs(std::vector<std::string_view>(argv, argv + (argc > 0 ? argc - 1 : 0)));
    return 0;
  } catch (const Failure& failure) {
    reportFailure(program, failure.message);
  } catch (const std::bad_alloc&) {
    reportFailure(program, "[error] out of memory");
  }
  return 1;
}
