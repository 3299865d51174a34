/*
 * Runs the shared worker host with the CPU worker's profile.
 */
#include "worker_cpu/CpuWorker.h"

int main(int argc, char** argv) {
    return zqm::RunWorker(argc, argv, zqm::cpu::CpuWorkerProfile());
}
