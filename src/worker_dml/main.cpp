/*
 * Runs the shared worker with the DirectML profile, returning its exit code.
 */
#include "worker_dml/DmlWorker.h"

int main(int argc, char** argv) {
    return zqm::RunWorker(argc, argv, zqm::dml::DmlWorkerProfile());
}
