// Writes the chunks of a replacing file on a thread of its own, so that the text of the next
// chunk is made while the kernel copies the last one into the file (on a fresh page cache
// that copy costs as much as making the text). At most two chunks wait; their buffers come
// back to the writer's caller to be filled again, so no chunk allocates. Where no thread can
// be had, each chunk is written at once.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TReplacingFile;

class TBackgroundFileWriter {
public:
  explicit TBackgroundFileWriter(TReplacingFile& file);
  // Writes what still waits.
  ~TBackgroundFileWriter();
  TBackgroundFileWriter(const TBackgroundFileWriter&) = delete;
  TBackgroundFileWriter& operator=(const TBackgroundFileWriter&) = delete;

  // Queues the chunk's bytes for the file and leaves chunk empty (with the room of a chunk
  // written before). Waits while two chunks wait already.
  void Write(std::string& chunk);
  // Returns once every chunk queued is in the file (or failed: the file then says so).
  void Finish();

private:
  void Run();

  TReplacingFile& FFile;
  std::mutex FMutex;
  std::condition_variable FChanged;
  std::deque<std::string> FQueued;  // the first one is being written while the thread runs
  std::vector<std::string> FSpare;
  bool FStopping = false;
  std::thread FThread;
};
