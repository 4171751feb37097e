#pragma once
// Real SQLite files in trouble: another connection that holds them, a file or
// folder that refuses writes, and a view of every entry as stored.
#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

namespace test {

// Another program's connection to the same file.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("open failed");
        sqlite3_busy_timeout(db_, 2000);
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            const std::string what = err ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error(sql + ": " + what);
        }
    }

    // key -> "type:value" for every row.
    std::map<std::string, std::string> Dump() {
        std::map<std::string, std::string> rows;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "SELECT key, type, CAST(value AS TEXT) FROM prefs", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                std::to_string(sqlite3_column_int(st, 1)) + ":" + (v ? v : "");
        }
        sqlite3_finalize(st);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file and its side files as they stand: suffix ("" for the file) -> bytes.
inline std::map<std::string, std::string> FilesBeside(const std::filesystem::path& file) {
    std::map<std::string, std::string> found;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path p = file.string() + suffix;
        if (std::filesystem::exists(p)) found[suffix] = FileBytes(p);
    }
    return found;
}

// A small disk of its own (a tmpfs) for as long as this lives; Fill() leaves
// no byte free. ok() is false where mounting is not allowed.
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path dir, const char* size = "size=256k") : dir_(std::move(dir)) {
        std::filesystem::create_directories(dir_);
        ok_ = mount("toseong-test", dir_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size) == 0;
    }
    ~SmallDisk() {
        if (ok_) umount2(dir_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool ok() const { return ok_; }
    const std::filesystem::path& path() const { return dir_; }
    void Fill() {
        std::ofstream out(dir_ / "filler", std::ios::binary);
        const std::string block(512, 'x');
        while (out.write(block.data(), std::streamsize(block.size())) && out.flush()) {
        }
    }

private:
    std::filesystem::path dir_;
    bool ok_ = false;
};

// A file or folder that refuses writes for as long as this lives: the
// immutable flag for root (whom mode bits do not stop), the mode bits for
// anyone else. ok() is false where neither can be had.
class Frozen {
public:
    explicit Frozen(std::filesystem::path path) : path_(std::move(path)) {
        if (geteuid() == 0) {
            ok_ = SetImmutable(true);
        } else {
            struct stat st {};
            if (stat(path_.c_str(), &st) == 0) {
                mode_ = st.st_mode & 07777;
                ok_ = chmod(path_.c_str(), mode_ & ~0222) == 0;
            }
        }
    }
    ~Frozen() {
        if (!ok_) return;
        if (geteuid() == 0) SetImmutable(false);
        else chmod(path_.c_str(), mode_);
    }
    Frozen(const Frozen&) = delete;
    Frozen& operator=(const Frozen&) = delete;
    bool ok() const { return ok_; }

private:
    bool SetImmutable(bool on) {
        const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }

    std::filesystem::path path_;
    mode_t mode_ = 0;
    bool ok_ = false;
};

}  // namespace test
