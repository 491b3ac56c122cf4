// Writes the store on disk over and over, each time a whole new generation,
// until it is killed: the writer that the kill test kills mid-write, on its
// own thread or on the one behind it.
#include <cstdio>
#include <string>

#include "platform/qt/qt_store.h"
#include "store_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ravi-store-writer STORE_FILE\n");
        return 2;
    }
    ravi::qt::qt_store store(QString::fromLocal8Bit(argv[1]));
    for (int32_t gen = store.get_int("gen") + 1;; ++gen) {
        store.set_int("gen", gen);
        store.set_string("players", ravi::test::generation_text(gen));
        // Half the saves as a step's save is written, behind the writer's back.
        if (gen % 2) store.flush_soon(); else store.flush();
    }
}
