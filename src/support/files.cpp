/*
 * Wraps descriptors for reading, for buffered writing and for the standard streams, and turns a
 * failed system call into one message through `failOperation`. An `InputFile` keeps its device and
 * inode in `openInputs` while it lives, and `unlocked` consults that set before an `OutputFile`
 * opens its path. Output collects in a buffer that `makeRoom` drains through `writeAll`.
 * `OutputFile::close` has to end a successful write, because destruction closes the descriptor
 * without draining the buffer.
 */
#include "support/files.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "support/failure.hpp"

namespace unspool {
namespace {

// Small enough to stay in the processor's cache between filling and writing.
constexpr std::size_t outputBufferSize = std::size_t{256} << 10;

// Identity is device and inode, so that a link cannot get an input overwritten.
std::multiset<std::pair<dev_t, ino_t>> openInputs;

std::string_view kindOf(int error) {
  switch (error) {
    case ENOENT:
    case ENXIO: return "does not exist";
    case EACCES:
    case EPERM:
    case EROFS: return "permission denied";
    case EISDIR:
    case ENOTDIR: return "inappropriate type";
    case EBUSY:
    case ETXTBSY: return "resource busy";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EMFILE:
    case ENFILE:
    case ENOMEM: return "resource exhausted";
    case EBADF:
    case EINVAL:
    case ELOOP:
    case ENAMETOOLONG: return "invalid argument";
    default: return "failed";
  }
}

[[noreturn]] void failOperation(std::string_view path, std::string_view operation, int error,
                                const char* description = nullptr) {
  fail(path,
       ": ",
       operation,
       ": ",
       kindOf(error),
       " (",
       description != nullptr ? description : std::strerror(error),
       ")");
}

// Blocks without a time limit. A signal restarts the poll; after another error it simply returns,
// and the caller tries its read or write again.
void waitFor(int descriptor, short event) {
  pollfd request{descriptor, event, 0};
  while (poll(&request, 1, -1) < 0 && errno == EINTR) {
  }
}

/// Gives 0, or the error that stopped it.
int writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written >= 0) {
      // A write may take only a part: if 4 of 10 bytes went out, the next round starts at the
      // fifth.
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno == EAGAIN) {
      waitFor(descriptor, POLLOUT);
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

// Runs while `file_` is being initialised, so the check comes before the open, whose O_TRUNC would
// already have emptied the file. A path that `stat` cannot reach passes, and the open then creates
// it or reports the error.
std::string unlocked(std::string path) {
  struct stat status {};
  // A device such as /dev/null keeps nothing that writing to it could destroy.
  if (stat(path.c_str(), &status) == 0 && !S_ISCHR(status.st_mode) &&
      openInputs.contains({status.st_dev, status.st_ino})) {
    failOperation(path, "openFile", EBUSY, "file is locked");
  }
  return path;
}

}  // namespace

File::File(std::string filePath, int flags)
    : path(std::move(filePath)), descriptor(open(path.c_str(), flags | O_NOCTTY, 0666)) {
  if (descriptor < 0) failOperation(path, "openFile", errno);
}

File::~File() {
  if (descriptor >= 0) ::close(descriptor);
}

void File::close() {
  // The descriptor becomes -1 before the result is looked at, so the destructor does not close it
  // again, even when the failure unwinds through it.
  if (::close(std::exchange(descriptor, -1)) != 0) failOperation(path, "closeFile", errno);
}

// Opening does not wait for a pipe's writer, who may first be feeding an earlier pipe of this run.
InputFile::InputFile(std::string path) : file_(std::move(path), O_RDONLY | O_NONBLOCK) {
  struct stat status {};
  if (fstat(file_.descriptor, &status) != 0) failOperation(file_.path, "openFile", errno);
  if (S_ISDIR(status.st_mode)) failOperation(file_.path, "openFile", EISDIR, "is a directory");
  expectedSize_ = static_cast<std::size_t>(status.st_size);
  // This comes last because a constructor that throws never gets its destructor run: a failure
  // above leaves no entry behind.
  lock_ = openInputs.emplace(status.st_dev, status.st_ino);
}

// Erasing by iterator removes a single entry, so a file that is open twice stays locked until both
// readers are gone.
InputFile::~InputFile() { openInputs.erase(lock_); }

std::size_t InputFile::read(std::span<char> buffer) {
  for (;;) {
    waitFor(file_.descriptor, POLLIN);  // Or a pipe that has had no writer yet would seem empty.
    const ssize_t count = ::read(file_.descriptor, buffer.data(), buffer.size());
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EAGAIN && errno != EINTR) failOperation(file_.path, "readFile", errno);
  }
}

void InputFile::failToDecode() const {
  failOperation(file_.path, "readFile", EINVAL, "invalid byte sequence");
}

OutputFile::OutputFile(std::string path)
    : file_(unlocked(std::move(path)), O_WRONLY | O_CREAT | O_TRUNC),
      buffer_(new char[outputBufferSize]) {
  next_ = buffer_.get();
  end_ = next_ + outputBufferSize;
}

void OutputFile::makeRoom() {
  const int error = writeAll(file_.descriptor, {buffer_.get(), next_});
  if (error != 0) failOperation(file_.path, "writeFile", error);
  next_ = buffer_.get();
}

void OutputFile::close() {
  makeRoom();
  file_.close();
}

void writeStandardOutput(std::string_view text) {
  const int error = writeAll(STDOUT_FILENO, text);
  // EPIPE arrives as an error here only because `setProcessLimits` has SIGPIPE ignored; otherwise
  // the signal would end the process.
  if (error != 0 && error != EPIPE) failOperation("<stdout>", "writeFile", error);
}

StandardError::StandardError() {
  next_ = buffer_.data();
  end_ = next_ + buffer_.size();
}

void StandardError::flush() {
  // The result is dropped and the buffer is emptied even after an error, so `makeRoom` still
  // leaves room.
  writeAll(STDERR_FILENO, {buffer_.data(), next_});
  next_ = buffer_.data();
}

}  // namespace unspool
