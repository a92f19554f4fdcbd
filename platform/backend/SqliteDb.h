// A small SQLite wrapper for the emulated backend: statements always bind their values.
#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace backend::sql {

// Thrown inside the backend only; the service turns it into a ServerError reply.
class DbError : public std::runtime_error {
  public:
    explicit DbError(const std::string& what, bool damaged = false)
        : std::runtime_error(what), damaged_(damaged) {}
    // The database file is not a sound database (the message names the file).
    bool damaged() const { return damaged_; }

  private:
    bool damaged_;
};

class Db {
  public:
    Db() = default;
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Opens or creates the file (owner-only) and runs the quick integrity check; DbError, damaged() when the
    // file is not a sound database.
    void Open(const std::filesystem::path& file);
    void Close();
    const std::filesystem::path& file() const { return file_; }
    // True when the last Open made the file.
    bool made() const { return made_; }
    bool open() const { return db_ != nullptr; }
    // Runs statements that take no values (schema, pragmas, transactions).
    void Exec(const char* sql);
    // Rows changed by the last statement.
    int Changes() const;
    sqlite3* handle() const { return db_; }

    // Throws DbError for a failed SQLite call: what, and the file's name when the file is damaged.
    [[noreturn]] void Fail(const char* what) const;

  private:
    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    bool made_ = false;
};

class Stmt {
  public:
    Stmt(Db& db, const char* sql);
    ~Stmt();
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    // Parameters count from 1.
    Stmt& Bind(int index, int64_t value);
    Stmt& Bind(int index, std::string_view text);
    Stmt& BindBlob(int index, const std::vector<unsigned char>& bytes);
    Stmt& BindNull(int index);
    // True while a row is there.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    void Reset();

    bool IsNull(int column) const;
    int64_t Int(int column) const;
    std::string Text(int column) const;
    std::vector<unsigned char> Blob(int column) const;

  private:
    Db& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Begins an immediate transaction; rolls back unless Commit was called.
class Transaction {
  public:
    explicit Transaction(Db& db);
    ~Transaction();
    void Commit();

  private:
    Db& db_;
    bool done_ = false;
};

}  // namespace backend::sql
