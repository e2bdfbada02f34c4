/*
 * Hands a replacing file's chunks from the caller to one worker thread through a queue kept under
 * one mutex and condition variable. Write gives a chunk and gets back a buffer the worker emptied.
 * Run writes the oldest chunk with the lock released. Finish stops and joins the worker; the
 * destructor calls it.
 */
#include "common/BackgroundFileWriter.h"

#include <system_error>
#include <utility>

#include "common/SafeFile.h"

namespace {

// Chunks waiting besides the one being written: enough to ride out an uneven pace.
constexpr std::size_t kMostQueued = 2;

}  // namespace

TBackgroundFileWriter::TBackgroundFileWriter(TReplacingFile& file) : FFile(file) {
  try {
    FThread = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // No thread to be had: Write writes each chunk itself.
  }
}

TBackgroundFileWriter::~TBackgroundFileWriter() { Finish(); }

void TBackgroundFileWriter::Write(std::string& chunk) {
  if (!FThread.joinable()) {
    FFile.Write(chunk);
    chunk.clear();
    return;
  }
  std::unique_lock<std::mutex> lock(FMutex);
  // This lets up to three chunks be held: the one being written and two waiting.
  FChanged.wait(lock, [this] { return FQueued.size() <= kMostQueued; });
  FQueued.push_back(std::move(chunk));
  chunk.clear();
  if (!FSpare.empty()) {
    chunk = std::move(FSpare.back());
    FSpare.pop_back();
  }
  FChanged.notify_all();
}

void TBackgroundFileWriter::Finish() {
  if (!FThread.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(FMutex);
    FStopping = true;
  }
  FChanged.notify_all();
  FThread.join();
}

void TBackgroundFileWriter::Run() {
  std::unique_lock<std::mutex> lock(FMutex);
  for (;;) {
    FChanged.wait(lock, [this] { return !FQueued.empty() || FStopping; });
    if (FQueued.empty()) return;
    std::string& chunk = FQueued.front();
    // The lock is dropped for the write so Write can queue meanwhile; the chunk stays at the
    // deque's front, and pushing at the back leaves references to it valid.
    lock.unlock();
    FFile.Write(chunk);
    chunk.clear();
    lock.lock();
    FSpare.push_back(std::move(FQueued.front()));
    FQueued.pop_front();
    FChanged.notify_all();
  }
}
