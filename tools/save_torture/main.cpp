// save-torture: the helper of scripts/kill-saves. It runs the game's own
// GameVar::Save and GameVar::Load on a real SQLite store.
//
//   save-torture save DB PHASE   save A, then B, A, B... forever; "ready" on
//                                stdout once the loop runs; PHASE is a small
//                                file mapped into memory that says what the
//                                saver was doing when it died
//   save-torture tear DB SEED    damage DB-wal as a power cut could: only the
//                                part written since its last sync; prints how
//   save-torture write DB A|B    save that state once and end (a store for
//                                another build, another machine, to check)
//   save-torture check DB [PHASE]
//                                load DB as the game does and say which state
//                                it holds ("A", "B"); with PHASE, also what the
//                                saver was doing. Exit 1 when the load is not
//                                wholly A or B, or a finished save was lost.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/boot.h"
#include "tools/save_torture/save_states.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::cerr << "usage: save-torture save DB PHASE | write DB A|B | tear DB SEED | check DB [PHASE]\n";
    return 2;
}

torture::Phase* MapPhase(const std::string& path, bool create) {
    const int fd = open(path.c_str(), create ? O_RDWR | O_CREAT | O_TRUNC : O_RDONLY, 0644);
    if (fd < 0) return nullptr;
    if (create && ftruncate(fd, sizeof(torture::Phase)) != 0) {
        close(fd);
        return nullptr;
    }
    void* mem = mmap(nullptr, sizeof(torture::Phase), create ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (mem == MAP_FAILED) return nullptr;
    return create ? new (mem) torture::Phase : static_cast<torture::Phase*>(mem);
}

int Save(const fs::path& db, const std::string& phase_file) {
    torture::Phase* phase = MapPhase(phase_file, true);
    if (!phase) {
        std::cerr << "save-torture: cannot map " << phase_file << "\n";
        return 2;
    }
    InstallHashKeys();
    torture::SaveAlternately(db, *phase, [] { std::cout << "ready" << std::endl; });
}

int Write(const fs::path& db, const std::string& name) {
    if (name != "A" && name != "B") return Usage();
    InstallHashKeys();
    platform::SqlitePrefStore store(db);
    ProtectedPrefs::SetStore(&store);
    torture::FillSavedFields(name == "A" ? torture::kA : torture::kB);
    const bool saved = GameVar::Save();
    ProtectedPrefs::SetStore(nullptr);
    if (!saved) {
        std::cerr << "save-torture: the store refused the save\n";
        return 1;
    }
    return 0;
}

uint32_t BigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// A power cut keeps what was synced and may lose, cut short or scramble
// anything written after. The WAL is synced before each checkpoint copies
// frames into the database, so the frames already copied (nBackfill in the
// index) are safe; with synchronous=NORMAL nothing later is.
int Tear(const fs::path& db, unsigned seed) {
    const fs::path wal = db.string() + "-wal", shm = db.string() + "-shm";
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(wal, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (bytes.size() <= 32) {
        std::cout << "whole\n";
        return 0;
    }
    const uint32_t page = BigEndian32(&bytes[8]);
    uint32_t backfilled = 0;
    {
        std::ifstream in(shm, std::ios::binary);
        unsigned char info[100] = {};
        // Two copies of the 48-byte index header, then the checkpoint info
        // whose first word (native order) counts the frames copied back.
        if (in.read(reinterpret_cast<char*>(info), sizeof info)) std::memcpy(&backfilled, info + 96, 4);
    }
    const size_t synced = std::min(bytes.size(), size_t{32} + size_t{backfilled} * (24 + page));
    std::mt19937 rng(seed);
    const char* how = "whole";
    if (synced < bytes.size()) {
        const size_t tail = bytes.size() - synced;
        switch (rng() % 4) {
            case 0: break;
            case 1: {  // the write-back stopped part way
                bytes.resize(synced + rng() % tail);
                how = "cut";
                break;
            }
            case 2: {  // one sector half written
                const size_t at = synced + rng() % tail;
                const size_t len = std::min<size_t>(512, bytes.size() - at);
                for (size_t i = 0; i < len; ++i) bytes[at + i] = static_cast<unsigned char>(rng());
                how = "garbled";
                break;
            }
            case 3: {  // sectors written back out of order, some never
                for (size_t at = synced - synced % 512; at < bytes.size(); at += 512)
                    if (at >= synced && rng() % 4 == 0)
                        std::fill(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + 512), 0);
                how = "holes";
                break;
            }
        }
    }
    std::ofstream out(wal, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "save-torture: cannot rewrite " << wal << "\n";
        return 2;
    }
    std::cout << how << "\n";
    return 0;
}

int Check(const fs::path& db, const std::string& phase_file) {
    uint32_t state = 0;
    int was = 0;
    if (!phase_file.empty()) {
        const torture::Phase* phase = MapPhase(phase_file, false);
        if (!phase) {
            std::cerr << "save-torture: cannot read " << phase_file << "\n";
            return 2;
        }
        state = phase->state();
        was = phase->which();
    }
    InstallHashKeys();
    const auto a = torture::StateOf(torture::kA);
    const auto b = torture::StateOf(torture::kB);

    platform::SqlitePrefStore store(db);
    if (store.mode() != platform::SqlitePrefStore::Mode::ReadWrite || !store.damaged_copy().empty()) {
        std::cout << "store not opened whole\n";
        return 1;
    }
    ProtectedPrefs::SetStore(&store);
    GameVar::ResetToDefaults();
    if (!GameVar::Load()) {
        std::cout << "load failed\n";
        return 1;
    }
    const torture::Verdict v = torture::Judge(torture::SavedSnapshot(), a, b);
    ProtectedPrefs::SetStore(nullptr);
    if (!v.which) {
        std::cout << v.problem << "\n";
        return 1;
    }
    std::cout << torture::StateName(v.which);
    if (state == torture::Phase::kSaving) std::cout << " mid-save-of-" << torture::StateName(was);
    if (state == torture::Phase::kSaved) std::cout << " after-save-of-" << torture::StateName(was);
    std::cout << "\n";
    if (state == torture::Phase::kSaved && v.which != was) {
        std::cout << "the finished save of " << torture::StateName(was) << " was lost\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "save") return Save(args[1], args[2]);
    if (args.size() == 3 && args[0] == "write") return Write(args[1], args[2]);
    if (args.size() == 3 && args[0] == "tear") return Tear(args[1], static_cast<unsigned>(std::stoul(args[2])));
    if ((args.size() == 2 || args.size() == 3) && args[0] == "check")
        return Check(args[1], args.size() == 3 ? args[2] : std::string());
    return Usage();
}
