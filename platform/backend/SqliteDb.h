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
    using std::runtime_error::runtime_error;
};

class Db {
  public:
    Db() = default;
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    void Open(const std::filesystem::path& file);
    void Close();
    bool open() const { return db_ != nullptr; }
    // Runs statements that take no values (schema, pragmas, transactions).
    void Exec(const char* sql);
    // Rows changed by the last statement.
    int Changes() const;
    sqlite3* handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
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
