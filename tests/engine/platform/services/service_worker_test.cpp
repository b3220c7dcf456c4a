// The busy flag stepped headless runs wait on: up while a job is queued or
// running, down once it has run, and down again when queued jobs are dropped.
#include "engine/platform/services/service_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace engine;

namespace {

void WaitUntilIdle() {
  for (int i = 0; i < 5000 && ServiceWorker::AnyBusy(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(ServiceWorkerTest, AnyBusyHoldsWhileAJobIsQueuedOrRunning) {
  EXPECT_FALSE(ServiceWorker::AnyBusy());
  std::atomic<bool> release{false}, ran{false};
  {
    ServiceWorker worker;
    worker.Post([&] {
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    worker.Post([&] { ran = true; });
    EXPECT_TRUE(ServiceWorker::AnyBusy());
    release = true;
    WaitUntilIdle();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(ServiceWorker::AnyBusy());
    // a job still waiting when its worker stops is dropped and counts no more
    release = false;
    worker.Post([&] {
      while (!release && !worker.stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    worker.Post([&] { ran = false; });
    EXPECT_TRUE(ServiceWorker::AnyBusy());
  }
  EXPECT_FALSE(ServiceWorker::AnyBusy());
  EXPECT_TRUE(ran);
}

}  // namespace
